// The hidden story as the game runs it: the entry scene on a small content folder (two endings, three
// characters of the mode whose cut-scenes have no stage, so each ends as soon as it is loaded),
// headless, with the in-memory store, physics, the path grid and a picture output for taps; the
// shipped maps and art.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentBackend.h"
#include "engine/cloud/FolderSavedGames.h"
#include "engine/core/Automation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/nav/NavGrid.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/NullPlatform.h"
#include "engine/render/Backends.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/cloud/GPGSManager.h"
#include "game/cloud/SaveCloudUI.h"
#include "game/data/SecureStore.h"
#include "game/ending/EndingManager.h"
#include "game/gamedata/ContentFolder.h"
#include "game/hiddenstory/HiddenStoryGameUI.h"
#include "game/hiddenstory/HiddenStoryManager.h"
#include "game/hiddenstory/HiddenStoryNpc.h"
#include "game/hiddenstory/HiddenStoryPlayer.h"
#include "game/hud/JoystickUI.h"
#include "game/loader/EntryLoader.h"
#include "game/loader/GameLoader.h"
#include "game/loader/StartupScenes.h"
#include "game/npc/NpcManager.h"
#include "game/settings/SettingUI.h"
#include "game/shell/BackButtonManager.h"
#include "game/shell/CanvasManager.h"
#include "game/shell/FadeInFadeOutUI.h"
#include "game/shell/PauseUI.h"
#include "game/shell/XboxAlertUI.h"
#include "game/sound/SoundManager.h"
#include "game/title/HomeTitleUI.h"
#include "game/world/AStarManager.h"
#include "game/world/WorldManager.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::Vec2;
using game::testing::ContentFolder;
using Keys = SecureStore::Keys;

constexpr double kFrame = 1.0 / 60;

