// The title screen as the game runs it: the entry scene on a small content folder, headless, with the
// in-memory store, the title shown by start-up over the loaded town. The content folder has a row for
// the intro but no stage, so the intro ends as soon as it is loaded and its id shows what played.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentBackend.h"
#include "engine/core/Automation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/NullPlatform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "game/data/SecureStore.h"
#include "game/ending/EndingCollectionUI.h"
#include "game/ending/EndingManager.h"
#include "game/gamedata/ContentFolder.h"
#include "game/hud/GameUI.h"
#include "game/hud/SleepUI.h"
#include "game/loader/EntryLoader.h"
#include "game/loader/GameLoader.h"
#include "game/loader/StartupScenes.h"
#include "game/npc/NpcManager.h"
#include "game/player/PlayerSaveData.h"
#include "game/shell/AlertUI.h"
#include "game/shell/BackButtonManager.h"
#include "game/shell/CanvasManager.h"
#include "game/shell/FadeInFadeOutUI.h"
#include "game/shell/PauseUI.h"
#include "game/shell/PopUpUI.h"
#include "game/shell/XboxAlertUI.h"
#include "game/title/CreditsUI.h"
#include "game/title/DateOfBirthUI.h"
#include "game/title/HomeTitleUI.h"
#include "game/title/SelectControlUI.h"
#include "game/tutorial/TutorialUI.h"
#include "game/world/WorldManager.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using game::testing::ContentFolder;
using Keys = SecureStore::Keys;

// At this step, 600 frames are ten seconds of game time, the limit used by the waiting loops
// below.
constexpr double kFrame = 1.0 / 60;

