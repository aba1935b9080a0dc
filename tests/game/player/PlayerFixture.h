/*
 * Sets up the tables, systems and partners a Player needs, then lets a test create the cat, put
 * things in its way and run frames. SetUp fills the records and adds the systems but creates no
 * cat: a test calls Create or CreatePlaying once it has made its own changes. The cat reaches the
 * tables and the three partners by address, so test and cat share them. What it asks is answered
 * from their fields, and what it does is left there as counters, names and kept callbacks.
 */
#pragma once
// A cat in a small headless world: physics, input, a camera at the origin, the in-memory store, a few
// food, special-item and quest records, and recording partners in place of the world, the screen and
// the characters.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Automation.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Backends.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/data/SecureStore.h"
#include "game/player/Player.h"
#include "game/player/PlayerScreenLink.h"
#include "game/player/PlayerStoryLink.h"
#include "game/player/PlayerWorldLink.h"
#include "game/world/ItemToolTip.h"

namespace ptest {

using engine::GameObject;
using engine::Vec2;

// A supplier as the recording world sees it.
struct FakeSupplier {
    // What is left to give. SupplyItem lowers it, so SupplyCount reports the new number at once.
    int count = 3;
    bool isSteal = false;
    std::string itemId = "fish";
};

class FakeWorld : public game::PlayerWorldLink {
  public:
    int day = 1;
    int stopTime = 0, startTime = 0, endings = 0;
    // One entry per call with its flag, so the size is also the number of sleeps.
    std::vector<bool> sleeps;
    std::vector<std::string> appeared, disappeared, taken;
    // Keyed by the object itself, and filled by Food(). Looking up an object that was never
    // entered throws, so a test that forgot to enter it fails instead of getting an invented item.
    std::map<const GameObject*, std::string> itemIds;  // food and special items on the ground
    std::map<const GameObject*, FakeSupplier> suppliers;
    std::vector<std::string> iconsShown, iconsHidden;
    // Set by the test. The object and position that come with the question are ignored, so every
    // hit gets the same answer.
    std::optional<Vec2> kerb;  // where a car hit puts the cat; nothing leaves it standing
    int kerbAsks = 0;

    void StopTime() override { ++stopTime; }
    void StartTime() override { ++startTime; }
    void Sleep(bool isNightOver) override { sleeps.push_back(isNightOver); }
    void Ending() override { ++endings; }
    int Day() const override { return day; }
    void DisappearSpecialItem(const std::string& id) override { disappeared.push_back(id); }
    void AppearSpecialItem(const std::string& id) override { appeared.push_back(id); }
    std::optional<std::string> TakeItem(GameObject& item) override {
        // The object is switched off, not destroyed, and keeps its entry in `itemIds`, so a test
        // can still look at it after it was taken.
        item.SetActive(false);
        taken.push_back(itemIds.at(&item));
        return itemIds.at(&item);
    }
    // Shares the path for food, so `taken` lists both kinds in the order they were picked up.
    std::optional<std::string> TakeSpecialItem(GameObject& item) override { return TakeItem(item); }
    int SupplyCount(GameObject& s) override { return suppliers.at(&s).count; }
    bool IsSteal(GameObject& s) override { return suppliers.at(&s).isSteal; }
    std::optional<std::string> SupplyItem(GameObject& s) override {
        // Has to be a reference: on a copy the count would never fall and the supplier would never
        // run out. With the usual 3 it gives three fish and then nothing.
        FakeSupplier& f = suppliers.at(&s);
        if (f.count <= 0) return std::nullopt;
        --f.count;
        return f.itemId;
    }
    void ShowInteractionIcon(GameObject& icon) override { iconsShown.push_back(icon.name()); }
    void HideInteractionIcon(GameObject& icon) override { iconsHidden.push_back(icon.name()); }
    std::optional<Vec2> KerbOutOfLanes(GameObject&, Vec2) override {
        // Counted before the answer, so a hit that finds no kerb is counted as well.
        ++kerbAsks;
        return kerb;
    }
};

// The last window opened, with the callbacks it was given.
struct OpenWindow {
    std::string kind;  // "popup", "confirm", "itemUse"
    std::string text;
    game::Callback a, b, exit;  // popup: ok/-/exit; confirm: yes/no/-; itemUse: eat/drop/exit
};

class FakeScreen : public game::PlayerScreenLink {
  public:
    // -1 means the bar was never updated, since a real update to empty would read 0.
    float lifeBar = -1, hungryBar = -1;
    int lifeBarUpdates = 0, hungryBarUpdates = 0;
    // Empty until the first call, which lets a test tell "never set" from "set to false".
    std::optional<bool> gameUIActive, joystickShown, injuryMask;
    // What the cat is told when it asks. It does not follow SetIsActiveGameUI, which writes only
    // `gameUIActive`, so a test that needs the two to agree sets both.
    bool gameUIShown = true;
    Vec2 joystick;
    // The action behind the joystick's button as the cat last set it; a test calls it to press the
    // button. It may be null.
    game::Callback joystickInteraction;
    int underAttack = 0, underAttackIdle = 0;
    std::vector<std::pair<int, int>> itemUseEffects;
    std::vector<std::string> toasts;
    // Grows with every window and never shrinks, so it is a history. An entry here does not mean
    // that the window is still open.
    std::vector<OpenWindow> windows;

