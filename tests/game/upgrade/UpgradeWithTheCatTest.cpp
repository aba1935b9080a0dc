// A stage paid by the real cat through the shell's window, then slept on: the next morning the save point
// has moved and the cat wakes with the stage's maxima and speed. And the talk keeps the clock stopped
// until it closes, whatever the display opens over it.
#include <memory>

#include "engine/core/Automation.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Button.h"
#include "game/hud/GameUI.h"
#include "game/links/GamePlayerScreenLink.h"
#include "game/links/GamePlayerStoryLink.h"
#include "game/links/GamePlayerWorldLink.h"
#include "game/links/GameWorldProgressLink.h"
#include "game/links/GameWorldWindowsLink.h"
#include "game/links/PlayerPendingStoryLink.h"
#include "game/links/SavePointUpgradeLinkSet.h"
#include "game/links/WorldLinkSet.h"
#include "game/player/Player.h"
#include "game/player/PlayerContent.h"
#include "game/shell/BackButtonManager.h"
#include "game/shell/CanvasManager.h"
#include "game/shell/PauseUI.h"
#include "game/upgrade/SavePointUpgradeManager.h"
#include "game/upgrade/SavePointUpgradeUI.h"
#include "game/world/SavePoint.h"
#include "game/world/WorldFixture.h"

namespace game::testing {
namespace {

// The stages share one picture, one toast and one set of lines, since the tests here tell them
// apart by x, the items owed and the bonuses.
nlohmann::json Stage(const std::string& id, float x, nlohmann::json owed, nlohmann::json ability) {
    return {{"id", id},
            {"x", x},
            {"y", 2},
            {"spriteFileName", "fish"},
            {"startLocalizationIds", {"HELLO"}},
            {"incompleteLocalizaitonIds", {"AGAIN"}},
            {"completeLocalizaitonIds", {"THANKS"}},
            {"toastLocalizationId", "BETTER"},
            {"savePointUpgradeAbility", ability},
            {"savePointUpgradeItemArrays", owed}};
}

class UpgradeWithTheCatTest : public WorldTest {
  protected:
    void SetUp() override {
        // The rows have to be in place before WorldTest::SetUp, which loads them. The base values
        // of 100 and 2 are what the stage bonuses are later added to.
        tables.system["playerMaxHungry"] = 100;
        tables.system["playerMaxLife"] = 100;
        tables.system["playerMoveSpeed"] = 2;
        tables.system["savePointUpgradeList"] = {"BOX", "HOUSE"};
        tables.savePointUpgrades = {
            Stage("BOX", 4, {{{"itemId", "FISH"}, {"count", 2}}, {{"itemId", "MILK"}, {"count", 1}}},
                  nlohmann::json::object()),
            Stage("HOUSE", 8, nlohmann::json::array(), {{"life", 20}, {"hungry", 30}, {"speed", 0.5}})};
        WorldTest::SetUp();
        runtime->AddSystem<engine::PhysicsWorld>();
        auto& input = runtime->AddSystem<engine::Input>();
        automation = &runtime->AddSystem<engine::Automation>();
        runtime->Instantiate(BackButtonManager::Template());
        std::string error;
        ASSERT_NE(CanvasManager::Create(*runtime, CanvasManagerDef{}, &error), nullptr) << error;

        // The world's links are filled in while it is being built. The cat is made inside the same
        // callback because it needs a link to this world, and the world in turn needs the cat
        // before WorldLinkSet::Install runs.
        runtime->Instantiate(WorldManager::Template(WorldManagerDef{}, [&](WorldManager& w) {
            w.links.gameCamera = &camera;
            w.links.progress = w.gameObject()->AddComponent<GameWorldProgressLink>();
            worldLink = std::make_unique<GamePlayerWorldLink>(w);
            screenLink = std::make_unique<GamePlayerScreenLink>(&input);
            // GamePlayerStoryLink passes calls to the inner link only while there is no upgrade
            // manager. The cat is created before the manager, so the inner link covers that gap.
            storyLink = std::make_unique<GamePlayerStoryLink>(std::make_unique<PlayerPendingStoryLink>(
                GameData::instance->GetSystem(), GameData::instance->SavePointUpgradeDic(), [] {}));
            engine::GameObject* cat =
                runtime->Instantiate(Player::Template({}, PlayerContent::FromGameData(*GameData::instance),
                                                      {worldLink.get(), screenLink.get(), storyLink.get()}));
            w.player = player = cat->GetComponent<Player>();
            WorldLinkSet::Install(w);
        }));
        world = WorldManager::instance;
        ASSERT_EQ(player->setupError(), "");
        runtime->Instantiate(SavePointUpgradeManager::Template(
            {}, [](SavePointUpgradeManager& m) { SavePointUpgradeLinkSet::Install(m); }));
        manager = SavePointUpgradeManager::instance;
        Frames(2);
    }

    void TearDown() override {
        // The runtime goes first, because the cat holds raw pointers to the three links below.
        // Freeing the links earlier would leave it with dangling pointers while it is being
        // destroyed.
        WorldTest::TearDown();
        storyLink.reset();
        screenLink.reset();
        worldLink.reset();
    }

    // Presses a widget by its path, as a player could: a hidden or disabled one fails the test
    // instead of having its handler run anyway.
    void Press(const std::string& path) {
        engine::AutomationWidget w;
        ASSERT_TRUE(automation->findWidget(path, w)) << path;
        ASSERT_TRUE(w.visible && w.interactable) << path << " cannot be pressed";
        w.press();
    }

    // What walking up to the upgrade character does: play stops, the talk opens.
    void Talk() {
        // The story link opens the talk but does not stop play, so the clock and the cat are both
        // stopped here first. Closing the talk is what starts them again.
        world->StopTime();
        player->StopTime();
        storyLink->CollisionSavePointUpgardeNpc();
    }