// Runs the whole game without a window. SetUp prepares the content and an empty store, a test may
// then store a run in progress, and Launch starts the game up to the title. Tests press buttons by
// calling the windows' handlers and read the results from the windows, the store and the
// automation state.
class TitleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SecureStore::Reset();
        const std::string cipher = std::string(ALLEYPAW_SOURCE_DIR) + "/config/cipher.json";
        ASSERT_EQ(SecureStore::Configure(cipher), "");
        // Named after the running test, so that tests do not share a content folder.
        content_ =
            std::make_unique<ContentFolder>(::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::copy_file(cipher, content_->root() / "cipher.json");
        content_->WriteRaw("en.json", R"({"items": [{"key": "POP_UP_OK", "value": "OK"}]})");
        content_->WriteTable("system", R"({"systems": [{"id": "SYSTEM", "totalDay": 10, "totalTime": 300,
                                          "morningOfTimePercent": 0.5}]})");
        content_->WriteTable("cutscene", R"({"cutScenes": [{"id": "CUT_SCENE_1", "objectFileName": "NoStage",
                                            "cutSceneDialogueIdList": [], "x": 0, "y": 0}]})");
        // The table has a single ending, so reaching ENDING_6 is already reaching every ending,
        // which the hidden story test relies on.
        content_->WriteTable("ending", R"({"endings": [{"id": "ENDING_6", "npcId": "NO_NPC", "likeLevel": 0,
            "endingLocalizationId": "E6", "objectFileName": "EndingDeath", "x": 0, "y": -300,
            "titleLocalizationId": "T6", "cutSceneId": "CUT_SCENE_3"}]})");
        for (const char* folder : {"art", "anim", "maps"})
            fs::copy(fs::path(ALLEYPAW_SOURCE_DIR) / "content" / folder, content_->root() / folder,
                     fs::copy_options::recursive);
        // The store starts over in memory once the content is written, and is configured again
        // after the reset, so each test begins with nothing saved.
        SecureStore::Reset();
        ASSERT_EQ(SecureStore::Open(":memory:"), "");
        ASSERT_EQ(SecureStore::Configure(cipher), "");
    }
    void TearDown() override {
        // The runtime goes first, while the content folder and the store that its objects work
        // with still exist.
        runtime_.reset();
        content_.reset();
        SecureStore::Reset();
    }

    // Kept apart from SetUp so that a test can fill the store first; what start-up finds there
    // decides whether a run is in progress.
    void Launch() {
        runtime_ = std::make_unique<engine::Runtime>();
        runtime_->AddSystem<engine::Input>();
        automation_ = &runtime_->AddSystem<engine::Automation>();
        platform_ = &runtime_->AddSystemAs<engine::Platform>(std::make_unique<engine::NullPlatform>());
        runtime_->AddSystem<engine::AudioSystem>(std::make_unique<engine::SilentBackend>());
        StartupDef def;
        def.dataFolder = content_->path();
        // FAIL returns only from this lambda. A failed start-up is recorded with its message, and
        // the loop below still runs to its end.
        def.onFailure = [](const std::string& message) { FAIL() << message; };
        // The def is captured by value because the runtime keeps the scene builder after Launch
        // has returned.
        runtime_->RegisterScene(ENTRY_SCENE, [def](engine::Runtime& rt) { BuildEntryScene(rt, def); });
        runtime_->LoadSceneNow(ENTRY_SCENE);
        // Stops as soon as the loader is done. The limit of 600 frames turns a start-up that never
        // finishes into a failed assertion instead of a hang.
        for (int i = 0; i < 600 && !(GameLoader::instance && GameLoader::instance->IsDone()); ++i) Step();
        Step();
        ASSERT_NE(CanvasManager::instance, nullptr);
        ASSERT_TRUE(Title().IsShown());
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) runtime_->Frame(kFrame);
    }
    // Frames until the fades are over and the day runs (at most ten seconds).
    bool UntilTheDayRuns() {
        // Waits for both conditions, since the day may run while the fade is still on screen. Only
        // the day is returned, so a fade that never ends does not by itself make the result false.
        for (int i = 0; i < 600 && !(World().isDecTime && !Shell().fadeInFadeOutUI->IsShown()); ++i) Step();
        return World().isDecTime;
    }
    // Runs whatever action the manager holds at this moment, without sending a key press. That
    // makes it a test of which window owns the key.
    void BackKey() { RunCallback(BackButtonManager::instance->BackButtonAction()); }

    CanvasManager& Shell() const { return *CanvasManager::instance; }
    HomeTitleUI& Title() const { return *Shell().homeTitleUI; }
    WorldManager& World() const { return *WorldManager::instance; }
    // Asks for the state anew on each call, so the answer fits the current moment. A window counts
    // as shown when its name is a key in here.
    nlohmann::json Windows() const { return automation_->State()["windows"]; }
    nlohmann::json PlayedCutScene() const { return automation_->State()["cutScene"]; }
    static bool Stored(Keys key) { return SecureStore::GetObject(key).has_value(); }
    // Must be called before Launch. It also marks the control choice as already offered, so that
    // Start goes straight into the run.
    static void StoreRunInProgress() {
        SecureStore::SetNonSecBool(Keys::IS_SHOW_SELECT_CONTROL, true);
        // Records of the shapes their owners read: a run whose records do not fit is set aside.
        PlayerSaveData cat;
        cat.hungry = 80;
        cat.life = 90;
        ASSERT_TRUE(SecureStore::SetObject(Keys::OBJECT_PLAYER_DATA, nlohmann::json(cat)).ok());
        ASSERT_TRUE(
            SecureStore::SetObject(Keys::OBJECT_NPC_MANAGER_DATA, nlohmann::json(NpcManager::SaveData{}))
                .ok());
        WorldManager::SaveData world;
        // The stored day is the third, so the run resumes on the morning of day 4.
        world.day = 3;
        ASSERT_TRUE(SecureStore::SetObject(Keys::OBJECT_WORLD_DATA, nlohmann::json(world)).ok());
    }

    std::unique_ptr<ContentFolder> content_;
    std::unique_ptr<engine::Runtime> runtime_;
    engine::Automation* automation_ = nullptr;
    engine::NullPlatform* platform_ = nullptr;
};

TEST_F(TitleTest, FirstLaunchOffersTheControlChoiceOnceThenThePlaysIntroIntoTheFirstDay) {
    Launch();
    // With nothing stored the world stands at day 0. It becomes day 1 only when the intro has led
    // into the first morning.
    EXPECT_EQ(World().Day(), 0);
    EXPECT_FALSE(World().isDecTime) << "the town is a backdrop";
    EXPECT_TRUE(World().isLoadedData);
    EXPECT_FALSE(Stored(Keys::IS_SHOW_SELECT_CONTROL));

    Title().OnStartButton();
    Step();
    EXPECT_FALSE(Title().IsShown());
    ASSERT_TRUE(Shell().selectControlUI->IsShown());
    // Marked before the choice: a player who quits here is not asked again.
    EXPECT_TRUE(SecureStore::GetNonSecBool(Keys::IS_SHOW_SELECT_CONTROL, false));
    EXPECT_TRUE(PlayedCutScene().is_null());

    Shell().selectControlUI->OnJoystickButton();
    // The last press wins for the mode, so the joystick ends up off, but the start under way is
    // not begun a second time: the day reached below is still 1.
    Shell().selectControlUI->OnTouchButton();  // a second press during the fade changes the mode only
    EXPECT_FALSE(SecureStore::GetNonSecBool(Keys::IS_ENABLE_JOYSTICK, true));
    ASSERT_TRUE(UntilTheDayRuns());
    // The played scene's id stays in the automation state after the scene has ended, so it can
    // still be read once the day is running.
    EXPECT_EQ(PlayedCutScene()["id"], HomeTitleUI::INTRO_CUT_SCENE);
    EXPECT_EQ(World().Day(), 1);
    EXPECT_FALSE(Shell().selectControlUI->IsShown());
    EXPECT_FALSE(Title().IsShown());
    EXPECT_TRUE(Windows().contains("gameUI"));
}

