// The start-up sequence as the game runs it: the entry scene on a small content folder, headless, with
// the in-memory store; and the two loaders on their own with stand-in managers that record the order.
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
#include "engine/nav/NavGrid.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/NullPlatform.h"
#include "game/data/GameData.h"
#include "game/data/LocalizationManager.h"
#include "game/ending/EndingCollectionUI.h"
#include "game/ending/EndingUI.h"
#include "game/gamedata/ContentFolder.h"
#include "game/loader/EntryLoader.h"
#include "game/loader/GameLoader.h"
#include "game/loader/StartupErrorScreen.h"
#include "game/loader/StartupScenes.h"
#include "game/player/Player.h"
#include "game/shell/ApplicaitonQuitUI.h"
#include "game/shell/BackButtonManager.h"
#include "game/shell/Callback.h"
#include "game/shell/CanvasManager.h"
#include "game/shell/FadeInFadeOutUI.h"
#include "game/sound/SoundManager.h"
#include "game/title/HomeTitleUI.h"
#include "game/title/SelectControlUI.h"
#include "game/world/AStarManager.h"
#include "game/world/Car.h"
#include "game/world/GameCamera.h"
#include "game/world/WorldManager.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using game::testing::ContentFolder;

// At this step the 600-frame limit in Launch is 10 seconds of game time, and the 300-frame limits
// are 5 seconds.
constexpr double kFrame = 1.0 / 60;

// Gives each test its own content folder, runtime and store. A test may still change the folder
// after SetUp, because nothing reads it until Launch builds the entry scene.
class StartupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The tables are enciphered with the shipped settings; the game then reads those settings from
        // the folder itself, as it does at a real launch.
        SecureStore::Reset();
        // Has to come before the tables are written below, since they are enciphered with whatever
        // settings the store holds at that moment.
        const std::string cipher = std::string(ALLEYPAW_SOURCE_DIR) + "/config/cipher.json";
        ASSERT_EQ(SecureStore::Configure(cipher), "");
        content_ =
            std::make_unique<ContentFolder>(::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::copy_file(cipher, content_->root() / "cipher.json");
        content_->WriteRaw("en.json", R"({"items": [{"key": "POP_UP_OK", "value": "OK"},
                                                   {"key": "ALERT_UI_RUN_END", "value": "The end"}]})");
        content_->WriteTable("system", R"({"systems": [{"id": "SYSTEM", "totalDay": 10, "totalTime": 300,
                                          "morningOfTimePercent": 0.5}]})");
        // The shipped art, animations and town: the game scene builds the town and the cat from them.
        for (const char* folder : {"art", "anim", "maps"})
            fs::copy(fs::path(ALLEYPAW_SOURCE_DIR) / "content" / folder, content_->root() / folder,
                     fs::copy_options::recursive);
        // Drops the settings used for writing. If they stayed, a launch without its cipher.json
        // could still decipher the tables and the missing-settings case would prove nothing.
        SecureStore::Reset();
        ASSERT_EQ(SecureStore::Open(":memory:"), "");

        runtime_ = std::make_unique<engine::Runtime>();
        runtime_->AddSystem<engine::Input>();
        automation_ = &runtime_->AddSystem<engine::Automation>();
        platform_ = &runtime_->AddSystemAs<engine::Platform>(std::make_unique<engine::NullPlatform>());
        platform_->SetTargetFrameRate(30);
        runtime_->AddSystem<engine::AudioSystem>(std::make_unique<engine::SilentBackend>());
    }
    // The runtime goes first, so that objects destroyed with it can still reach the folder and the
    // store. The table-driven tests also call this by hand, followed by SetUp, to start each row
    // afresh; failures_ is not emptied here, so those tests clear it themselves.
    void TearDown() override {
        runtime_.reset();
        content_.reset();
        SecureStore::Reset();
    }

    // Builds the entry scene on the content folder and steps until start-up has ended one way or the
    // other, plus one frame for the game scene's loader.
    void Launch(StartupDef def = {}) {
        if (def.dataFolder.empty()) def.dataFolder = content_->path();
        // Replaces any handler the caller put in def: failures always land in failures_, where the
        // tests count them.
        def.onFailure = [this](const std::string& message) { failures_.push_back(message); };
        // The builder keeps its own copy of def, because the runtime holds on to it after Launch
        // has returned.
        runtime_->RegisterScene(ENTRY_SCENE, [def](engine::Runtime& rt) { BuildEntryScene(rt, def); });
        runtime_->LoadSceneNow(ENTRY_SCENE);
        // The limit keeps a start-up that never settles from hanging the run; the loop then simply
        // ends and the caller's own checks report the state it stopped in.
        for (int i = 0; i < 600 && !Settled(); ++i) runtime_->Frame(kFrame);
    }
    // The title's start as a player presses it: the control choice (touch) on a first start, then the
    // intro (this folder has no cut-scenes: it ends at once) and the fades, until the day runs.
    void StartDay() {
        // A failed ASSERT here leaves only this helper. The calling test goes on, with the failure
        // recorded.
        ASSERT_TRUE(CanvasManager::instance->homeTitleUI->IsShown());
        CanvasManager::instance->homeTitleUI->OnStartButton();
        runtime_->Frame(kFrame);
        // The choice is not shown on every start, so it is answered only when it is there. Without
        // the answer a first start would wait here and the day would not begin.
        if (CanvasManager::instance->selectControlUI->IsShown())
            CanvasManager::instance->selectControlUI->OnTouchButton();
        // Waits for both conditions: the clock running is not enough while the fade window is
        // still shown, and a hidden fade alone also holds before the day has begun.
        for (int i = 0; i < 300 && !(WorldManager::instance->isDecTime && !Fading()); ++i)
            runtime_->Frame(kFrame);
        ASSERT_TRUE(WorldManager::instance->isDecTime);
    }
    bool Fading() const { return CanvasManager::instance->fadeInFadeOutUI->IsShown(); }
    // Start-up has ended badly when there is no entry loader or it has failed. It has ended well
    // only when the entry loader is at Done and the game scene's own loader exists and is done
    // too, as the first finishes before the second.
    bool Settled() const {
        const EntryLoader* entry = EntryLoader::instance;
        if (!entry || entry->IsFailed()) return true;
        return entry->stage() == EntryLoader::Stage::Done && GameLoader::instance &&
               GameLoader::instance->IsDone();
    }

    std::unique_ptr<ContentFolder> content_;
    std::unique_ptr<engine::Runtime> runtime_;
    // Borrowed from runtime_, like platform_ below: both pointers are dead once TearDown resets
    // the runtime, until SetUp assigns them again.
    engine::Automation* automation_ = nullptr;
    engine::NullPlatform* platform_ = nullptr;
    std::vector<std::string> failures_;
};