    // Reads the talk on to its last line, where the exit and give buttons stand.
    void ReadToTheChoices() {
        // Each pass finishes the typing and moves on one line. A talk here has one greeting and
        // the owed line, so two passes reach the choices; the limit of 4 ends the loop if they
        // never appear.
        for (int i = 0;
             i < 4 && !CanvasManager::instance->savePointUpgradeUI->giveButton->gameObject()->activeSelf();
             ++i) {
            Press("savePointUpgradeUI/skipButton");
            Press("savePointUpgradeUI/nextButton");
        }
    }

    // The cat, holding `item`, talks to the upgrade character and reads on to the give button.
    void Give(const std::string& item) {
        player->SetItemId(item);
        Talk();
        ReadToTheChoices();
        Press("savePointUpgradeUI/giveButton");
    }

    engine::Automation* automation = nullptr;
    std::unique_ptr<GamePlayerWorldLink> worldLink;
    std::unique_ptr<GamePlayerScreenLink> screenLink;
    std::unique_ptr<GamePlayerStoryLink> storyLink;
    Player* player = nullptr;
    SavePointUpgradeManager* manager = nullptr;
};

// Pays BOX's 2 fish and 1 milk through the real window and then sleeps. HOUSE's bonuses are added
// to the system values: life 100 + 20 = 120 and speed 2 + 0.5 = 2.5. The morning must move the
// save point before the cat is placed, or it would wake beside the old spot.
TEST_F(UpgradeWithTheCatTest, ThePaidStageWakesTheCatWithHigherMaximaAndSpeed) {
    world->GameStart();
    EXPECT_EQ(player->MaxLife(), 100.0f);
    EXPECT_EQ(player->MoveSpeed(), 2.0f);

    Give("FISH");
    EXPECT_FALSE(CanvasManager::instance->savePointUpgradeUI->IsShown());
    EXPECT_TRUE(world->isDecTime) << "play resumes after a give that leaves items owed";
    EXPECT_FALSE(player->GetItemId());
    Give("FISH");
    Give("MILK");
    ASSERT_TRUE(CanvasManager::instance->savePointUpgradeUI->IsShown()) << "the thanks play";
    // The thanks are a single line without choices, so skip followed by next closes the window and
    // resumes play.
    Press("savePointUpgradeUI/skipButton");
    Press("savePointUpgradeUI/nextButton");
    EXPECT_FALSE(CanvasManager::instance->savePointUpgradeUI->IsShown());
    EXPECT_TRUE(world->isDecTime);

    world->Sleep(false);
    world->GameStart();
    EXPECT_EQ(manager->UpgradeLevel(), 1);
    EXPECT_EQ(manager->savePoint->gameObject()->position().x, 8.0f);
    EXPECT_EQ(player->MaxLife(), 120.0f);
    EXPECT_EQ(player->MoveSpeed(), 2.5f);
    EXPECT_EQ(player->gameObject()->position().x, 8.0f + 1.0f) << "the cat wakes beside the moved save point";
}

// The talk and the pause window both stop the clock. The test checks that closing the pause window
// does not undo the stop that belongs to the talk, and that closing the talk does.
TEST_F(UpgradeWithTheCatTest, TheTalkHoldsTheClockUntilItClosesWhateverTheDisplayOpensOverIt) {
    world->GameStart();
    Frames(1);
    CanvasManager& shell = *CanvasManager::instance;
    ASSERT_TRUE(shell.gameUI->IsShown() && shell.gameUI->isActive());
    Talk();
    ASSERT_TRUE(shell.savePointUpgradeUI->IsShown());
    Frames(1);

    // The display opens nothing over the talk: not by its button, the back key or the trip to the
    // background.
    engine::AutomationWidget pause;
    ASSERT_TRUE(automation->findWidget("gameUI/pauseButton", pause));
    EXPECT_TRUE(pause.visible);
    EXPECT_FALSE(pause.interactable) << "the pause button is off while the talk is up";
    // Calls the handler directly, past the disabled button, so the handler has to refuse by
    // itself. The back key and the return from the background are tried the same way.
    shell.gameUI->OnPauseButton();
    RunCallback(BackButtonManager::instance->BackButtonAction());
    runtime->ApplicationPause(true);
    runtime->ApplicationPause(false);
    EXPECT_FALSE(shell.pauseUI->IsShown());

    // Even a pause window opened over the talk, with the display's own pair, does not start the clock
    // when it closes.
    auto& display = static_cast<GameWorldWindowsLink&>(*world->links.windows);
    // The two actions form a pair: the first runs before the pause window opens and the second
    // when it closes. The second would normally start play again, so it has to notice that the
    // talk is still up. The cast above is unchecked and relies on WorldLinkSet::Install having put
    // that type there.
    display.settingBeforeAction();
    shell.pauseUI->Init(display.settingAfterAction);
    shell.pauseUI->Show();
    Press("pauseUI/exitButton");
    Frames(1);
    EXPECT_FALSE(world->isDecTime) << "the talk still holds the clock";
    EXPECT_FALSE(player->enabled()) << "and the cat";

    ReadToTheChoices();
    Press("savePointUpgradeUI/exitButton");
    EXPECT_TRUE(world->isDecTime) << "closing the talk starts the clock";
    EXPECT_TRUE(player->enabled());
    Frames(1);
    // Looked up again because pause holds the values from the earlier lookup, when the button was
    // off.
    ASSERT_TRUE(automation->findWidget("gameUI/pauseButton", pause));
    EXPECT_TRUE(pause.interactable);
}

}  // namespace
}  // namespace game::testing