TEST_F(TitleTest, ASecondLaunchWithARunInProgressFadesStraightIntoItsNextMorning) {
    StoreRunInProgress();
    Launch();
    Title().OnStartButton();
    Step();
    EXPECT_FALSE(Shell().selectControlUI->IsShown()) << "the choice was offered on the first launch";
    ASSERT_TRUE(UntilTheDayRuns());
    EXPECT_TRUE(PlayedCutScene().is_null()) << "no intro for a run in progress";
    EXPECT_EQ(World().Day(), 4) << "the morning after the stored third day";
    EXPECT_FALSE(Title().IsShown());
}

TEST_F(TitleTest, NewGameAsksFirstAndAConfirmedResetMakesTheNextStartPlayTheIntro) {
    StoreRunInProgress();
    // One reached ending is stored next to the run, to show that the reset removes the run's
    // records and spares the collection.
    ASSERT_TRUE(
        SecureStore::SetObject(Keys::OBJECT_ENDING_DATA, nlohmann::json{{"clearEndingList", {"ENDING_6"}}})
            .ok());
    Launch();
    // Cancelled: nothing goes.
    Title().OnNewGameButton();
    ASSERT_TRUE(Shell().popUpUI->IsShown());
    // The back key counts as a refusal: it closes the question and the stored run remains.
    BackKey();
    EXPECT_FALSE(Shell().popUpUI->IsShown());
    EXPECT_TRUE(Stored(Keys::OBJECT_PLAYER_DATA));

    Title().OnNewGameButton();
    Shell().popUpUI->OnOkButton();
    EXPECT_TRUE(Title().IsShown());
    EXPECT_FALSE(Stored(Keys::OBJECT_PLAYER_DATA));
    EXPECT_FALSE(Stored(Keys::OBJECT_NPC_MANAGER_DATA));
    // The world record is not removed like the other two but written back at day 0, so it is its
    // content that has to be checked.
    EXPECT_EQ(SecureStore::GetObject(Keys::OBJECT_WORLD_DATA).value()["day"], 0);
    EXPECT_TRUE(Stored(Keys::OBJECT_ENDING_DATA)) << "the reached endings stay";

    // The control choice was marked by the stored run and survives the reset, so this start goes
    // to the intro without offering it again.
    Title().OnStartButton();
    ASSERT_TRUE(UntilTheDayRuns());
    EXPECT_EQ(PlayedCutScene()["id"], HomeTitleUI::INTRO_CUT_SCENE);
    EXPECT_EQ(World().Day(), 1);
}

TEST_F(TitleTest, TheHiddenStoryButtonIsGreyAndLockedUntilEveryEndingIsReached) {
    Launch();
    // A reference to the button's own colours, not a copy, so the checks after the second Show see
    // the new values.
    const engine::ui::ColorBlock& colors = Title().hiddenStroyButton->colors;
    EXPECT_FLOAT_EQ(colors.normal.r, HomeTitleUI::LOCKED_GREY);
    EXPECT_FLOAT_EQ(colors.highlighted.g, HomeTitleUI::LOCKED_GREY);
    EXPECT_FLOAT_EQ(colors.normal.a, 1);
    Title().OnHiddenStoryButton();
    EXPECT_TRUE(Windows().contains("xboxAlertUI"));
    Shell().xboxAlertUI->OnExitButton();

    // The table's one ending reached: full white on the next show, and the fade into the hidden story in
    // place of the alert.
    EndingManager::instance->clearEndingList = {"ENDING_6"};
    // The lock colours are worked out when the title is shown. Changing the list of endings alone
    // would leave the button grey until the next Show.
    Title().Hide();
    Title().Show();
    EXPECT_FLOAT_EQ(colors.normal.r, 1);
    EXPECT_FLOAT_EQ(colors.highlighted.b, 1);
    Title().OnHiddenStoryButton();
    EXPECT_FALSE(Windows().contains("xboxAlertUI"));
    EXPECT_TRUE(Windows().contains("fadeInFadeOutUI"));
}