// Each test first prepares the store, with Reach and the control flags, and then calls Launch,
// which builds the entry scene and waits for the title. Enter and Leave go through the same
// buttons a player uses. The accessors below dereference the game's singletons, so they may be
// used only after Launch.
class HiddenStoryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SecureStore::Reset();
        const std::string cipher = std::string(ALLEYPAW_SOURCE_DIR) + "/config/cipher.json";
        // The cipher is needed this early because the ContentFolder made next enciphers its tables
        // while it is being built.
        ASSERT_EQ(SecureStore::Configure(cipher), "");
        content_ =
            std::make_unique<ContentFolder>(::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The game under test reads its cipher settings from the data folder, so a copy has to lie
        // there.
        fs::copy_file(cipher, content_->root() / "cipher.json");
        content_->WriteRaw("en.json", R"({"items": [{"key": "POP_UP_OK", "value": "OK"},
            {"key": "TITLE_NEAR", "value": "The Lantern Keeper"},
            {"key": "TITLE_NEXT", "value": "The Bridge in the Rain"},
            {"key": "TITLE_FAR", "value": "A Letter Never Sent"}]})");
        content_->WriteTable("system", R"({"systems": [{"id": "SYSTEM", "totalDay": 10, "totalTime": 300,
                                          "morningOfTimePercent": 0.5, "playerMoveSpeed": 3, "rainyDayCount": 4}]})");
        // One cut-scene per character gives the tests an id by which to tell whose story is
        // running. CUT_SCENE_1 is shared by both endings.
        content_->WriteTable("cutscene", R"({"cutScenes": [
            {"id": "CUT_SCENE_1", "objectFileName": "NoStage", "cutSceneDialogueIdList": [], "x": 0, "y": 0},
            {"id": "CUT_SCENE_NEAR", "objectFileName": "NoStage", "cutSceneDialogueIdList": [], "x": 0, "y": 0},
            {"id": "CUT_SCENE_NEXT", "objectFileName": "NoStage", "cutSceneDialogueIdList": [], "x": 0, "y": 0},
            {"id": "CUT_SCENE_FAR", "objectFileName": "NoStage", "cutSceneDialogueIdList": [], "x": 0, "y": 0}]})");
        content_->WriteTable("ending", R"({"endings": [
            {"id": "ENDING_A", "npcId": "NO_NPC", "likeLevel": 0, "endingLocalizationId": "EA",
             "objectFileName": "EndingA", "x": 0, "y": -300, "titleLocalizationId": "TA", "cutSceneId": "CUT_SCENE_1"},
            {"id": "ENDING_B", "npcId": "NO_NPC", "likeLevel": 0, "endingLocalizationId": "EB",
             "objectFileName": "EndingB", "x": 40, "y": -300, "titleLocalizationId": "TB", "cutSceneId": "CUT_SCENE_1"}]})");
        // NEAR touches the cat at its start (0, -2); NEXT is touched once the cat has walked a unit to the
        // right, still touching NEAR; FAR stands across the garden.
        content_->WriteTable("hiddenstorynpc", R"({"hiddenStoryNpcs": [
            {"id": "NEAR", "runtimeAnimatorFileName": "hidden_old_tom", "cutSceneId": "CUT_SCENE_NEAR",
             "x": 0.8, "y": -2.0, "titleLocalizationId": "TITLE_NEAR"},
            {"id": "NEXT", "runtimeAnimatorFileName": "hidden_old_tom", "cutSceneId": "CUT_SCENE_NEXT",
             "x": 1.95, "y": -2.0, "titleLocalizationId": "TITLE_NEXT"},
            {"id": "FAR", "runtimeAnimatorFileName": "hidden_old_tom", "cutSceneId": "CUT_SCENE_FAR",
             "x": -4.0, "y": 2.0, "titleLocalizationId": "TITLE_FAR"}]})");
        // The shipped folders are copied into the temporary one, so the maps and collision shapes
        // are the game's own while the tables stay small.
        for (const char* folder : {"art", "anim", "maps"})
            fs::copy(fs::path(ALLEYPAW_SOURCE_DIR) / "content" / folder, content_->root() / folder,
                     fs::copy_options::recursive);
        // The two pieces of music that take turns here.
        fs::create_directories(content_->root() / "sound");
        for (const char* music : {"bgm_title.ogg", "bgm_hidden.ogg"})
            fs::copy_file(fs::path(ALLEYPAW_DATA_DIR) / "sound" / music, content_->root() / "sound" / music);
        // The store starts over after the folder is written. The reset drops the cipher set above,
        // which is why Configure is called a second time, after the in-memory store has been
        // opened.
        SecureStore::Reset();
        ASSERT_EQ(SecureStore::Open(":memory:"), "");
        ASSERT_EQ(SecureStore::Configure(cipher), "");
        SecureStore::SetNonSecBool(Keys::IS_SHOW_SELECT_CONTROL, true);
    }
    void TearDown() override {
        // The runtime goes before the folders, because its saved games live in the cloud folder.
        runtime_.reset();
        fs::remove_all(content_->root() / "cloud");
        content_.reset();
        SecureStore::Reset();
    }

    // Writes the record of reached endings straight into the store, so it has an effect only
    // before Launch, when the game loads it. Once the game runs, the tests set clearEndingList on
    // the manager instead.
    static void Reach(std::vector<std::string> endings) {
        ASSERT_TRUE(
            SecureStore::SetObject(Keys::OBJECT_ENDING_DATA, nlohmann::json{{"clearEndingList", endings}})
                .ok());
    }

    void Launch() {
        runtime_ = std::make_unique<engine::Runtime>();
        // The pointers kept here belong to the runtime and end with it.
        input_ = &runtime_->AddSystem<engine::Input>();
        automation_ = &runtime_->AddSystem<engine::Automation>();
        runtime_->AddSystemAs<engine::Platform>(std::make_unique<engine::NullPlatform>());
        runtime_->AddSystem<engine::AudioSystem>(std::make_unique<engine::SilentBackend>());
        runtime_->AddSystem<engine::PhysicsWorld>();
        // The screen size matters even without a display, since TapMap turns map points into
        // pixels through it.
        render_ = &runtime_->AddSystem<engine::RenderSystem>(engine::CreateHeadlessBackend({1920, 1080}));
        runtime_->AddSystemAs<engine::SavedGames>(
            std::make_unique<engine::FolderSavedGames>((content_->root() / "cloud").string()));
        StartupDef def;
        def.dataFolder = content_->path();
        // A startup failure is reported as a test failure with the loader's own message, instead
        // of showing only as a title that never comes up.
        def.onFailure = [](const std::string& message) { FAIL() << message; };
        runtime_->RegisterScene(ENTRY_SCENE, [def](engine::Runtime& rt) { BuildEntryScene(rt, def); });
        runtime_->LoadSceneNow(ENTRY_SCENE);
        // Loading is spread over frames, so this waits for the loader for at most 600 frames, ten
        // seconds of game time.
        for (int i = 0; i < 600 && !(GameLoader::instance && GameLoader::instance->IsDone()); ++i) Step();
        Step();
        ASSERT_NE(HiddenStoryManager::instance, nullptr);
        ASSERT_TRUE(Title().IsShown());
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) runtime_->Frame(kFrame);
    }
    bool Fading() const { return Shell().fadeInFadeOutUI->IsShown(); }
    // Frames until no fade runs (at most ten seconds).
    void UntilTheFadeIsOver() {
        for (int i = 0; i < 600 && Fading(); ++i) Step();
        ASSERT_FALSE(Fading());
    }
    // Both endings must be reached beforehand, or the button opens the alert instead of the mode.
    void Enter() {
        Title().OnHiddenStoryButton();
        // One frame lets the fade begin. Without it, the wait below could find no fade and return
        // before the mode is there.
        Step();
        UntilTheFadeIsOver();
        ASSERT_TRUE(Mode().IsActive());
    }
    // The pause window's title button, from the mode's display.
    void Leave() {
        Display().OnPauseButton();
        ASSERT_TRUE(Shell().pauseUI->IsShown());
        Shell().pauseUI->OnTitleButton();
        Step(2);
    }
    // A finger down and up on a point of the map (map units).
    void TapMap(Vec2 p) {
        // The mode's map lies away from the world's origin, so a map point needs MAP_ORIGIN added
        // before the camera can turn it into a screen point.
        const Vec2 world = p + HiddenStoryManager::MAP_ORIGIN;
        engine::Camera* camera = render_->mainCamera();
        ASSERT_NE(camera, nullptr);
        input_->FeedTap(camera->WorldToScreen(world, render_->screenSize()));
        // Two frames give the tap time to be read and acted on before a test looks at the result.
        Step(2);
    }
    // Frames until the cat stands still (at most five seconds).
    void UntilTheCatStops() {
        // The position is sampled every five frames, and a move of less than a thousandth of a
        // unit between two samples counts as standing. The cat must already have started walking,
        // or the first sample ends the wait.
        Vec2 last = Cat().MapPosition();
        for (int i = 0; i < 300; ++i) {
            Step(5);
            const Vec2 now = Cat().MapPosition();
            if ((now - last).Length() < 1e-3f) return;
            last = now;
        }
    }
    // The names come in the order of the cat's trigger list, which is the order of touching. The
    // joystick test relies on the last entry being the latest contact.
    std::vector<std::string> Contacts() const {
        std::vector<std::string> names;
        for (const engine::Collider* c : Cat().OnTriggerList().list())
            names.push_back(c->gameObject()->name());
        return names;
    }

    CanvasManager& Shell() const { return *CanvasManager::instance; }
    HomeTitleUI& Title() const { return *Shell().homeTitleUI; }
    HiddenStoryGameUI& Display() const { return *Shell().hiddenStoryGameUI; }
    HiddenStoryManager& Mode() const { return *HiddenStoryManager::instance; }
    HiddenStoryPlayer& Cat() const { return *Mode().hiddenStoryPlayer; }
    nlohmann::json State() const { return automation_->State(); }

    std::unique_ptr<ContentFolder> content_;
    std::unique_ptr<engine::Runtime> runtime_;
    engine::Input* input_ = nullptr;
    engine::Automation* automation_ = nullptr;
    engine::RenderSystem* render_ = nullptr;
};

