// The settings window on the shell: the stored switches and their defaults, what each one does to the
// sound, the control mode and the store, the language list's order and the change behind the loading
// panel (a file that fails included), the reading, sound and window settings kept across a restart,
// and the typing windows following text speed.
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/audio/AudioChannel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/cutscene/CutSceneDialogueUI.h"
#include "game/settings/SettingUI.h"
#include "game/shell/AlertUI.h"
#include "game/shell/ShellFixture.h"
#include "game/shell/TextSettings.h"

namespace settingstest {
namespace {

using namespace game;
using Keys = SecureStore::Keys;

// Counts language notices and remembers whether the loading panel covered the window during them.
struct NoticeProbe : ILocalizationObsever {
    // Left null where only the number of notices matters; Notify then skips the panel check.
    SettingUI* ui = nullptr;
    int notices = 0;
    // Drops to false at the first uncovered notice and stays there. It starts true, so it proves
    // nothing unless notices is above zero as well.
    bool coveredEveryTime = true;
    void Notify() override {
        ++notices;
        if (ui && !ui->LoadingPanel->activeSelf()) coveredEveryTime = false;
    }
};

// Starts each test with English loaded from a text file written here, so the labels a test expects
// are the ones set in SetUp.
class SettingUITest : public shelltest::ShellFixture {
  protected:
    // The base set-up runs first because the folder and the shell used below come from it, and
    // both language files are written before the switch that loads one. The restart test calls
    // this a second time by hand, which also points ui at the new shell's window.
    void SetUp() override {
        ShellFixture::SetUp();
        WriteTexts("en.json", {{"GAME_SETTINGS_BUTTON", "Settings"},
                               {"SETTING_UI_SPANISH", "Spanish"},
                               {"SETTING_UI_SPEED_INSTANT", "Instant"},
                               {"SETTING_UI_LANGUAGE_FAILED", "Could not load: {0}"}});
        WriteTexts("es.json", {{"GAME_SETTINGS_BUTTON", "Ajustes"},
                               {"SETTING_UI_SPANISH", "Español"},
                               {"SETTING_UI_SPEED_INSTANT", "Al instante"}});
        SwitchLanguage(LocalizationManager::LANGUAGE_ENGLISH);
        ui = shell->settingUI;
        ASSERT_NE(ui, nullptr);
        ui->Init([this] { ++closed; });
    }

    // Writes one language file as a JSON list of key and value pairs. The texts go in unescaped,
    // so they must hold no quotation marks or backslashes. The comma is empty before the first
    // item, so an empty map still gives a valid empty list.
    void WriteTexts(const std::string& file, const std::map<std::string, std::string>& texts) {
        std::ofstream out(folder_ / file, std::ios::binary);
        out << R"({"items": [)";
        const char* comma = "";
        for (const auto& [key, value] : texts) {
            out << comma << R"({"key": ")" << key << R"(", "value": ")" << value << R"("})";
            comma = ",";
        }
        // The stream closes when it goes out of scope here, so the file is complete before
        // anything loads it.
        out << "]}";
    }
    void Open() {
        ui->Show();
        Step();
    }
    // Tells an active switch by its resting colour. The comparison is exact, so it holds only
    // while the window takes its colours from the plain theme.
    static bool Lit(const engine::ui::Button* b) {
        return b->colors.normal == engine::ui::Theme::Plain().terracotta;
    }
    // Asks the driver for its state anew on each call, so a value read after a change is the
    // current one.
    nlohmann::json Widget(const std::string& name) {
        return automation->State()["windows"]["settingUI"][name];
    }