    // The maximum is not recorded. The update counter lets a test see a repeated call that brings
    // the same value.
    void UpdateLifeSlider(float life, float) override {
        lifeBar = life;
        ++lifeBarUpdates;
    }
    void UpdateHungrySlider(float hungry, float) override {
        hungryBar = hungry;
        ++hungryBarUpdates;
    }
    void SetIsActiveGameUI(bool active) override { gameUIActive = active; }
    bool IsGameUIShown() const override { return gameUIShown; }
    void ShowItemUseEffect(int life, int hungry) override { itemUseEffects.emplace_back(life, hungry); }
    void SetActiveJoystick(bool shown) override { joystickShown = shown; }
    void SetJoystickInteraction(game::Callback cb) override { joystickInteraction = std::move(cb); }
    Vec2 JoystickDirection() const override { return joystick; }
    void SetActiveInjuryMask(bool active) override { injuryMask = active; }
    void PlayUnderAttackAni() override { ++underAttack; }
    void PlayUnderAttackIdleAni() override { ++underAttackIdle; }
    void ShowPopUp(const std::string& text, const std::string&, game::Callback ok,
                   game::Callback exit) override {
        // The empty slot is `b`: a pop-up has no second choice, so calling `b` on this entry would
        // fail.
        windows.push_back({"popup", text, std::move(ok), nullptr, std::move(exit)});
    }
    void ShowConfirmPopUp(const std::string& text, const std::string&, const std::string&, game::Callback yes,
                          game::Callback no) override {
        windows.push_back({"confirm", text, std::move(yes), std::move(no), nullptr});
    }
    void ShowItemUsePopUp(const std::string& name, game::Callback eat, game::Callback drop,
                          game::Callback exit) override {
        windows.push_back({"itemUse", name, std::move(eat), std::move(drop), std::move(exit)});
    }
    void ShowToast(const std::string& textId) override { toasts.push_back(textId); }
};

class FakeStory : public game::PlayerStoryLink {
  public:
    // Returned as a copy on every request, so a change made in the middle of a test counts from
    // the next request on.
    game::SavePointUpgradeAbility ability;
    std::vector<std::string> npcTalks, tutorials;
    int upgradeNpc = 0;
    void NpcCollision(GameObject& npc) override { npcTalks.push_back(npc.name()); }
    void CollisionSavePointUpgardeNpc() override { ++upgradeNpc; }
    game::SavePointUpgradeAbility GetSavePointUpgradeAbility() const override { return ability; }
    // Builds an owned string from the view, whose characters may be gone once the call returns.
    void ClearActiveTutorial(std::string_view step) override { tutorials.emplace_back(step); }
};

// The cat's animation states, each a short clip; "player_awake" ends with the event that wakes it.
inline const char* kCatController = R"({
  "parameters": { "isWalk": false, "isTop": false },
  "defaultState": "player_left_bottom_idle",
  "states": [
    { "name": "player_left_bottom_idle", "clip": "idle" },
    { "name": "player_awake", "clip": "awake" },
    { "name": "player_sleep", "clip": "idle" },
    { "name": "player_get_item", "clip": "idle" }
  ],
  "clips": {
    "idle": { "length": 1, "loop": true },
    "awake": { "length": 0.5, "endEvent": { "name": "StopAwakeAni" } }
  }
})";

class PlayerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The store is static and shared by all tests in the process, so what an earlier one left
        // is cleared before it is set up again.
        game::SecureStore::Reset();
        game::CipherConfig cipher;
        cipher.keyNamePassPhrase = "player tests names";
        cipher.cipherPassPhrase = "player tests cipher";
        cipher.salt = {1, 2, 3, 4, 5, 6, 7, 8};
        ASSERT_EQ(game::SecureStore::Configure(cipher), "");
        ASSERT_EQ(game::SecureStore::Open(":memory:"), "");

        // With both maxima at 100, one point is one percent of a bar. The dry losses (1 and 2) and
        // the rain losses (3 and 4) all differ, so a result tells which of them was applied.
        sys.playerMaxHungry = 100;
        sys.playerMaxLife = 100;
        sys.playerDecHungry = 1;
        sys.playerDecLife = 2;
        sys.playerRainDecHungry = 3;
        sys.playerRainDecLife = 4;
        sys.playerCarCollisionDmagae = 10;
        sys.playerCarNoCollisionTime = 2;
        sys.playerUnderAttackUIShowTime = 1;
        sys.playerNoSleepPanltyLifePercent = 0.5f;
        sys.playerNoSleepPanltyHungryPercent = 0.25f;
        sys.playerSleepRecoveryLifePercent = 0.2f;
        sys.playerSleepRecoveryHungryPercent = 0.1f;
        sys.adRecoveryHungry = 30;
        sys.playerMoveSpeed = 2;

        // The order is hunger, then life: fish helps both, medicine only life, rotten takes 20
        // life, and pebble changes nothing.
        AddItem("fish", 20, 5);
        AddItem("medicine", 0, 30);
        AddItem("rotten", 0, -20);
        AddItem("pebble", 0, 0);
        game::SpecialItemItem scarf;
        scarf.id = "scarf";
        scarf.spriteFileName = "scarf";
        scarf.nameLocalizationId = "ITEM_SCARF";
        specialItems.Add(scarf.id, scarf);
        AddQuest("plain", {});
        // The two quests share the baker, so one character can be wanted by two errands at once,
        // while cat_lady and boy each belong to one.
        AddQuest("talkA", {"cat_lady", "baker"});
        AddQuest("talkB", {"baker", "boy"});

        auto ctrl = engine::AnimatorController::LoadText(kCatController, "player");
        // A failed assertion leaves SetUp at this point, before the systems exist, and the
        // framework then skips the test body.
        ASSERT_TRUE(ctrl) << ctrl.error;
        controllers.Add("player", ctrl.controller);

        // The systems belong to `rt`; the pointers are borrowed and stay good as long as it does.
        physics = &rt.AddSystem<engine::PhysicsWorld>();
        input = &rt.AddSystem<engine::Input>();
        render = &rt.AddSystem<engine::RenderSystem>(engine::CreateHeadlessBackend({1920, 1080}));
        automation = &rt.AddSystem<engine::Automation>();
        camera = rt.CreateObject("camera")->AddComponent<engine::Camera>();
    }
    void TearDown() override { game::SecureStore::Reset(); }

    void AddItem(const std::string& id, int hungry, int life) {
        game::ItemItem item;
        item.id = id;
        item.hungry = hungry;
        item.life = life;
        item.spriteFileName = id;
        // With Content()'s `localize`, the name of fish comes out as <ITEM_fish>.
        item.nameLocalizationId = "ITEM_" + id;
        items.Add(id, item);
    }
    void AddQuest(const std::string& id, const std::vector<std::string>& npcs) {
        game::QuestItem q;
        q.id = id;
        for (const auto& n : npcs) {
            game::QuestDialogueDictionaryItem d;
            d.npcId = n;
            q.questDialogueArrays.push_back(d);
        }
        // Turns the filled list into the lookup form, so it has to follow the loop and precede the
        // Add. A failure here leaves only this helper, not its caller, but still marks the test as
        // failed.
        ASSERT_EQ(q.ArrayToDictionary(), "");
        quests.Add(id, q);
    }

    game::PlayerContent Content() {
        game::PlayerContent c;
        // Addresses, not copies: the tables must outlive the cat.
        c.system = &sys;
        c.itemDic = &items;
        c.specialItemDic = &specialItems;
        c.questDic = &quests;
        c.runtimeAnimatorControllerDic = &controllers;
        // The brackets mark text that went through localisation, so a raw id that reaches a window
        // stands out.
        c.localize = [](const std::string& id) { return "<" + id + ">"; };
        return c;
    }

    // Builds the cat at `at`; it starts switched off, as after creation.
    game::Player* Create(Vec2 at = {}, game::PlayerDef def = {}) {
        // Instantiate comes first and the position after it, so the template itself is not told
        // where the cat stands. `cat` follows the latest call: a second Create would leave the
        // first cat in the world with no pointer to it.
        GameObject* root = rt.Instantiate(game::Player::Template(def, Content(), {&world, &screen, &story}));
        root->SetPosition({at.x, at.y, 0});
        cat = root->GetComponent<game::Player>();
        return cat;
    }
    // Creates the cat, starts day `day` and lets it wake up: it plays from the next frame on.
    game::Player* CreatePlaying(Vec2 at = {}, int day = 1, bool rain = false) {
        // Set before GameStart, so the cat finds the right day if it asks during the start.
        world.day = day;
        Create(at);
        cat->GameStart(at, rain);
        // Stands in for the event at the end of the awake clip, which saves running its half
        // second, 30 frames, in every test.
        cat->StopAwakeAni();
        return cat;
    }

    void Frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) rt.Frame(dt);
    }
    // Rounds to the nearest frame. Without the 0.5, a product that lands just under a whole
    // number, such as 5.9999, would lose a frame.
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }

    // A tagged object with a trigger box, at `at`.
    GameObject* Thing(const std::string& name, const std::string& tag, Vec2 at, Vec2 size = {0.4f, 0.4f}) {
        GameObject* g = rt.CreateObject(name);
        g->SetTag(tag);
        g->SetPosition({at.x, at.y, 0});
        engine::BoxColliderDef box;
        box.size = size;
        // A trigger reports contact without blocking, so the cat can walk into the thing.
        box.isTrigger = true;
        g->AddComponent<engine::BoxCollider>(box);
        return g;
    }
    GameObject* Food(const std::string& name, const std::string& itemId, Vec2 at) {
        GameObject* g = Thing(name, "Item", at);
        // Goes with every food object, because TakeItem looks the id up here. The object's name is
        // separate, so two fish can still be told apart.
        world.itemIds[g] = itemId;
        return g;
    }
    GameObject* Supplier(const std::string& name, Vec2 at, FakeSupplier s) {
        GameObject* g = Thing(name, "ItemSupplier", at);
        // Stores a copy. To change the supplier later, go through `world.suppliers`, not the value
        // that was passed in.
        world.suppliers[g] = s;
        return g;
    }
    // A tap at a world point, as a finger on the screen would make it; answered after two frames.
    void TapWorld(Vec2 p) {
        // The world point is turned into screen pixels with the same screen size the renderer
        // uses, so the tap lands on that point wherever the camera stands.
        input->FeedTap(camera->WorldToScreen(p, render->screenSize()));
        Frames(2);
    }
    // Opens the eat-or-drop window as a tap on the bubble would; the window it opened.
    OpenWindow& ClickBubble(int& ended) {
        // The callback holds `ended` by reference and may run long after this call, so the
        // caller's counter must live as long as the window is in use.
        cat->CurrentItemState().ItemClick(*cat, [&ended] { ++ended; });
        EXPECT_FALSE(screen.windows.empty());
        // A reference into `screen.windows`: it goes stale as soon as another window opens. Copy
        // the entry if pressing a button may open one.
        return screen.windows.back();
    }
    std::vector<std::string> Touched() const {
        std::vector<std::string> names;
        // Names in the order of the cat's own list, so a comparison also checks that order.
        for (auto* c : cat->OnTriggerList().list()) names.push_back(c->gameObject()->name());
        return names;
    }

    game::SystemItem sys;
    game::Dictionary<std::string, game::ItemItem> items;
    game::Dictionary<std::string, game::SpecialItemItem> specialItems;
    game::Dictionary<std::string, game::QuestItem> quests;
    game::Dictionary<std::string, game::AnimatorControllerPtr> controllers;
    // The cat is handed the addresses of these three when it is created. Members are destroyed in
    // reverse order, so they must stay above `rt`.
    FakeWorld world;
    FakeScreen screen;
    FakeStory story;
    engine::Runtime rt;  // after the partners and tables, so the cat goes first
    engine::PhysicsWorld* physics = nullptr;
    engine::Input* input = nullptr;
    engine::RenderSystem* render = nullptr;
    engine::Automation* automation = nullptr;
    engine::Camera* camera = nullptr;
    // Null until Create or CreatePlaying has run; the runtime owns the object.
    game::Player* cat = nullptr;
};

}  // namespace ptest