TEST_F(HiddenStoryTest, TheModeOpensOnlyWhenEveryEndingOfTheTableIsAmongTheReachedOnes) {
    struct Case {
        const char* what;
        std::vector<std::string> reached;
        bool open;
    } cases[] = {
        {"nothing reached", {}, false},
        {"all but one", {"ENDING_A"}, false},
        // As many ids as the table has rows, yet one ending is missing.
        {"a stale id in place of one", {"ENDING_A", "ENDING_GONE"}, false},
        {"one id twice", {"ENDING_B", "ENDING_B"}, false},
        {"every ending", {"ENDING_B", "ENDING_A"}, true},
        {"every ending and a stale one", {"ENDING_A", "ENDING_GONE", "ENDING_B"}, true},
    };
    Launch();
    EXPECT_FALSE(Mode().IsActive()) << "hidden from creation";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The list is set in memory, so one launch serves all the cases.
        EndingManager::instance->clearEndingList = c.reached;
        Title().Hide();
        // The button's colour is brought up to date when the title is shown, so the title has to
        // be hidden and shown again after each change of the list.
        Title().Show();
        // The rule is checked in three places that must agree: the function itself, the state
        // reported to automation, and the colour the player sees. With {"ENDING_B", "ENDING_B"}
        // the count matches the table's two rows, but ENDING_A is missing, so all three must say
        // locked.
        EXPECT_EQ(HomeTitleUI::IsAllowHiddenStory(), c.open);
        EXPECT_EQ(State()["hiddenStory"]["isAllowHiddenStory"], c.open);
        EXPECT_FLOAT_EQ(Title().hiddenStroyButton->colors.normal.r, c.open ? 1.f : HomeTitleUI::LOCKED_GREY);
    }
}