TEST_F(StartupTest, EntersTheGameSceneWithEveryServiceInPlace) {
    Launch();
    // The message is evaluated only when the check fails, that is when failures_ has an entry, so
    // front() is never called on an empty list.
    ASSERT_TRUE(failures_.empty()) << failures_.front();
    EXPECT_EQ(runtime_->sceneNumber(), GAME_SCENE);
    EXPECT_EQ(platform_->targetFrameRate(), EntryLoader::TARGET_FRAME_RATE);
    ASSERT_NE(LocalizationManager::instance, nullptr);
    EXPECT_EQ(LocalizationManager::instance->GetLocalizedValue("POP_UP_OK"), "OK");
    EXPECT_NE(CanvasManager::instance, nullptr);
    EXPECT_NE(SoundManager::instance, nullptr);
    EXPECT_NE(GameCamera::instance, nullptr);
    ASSERT_NE(GameData::instance, nullptr);
    EXPECT_TRUE(GameData::instance->IsReady());
    // The 10 comes from the system table written in SetUp, so reading it back shows that the table
    // was deciphered with the settings found in the folder.
    EXPECT_EQ(GameData::instance->GetSystem().totalDay, 10);
    EXPECT_NE(BackButtonManager::instance, nullptr);
    EXPECT_NE(AStarManager::instance, nullptr);
    // The launch shows the title over the loaded town, the day not begun.
    ASSERT_NE(WorldManager::instance, nullptr);
    ASSERT_NE(CanvasManager::instance->homeTitleUI, nullptr);
    EXPECT_TRUE(CanvasManager::instance->homeTitleUI->IsShown());
    EXPECT_EQ(WorldManager::instance->Day(), 0);
    EXPECT_FALSE(WorldManager::instance->isDecTime);
    EXPECT_TRUE(WorldManager::instance->isLoadedData);
    const nlohmann::json state = automation_->State();
    // The launch by itself stores one key. The control choice adds its own keys later, which is
    // why the list is compared again after StartDay.
    EXPECT_EQ(state["store"], nlohmann::json::array({"INT_LANGUAGE"}));
    EXPECT_EQ(state["sound"], (nlohmann::json{{"bgm", nullptr}, {"sfx", nlohmann::json::array()}}));

    // Its start leads to the first day in the town, the cat beside the save point.
    StartDay();
    EXPECT_EQ(WorldManager::instance->Day(), 1);
    EXPECT_TRUE(WorldManager::instance->isDecTime);
    EXPECT_FALSE(WorldManager::instance->cars.empty());
    ASSERT_NE(WorldManager::instance->Player(), nullptr);
    EXPECT_EQ(WorldManager::instance->Player()->setupError(), "");
    EXPECT_EQ(WorldManager::instance->Player()->gameObject()->position().xy(),
              WorldManager::instance->SavePointPosition() + WorldManager::instance->playerSavePointInterval);
    // The path grid covers the whole town (60 x 30 units, top corner at the origin).
    ASSERT_NE(runtime_->GetSystem<engine::NavGrid>(), nullptr);
    // The rectangle is a lower corner followed by a size: x runs from 0 to 60 and y from -30 to 0,
    // which puts the town's top edge at y = 0.
    EXPECT_EQ(runtime_->GetSystem<engine::NavGrid>()->def().area, (engine::Rect{0, -30, 60, 30}));
    ASSERT_NE(EntryLoader::instance, nullptr) << "the entry loader outlives its scene";
    EXPECT_FALSE(EntryLoader::instance->gameObject()->activeSelf())
        << "and is switched off by the game scene";

    // The driver's state: stored keys by member name (the control choice among them now).
    SecureStore::SetNonSecBool(SecureStore::Keys::IS_ENABLE_BGM, false);
    SecureStore::SetObject(SecureStore::Keys::OBJECT_PLAYER_DATA, nlohmann::json{{"day", 2}});
    // The list does not follow the order of writing: IS_ENABLE_BGM is stored after the control
    // choice, yet stands before IS_ENABLE_JOYSTICK. A new key therefore has to be put in its
    // listed place, not at the end.
    EXPECT_EQ(automation_->State()["store"],
              nlohmann::json::array({"INT_LANGUAGE", "IS_ENABLE_BGM", "IS_ENABLE_JOYSTICK",
                                     "OBJECT_PLAYER_DATA", "IS_SHOW_SELECT_CONTROL"}));
}

