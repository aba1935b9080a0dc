// The display and the sleep screen driven by the real day cycle and the real cat: the counter and the
// bars in the morning, eating through the eat-or-drop window, and a night's sleep to the next morning
// through the sleep screen. And the pause window's hold on the clock against the night's.
#include <fstream>

#include "engine/core/Automation.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Text.h"
#include "game/data/LocalizationManager.h"
#include "game/hud/GameUI.h"
#include "game/hud/ItemUsePopUpUI.h"
#include "game/hud/SleepUI.h"
#include "game/links/PlayerLinkSet.h"
#include "game/links/WorldLinkSet.h"
#include "game/player/Player.h"
#include "game/player/PlayerItemState.h"
#include "game/settings/SettingUI.h"
#include "game/shell/BackButtonManager.h"
#include "game/shell/CanvasManager.h"
#include "game/shell/PauseUI.h"
#include "game/world/WorldFixture.h"

namespace game::testing {
namespace {

// Runs the shell's own windows against a live world, so a number on screen has passed through the
// day cycle or the cat first. Tests drive it through widget paths and frames, and move the
// camera's slide on by hand.
class HudInWorldTest : public WorldTest {
  protected:
    // The order matters: tables, base set-up, engine systems, language, shell, and last the world,
    // whose player is built from the game data and which finds the shell's windows already there.
    void SetUp() override {
        // With five days in all, day 1 shows D-4 and day 2 shows D-3.
        tables.system["totalDay"] = 5;
        tables.system["playerMaxHungry"] = 100;
        tables.system["playerMaxLife"] = 100;
        tables.system["playerDecHungry"] = 1;
        tables.system["playerDecLife"] = 1;
        tables.system["playerMoveSpeed"] = 2;
        tables.system["playerSleepRecoveryLifePercent"] = 0.1;
        tables.items[0]["hungry"] = 30;
        tables.items[0]["nameLocalizationId"] = "ITEM_NAME_FISH";
        WorldTest::SetUp();
        runtime->AddSystem<engine::PhysicsWorld>();
        runtime->AddSystem<engine::Input>();
        automation = &runtime->AddSystem<engine::Automation>();

        std::ofstream(folder / "en.json", std::ios::binary)
            << R"({"items": [{"key": "ITEM_NAME_FISH", "value": "fish"},)"
            << R"({"key": "ITME_USE_POP_UP_UI_CONTENTS", "value": "What will you do with the %ITEM%?"},)"
            << R"({"key": "SLEEP_UI_DAY", "value": "%DAY% days left"}]})";
        // Stored before the localization object is created, so that English is already the saved
        // choice when it starts.
        ASSERT_TRUE(
            SecureStore::SetNonSecInt(SecureStore::Keys::INT_LANGUAGE, LocalizationManager::LANGUAGE_ENGLISH)
                .ok());
        LocalizationManagerDef loc;
        loc.dataFolder = folder.string();
        auto* localization =
            runtime->CreateObject("LocalizationManager")->AddComponent<LocalizationManager>(loc);
        // Loading takes some frames, so it is given up to ten; the assertion below reports the
        // load error if that was not enough.
        for (int i = 0; i < 10 && !localization->IsReady(); ++i) runtime->Frame(1.0 / 60);
        ASSERT_TRUE(localization->IsReady()) << localization->loadError();
        runtime->Instantiate(BackButtonManager::Template());
        std::string error;
        shell = CanvasManager::Create(*runtime, CanvasManagerDef{}, &error);
        ASSERT_NE(shell, nullptr) << error;

        WorldManagerDef def;
        def.itemSupplierTemplate = ItemSupplier::Template();
        def.specialItemTemplate = SpecialItem::Template();
        def.itemTemplate = Item::Template();
        // The callback links the camera, the progress and the player before the instance is used
        // below.
        runtime->Instantiate(WorldManager::Template(def, [&](WorldManager& w) {
            w.links.gameCamera = &camera;
            w.links.progress = &progress;  // the windows are the shell's own
            w.player = PlayerLinkSet::Build(w, *GameData::instance);
            WorldLinkSet::Install(w);
        }));
        world = WorldManager::instance;
        player = world->Player();
        ASSERT_EQ(player->setupError(), "");
    }
    // Presses a widget by its path after checking that a finger could. A failed assertion here
    // leaves only this helper, so the calling test goes on.
    void Press(const std::string& path) {
        engine::AutomationWidget w;
        ASSERT_TRUE(automation->findWidget(path, w)) << path;
        ASSERT_TRUE(w.visible && w.interactable) << path << " cannot be pressed";
        w.press();
    }

    // Also false when the path finds no widget, so a false result alone does not prove that the
    // button is on screen but switched off.
    bool Pressable(const std::string& path) {
        engine::AutomationWidget w;
        return automation->findWidget(path, w) && w.visible && w.interactable;
    }