TEST_F(HiddenStoryTest, BeforeTheLastEndingTheButtonShowsTheAlertAndAfterItEntersTheMode) {
    Reach({"ENDING_A"});
    Launch();
    // The locked button still answers a press, but only with the alert, and no fade may start.
    Title().OnHiddenStoryButton();
    Step();
    EXPECT_TRUE(Shell().xboxAlertUI->IsShown());
    EXPECT_FALSE(Fading());
    Shell().xboxAlertUI->OnExitButton();

    EndingManager::instance->clearEndingList = {"ENDING_A", "ENDING_B"};
    Title().Hide();
    Title().Show();
    // The name is taken before the press, so the later comparison shows that entering does not
    // change the music. It changes only after a first story.
    const std::string titleMusic = SoundManager::instance->PlayingBackgroundName();
    Title().OnHiddenStoryButton();
    Step();
    EXPECT_TRUE(Fading());
    EXPECT_FALSE(Mode().IsActive()) << "the mode comes under the fade's cover";
    UntilTheFadeIsOver();

    EXPECT_TRUE(Mode().IsActive());
    EXPECT_FALSE(Title().IsShown());
    EXPECT_TRUE(Display().IsShown());
    EXPECT_TRUE(Display().isActiveHiddenStoryGameUI);
    // The town's objects are switched off and not destroyed, which is how leaving the mode can
    // bring them back as they were.
    EXPECT_FALSE(WorldManager::instance->gameObject()->activeSelf()) << "the town's world is gone";
    EXPECT_FALSE(NpcManager::instance->gameObject()->activeSelf()) << "and its characters";
    EXPECT_EQ(render_->mainCamera(), Mode().BackgroundCamera->GetComponent<engine::Camera>());
    EXPECT_FALSE(AStarManager::instance->IsHomeGrid()) << "the path grid serves the mode's map";
    // The comparison is exact because the cat is placed at its start and has not been moved yet.
    EXPECT_EQ(Cat().MapPosition(), Vec2(0, -2));
    EXPECT_EQ(SoundManager::instance->PlayingBackgroundName(), titleMusic) << "the title's music plays on";
    EXPECT_EQ(State()["hiddenStory"]["active"], true);
    EXPECT_EQ(State()["hiddenStory"]["npcs"].size(), 3u);
}