// Each row damages one file of an otherwise good folder, then expects a single failure that names
// the file, the error window showing the same text, and no move to the game scene.
TEST_F(StartupTest, AFileThatCannotBeLoadedStopsStartUpWithItsNameAndReason) {
    const struct {
        const char* name;
        std::function<void(ContentFolder&)> breakIt;
        const char* file;
        const char* reason;
    } cases[] = {
        {"text file missing", [](ContentFolder& c) { c.Remove("en.json"); }, "en.json", "no such file"},
        {"text file not JSON", [](ContentFolder& c) { c.WriteRaw("en.json", "{\"items\": ["); }, "en.json",
         "not valid JSON"},
        {"table not Base64", [](ContentFolder& c) { c.WriteRaw("npc", "%%%\n"); }, "npc",
         "cannot be deciphered"},
        {"table missing", [](ContentFolder& c) { c.Remove("achievement"); }, "achievement", "no such file"},
        {"cipher settings missing", [](ContentFolder& c) { c.Remove("cipher.json"); }, "cipher.json", ""},
        {"shell picture not SVG", [](ContentFolder& c) { c.WriteRaw("art/ui/window_close.svg", "no svg"); },
         "window_close.svg", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp once, so the first row throws that state away.
        // Starting over for each row keeps one row's damaged file and its failed loader out of the
        // next.
        TearDown();
        SetUp();
        // Falls between SetUp, which writes the good files, and Launch, which reads them; in any
        // other order the damage would be overwritten or come too late.
        c.breakIt(*content_);
        Launch();
        ASSERT_NE(EntryLoader::instance, nullptr);
        EXPECT_TRUE(EntryLoader::instance->IsFailed());
        // Stops the test unless there is exactly one message, which also makes the failures_[0]
        // below valid.
        ASSERT_EQ(failures_.size(), 1u);
        EXPECT_EQ(failures_[0], EntryLoader::instance->failure());
        EXPECT_NE(failures_[0].find(c.file), std::string::npos) << failures_[0];
        EXPECT_NE(failures_[0].find(c.reason), std::string::npos) << failures_[0];
        EXPECT_EQ(runtime_->sceneNumber(), ENTRY_SCENE);

        // The error screen carries the message, and nothing moves on however long it stays up.
        const nlohmann::json window = automation_->State()["windows"][StartupErrorScreen::WINDOW_NAME];
        EXPECT_EQ(window["startupErrorText"]["text"], failures_[0]);
        // Half a second of further frames: a loader that retried would report again, and one that
        // carried on would change the scene.
        for (int i = 0; i < 30; ++i) runtime_->Frame(kFrame);
        EXPECT_EQ(runtime_->sceneNumber(), ENTRY_SCENE);
        EXPECT_EQ(failures_.size(), 1u);
        failures_.clear();
    }
}

// Unlike the files above, the map is needed by the game scene, so these failures come after the
// entry loading. They must still reach the same onFailure handler and the same error window.
TEST_F(StartupTest, AMissingOrBrokenTownStopsTheGameSceneWithTheMapNamed) {
    const struct {
        const char* name;
        std::function<void(ContentFolder&)> breakIt;
        // Where the message joins file and reason, the row checks them as one piece, such as
        // "maps/town.tmj: not a map"; the picture row asks only for the picture's name.
        const char* says;
    } cases[] = {
        {"map missing", [](ContentFolder& c) { c.Remove("maps/town.tmj"); }, "maps/town.tmj: cannot be read"},
        {"map not JSON", [](ContentFolder& c) { c.WriteRaw("maps/town.tmj", "{"); },
         "maps/town.tmj: not a map"},
        {"picture the map names is missing", [](ContentFolder& c) { c.Remove("art/town/fountain.svg"); },
         "fountain"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.breakIt(*content_);
        Launch();
        ASSERT_EQ(failures_.size(), 1u);
        EXPECT_NE(failures_[0].find(c.says), std::string::npos) << failures_[0];
        EXPECT_EQ(WorldManager::instance, nullptr) << "no half-built world";
        const nlohmann::json window = automation_->State()["windows"][StartupErrorScreen::WINDOW_NAME];
        EXPECT_EQ(window["startupErrorText"]["text"], failures_[0]);
        failures_.clear();
    }
}

TEST_F(StartupTest, ARunEndsThroughItsEndingOnTheTitleAndItsStartBeginsANewRun) {
    // SetUp ended with the store reset, so the cipher settings are loaded again before one more
    // table can be enciphered.
    ASSERT_EQ(SecureStore::Configure(std::string(ALLEYPAW_SOURCE_DIR) + "/config/cipher.json"), "");
    content_->WriteTable("ending", R"({"endings": [{"id": "ENDING_6", "npcId": "NO_NPC", "likeLevel": 0,
        "endingLocalizationId": "ENDING_TEXT_ENDING_6", "objectFileName": "EndingDeath", "x": 0, "y": -300,
        "titleLocalizationId": "ENDING_TITLE_ENDING_6", "cutSceneId": "CUT_SCENE_3"}]})");
    Launch();
    ASSERT_TRUE(failures_.empty());
    StartDay();
    // The reference is used through the ending, the title and the second start, so it relies on
    // one world manager living through the whole run.
    WorldManager& world = *WorldManager::instance;
    world.Ending();
    // Asks for the state anew on each call, so the waiting loops see windows open and close; a
    // stored copy would never change.
    auto windows = [&] { return automation_->State()["windows"]; };
    for (int i = 0; i < 300 && !windows().contains("endingUI"); ++i) runtime_->Frame(kFrame);
    ASSERT_TRUE(windows().contains("endingUI")) << windows().dump();
    EXPECT_FALSE(windows().contains("alertUI")) << "no plain notice once the endings exist";
    EXPECT_FALSE(world.isDecTime);
    EXPECT_EQ(automation_->State()["endings"]["clearEndingList"], nlohmann::json::array({"ENDING_6"}));

    CanvasManager::instance->endingUI->SkipButtonEvent();
    // The ending closes over several frames, so the test waits for the collection window, which
    // comes up together with the title, before looking at the rest.
    for (int i = 0; i < 300 && !windows().contains("endingCollectionUI"); ++i) runtime_->Frame(kFrame);
    EXPECT_TRUE(windows().contains("homeTitleUI")) << windows().dump();
    EXPECT_FALSE(windows().contains("endingUI"));
    EXPECT_FALSE(world.isDecTime) << "the town rests behind the title";
    // Leaving the collection gives the title its back key: the quit prompt.
    CanvasManager::instance->endingCollectionUI->ExitButtonEvent();
    // BackButtonAction only hands back the current callback; RunCallback is what runs it. Getting
    // the quit prompt shows that the title's action is in force again and not the collection's.
    RunCallback(BackButtonManager::instance->BackButtonAction());
    EXPECT_TRUE(windows().contains("applicaitonQuitUI")) << windows().dump();
    // Leaves the quit prompt, so that StartDay can press the title's start.
    CanvasManager::instance->applicaitonQuitUI->OnExitButton();

    StartDay();
    EXPECT_TRUE(windows().contains("gameUI")) << windows().dump();
    EXPECT_EQ(world.Day(), 1) << "the run's records were deleted: the first morning";
    EXPECT_TRUE(world.isDecTime);
}

