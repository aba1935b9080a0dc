/*
 * Sets up everything a shell test needs in an order the parts depend on: the store with its
 * language, the runtime and its systems, localization, sound and data, the back keys, and the
 * canvas last. Game time moves only when a test runs frames, through Step or a helper built on it,
 * so timings are exact and repeatable. The raw pointers refer to objects that live in the runtime
 * and are valid from the end of SetUp until TearDown.
 */
#pragma once
// The shell as the game builds it, headless: input fed by hand, the automation hooks, the in-memory
// store, a localization manager over two tiny language files, the sound manager on the silent backend
// with a click and a toast clip, the back-key manager and the whole canvas of windows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentBackend.h"
#include "engine/core/Automation.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/NullPlatform.h"
#include "engine/ui/UiSystem.h"
#include "game/data/GameData.h"
#include "game/data/LocalizationManager.h"
#include "game/data/SecureStore.h"
#include "game/shell/BackButtonManager.h"
#include "game/shell/CanvasManager.h"
#include "game/sound/SoundManager.h"

namespace shelltest {

using namespace game;
namespace fs = std::filesystem;

inline std::shared_ptr<engine::AudioClip> SilentClip(const std::string& name, int frames) {
    engine::AudioFileInfo info;
    info.sampleRate = 1000;
    info.channels = 1;
    info.frames = frames;
    return std::make_shared<engine::AudioClip>(name, "", info);
}

class ShellFixture : public ::testing::Test {
  protected:
    static constexpr double kFrame = 1.0 / 60;

    void SetUp() override {
        // The store is static and outlives a test, so whatever the previous one left is dropped
        // first.
        SecureStore::Reset();
        ASSERT_EQ(SecureStore::Open(storePath), "");
        // The language has to be in the store before the localization manager is created and loads
        // its file.
        ASSERT_TRUE(
            SecureStore::SetNonSecInt(SecureStore::Keys::INT_LANGUAGE, LocalizationManager::LANGUAGE_ENGLISH)
                .ok());
        // Named after the running test and emptied first, in case an interrupted run left files
        // behind.
        folder_ = fs::path(::testing::TempDir()) /
                  ("shell_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        WriteLanguage("en.json", "OK", "Not now", "Paused", "Quit");
        WriteLanguage("ru.json", "Хорошо", "Не сейчас", "Пауза", "Выйти");

        rt = std::make_unique<engine::Runtime>();
        input = &rt->AddSystem<engine::Input>();
        automation = &rt->AddSystem<engine::Automation>();
        platform = &rt->AddSystemAs<engine::Platform>(std::make_unique<engine::NullPlatform>());
        rt->AddSystem<engine::AudioSystem>(std::make_unique<engine::SilentBackend>());

        LocalizationManagerDef loc;
        loc.dataFolder = folder_.string();
        localization = rt->CreateObject("LocalizationManager")->AddComponent<LocalizationManager>(loc);
        // Loading finishes over some frames. After 10 the loop gives up, so a broken file ends in
        // the assertion and its message and not in an endless wait.
        for (int i = 0; i < 10 && !localization->IsReady(); ++i) Step();
        ASSERT_TRUE(localization->IsReady()) << localization->loadError();

        SoundManagerDef sound;
        sound.effectChannelCount = 2;
        rt->Instantiate(SoundManager::Template(sound));
        GameDataDef data;
        data.dataFolder = folder_.string();  // no tables: only the clips below get filed
        data.scanAssetFolders = false;
        data.audioClips = {SilentClip("button", 100), SilentClip("toast", 500)};
        rt->CreateObject("GameData")->AddComponent<GameData>(data);

        rt->Instantiate(BackButtonManager::Template());
        back = BackButtonManager::instance;
        ASSERT_NE(back, nullptr);

        std::string error;
        shell = CanvasManager::Create(*rt, def, &error);
        ASSERT_NE(shell, nullptr) << error;
        // One frame lets the new windows do their first-frame work before the test body starts.
        Step();
    }

    void TearDown() override {
        // The runtime goes before the store and the folder, so its objects are never left running
        // without them.
        rt.reset();
        SecureStore::Reset();
        fs::remove_all(folder_);
    }

    // The texts are pasted into the JSON as they are, so a quote or a backslash in one would break
    // the file. ok fills two keys.
    void WriteLanguage(const std::string& file, const std::string& ok, const std::string& no,
                       const std::string& paused, const std::string& quit) {
        std::ofstream out(folder_ / file, std::ios::binary);
        out << R"({"items": [)"
            << R"({"key": "POP_UP_OK", "value": ")" << ok << R"("},)"
            << R"({"key": "POP_UP_NO", "value": ")" << no << R"("},)"
            << R"({"key": "ALERT_UI_OK", "value": ")" << ok << R"("},)"
            << R"({"key": "PAUSE_UI_TITLE", "value": ")" << paused << R"("},)"
            << R"({"key": "APPLICATION_QUIT_UI_QUIT_BUTTON", "value": ")" << quit << R"("}]})";
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) rt->Frame(kFrame);
    }
    // Rounds to the nearest whole frame: 0.25 seconds are 15 frames, and less than half a frame
    // runs none.
    void Wait(double seconds) { Step(int(seconds / kFrame + 0.5)); }
    // A back-key release, seen by the next frame.
    void Back() {
        input->FeedBack();
        Step();
    }
    void SwitchLanguage(int code) {
        // Stored first, because the reload takes the language from the store.
        ASSERT_TRUE(SecureStore::SetNonSecInt(SecureStore::Keys::INT_LANGUAGE, code).ok());
        localization->ReloadLocalizedFile();
        for (int i = 0; i < 10 && !localization->IsReady(); ++i) Step();
        ASSERT_TRUE(localization->IsReady()) << localization->loadError();
    }
    // Presses a widget the way the driver does; fails the test when it cannot be pressed.
    void Press(const std::string& path) {
        engine::AutomationWidget w;
        ASSERT_TRUE(automation->findWidget(path, w)) << path;
        ASSERT_TRUE(w.visible && w.interactable) << path << " cannot be pressed";
        // Acts at once, without running a frame, so callers can check the result on the next line.
        w.press();
    }
    std::vector<std::string> EffectsPlaying() const { return SoundManager::instance->PlayingEffectNames(); }

    // Read during SetUp; a derived fixture that wants other values must set them before calling
    // the base's SetUp.
    CanvasManagerDef def;
    std::string storePath = ":memory:";  // a file keeps the plain values from one SetUp to the next
    fs::path folder_;
    std::unique_ptr<engine::Runtime> rt;
    engine::Input* input = nullptr;
    engine::Automation* automation = nullptr;
    engine::Platform* platform = nullptr;
    LocalizationManager* localization = nullptr;
    BackButtonManager* back = nullptr;
    CanvasManager* shell = nullptr;
};

}  // namespace shelltest