TEST_F(HiddenStoryTest, TapsEngageOnlyACharacterInContactAndWalkEverywhereElse) {
    Reach({"ENDING_A", "ENDING_B"});
    Launch();
    Enter();
    ASSERT_EQ(Contacts(), std::vector<std::string>{"NEAR"});

    // The cat itself, on its side away from NEAR: it walks to the tap point, unlike the town's cat.
    const Vec2 self{-0.1f, -1.95f};
    // This makes sure the tap really lands on the cat's own capsule. Otherwise the test would only
    // repeat a tap on open ground.
    ASSERT_EQ(
        runtime_->GetSystem<engine::PhysicsWorld>()->OverlapPoint(self + HiddenStoryManager::MAP_ORIGIN),
        static_cast<engine::Collider*>(Cat().contactCapsule));
    TapMap(self);
    EXPECT_TRUE(Mode().engagedNpcId.empty());
    // The target is kept in world units, so the map's origin is added before comparing. A
    // hundredth of a unit allows for the way to the screen and back.
    EXPECT_LT((Cat().TargetPosition().xy() - (self + HiddenStoryManager::MAP_ORIGIN)).Length(), 0.01f);

    // FAR is out of reach: the tap on it walks the cat there instead of starting its story.
    const Vec2 far{-4.0f, 2.0f};
    TapMap(far);
    EXPECT_TRUE(Mode().engagedNpcId.empty());
    // The cat stays enabled because no story has begun. Engaging a character is what switches it
    // off, as the check after the second tap shows.
    EXPECT_TRUE(Cat().enabled());
    EXPECT_LT((Cat().TargetPosition().xy() - (far + HiddenStoryManager::MAP_ORIGIN)).Length(), 0.01f);
    UntilTheCatStops();
    // The bound is loose because only closeness matters here. The contact itself is checked next.
    EXPECT_LT((Cat().MapPosition() - far).Length(), 0.9f) << "the cat walked over to FAR";

    // FAR, now in contact, is engaged by a tap.
    UntilTheCatStops();
    ASSERT_EQ(Contacts(), std::vector<std::string>{"FAR"});
    TapMap(far);
    EXPECT_EQ(Mode().engagedNpcId, "FAR");
    EXPECT_FALSE(Cat().enabled());

    // Back at the start after the story, the cat touches NEAR only: FAR's contact ended while it was off.
    for (int i = 0; i < 900 && !Mode().engagedNpcId.empty(); ++i) Step();
    UntilTheFadeIsOver();
    EXPECT_EQ(Contacts(), std::vector<std::string>{"NEAR"});
    // The button is called directly and has to find NEAR, which shows that contacts are gathered
    // anew after the cat has been switched off and moved back.
    Cat().InteractionJoystickButton();
    EXPECT_EQ(Mode().engagedNpcId, "NEAR");
}

TEST_F(HiddenStoryTest, InJoystickModeTheButtonEngagesTheCharacterTouchedLast) {
    Reach({"ENDING_A", "ENDING_B"});
    // The control mode is stored before Launch, so the cat and the joystick display start out in
    // it.
    SecureStore::SetNonSecBool(Keys::IS_ENABLE_JOYSTICK, true);
    Launch();
    Enter();
    ASSERT_TRUE(Cat().IsJoystick());
    EXPECT_TRUE(Shell().joystickUI->IsShown());
    ASSERT_EQ(Contacts(), std::vector<std::string>{"NEAR"});

    // Walk right until NEXT is touched too.
    input_->FeedKey(engine::Key::Right, true);
    for (int i = 0; i < 120 && Contacts().size() < 2; ++i) Step();
    // The key is let go as soon as the second contact appears, so the cat stops while it still
    // touches NEAR as well. With both in reach, the choice between them becomes visible.
    input_->FeedKey(engine::Key::Right, false);
    Step();
    ASSERT_EQ(Contacts(), (std::vector<std::string>{"NEAR", "NEXT"}));

    Shell().joystickUI->OnInteractionButton();
    // The contacts are NEAR, then NEXT, and the last entry wins. A choice of the first would start
    // NEAR's story.
    EXPECT_EQ(Mode().engagedNpcId, "NEXT");
    // The cat stays off while the title card covers the screen: neither the button nor the key starts
    // the story again (a new engagement would begin its own fade from a clear screen).
    FadeInFadeOutUI& fade = *Shell().fadeInFadeOutUI;
    // Both conditions are needed: the title text alone may be set before the cover is complete,
    // and full cover alone also occurs before the cut-scene.
    for (int i = 0;
         i < 600 && !(fade.titleText->text() == "The Bridge in the Rain" && fade.CoverOpacity() == 1); ++i)
        Step();
    ASSERT_EQ(fade.CoverOpacity(), 1);
    ASSERT_FALSE(Cat().enabled());
    // Both ways in are tried, the cat's own method and the input event. Either one starting a new
    // fade would show as a cover below 1 after the next frame.
    Cat().InteractionJoystickButton();
    input_->FeedInteractButton();
    Step();
    EXPECT_EQ(fade.CoverOpacity(), 1) << "the title card runs on";
}

