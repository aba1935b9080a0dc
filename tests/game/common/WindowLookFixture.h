#pragma once
// The windows' look tests build the same small game around the window shell: an offscreen 1920 × 1080
// screen, the shipped texts, the back-key manager and the shell with its shipped art. A suite adds what
// its windows need between StartGame() and BuildShell(), and switches language and screen size.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Automation.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "game/data/LocalizationManager.h"
#include "game/data/SecureStore.h"
#include "game/shell/BackButtonManager.h"
#include "game/shell/CanvasManager.h"

namespace game {

class WindowLookFixture : public ::testing::Test {
  protected:
    // The runtime with its screen, input, driver hooks and the text manager; an in-memory store.
    void StartGame() {
        SecureStore::Reset();
        ASSERT_EQ(SecureStore::Open(":memory:"), "");
        rt = std::make_unique<engine::Runtime>();
        auto backend = std::make_unique<engine::OffscreenBackend>(engine::IntSize{1920, 1080});
        ASSERT_TRUE(backend->ok()) << backend->error();
        render = &rt->AddSystem<engine::RenderSystem>(std::move(backend));
        rt->AddSystem<engine::Input>();
        rt->AddSystem<engine::Automation>();
        LocalizationManagerDef loc;
        loc.dataFolder = ALLEYPAW_DATA_DIR;
        localization = rt->CreateObject("LocalizationManager")->AddComponent<LocalizationManager>(loc);
    }
    // The back-key manager and the window shell with the shipped art.
    void BuildShell() {
        rt->Instantiate(BackButtonManager::Template());
        CanvasManagerDef def;
        ASSERT_EQ(CanvasManagerDef::LoadArt(ALLEYPAW_DATA_DIR, def), "");
        std::string error;
        shell = CanvasManager::Create(*rt, def, &error);
        ASSERT_NE(shell, nullptr) << error;
    }
    void TearDown() override {
        rt.reset();
        SecureStore::Reset();
    }
    // Stores the language code and waits for its texts.
    void Language(int code) {
        ASSERT_TRUE(SecureStore::SetNonSecInt(SecureStore::Keys::INT_LANGUAGE, code).ok());
        localization->ReloadLocalizedFile();
        for (int i = 0; i < 10 && !localization->IsReady(); ++i) rt->Frame(1.0 / 60);
        ASSERT_TRUE(localization->IsReady()) << localization->loadError();
    }
    // A new screen of that size, laid out by two frames.
    void Resize(engine::IntSize size) {
        render->ReplaceBackend(std::make_unique<engine::OffscreenBackend>(size));
        rt->Frame(1.0 / 60);
        rt->Frame(1.0 / 60);
    }

    std::unique_ptr<engine::Runtime> rt;
    engine::RenderSystem* render = nullptr;
    LocalizationManager* localization = nullptr;
    CanvasManager* shell = nullptr;
};

}  // namespace game