TEST_F(StartupTest, LoadingTheGameSceneAgainCreatesNoSecondManager) {
    Launch();
    ASSERT_TRUE(failures_.empty());
    StartDay();
    // The addresses are kept from before the reload, since a second manager taking over the
    // instance would otherwise look the same as the first.
    AStarManager* astar = AStarManager::instance;
    GameData* data = GameData::instance;
    runtime_->LoadScene(GAME_SCENE);
    // The load is requested, not done on the spot as with LoadSceneNow, so a few frames let the
    // scene change and its loader run.
    for (int i = 0; i < 3; ++i) runtime_->Frame(kFrame);
    EXPECT_EQ(AStarManager::instance, astar);
    EXPECT_EQ(GameData::instance, data);
    // The town and the cat belong to the world manager that outlived the scene.
    ASSERT_NE(WorldManager::instance, nullptr);
    EXPECT_EQ(WorldManager::instance->Day(), 1);
    ASSERT_NE(WorldManager::instance->Player(), nullptr);
    EXPECT_TRUE(WorldManager::instance->Player()->gameObject()->activeInHierarchy());
    EXPECT_TRUE(WorldManager::instance->cars.front()->gameObject()->activeInHierarchy());
    ASSERT_NE(GameLoader::instance, nullptr);
    EXPECT_TRUE(GameLoader::instance->IsDone());
    // The instance pointer cannot reveal a duplicate object standing beside it, so the persistent
    // roots are counted by name; each match adds 1.
    int astarObjects = 0;
    for (const auto& root : runtime_->persistentScene().roots())
        astarObjects += root->name() == "AStarManager";
    EXPECT_EQ(astarObjects, 1);
}