TEST_F(TitleTest, EachLanguageShowsOnlyItsTitleArt) {
    Launch();
    struct Case {
        int language;
        bool ko, en, jp;
    };
    // Code 23 selects the first art and 22 the third; the other three codes have no art of their
    // own and fall back to the English one.
    for (Case c : {Case{23, true, false, false}, Case{22, false, false, true}, Case{10, false, true, false},
                   Case{30, false, true, false}, Case{34, false, true, false}}) {
        SecureStore::SetNonSecInt(Keys::INT_LANGUAGE, c.language);
        // The language is written straight to the store, so the title has to be told by hand; it
        // then reads the new code.
        Title().Notify();
        EXPECT_EQ(Title().koTitleTxt->activeSelf(), c.ko) << c.language;
        EXPECT_EQ(Title().enTitleTxt->activeSelf(), c.en) << c.language;
        EXPECT_EQ(Title().jpTitleTxt->activeSelf(), c.jp) << c.language;
        // The edition line does not depend on the language and stays on beside whichever title art
        // is active.
        EXPECT_TRUE(Title().titleSuportEditionTxt->activeSelf());
    }
}

// The years 2025 and 2012 differ by 13, and one is taken off while the birthday is still ahead.
// Born on 16 June gives 12 on 15 June, and born on 15 June gives 13.
TEST(DateOfBirthAge, CountsWholeYearsUpToThisYearsBirthday) {
    const CivilDate today{2025, 6, 15};
    EXPECT_EQ(DateOfBirthUI::Age({2012, 6, 16}, today), 12) << "a birthday later this year";
    EXPECT_EQ(DateOfBirthUI::Age({2012, 7, 1}, today), 12);
    EXPECT_EQ(DateOfBirthUI::Age({2012, 6, 15}, today), 13) << "the birthday itself";
    EXPECT_EQ(DateOfBirthUI::Age({2012, 1, 31}, today), 13);
    EXPECT_EQ(DateOfBirthUI::Age({2025, 1, 1}, today), 0);
}

TEST_F(TitleTest, TheAgeCheckConfirmsOnTheBackKeyAndSaysWhyItClosedForTheYoung) {
    Launch();
    DateOfBirthUI& check = *Shell().dateOfBirthUI;
    const int year = DateOfBirthUI::Today().year;
    // Only the month and day are pinned. The year stays the real one because the year list was
    // already built from it, and a fixed year would drift away from the list's indexes.
    check.today = [year] { return CivilDate{year, 6, 15}; };
    ASSERT_EQ(check.yearDropdown->options.size(), size_t(DateOfBirthUI::YEAR_COUNT));
    EXPECT_EQ(check.yearDropdown->options.front(), std::to_string(year));
    // The list runs backwards from this year, so index n means n years ago. With this year
    // included, reaching back 109 years makes 110 entries.
    EXPECT_EQ(check.yearDropdown->options.back(), std::to_string(year - 109));
    EXPECT_EQ(check.monthDropdown->options.size(), 12u);
    EXPECT_EQ(check.dayDropdown->options.size(), 31u);

    // Untouched (this year, January 1st): age 0, closed by the back key with the reason shown.
    Title().OnCloudSaveButton();
    ASSERT_TRUE(check.IsShown());
    // Back confirms the date here instead of cancelling, so a too young age leads to the alert and
    // not just to a closed window.
    BackKey();
    EXPECT_FALSE(check.IsShown());
    EXPECT_TRUE(Windows().contains("alertUI"));
    Shell().alertUI->OnOkButton();

    // Born thirteen years ago, a day after today: twelve.
    check.yearDropdown->SetValue(13);
    check.monthDropdown->SetValue(5);
    check.dayDropdown->SetValue(15);
    EXPECT_EQ(check.ChosenAge(), 12);
    Title().OnCloudSaveButton();
    EXPECT_EQ(check.yearDropdown->value(), 13) << "the choice is kept between openings";
    // Index 14 is the 15th, which is the pinned today, so the age rises from 12 to 13 and the
    // check lets the player through.
    check.dayDropdown->SetValue(14);
    check.OnExitButton();
    EXPECT_FALSE(check.IsShown());
    EXPECT_FALSE(Windows().contains("alertUI"));
    EXPECT_TRUE(Windows().contains("saveCloudUI")) << "old enough: the cloud save window";
    EXPECT_TRUE(Title().IsShown());
}