TEST_F(HiddenStoryTest, AfterTheStoryTheTitleCardThenTheMusicAndTheCatFreeAtItsStart) {
    Reach({"ENDING_A", "ENDING_B"});
    Launch();
    Enter();
    // The point lies 0.2 above NEAR's position at (0.8, -2.0), still on its body, and NEAR is
    // already in contact, so the tap engages at once.
    TapMap({0.8f, -1.8f});  // NEAR, touched at the start
    ASSERT_EQ(Mode().engagedNpcId, "NEAR");

    // Cut-scene, then the title card with the character's localized title on the covered screen.
    bool sawTitle = false, sawCutScene = false;
    // The cut-scene and the title card both pass by within the story, so every frame is looked at.
    // A check after the loop would find neither.
    for (int i = 0; i < 900 && Mode().engagedNpcId == "NEAR"; ++i) {
        Step();
        const nlohmann::json cut = State()["cutScene"];
        // The state is null while no cut-scene is running, so that is tested before the id is
        // read.
        if (!cut.is_null() && cut["id"] == "CUT_SCENE_NEAR") sawCutScene = true;
        // The text alone is not enough, since it can be set while nothing is shown. The fade must
        // be running and the title object visible as well.
        if (Fading() && Shell().fadeInFadeOutUI->titleText->gameObject()->activeInHierarchy() &&
            Shell().fadeInFadeOutUI->titleText->text() == "The Lantern Keeper") {
            sawTitle = true;
        }
    }
    EXPECT_TRUE(sawCutScene);
    EXPECT_TRUE(sawTitle);
    ASSERT_TRUE(Mode().engagedNpcId.empty());

    EXPECT_EQ(SoundManager::instance->PlayingBackgroundName(), "bgm_hidden");
    EXPECT_TRUE(Display().IsShown());
    EXPECT_TRUE(Mode().BackgroundCamera->activeSelf());
    EXPECT_TRUE(Cat().enabled());
    EXPECT_EQ(Cat().MapPosition(), Vec2(0, -2));
    // The walking target is put back along with the position. A target left from before the story
    // would send the cat off as soon as it is enabled.
    EXPECT_EQ(Cat().TargetPosition().xy(), Vec2(0, -2) + HiddenStoryManager::MAP_ORIGIN);
    UntilTheFadeIsOver();
    // Free to move: a tap walks it.
    TapMap({-2.0f, 0.0f});
    UntilTheCatStops();
    EXPECT_LT((Cat().MapPosition() - Vec2(-2.0f, 0.0f)).Length(), 0.2f);
}

TEST_F(HiddenStoryTest, TheControlModeSwitchedInTheModesSettingsReachesItsCatAtOnce) {
    Reach({"ENDING_A", "ENDING_B"});
    Launch();
    Enter();
    ASSERT_FALSE(Cat().IsJoystick());
    Display().OnSettingsButton();
    SettingUI& settings = *Shell().settingUI;
    ASSERT_TRUE(settings.IsShown());
    // The cat is held while the window is open, which is a separate state from being disabled
    // during a story. Closing the window lifts it again.
    EXPECT_TRUE(Cat().IsHeld()) << "nothing moves the cat under the window";

    settings.OnJoystickButtonEvent();
    // No frame is stepped between the button and the checks, so the setting has to reach the cat
    // directly within the call.
    EXPECT_TRUE(Cat().IsJoystick());
    EXPECT_TRUE(Shell().joystickUI->IsShown());
    settings.OffJoystickButtonEvent();
    EXPECT_FALSE(Cat().IsJoystick());
    EXPECT_FALSE(Shell().joystickUI->IsShown());

    settings.ExitButtonEvent();
    EXPECT_FALSE(Cat().IsHeld());
}