// Stand-in managers: each records its name when created, and what it found created before it.
struct Journal {
    std::vector<std::string> created;
};

// The name is copied into the callback, but the journal and the flag are only referred to and must
// outlive the template. With a flag, create sets it and exists reads it, so a second pass sees the
// manager as present; without one there is no exists check at all. The empty string returned means
// success, and a non-empty one is a failure message.
ManagerTemplate Probe(Journal& journal, std::string name, bool* exists = nullptr) {
    ManagerTemplate t;
    t.create = [&journal, name, exists](engine::Runtime&) -> std::string {
        journal.created.push_back(name);
        if (exists) *exists = true;
        return {};
    };
    if (exists) t.exists = [exists] { return *exists; };
    return t;
}

// The probes write to one shared list, and so does showTitle, so a single comparison covers the
// order of the managers, the skipped one and the title coming last.
TEST(GameLoaderOrder, CreatesEveryManagerInOrderThenShowsTheTitle) {
    engine::Runtime runtime;
    Journal journal;
    bool worldExists = false, cloudExists = true;  // a cloud manager already there is not built again
    GameLoaderDef def;
    def.worldManager = Probe(journal, "world", &worldExists);
    def.npcManager = Probe(journal, "npc");
    def.endingManager = Probe(journal, "ending");
    def.cutSceneManager = Probe(journal, "cutScene");
    def.savePointUpgradeManager = Probe(journal, "savePointUpgrade");
    def.npcLikeItemADManager = Probe(journal, "npcLikeItemAD");
    def.backButtonManager = Probe(journal, "backButton");
    // The order of these assignments does not decide the order of creation: gpgs is set before
    // achievement, but when it is built it comes after aStar.
    def.gpgsManager = Probe(journal, "gpgs", &cloudExists);
    def.achievementManager = Probe(journal, "achievement");
    def.tutorialManager = Probe(journal, "tutorial");
    def.hiddenStoryManager = Probe(journal, "hiddenStory");
    def.aStarManager = Probe(journal, "aStar");
    def.showTitle = [&journal] { journal.created.push_back("title"); };
    runtime.CreateObject("GameLoader")->AddComponent<GameLoader>(def);
    runtime.Frame(kFrame);
    EXPECT_EQ(
        journal.created,
        (std::vector<std::string>{"world", "npc", "ending", "cutScene", "savePointUpgrade", "npcLikeItemAD",
                                  "backButton", "achievement", "tutorial", "hiddenStory", "aStar", "title"}));

    // The cloud manager, when it is built, comes after the path-finding one.
    journal.created.clear();
    // The probes hold pointers to these flags, so changing them is enough to reuse the same def:
    // now the cloud manager is built and the world manager is passed over.
    cloudExists = false;
    worldExists = true;
    // The first loader is removed, and a frame run, before the second is created, so that the two
    // never compete for GameLoader::instance.
    runtime.Destroy(GameLoader::instance->gameObject());
    runtime.Frame(kFrame);
    runtime.CreateObject("GameLoader")->AddComponent<GameLoader>(def);
    runtime.Frame(kFrame);
    // Guards the index below: size() is unsigned, so with a single entry size() - 2 would wrap
    // round to a huge number.
    ASSERT_GE(journal.created.size(), 3u);
    EXPECT_EQ(journal.created.front(), "npc") << "the existing world manager is skipped";
    EXPECT_EQ(journal.created[journal.created.size() - 2], "gpgs");
}