    SettingUI* ui = nullptr;
    int closed = 0;
};

TEST_F(SettingUITest, AFreshInstallationShowsTheDefaultsAndTheDriverReadsTheValues) {
    Open();
    EXPECT_TRUE(ui->isEnableSFX);
    EXPECT_TRUE(ui->isEnableBGM);
    EXPECT_TRUE(ui->isEnableVibe);
    EXPECT_FALSE(ui->isEnableJoystick);
    EXPECT_FALSE(ui->isFullScreen);
    // The lit button comes first in each pair: the On button for the three switches that default
    // to on, the Off button for the joystick and full screen.
    const std::pair<engine::ui::Button*, engine::ui::Button*> litAndUnlit[] = {
        {ui->OnSFXButton, ui->OffSFXButton},
        {ui->OnBGMButton, ui->OffBGMButton},
        {ui->OnVibeButton, ui->OffVibeButton},
        {ui->OffJoystickButton, ui->OnJoystickButton},
        {ui->OffFullScreenButton, ui->OnFullScreenButton}};
    for (const auto& [lit, unlit] : litAndUnlit) {
        EXPECT_TRUE(Lit(lit)) << lit->gameObject()->name();
        EXPECT_FALSE(Lit(unlit)) << unlit->gameObject()->name();
    }
    EXPECT_EQ(ui->titleText->text(), "Settings");
    // The value is a position in the list, not a language code: English has code 10 and stands at
    // position 1.
    EXPECT_EQ(Widget("languagerDropdown")["value"], 1);
    EXPECT_EQ(Widget("textSpeedSlider")["value"], TextSettings::SPEED_NORMAL);
    EXPECT_EQ(Widget("textSizeSlider")["value"], 0);
    EXPECT_EQ(Widget("musicVolumeSlider")["value"], 100);
    EXPECT_EQ(Widget("effectsVolumeSlider")["value"], 100);
    EXPECT_EQ(ui->textSizeValueText->text(), "100 %");
    // Asks for the key itself, because reading the value would give the default whether or not it
    // had been written.
    EXPECT_FALSE(SecureStore::Store()->HasKey("IS_ENABLE_SFX")) << "showing writes nothing";
}

TEST_F(SettingUITest, EffectsOffPlaysNoClickAndOnPlaysOneAndARepeatedSwitchDoesNothing) {
    Open();
    Press("settingUI/OffSFXButton");
    EXPECT_TRUE(EffectsPlaying().empty());
    // The fallback is the opposite of the expected value, so a key that was never written fails
    // the check. The other switch checks do the same.
    EXPECT_FALSE(SecureStore::GetNonSecBool(Keys::IS_ENABLE_SFX, true));
    EXPECT_TRUE(Lit(ui->OffSFXButton));

    Press("settingUI/OnSFXButton");
    EXPECT_EQ(EffectsPlaying(), (std::vector<std::string>{"button"}));
    EXPECT_TRUE(SecureStore::GetNonSecBool(Keys::IS_ENABLE_SFX, false));

    // Without this wait the first click could still be listed and be taken for a second one.
    Wait(0.5);  // the click is over
    // The stored value is already true, so a repeated write would not show. With the key deleted,
    // a write would bring it back.
    SecureStore::Store()->DeleteKey("IS_ENABLE_SFX");
    Press("settingUI/OnSFXButton");
    EXPECT_TRUE(EffectsPlaying().empty()) << "an active switch makes no sound";
    EXPECT_FALSE(SecureStore::Store()->HasKey("IS_ENABLE_SFX")) << "and writes nothing";
}

TEST_F(SettingUITest, MusicOffSilencesAtOnceAndOnResumesTheHeldMusic) {
    auto music = shelltest::SilentClip("bgm_town", 100000);
    // The manager is handed a bare pointer; the clip stays owned by this test and must live as
    // long as it is played.
    SoundManager::instance->PlayBackground(music.get());
    Open();
    Press("settingUI/OffBGMButton");
    EXPECT_EQ(SoundManager::instance->PlayingBackgroundName(), "");
    EXPECT_FALSE(SecureStore::GetNonSecBool(Keys::IS_ENABLE_BGM, true));
    Press("settingUI/OnBGMButton");
    // PlayBackground is not called again, so the name can only come from the track the manager
    // held while music was off.
    EXPECT_EQ(SoundManager::instance->PlayingBackgroundName(), "bgm_town");
}

TEST_F(SettingUITest, TheJoystickSwitchStoresTheModeThenTellsPlayAndExitRunsTheCallback) {
    int changes = 0;
    bool storedWhenTold = false;
    // Reads the store inside the callback, since a read after the press could not tell whether the
    // mode was written before or after the notice.
    ui->controlModeChanged = [&] {
        ++changes;
        storedWhenTold = SecureStore::GetNonSecBool(Keys::IS_ENABLE_JOYSTICK, false);
    };
    Open();
    Press("settingUI/OnJoystickButton");
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(storedWhenTold) << "the cat reads the mode from the store";
    Press("settingUI/OnJoystickButton");
    EXPECT_EQ(changes, 1);
    Press("settingUI/OffJoystickButton");
    EXPECT_EQ(changes, 2);

    Back();
    EXPECT_FALSE(ui->IsShown());
    EXPECT_EQ(closed, 1);
}

TEST_F(SettingUITest, LanguagePositionsAndCodesFollowTheListOrder) {
    // The first seven pairs are the listed languages. The last three codes, 0, 99 and -3, belong
    // to none of them and fall back to position 1.
    const std::pair<int, int> codeToPosition[] = {{23, 0}, {10, 1}, {22, 2}, {34, 3}, {28, 4},
                                                  {30, 5}, {14, 6}, {0, 1},  {99, 1}, {-3, 1}};
    for (const auto& [code, position] : codeToPosition)
        EXPECT_EQ(SettingUI::LanguagePositionOf(code), position) << code;
    // Going from position to code and back also shows that no two positions share a code: one of
    // the two would come back as the other.
    for (int p = 0; p < SettingUI::LANGUAGE_COUNT; ++p)
        EXPECT_EQ(SettingUI::LanguagePositionOf(SettingUI::LanguageCodeAt(p)), p);
    EXPECT_EQ(SettingUI::LanguageCodeAt(9), LocalizationManager::LANGUAGE_ENGLISH);

    // A stored code outside the table selects English's entry.
    SecureStore::SetNonSecInt(Keys::INT_LANGUAGE, 99);
    // No language is loaded here; the notice alone makes the window read the stored code again.
    localization->NotifyObservers();
    EXPECT_EQ(ui->languagerDropdown->value(), 1);
}

TEST_F(SettingUITest, ChoosingSpanishLoadsItBehindThePanelAndStoresItOnceLoaded) {
    NoticeProbe probe;
    probe.ui = ui;
    // The probe lives on the stack, so it has to be removed again before the test ends.
    localization->registerObserver(&probe);
    Open();
    // Position 3 is Spanish, code 34. Setting the value counts as the player's choice, and the
    // next step carries the change through.
    ui->languagerDropdown->SetValue(3);
    Step();
    localization->RemoveObserver(&probe);

    // Exactly one notice is needed for the next check to mean anything, as the flag stays true
    // when no notice comes.
    EXPECT_EQ(probe.notices, 1);
    EXPECT_TRUE(probe.coveredEveryTime);
    EXPECT_FALSE(ui->LoadingPanel->activeSelf());
    EXPECT_EQ(SecureStore::GetNonSecInt(Keys::INT_LANGUAGE, 0), 34);
    EXPECT_EQ(ui->titleText->text(), "Ajustes");
    EXPECT_EQ(ui->languagerDropdown->options[3], "Español") << "the list is relabelled too";
    EXPECT_EQ(ui->dropDonwLabelText->text(), "Español");
}

TEST_F(SettingUITest, ALanguageThatFailsKeepsTheOldOneAndSaysSo) {
    // SetUp has already loaded English, so removing the file makes only the coming change fail.
    std::filesystem::remove(folder_ / "es.json");
    Open();
    ui->languagerDropdown->SetValue(3);
    Step();
    EXPECT_TRUE(localization->IsReady()) << "the old language is back";
    EXPECT_EQ(SecureStore::GetNonSecInt(Keys::INT_LANGUAGE, 0), LocalizationManager::LANGUAGE_ENGLISH);
    EXPECT_EQ(ui->titleText->text(), "Settings");
    // The list had moved to 3 with the choice, so it must be set back to 1 to agree with the
    // language still in force.
    EXPECT_EQ(ui->languagerDropdown->value(), 1);
    EXPECT_FALSE(ui->LoadingPanel->activeSelf()) << "the window does not wait forever";
    ASSERT_TRUE(shell->alertUI->IsShown());
    // Looks for the fixed part of the message only, leaving out what replaces {0}.
    EXPECT_NE(automation->State().dump().find("Could not load"), std::string::npos);
}

TEST_F(SettingUITest, FillingTheListAtALanguageChangeIsNoChoice) {
    NoticeProbe probe;
    localization->registerObserver(&probe);
    // Russian is stored and loaded elsewhere (the driver's language command): the window refills its
    // list, which must neither reload nor store.
    SwitchLanguage(LocalizationManager::LANGUAGE_RUSSIAN);
    // Several frames pass so that a reload started by refilling the list would have time to show
    // up as a second notice.
    Step(3);
    localization->RemoveObserver(&probe);
    EXPECT_EQ(probe.notices, 1);
    EXPECT_EQ(ui->languagerDropdown->value(), 5);
    EXPECT_EQ(SecureStore::GetNonSecInt(Keys::INT_LANGUAGE, 0), LocalizationManager::LANGUAGE_RUSSIAN);
}

TEST_F(SettingUITest, ReadingSoundAndWindowSettingsTakeEffectAtOnceAndSurviveARestart) {
    // The settings need a store on disk here, since one in memory would be lost at TearDown.
    const std::string file =
        (std::filesystem::path(::testing::TempDir()) / "settings_restart.sqlite").string();
    // A file left by an interrupted run would bring its own stored values along.
    std::filesystem::remove(file);
    storePath = file;
    // SetUp has already run with the old path, so the shell is taken down and built again to open
    // the store at the new one.
    TearDown();
    SetUp();
    Open();
    ui->textSpeedSlider->SetValue(TextSettings::SPEED_INSTANT);
    // The slider holds a position, not a percentage: position 0 is 100 % and position 2 is 150 %.
    ui->textSizeSlider->SetValue(2);
    ui->musicVolumeSlider->SetValue(40);
    ui->effectsVolumeSlider->SetValue(25);
    Press("settingUI/OnFullScreenButton");
    EXPECT_TRUE(platform->fullScreen());
    // The volume sliders run to 100 and the sources to 1, so 40 becomes 0.4 and 25 becomes 0.25.
    EXPECT_FLOAT_EQ(SoundManager::instance->BGMSource->volume(), 0.4f);
    EXPECT_FLOAT_EQ(SoundManager::instance->SFXSources[0]->volume(), 0.25f);
    EXPECT_TRUE(TextSettings::Instant());
    EXPECT_EQ(TextSettings::SizePercent(), 150);
    EXPECT_EQ(ui->textSpeedValueText->text(), "Instant");

    // The desktop's own switch (F11) is kept as well.
    platform->SetFullScreen(false);
    // Ends on full screen, so the check after the restart fails if the switch to windowed was
    // stored but this one was not.
    platform->SetFullScreen(true);

    TearDown();
    SetUp();  // a new run over the same file
    EXPECT_TRUE(platform->fullScreen()) << "the stored mode is put in force at start-up";
    EXPECT_FLOAT_EQ(SoundManager::instance->BGMSource->volume(), 0.4f);
    EXPECT_FLOAT_EQ(SoundManager::instance->SFXSources[0]->volume(), 0.25f);
    Open();
    EXPECT_EQ(Widget("textSpeedSlider")["value"], TextSettings::SPEED_INSTANT);
    EXPECT_EQ(Widget("textSizeSlider")["value"], 2);
    EXPECT_EQ(Widget("musicVolumeSlider")["value"], 40);
    EXPECT_EQ(Widget("effectsVolumeSlider")["value"], 25);
    EXPECT_TRUE(Lit(ui->OnFullScreenButton));
    // Going back to the store in memory releases the file before it is removed, and leaves a
    // running shell for the TearDown that follows every test.
    TearDown();
    storePath = ":memory:";
    SetUp();
    std::filesystem::remove(file);
}

TEST_F(SettingUITest, TheCutSceneLineFollowsTheTextSpeed) {
    CutSceneDialogueUI* line = shell->cutSceneDialogueUI;
    ASSERT_NE(line, nullptr);
    CutSceneDialogueItem item;
    item.contentLocalizationId = "GAME_SETTINGS_BUTTON";  // "Settings": eight characters
    line->Show();
    line->Init(item, DoNothing());
    // Init shows the first character at once, before any frame has run.
    EXPECT_EQ(line->contentsText->text(), "S");

    // Written straight to the store while the line is typing, so the line has to pick up the speed
    // without being told by the settings window.
    SecureStore::SetNonSecInt(Keys::INT_TEXT_SPEED, TextSettings::SPEED_INSTANT);
    Wait(0.2);
    EXPECT_EQ(line->contentsText->text(), "Settings") << "a new speed shows at the next character";
    // No frame runs between this call and the checks: at instant speed Init itself puts up the
    // whole text and the end button.
    line->Init(item, DoNothing());
    EXPECT_EQ(line->contentsText->text(), "Settings");
    EXPECT_TRUE(line->contentsEndButton->gameObject()->activeSelf());
}

}  // namespace
}  // namespace settingstest