TEST_F(HiddenStoryTest, LeavingAndComingBackTwiceLeavesTheTownAsItWas) {
    Reach({"ENDING_A", "ENDING_B"});
    Launch();
    // The state and the town's grid are copied before the first visit, so both visits are measured
    // against the untouched town and not against each other.
    const nlohmann::json before = State();
    const engine::NavGridDef townGrid = AStarManager::instance->HomeGrid();
    // The second round catches what only shows on a return, such as a cat left where it stood or a
    // contact kept from the first visit.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        Enter();
        EXPECT_EQ(Cat().MapPosition(), Vec2(0, -2)) << "every visit starts at the start";
        // Touching only what stands there: the contact with FAR, where the last visit ended, ended
        // with the mode hidden, unreported.
        EXPECT_EQ(Contacts(), std::vector<std::string>{"NEAR"});
        // The walk to FAR makes the visit end away from the start and with a different contact, so
        // the next round has something to reset.
        TapMap({-4.0f, 2.0f});
        UntilTheCatStops();
        ASSERT_EQ(Contacts(), std::vector<std::string>{"FAR"});
        Leave();

        EXPECT_FALSE(Mode().IsActive());
        EXPECT_TRUE(Title().IsShown());
        EXPECT_FALSE(Display().IsShown());
        EXPECT_TRUE(WorldManager::instance->gameObject()->activeSelf());
        EXPECT_TRUE(NpcManager::instance->gameObject()->activeSelf());
        EXPECT_TRUE(AStarManager::instance->IsHomeGrid());
        // The flag alone would not show that the grid was really rebuilt, so the area in the
        // navigation system is compared as well.
        EXPECT_EQ(runtime_->GetSystem<engine::NavGrid>()->def().area, townGrid.area);
        EXPECT_EQ(render_->mainCamera(),
                  WorldManager::instance->BackgroundCamera->GetComponent<engine::Camera>());
        // Only the parts of the state that belong to the town and to the record of endings are
        // compared. Visiting the mode must not touch them.
        const nlohmann::json after = State();
        for (const char* member : {"world", "suppliers", "items", "endings"})
            EXPECT_EQ(after[member], before[member]) << member;
    }
}

TEST_F(HiddenStoryTest, ADownloadThatReachesTheLastEndingOpensTheModeOnTheShownTitle) {
    Reach({"ENDING_A"});
    Launch();
    ASSERT_FALSE(HomeTitleUI::IsAllowHiddenStory());
    // Another device's copy, in which both endings are reached.
    GPGSManager::SaveData copy;
    copy.endingManager = nlohmann::json{{"clearEndingList", {"ENDING_A", "ENDING_B"}}};
    // A second saved-games object on the same folder plays the other device. What it commits is
    // what the game will find when it downloads.
    engine::FolderSavedGames other((content_->root() / "cloud").string());
    bool committed = false;
    other.Open(GPGSManager::fileName, [&](const engine::SavedGamesResult& opened, engine::SavedGame game) {
        ASSERT_TRUE(opened.ok()) << opened.error;
        // The commit has to wait for the opened game, so it is made inside the callback of Open.
        // Its own callback then sets the flag that the loop below waits for.
        other.Commit(game, GPGSManager::Encode(copy), {"other", 1},
                     [&](const engine::SavedGamesResult& r) { committed = r.ok(); });
    });
    // Callbacks arrive through Poll, so it is called until the commit is reported, at most 2000
    // times with a millisecond's sleep in between.
    for (int i = 0; i < 2000 && !committed; ++i, usleep(1000)) other.Poll();
    ASSERT_TRUE(committed);

    Shell().saveCloudUI->Show();
    GPGSManager::instance->DownloadData();
    // From here on the game's own frames drive the saved games, so the loop steps the runtime
    // instead of polling.
    for (int i = 0; i < 2000 && GPGSManager::instance->busy(); ++i, usleep(1000)) Step();
    ASSERT_EQ(EndingManager::instance->ClearEndingIdList().size(), 2u) << GPGSManager::instance->lastError;
    // The test does not hide and show the title here, unlike the earlier ones. The download itself
    // has to refresh the button, or its colour would stay locked although the mode is open.
    EXPECT_TRUE(Title().IsShown());
    EXPECT_TRUE(HomeTitleUI::IsAllowHiddenStory());
    EXPECT_FLOAT_EQ(Title().hiddenStroyButton->colors.normal.r, 1.f);
}

}  // namespace
}  // namespace game