TEST(GameLoaderOrder, AManagerThatCannotBeBuiltStopsTheRestAndTheTitle) {
    engine::Runtime runtime;
    Journal journal;
    std::vector<std::string> failures;
    GameLoaderDef def;
    def.worldManager = Probe(journal, "world");
    // A non-empty return is the failure itself, and the loader passes the text on unchanged to
    // onFailure.
    def.npcManager.create = [](engine::Runtime&) { return std::string("npc: no characters"); };
    def.endingManager = Probe(journal, "ending");
    def.showTitle = [&journal] { journal.created.push_back("title"); };
    def.onFailure = [&failures](const std::string& m) { failures.push_back(m); };
    runtime.CreateObject("GameLoader")->AddComponent<GameLoader>(def);
    runtime.Frame(kFrame);
    // Only the manager before the failing one was created. The templates left unset in def are not
    // reached either, as they come after it.
    EXPECT_EQ(journal.created, std::vector<std::string>{"world"});
    EXPECT_EQ(failures, std::vector<std::string>{"npc: no characters"});
}

TEST_F(StartupTest, NoWindowBeforeTheTextAndNoGameSceneBeforeTheTables) {
    std::vector<std::string> created;
    int gameSceneBuilds = 0;
    bool tablesReadyAtGameScene = false;
    runtime_->RegisterScene(GAME_SCENE, [&](engine::Runtime&) {
        ++gameSceneBuilds;
        // Sampled while the scene is being built. Looking after the loop would only show that the
        // tables became ready at some time, not that they were ready first.
        tablesReadyAtGameScene = GameData::instance && GameData::instance->IsReady();
    });
    const std::string folder = content_->path();
    auto textReady = [] { return LocalizationManager::instance && LocalizationManager::instance->IsReady(); };
    auto record = [&](const char* name) {
        // The returned callback runs long after record has returned, so it copies name and
        // textReady and refers only to the test's own list. A window created too early gets "
        // before text" added to its name, which breaks the comparison below.
        return [&created, name, textReady](engine::Runtime&) {
            created.push_back(std::string(name) + (textReady() ? "" : " before text"));
            return std::string();
        };
    };
    EntryLoaderDef def;
    def.cipherConfigPath = folder + "/cipher.json";
    def.localizationManager = TemplateOf<LocalizationManager>([folder](engine::GameObject*) {
        LocalizationManagerDef d;
        d.dataFolder = folder;
        engine::GameObject* obj = engine::Runtime::Current().CreateObject("LocalizationManager");
        obj->AddComponent<LocalizationManager>(d);
        return obj;
    });
    def.canvasManager.create = record("shell");
    def.soundManager.create = record("sound");
    def.gameCamera.create = record("camera");
    def.gameData = TemplateOf<GameData>([folder](engine::GameObject*) {
        GameDataDef d;
        d.dataFolder = folder;
        engine::GameObject* obj = engine::Runtime::Current().CreateObject("GameData");
        obj->AddComponent<GameData>(d);
        return obj;
    });
    def.gameSceneNumber = GAME_SCENE;
    runtime_->CreateObject("EntryLoader")->AddComponent<EntryLoader>(def);
    // Stops at the first build of the game scene, or after one second of game time if it never
    // comes.
    for (int i = 0; i < 60 && gameSceneBuilds == 0; ++i) runtime_->Frame(kFrame);
    EXPECT_EQ(created, (std::vector<std::string>{"shell", "sound", "camera"}));
    EXPECT_EQ(gameSceneBuilds, 1);
    EXPECT_TRUE(tablesReadyAtGameScene);

    // A second loader gives way to the first and starts nothing.
    runtime_->CreateObject("EntryLoader2")->AddComponent<EntryLoader>(def);
    // Gives the second loader a frame to remove itself; the unchanged counts below show that it
    // built nothing before it went.
    runtime_->Frame(kFrame);
    EXPECT_EQ(runtime_->FindRootObject("EntryLoader2"), nullptr);
    EXPECT_EQ(created.size(), 3u);
    EXPECT_EQ(gameSceneBuilds, 1);
}