TEST_F(TitleTest, TheBackKeyOnTheTitleAsksToQuitAndEveryWindowGivesItBack) {
    Launch();
    BackKey();
    ASSERT_TRUE(Windows().contains("applicaitonQuitUI"));
    // The quit question has taken over the key, so a second press closes the question and the
    // title owns the key again.
    BackKey();
    EXPECT_FALSE(Windows().contains("applicaitonQuitUI"));

    // The credits: their links through the platform, the Android one shown; exit hands the key back.
    Title().OnCreditsButton();
    ASSERT_TRUE(Shell().creditsUI->IsShown());
    EXPECT_TRUE(Shell().creditsUI->googleButton->gameObject()->activeSelf());
    EXPECT_FALSE(Shell().creditsUI->appleButton->gameObject()->activeSelf());
    Shell().creditsUI->OnTwitterButton();
    Shell().creditsUI->OnGoogleButton();
    // The null platform records the links instead of opening them, so both the addresses and their
    // order can be compared.
    EXPECT_EQ(platform_->linksOpened(),
              (std::vector<std::string>{CreditsUI::SOCIAL_URL, CreditsUI::ANDROID_URL}));
    BackKey();
    EXPECT_FALSE(Shell().creditsUI->IsShown());

    // The collection and the settings, tutorial and hidden story: each ends back on the title's key.
    Title().OnEndingCollectionButton();
    ASSERT_TRUE(Shell().endingCollectionUI->IsShown());
    BackKey();
    EXPECT_FALSE(Shell().endingCollectionUI->IsShown());
    Title().OnSettingButton();
    ASSERT_TRUE(Windows().contains("settingUI"));
    BackKey();
    EXPECT_FALSE(Windows().contains("settingUI"));
    Title().OnTutorialButton();
    ASSERT_TRUE(Windows().contains("tutorialUI"));
    BackKey();
    EXPECT_FALSE(Windows().contains("tutorialUI"));
    // The tutorial is closed a second time through its own exit button, because that way out must
    // hand the key back just as the back key does.
    Title().OnTutorialButton();
    Shell().tutorialUI->OnExitButton();
    EXPECT_FALSE(Windows().contains("tutorialUI"));
    // If any window above had kept the key, this press would run that window's action and the quit
    // question would not appear.
    BackKey();
    EXPECT_TRUE(Windows().contains("applicaitonQuitUI"));
}

TEST_F(TitleTest, ThePauseAndSleepScreensTitleButtonsLeadBackToTheTitle) {
    StoreRunInProgress();
    Launch();
    Title().OnStartButton();
    ASSERT_TRUE(UntilTheDayRuns());

    // The pause window takes the back key when shown, so leaving through its title button must
    // also pass the key on to the title, which the press below checks.
    Shell().pauseUI->Show();
    Shell().pauseUI->OnTitleButton();
    Step();
    EXPECT_TRUE(Title().IsShown());
    EXPECT_FALSE(Windows().contains("gameUI"));
    EXPECT_FALSE(World().isDecTime);
    BackKey();
    EXPECT_TRUE(Windows().contains("applicaitonQuitUI")) << "the title's key, not the pause window's";
    // Closes the quit question, so that Start is pressed from the plain title.
    BackKey();

    Title().OnStartButton();
    ASSERT_TRUE(UntilTheDayRuns());
    // Leaving from the pause window did not move the stored day on. The record still says 3, so
    // the run begins again on day 4 and not on day 5.
    EXPECT_EQ(World().Day(), 4) << "the stored run's morning again";

    World().Sleep(false);
    // The sleep screen does not appear at once, so up to 300 frames, or five seconds, are allowed
    // before the assertion decides.
    for (int i = 0; i < 300 && !Shell().sleepUI->IsShown(); ++i) Step();
    ASSERT_TRUE(Shell().sleepUI->IsShown());
    Shell().sleepUI->OnTitleButton();
    EXPECT_TRUE(Title().IsShown());
    Title().OnStartButton();
    ASSERT_TRUE(UntilTheDayRuns());
    // Here day 4 was slept through before leaving, so the title's Start goes on to day 5, unlike
    // the return from the pause window, which repeated the same morning.
    EXPECT_EQ(World().Day(), 5) << "the next morning starts from the title";
}

}  // namespace
}  // namespace game