    engine::Automation* automation = nullptr;
    CanvasManager* shell = nullptr;
    Player* player = nullptr;
};

TEST_F(HudInWorldTest, AMorningEatingAndANightsSleepOnScreen) {
    world->GameStart();
    Frames(1);
    GameUI* ui = shell->gameUI;
    ASSERT_TRUE(ui->IsShown());
    EXPECT_EQ(ui->dayText->text(), "D-4");
    EXPECT_EQ(ui->lifeText->text(), "100/100");
    EXPECT_TRUE(ui->isActive()) << "no waking animation in these tables: the buttons are on at once";

    // 100 - 50.5 leaves 49.5, which the display truncates to 49.
    player->DecHungry(50.5f);
    EXPECT_EQ(ui->hungryText->text(), "49/100");
    player->SetItemId(std::string("FISH"));
    // What a tap on the cat's item bubble does.
    world->StopTime();
    // The world's clock and the cat's are stopped separately, so the callback below has to start
    // both again.
    player->StopTime();
    // The callback is handed over to run once the question is answered; the check on isDecTime
    // after eating depends on it.
    player->CurrentItemState().ItemClick(*player, [this] {
        world->StartTime();
        player->StartTime();
    });
    ASSERT_TRUE(shell->itemUsePopUpUI->IsShown());
    EXPECT_EQ(shell->itemUsePopUpUI->contentsText->text(), "What will you do with the fish?");
    EXPECT_FALSE(world->isDecTime) << "the clock waits on the question";
    Press("itemUsePopUpUI/eatButton");
    EXPECT_FALSE(shell->itemUsePopUpUI->IsShown());
    // The half point hidden by truncating is still there: 49.5 + 30 = 79.5, shown as 79.
    EXPECT_EQ(ui->hungryText->text(), "79/100");
    // The fixture sets only a hunger value for the fish, and a zero gain is shown without a sign.
    EXPECT_EQ(ui->itemUseEffectHealthText->text(), "0");
    EXPECT_EQ(ui->itemUseEffectHungryText->text(), "+30");
    EXPECT_TRUE(world->isDecTime);
    // Eating uses the item up, so the cat no longer carries anything.
    EXPECT_EQ(player->GetItemId(), std::nullopt);

    world->Sleep(false);  // day 1 of 5 ends at the save point
    Frames(8);
    SleepUI* sleep = shell->sleepUI;
    ASSERT_TRUE(sleep->IsShown());
    EXPECT_FALSE(ui->IsShown());
    // The sleep screen already counts from the coming day: 5 - 2 = 3, the same number the display
    // shows the next morning.
    EXPECT_EQ(sleep->dayText->text(), "3 days left");

    Press("sleepUI/startButton");
    Frames(8);
    EXPECT_FALSE(sleep->IsShown());
    EXPECT_EQ(world->Day(), 2);
    ASSERT_TRUE(ui->IsShown());
    EXPECT_EQ(ui->dayText->text(), "D-3");
}

// Two holds on the clock overlap here, the night's and the pause window's. Whichever ends first
// must not release the other's.
TEST_F(HudInWorldTest, NightFallingHoldsTheClockAndSoDoesAPauseWindowItFallsUnder) {
    world->GameStart();
    Frames(1);
    // The night's slide sets off in the very frame the pause window opens.
    world->time = world->halfOfDay;
    Press("gameUI/pauseButton");
    Frames(1);
    // A waiting arrival callback is the sign that the slide has begun; finishing the transition
    // then ends the night's hold while the pause window is still open.
    ASSERT_TRUE(camera.arrive) << "the night is on its way";
    camera.FinishTransition();
    EXPECT_FALSE(world->isDecTime) << "the night's arrival does not start the clock under the pause window";
    EXPECT_FALSE(player->enabled() || player->IsDecTime()) << "nor the cat";
    Press("pauseUI/exitButton");
    // With the slide already over, closing the window removes the last hold, so both the world and
    // the cat run again.
    EXPECT_TRUE(world->isDecTime);
    EXPECT_TRUE(player->enabled() && player->IsDecTime());

    // The next night falls with the display on screen: its buttons rest until the slide arrives.
    world->Sleep(false);
    Frames(8);
    Press("sleepUI/startButton");
    Frames(8);
    ASSERT_EQ(world->Day(), 2);
    world->time = world->halfOfDay;
    Frames(1);
    ASSERT_TRUE(shell->gameUI->IsShown());
    EXPECT_FALSE(Pressable("gameUI/pauseButton")) << "night is falling";
    camera.FinishTransition();
    Frames(1);
    EXPECT_TRUE(world->isDecTime);
    EXPECT_TRUE(Pressable("gameUI/pauseButton"));
}

// The title button leaves the day while its clock is still held. The next start must clear that
// hold, or the second morning would stand still.
TEST_F(HudInWorldTest, ADayLeftByThePauseWindowsTitleButtonHoldsNothingTheNextMorning) {
    world->GameStart();
    Frames(1);
    Press("gameUI/pauseButton");
    Press("pauseUI/TitleButton");
    EXPECT_FALSE(world->isDecTime);

    world->GameStart();
    Frames(1);
    EXPECT_TRUE(world->isDecTime);
    // A town window and a pause window, one after the other, each give the clock back.
    world->StopTime();
    // Each stop is paired with one start, so a hold left over from the first day would show as a
    // clock that stays stopped after a pair.
    world->StartTime();
    EXPECT_TRUE(world->isDecTime);
    Press("gameUI/pauseButton");
    Press("pauseUI/exitButton");
    EXPECT_TRUE(world->isDecTime);
}

TEST_F(HudInWorldTest, TheKeysAloneCloseThePauseWindowAndReachToTitle) {
    world->GameStart();
    Frames(2);
    auto* input = runtime->GetSystem<engine::Input>();
    // Feeds one key and runs two frames for it to take effect. Escape also needs the back signal,
    // because the key stroke alone does not carry it here.
    auto stroke = [&](engine::Key k) {
        input->FeedKeyStroke(k);
        if (k == engine::Key::Escape) input->FeedBack();  // as the keyboard's Escape does
        Frames(2);
    };
    // Reads the state afresh on every call, since focus moves between strokes; null means that no
    // widget holds it.
    auto focus = [&] { return automation->State()["focus"]; };
    EXPECT_TRUE(focus().is_null()) << "the display is played through: the keys steer the cat";

    Press("gameUI/pauseButton");
    Frames(2);  // shown, then laid out: the frame after takes the focus
    ASSERT_TRUE(shell->pauseUI->IsShown());
    ASSERT_TRUE(focus().is_string());
    // Searching backwards from position 0 can match only at the start, so this tests for the
    // prefix and leaves open which of the window's buttons got the focus.
    EXPECT_EQ(focus().get<std::string>().rfind("pauseUI/", 0), 0u) << focus();
    stroke(engine::Key::Escape);
    EXPECT_FALSE(shell->pauseUI->IsShown());
    EXPECT_TRUE(world->isDecTime && player->enabled());
    EXPECT_TRUE(focus().is_null());

    // The back key on the display opens the window again; the arrows find "To title" and Enter takes it.
    stroke(engine::Key::Escape);
    ASSERT_TRUE(shell->pauseUI->IsShown());
    int titles = 0;
    // Replaces the real action with a counter, so taking the button can be counted without leaving
    // the day.
    shell->pauseUI->titleAction = [&] { ++titles; };
    // Allows up to three steps down and stops early once the button is reached, so the test does
    // not depend on how many widgets lie between. The assertion after the loop catches a miss.
    for (engine::Key k : {engine::Key::Down, engine::Key::Down, engine::Key::Down}) {
        if (focus() == "pauseUI/TitleButton") break;
        stroke(k);
    }
    ASSERT_EQ(focus(), "pauseUI/TitleButton");
    stroke(engine::Key::Up);
    EXPECT_EQ(focus(), "pauseUI/exitButton") << "and back up to the close button";
    stroke(engine::Key::Down);
    stroke(engine::Key::Enter);
    EXPECT_EQ(titles, 1);
    // The window closes on its own account, as the replaced action only counts.
    EXPECT_FALSE(shell->pauseUI->IsShown());
}

// Tab is tried twice: from bare play, where it opens the settings and holds the clock, and under
// the pause window, where it must leave the settings shut.
TEST_F(HudInWorldTest, TabOpensTheSettingsFromPlayButNotOverAnotherWindow) {
    world->GameStart();
    Frames(2);
    auto* input = runtime->GetSystem<engine::Input>();
    auto stroke = [&](engine::Key k) {
        input->FeedKeyStroke(k);
        if (k == engine::Key::Escape) input->FeedBack();  // as the keyboard's Escape does
        Frames(2);
    };
    ASSERT_NE(shell->settingUI, nullptr);
    stroke(engine::Key::Tab);
    ASSERT_TRUE(shell->settingUI->IsShown());
    EXPECT_FALSE(world->isDecTime);
    // Escape closes the settings through the back signal, and closing gives the clock back.
    stroke(engine::Key::Escape);
    EXPECT_FALSE(shell->settingUI->IsShown());
    EXPECT_TRUE(world->isDecTime);

    Press("gameUI/pauseButton");
    // Gives the pause window its two frames to be laid out and take the focus before Tab arrives.
    Frames(2);
    stroke(engine::Key::Tab);
    EXPECT_TRUE(shell->pauseUI->IsShown());
    EXPECT_FALSE(shell->settingUI->IsShown()) << "the pause window has the keys";
}

}  // namespace
}  // namespace game::testing