TEST(AStarManagerScan, RescansOnceAtTheEndOfTheFrameThatAsked) {
    engine::Runtime runtime;
    runtime.AddSystem<engine::PhysicsWorld>();
    // The grid area runs from -5 to 5 on both axes, so the wall, a 2 by 2 box at the origin,
    // blocks its centre.
    auto& grid = runtime.AddSystem<engine::NavGrid>(runtime, engine::NavGridDef{{-5, -5, 10, 10}, 0.5f});
    engine::GameObject* wall = runtime.CreateObject("wall");
    wall->AddComponent<engine::BoxCollider>(engine::BoxColliderDef{{2, 2}, {}, false, false});
    runtime.Instantiate(AStarManager::Template());
    // Sets the starting point: the origin is seen as blocked, and the version read next belongs to
    // this scan, so any later rise comes from the frame under test.
    grid.ScanNow();
    ASSERT_FALSE(grid.IsWalkable({0, 0}));
    const uint64_t before = grid.version();

    // Asked twice, then the wall is hidden later in the same frame: the one scan sees it gone.
    struct HideLate : engine::Behaviour {
        engine::GameObject* target = nullptr;
        void Update() override {
            AStarManager::instance->AStarScan();
            AStarManager::instance->AStarScan();
        }
        // LateUpdate runs after Update in the same frame, so the wall goes only once both scans
        // have been asked for. Clearing target makes this happen a single time.
        void LateUpdate() override {
            if (target) target->SetActive(false);
            target = nullptr;
        }
    };
    runtime.CreateObject("asker")->AddComponent<HideLate>()->target = wall;
    runtime.Frame(kFrame);
    // Two requests raise the version by 1, so they were merged into one scan. Scanning at once on
    // each request would raise it by 2 and leave the origin blocked, as the wall still stood then.
    EXPECT_EQ(grid.version(), before + 1);
    EXPECT_TRUE(grid.IsWalkable({0, 0}));
}

}  // namespace
}  // namespace game
