/*
 * Checks how the cat moves and what it touches, in joystick mode and in touch mode. A stick or key
 * pushes the body directly, while a tap is first matched against the bubble, icons and objects and
 * becomes a walk target only if none of them takes it. Contacts found by physics feed the cat's
 * touched list, and both the button and the taps act on what that list holds. Tests therefore
 * place objects, run a frame or two so that contacts are known, and only then act.
 */
#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavGrid.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/HeadlessBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/player/WalkPose.h"

namespace ptest {
namespace {

using game::SecureStore;
using Keys = SecureStore::Keys;

// Both tests are strict: x must be above 0 to mirror and y above 0 for the top walk. So {1, 0} is
// mirrored but not top, and {0, 0.5} is top but not mirrored.
TEST(WalkPoseRules, QuadrantByDirectionWithZeroCountingAsLeftAndBottom) {
    struct Case {
        Vec2 direction;
        bool isTop, mirrored;
    } cases[] = {
        {{1, 1}, true, true},     {{1, -1}, false, true},   {{-1, 1}, true, false},
        {{-1, -1}, false, false}, {{0, 0.5f}, true, false},  // straight up: the left-top walk
        {{1, 0}, false, true},    {{0, -1}, false, false},
    };
    for (const Case& c : cases) {
        game::WalkPose pose = game::WalkPose::ForDirection(c.direction);
        EXPECT_TRUE(pose.isWalk);
        EXPECT_EQ(pose.isTop, c.isTop) << c.direction.x << "," << c.direction.y;
        EXPECT_EQ(pose.mirrored, c.mirrored) << c.direction.x << "," << c.direction.y;
    }
}

// The setting is stored before any cat exists, so a cat made by CreatePlaying starts in joystick
// mode. Tests on plain PlayerTest run in touch mode.
class JoystickTest : public PlayerTest {
  protected:
    void SetUp() override {
        PlayerTest::SetUp();
        ASSERT_TRUE(SecureStore::SetNonSecBool(Keys::IS_ENABLE_JOYSTICK, true).ok());
    }
};

TEST_F(JoystickTest, StickPushesTheBodyAndChoosesTheWalk) {
    CreatePlaying();
    ASSERT_TRUE(cat->IsJoystick());
    EXPECT_EQ(screen.joystickShown, true);
    auto* animator = cat->gameObject()->GetComponent<engine::Animator>();
    auto* sprite = cat->gameObject()->GetComponent<engine::SpriteRenderer>();

    screen.joystick = {0, 1};
    Frames(2);
    EXPECT_TRUE(animator->GetBool("isWalk"));
    EXPECT_TRUE(animator->GetBool("isTop"));
    EXPECT_FALSE(sprite->flipX);

    screen.joystick = {0.5f, 0};
    float x0 = cat->gameObject()->position().x;
    Seconds(1);
    // Speed 2 times a deflection of 0.5 for one second is 1 unit. A stick treated as on or off
    // would give 2.
    EXPECT_NEAR(cat->gameObject()->position().x - x0, 1.0f, 0.1f) << "speed 2 at half deflection";
    EXPECT_TRUE(sprite->flipX);
    EXPECT_FALSE(animator->GetBool("isTop"));

    screen.joystick = {0, 0};
    Frames(2);
    EXPECT_FALSE(animator->GetBool("isWalk"));
    // The stick has no destination, so the target marker stays hidden.
    EXPECT_FALSE(cat->targetObject->activeSelf());
    EXPECT_FLOAT_EQ(cat->contactCapsule->size().x, 0.75f);
}

TEST_F(JoystickTest, WallsStopThePushedBody) {
    CreatePlaying();
    GameObject* wall = rt.CreateObject("wall");
    wall->SetTag("WallTile");
    // The wall is 1 wide around x 1.5, so its near face is at x 1. Unhindered, speed 2 for 2
    // seconds would take the cat to x 4. The lower bound of 0.5 shows that it did walk up to the
    // wall.
    wall->SetPosition({1.5f, 0, 0});
    engine::BoxColliderDef box;
    box.size = {1, 4};
    wall->AddComponent<engine::BoxCollider>(box);
    screen.joystick = {1, 0};
    Seconds(2);
    EXPECT_LT(cat->gameObject()->position().x, 1.0f) << "the cat's solid contact area rests against the wall";
    EXPECT_GT(cat->gameObject()->position().x, 0.5f);
}

TEST_F(JoystickTest, ButtonPrefersFoodOverACharacterAndSkipsHiddenObjects) {
    CreatePlaying();
    Thing("old_tom", "Npc", {0.2f, 0});
    GameObject* fish = Food("fish_1", "fish", {-0.2f, 0});
    Frames(2);
    // The character comes first in the list, so taking the fish shows that the choice goes by kind
    // and not by order of contact.
    ASSERT_EQ(Touched(), (std::vector<std::string>{"old_tom", "fish_1"}));

    screen.joystickInteraction();  // the window's button, wired at the morning
    EXPECT_EQ(cat->GetItemId(), "fish");
    EXPECT_TRUE(story.npcTalks.empty());
    EXPECT_EQ(Touched(), std::vector<std::string>{"old_tom"});
    EXPECT_FALSE(fish->activeSelf());

    cat->SetItemId(std::nullopt);
    GameObject* other = Food("fish_2", "fish", {0, 0.2f});
    Frames(2);
    // Hiding an object reports no end of contact, so the list still holds it when the button is
    // pressed. The press has to drop it before choosing, or the hidden food would win over the
    // character.
    other->SetActive(false);  // hidden without an end of contact
    cat->InteractionJoystickButton();
    EXPECT_EQ(story.npcTalks, std::vector<std::string>{"old_tom"}) << "the hidden food was purged first";
    EXPECT_EQ(world.stopTime, 1);
    EXPECT_EQ(Touched(), std::vector<std::string>{"old_tom"});
}

TEST_F(JoystickTest, ButtonForgetsTouchedObjectsThatWereDestroyed) {
    CreatePlaying();
    Thing("old_tom", "Npc", {0.2f, 0});
    GameObject* fish = Food("fish_1", "fish", {-0.2f, 0});
    Frames(2);
    ASSERT_EQ(cat->OnTriggerList().list().size(), 2u);
    // As with hiding, the list still names the object afterwards. The press must drop the entry
    // before it looks at what the object is, since the fish no longer exists; the list then
    // shrinks from 2 to 1.
    rt.Destroy(fish);  // no end of contact is reported for it
    Frames(1);
    cat->InteractionJoystickButton();
    EXPECT_EQ(cat->GetItemId(), std::nullopt);
    EXPECT_EQ(story.npcTalks, std::vector<std::string>{"old_tom"});
    EXPECT_EQ(cat->OnTriggerList().list().size(), 1u);
}

TEST_F(JoystickTest, InteractionKeyPressesTheButton) {
    CreatePlaying();
    Food("fish_1", "fish", {0.2f, 0});
    Frames(2);
    // The key has the same effect as the on-screen button, here taking the food in reach.
    input->FeedKeyStroke(engine::Key::E);
    Frames(2);
    EXPECT_EQ(cat->GetItemId(), "fish");
}

TEST_F(JoystickTest, TapOnTheBubbleOpensTheItemWindowOnce) {
    CreatePlaying();
    cat->SetItemId(std::string("fish"));
    Frames(2);
    // The bubble's position is 0.9 above the cat's. Tapping it works in joystick mode too, where
    // taps do not steer the cat.
    Vec2 bubble = cat->itemToolTip->gameObject()->position().xy();
    EXPECT_NEAR(bubble.y - cat->gameObject()->position().y, 0.9f, 1e-4);
    TapWorld(bubble);
    ASSERT_EQ(screen.windows.size(), 1u);
    EXPECT_EQ(screen.windows[0].kind, "itemUse");
    EXPECT_FALSE(cat->enabled());
    screen.windows[0].exit();
    EXPECT_TRUE(cat->enabled());
    EXPECT_EQ(world.startTime, 1);
}

// The tag decides what a contact does: a save point joins the touched list, an icon is passed to
// the world to show, an AlphaObject fades to half, and a wall does nothing here. Leaving undoes
// each of these.
TEST_F(PlayerTest, TouchedListKeepsInteractiveContactsInOrderAndHandlesTheRest) {
    CreatePlaying();
    Thing("save_point", "SavePoint", {0.2f, 0});
    GameObject* icon = Thing("icon", "InteractionIcon", {-0.2f, 0});
    GameObject* tree = Thing("tree", "AlphaObject", {0, -0.2f});
    auto* treeSprite = tree->AddComponent<engine::SpriteRenderer>();
    GameObject* wall = Thing("wall", "WallTile", {0, 0.2f});
    Frames(2);
    EXPECT_EQ(Touched(), std::vector<std::string>{"save_point"});
    EXPECT_EQ(world.iconsShown, std::vector<std::string>{"icon"});
    // The fade takes time in both directions, so the colour is read after 0.6 seconds and with a
    // tolerance.
    Seconds(0.6);
    EXPECT_NEAR(treeSprite->color.a, 0.5f, 0.05f);

    for (GameObject* g : {icon, tree, wall}) g->SetPosition({6, 6, 0});
    GameObject* save = rt.FindRootObject("save_point");
    save->SetPosition({6, 0, 0});
    Frames(2);
    EXPECT_TRUE(Touched().empty());
    EXPECT_EQ(world.iconsHidden, std::vector<std::string>{"icon"});
    Seconds(0.6);
    EXPECT_NEAR(treeSprite->color.a, 1.0f, 0.05f);
}

TEST_F(PlayerTest, TapTableRows) {
    CreatePlaying();
    Thing("old_tom", "Npc", {4, 0}, {1, 1});
    Frames(1);

    // The cat itself: neither moves nor interacts.
    TapWorld({0, 0});
    EXPECT_FALSE(cat->targetObject->activeSelf());
    EXPECT_EQ(cat->TargetPosition().x, 0);

    // A character out of reach: the cat walks toward the tap point, and a tap once in contact talks.
    TapWorld({4, 0});
    EXPECT_TRUE(story.npcTalks.empty());
    EXPECT_TRUE(cat->targetObject->activeSelf());
    EXPECT_FLOAT_EQ(cat->TargetPosition().x, 4);
    // The walk is 4 units at speed 2, so 2.5 seconds are enough to arrive.
    Seconds(2.5);
    ASSERT_EQ(Touched(), std::vector<std::string>{"old_tom"});
    EXPECT_FALSE(cat->targetObject->activeSelf()) << "arrived: the marker hides";
    EXPECT_FALSE(cat->CurrentWalkPose().isWalk);
    // The character is 1 wide around x 4, so 4.4 is still on it.
    TapWorld({4.4f, 0});  // on the character, beside the cat standing in front of it
    EXPECT_EQ(story.npcTalks, std::vector<std::string>{"old_tom"});
    EXPECT_EQ(world.stopTime, 1);
}

TEST_F(PlayerTest, TapOnFoodInReachTakesItUnlessTheMouthIsFull) {
    CreatePlaying();
    GameObject* fish = Food("fish_1", "fish", {0.35f, 0});
    // The full mouth is tested first. The tap is used up by the food even though it cannot be
    // taken, so it does not turn into a walk to that spot.
    cat->SetItemId(std::string("pebble"));
    Frames(2);
    ASSERT_EQ(Touched(), std::vector<std::string>{"fish_1"});
    TapWorld({0.5f, 0});
    EXPECT_TRUE(fish->activeSelf()) << "holding something: nothing happens";
    EXPECT_FALSE(cat->targetObject->activeSelf()) << "and no walk starts";
    EXPECT_EQ(cat->GetItemId(), "pebble");

    cat->SetItemId(std::nullopt);
    TapWorld({0.5f, 0});
    EXPECT_EQ(cat->GetItemId(), "fish");
    EXPECT_FALSE(fish->activeSelf());
    EXPECT_TRUE(Touched().empty());
}

TEST_F(PlayerTest, TapOnTheSavePointAsksAndSleepsOrResumes) {
    CreatePlaying();
    Thing("save_point", "SavePoint", {0.35f, 0});
    Frames(2);
    TapWorld({0.5f, 0});
    ASSERT_EQ(screen.windows.size(), 1u);
    EXPECT_EQ(screen.windows[0].text, "POP_UP_SAVE_CONTENTS");
    EXPECT_FALSE(cat->enabled());
    EXPECT_EQ(world.stopTime, 1);
    // Closing the window without an answer must resume both the cat and the world's time, or play
    // would stay frozen.
    screen.windows[0].exit();
    EXPECT_TRUE(cat->enabled());
    EXPECT_EQ(world.startTime, 1);

    TapWorld({0.5f, 0});
    // The second window is at index 1 because the closed one stays in the record. Its `a` answer
    // reaches the world as one Sleep call with false.
    screen.windows[1].a();
    EXPECT_EQ(world.sleeps, std::vector<bool>{false});
}

// Standing on the save point's box the cat covers part of it; a tap there reaches the box, while a tap
// on the cat over something that is not interactive still does nothing.
TEST_F(PlayerTest, TapOnTheCatStandingOnTheSavePointReachesTheBox) {
    CreatePlaying();
    // The same tap is made twice, first with only a tree under the cat and then with the save
    // point added. Only the second may open a window, so the interactive object makes the
    // difference and not the place of the tap.
    Thing("tree", "AlphaObject", {0, 0.1f}, {1.6f, 2.2f});
    Frames(2);
    TapWorld({0, 0.05f});
    EXPECT_FALSE(cat->targetObject->activeSelf()) << "the tree under the cat is no walk target";
    EXPECT_TRUE(screen.windows.empty());

    Thing("save_point", "SavePoint", {0, 0}, {1.6f, 0.6f});
    Frames(2);
    TapWorld({0, 0.05f});
    ASSERT_EQ(screen.windows.size(), 1u);
    EXPECT_EQ(screen.windows[0].text, "POP_UP_SAVE_CONTENTS");
}

TEST_F(PlayerTest, TapOnTheBubbleInTouchModeOpensOneWindow) {
    CreatePlaying();
    cat->SetItemId(std::string("fish"));
    Frames(2);
    TapWorld(cat->itemToolTip->gameObject()->position().xy());
    // The bubble lies over ground that can also be tapped. One window and one stop show that the
    // tap was not handled twice.
    EXPECT_EQ(screen.windows.size(), 1u);
    EXPECT_EQ(world.stopTime, 1);
}

// The bubble answers where it is drawn, its round part above the tail; a tap on the cat's head below
// the tail reaches the character the cat stands in front of.
TEST_F(PlayerTest, TheBubbleAnswersWhereItIsDrawnAndTheCatsHeadReachesTheCharacterBehind) {
    CreatePlaying();
    Thing("old_tom", "Npc", {0, 0.6f}, {1, 1});
    cat->SetItemId(std::string("fish"));
    Frames(2);
    ASSERT_EQ(Touched(), std::vector<std::string>{"old_tom"});

    TapWorld({0.1f, 0.65f});  // the cat's head
    EXPECT_EQ(story.npcTalks, std::vector<std::string>{"old_tom"});
    EXPECT_TRUE(screen.windows.empty());

    // The bubble's position is the tip of its tail, and the offsets below are measured up from
    // there: two points at 0.72, one of them 0.45 to the side, and one at 1.2 near the top.
    const Vec2 tail = cat->itemToolTip->gameObject()->position().xy();
    for (Vec2 onPicture : {Vec2{0, 0.72f}, Vec2{0.45f, 0.72f}, Vec2{0, 1.2f}}) {
        const size_t before = screen.windows.size();
        TapWorld(tail + onPicture);
        ASSERT_EQ(screen.windows.size(), before + 1)
            << "a tap " << onPicture.x << ", " << onPicture.y << " above the tail";
        // An open window suspends the cat, and a suspended cat ignores taps, so each window is
        // closed before the next tap.
        screen.windows.back().exit();
    }
}

// The cat is drawn behind what stands in front of it (a stall, its own box, a drinks machine) and
// over what stands behind it: it sorts with the town by its feet.
TEST_F(PlayerTest, TheCatIsDrawnBehindWhatStandsInFrontOfIt) {
    CreatePlaying({0, 0});
    auto picture = [](const char* name) {
        return engine::Picture::FromImage(name, {40, 40, std::vector<uint8_t>(40 * 40 * 4, 255)});
    };
    cat->gameObject()->GetComponent<engine::SpriteRenderer>()->SetPicture(picture("cat"));
    GameObject* stall = rt.CreateObject("stall");
    stall->AddComponent<engine::SpriteRenderer>(picture("stall"));
    // Moves the stall, renders one frame and compares the places of the two pictures in the list
    // of drawn sprites. A later place means drawn on top.
    auto order = [&](float stallY) {
        stall->SetPosition({0.1f, stallY, 0});
        Frames(1);
        // -1 means not drawn. The checks after the loop keep a missing picture from passing as a
        // valid order.
        int catAt = -1, stallAt = -1;
        const auto& frame = static_cast<engine::HeadlessBackend&>(render->backend()).lastFrame();
        for (size_t i = 0; i < frame.size(); ++i) {
            if (frame[i].picture == "cat") catAt = int(i);
            if (frame[i].picture == "stall") stallAt = int(i);
        }
        EXPECT_GE(catAt, 0);
        EXPECT_GE(stallAt, 0);
        return catAt < stallAt ? "cat, then stall" : "stall, then cat";
    };
    // A lower y stands nearer the viewer: at -0.2 the stall is in front of the cat at 0, and at
    // 0.2 it is behind.
    EXPECT_STREQ(order(-0.2f), "cat, then stall") << "the stall in front covers the cat";
    EXPECT_STREQ(order(0.2f), "stall, then cat") << "the cat in front covers the stall";
}

// The cat behind a see-through tree with a character in front of the cat: the tree is drawn over both,
// fades, and a tap on the character showing through it talks.
TEST_F(PlayerTest, ATapLooksThroughASeeThroughPieceToTheCharacterBehindIt) {
    CreatePlaying({0, 0});
    auto picture = [](const char* name, int w, int h) {
        return engine::Picture::FromImage(name, {w, h, std::vector<uint8_t>(size_t(w) * size_t(h) * 4, 255)});
    };
    GameObject* npc = Thing("old_tom", "Npc", {0, -0.3f}, {0.6f, 1});
    npc->AddComponent<engine::SpriteRenderer>(picture("old_tom", 60, 100));
    // At y -0.6 the tree stands in front of the character at -0.3, who stands in front of the cat
    // at 0. The tap at x 0 falls on the tree and the character alike, and must pass the tree by.
    GameObject* tree = Thing("tree", "AlphaObject", {0.2f, -0.6f}, {1.6f, 2.2f});
    tree->AddComponent<engine::SpriteRenderer>(picture("tree", 160, 220));
    Frames(2);
    ASSERT_EQ(Touched(), std::vector<std::string>{"old_tom"});
    TapWorld({0, -0.1f});
    EXPECT_EQ(story.npcTalks, std::vector<std::string>{"old_tom"});

    // The character is 0.6 wide around x 0 and ends at 0.3, so at x 0.8 there is only the tree,
    // which does not stop a walk.
    TapWorld({0.8f, 0.5f});  // on the tree alone: a walk, as on any ground
    EXPECT_TRUE(cat->targetObject->activeSelf());
}

TEST_F(PlayerTest, TapsOverWidgetsAndWhileSuspendedAreIgnored) {
    CreatePlaying();
    input->pointerOverWidgetHook = [](Vec2) { return true; };
    TapWorld({3, 1});
    EXPECT_FALSE(cat->targetObject->activeSelf());
    // The hook is cleared first, so only the suspension can hold back the second tap.
    input->pointerOverWidgetHook = nullptr;
    cat->StopTime();
    TapWorld({3, 1});
    EXPECT_FALSE(cat->targetObject->activeSelf());
}

TEST_F(PlayerTest, ArrivalIsASquaredDistanceUnderTheThreshold) {
    CreatePlaying();
    Frames(1);
    struct Case {
        // The offset is added to where the cat stands at that moment, so the second case holds
        // wherever the first one left it. The threshold lies between the two squares: 0.0961
        // counts as already there, and 0.1089 starts a walk.
        float x;
        bool walking;
    } cases[] = {{0.31f, false}, {0.33f, true}};  // 0.0961 and 0.1089 squared
    for (const Case& c : cases) {
        Vec2 at = cat->gameObject()->position().xy();
        input->FeedTap(camera->WorldToScreen({at.x + c.x, at.y}, render->screenSize()));
        Frames(1);  // the frame of the tap: the walk pose is chosen right after it
        EXPECT_EQ(cat->CurrentWalkPose().isWalk, c.walking) << c.x;
        EXPECT_EQ(cat->targetObject->activeSelf(), c.walking) << c.x;
        // Gives a started walk time to finish before the next case or the end.
        Seconds(1);
    }
}

TEST_F(PlayerTest, TapInsideAWallWalksToItsEdgeAndStandsThere) {
    rt.AddSystem<engine::NavGrid>(rt, engine::NavGridDef{{-4, -4, 8, 8}, 0.25f, 0.25f});
    GameObject* wall = rt.CreateObject("wall");
    // The wall covers x 2 to 3, so the tap at 2.1 is 0.1 inside it. The cat can never reach that
    // point, so the walk has to end where the path ends; waiting to get close to the tapped point
    // would leave it walking in place with the marker showing.
    wall->SetPosition({2.5f, 0, 0});
    engine::BoxColliderDef box;
    box.size = {1, 6};
    wall->AddComponent<engine::BoxCollider>(box);
    CreatePlaying();
    TapWorld({2.1f, 0});  // inside the wall, nearer its left edge
    EXPECT_TRUE(cat->CurrentWalkPose().isWalk);
    Seconds(3);
    EXPECT_LT(cat->gameObject()->position().x, 2.0f);
    EXPECT_FALSE(cat->CurrentWalkPose().isWalk) << "no walking on the spot at the end of the path";
    EXPECT_FALSE(cat->targetObject->activeSelf());
}

TEST_F(PlayerTest, InTouchModeAKeyTakesOverFromTheTapUntilLetGo) {
    rt.AddSystem<engine::NavGrid>(rt, engine::NavGridDef{{-4, -4, 8, 8}, 0.25f, 0.25f});
    CreatePlaying();
    ASSERT_FALSE(cat->IsJoystick());
    // The tap aims left and the key right, so the direction of travel shows which of them is in
    // charge.
    TapWorld({-3, 0});  // a walk to the left is under way
    ASSERT_TRUE(cat->targetObject->activeSelf());
    float x0 = cat->gameObject()->position().x;

    input->FeedKey(engine::Key::Right, true);
    Seconds(1);
    // Speed 2 for one second gives 2 units to the right. Had the tap's path kept pulling, the sum
    // would fall short.
    EXPECT_NEAR(cat->gameObject()->position().x - x0, 2.0f, 0.3f) << "the key wins over the tap's path";
    EXPECT_TRUE(cat->CurrentWalkPose().isWalk);
    EXPECT_TRUE(cat->CurrentWalkPose().mirrored) << "walking right";
    EXPECT_FALSE(cat->targetObject->activeSelf());

    input->FeedKey(engine::Key::Right, false);
    // Two frames let the release take effect before the resting place is noted. The second of
    // waiting would show any return to the old target at x -3.
    Frames(2);
    float x1 = cat->gameObject()->position().x;
    Seconds(1);
    EXPECT_NEAR(cat->gameObject()->position().x, x1, 0.05f) << "let go, the cat stays; the old tap is gone";
    EXPECT_FALSE(cat->CurrentWalkPose().isWalk);

    input->FeedStick({0, -1});  // a controller's stick does the same
    Seconds(0.5);
    // Half a second at speed 2 is 1 unit down, so -0.7 leaves room for the start.
    EXPECT_LT(cat->gameObject()->position().y, -0.7f);
    // The stick has to be fed back to the middle, because a held stick would keep winning over the
    // tap that follows.
    input->FeedStick({});
    Frames(2);
    TapWorld({x1, 1});  // and the tap path is back
    Seconds(2);
    EXPECT_NEAR(cat->gameObject()->position().y, 1.0f, 0.3f);
}

TEST_F(PlayerTest, SwitchingToJoystickWhileTheDisplayIsHiddenWaitsForTheMorning) {
    CreatePlaying();
    EXPECT_EQ(screen.joystickShown, false);
    ASSERT_TRUE(SecureStore::SetNonSecBool(Keys::IS_ENABLE_JOYSTICK, true).ok());
    screen.gameUIShown = false;
    // The recorded value is emptied so that "never told" can be told from "told to hide". The mode
    // changes at once, but the stick is not shown until GameStart.
    screen.joystickShown.reset();
    cat->UpdateEnableJoystick();
    EXPECT_TRUE(cat->IsJoystick());
    EXPECT_FALSE(screen.joystickShown.has_value());
    cat->GameStart({}, false);
    EXPECT_EQ(screen.joystickShown, true);
}

TEST_F(PlayerTest, DriverStateNamesThePlayerMembers) {
    CreatePlaying({1, 2});
    cat->SetItemId(std::string("fish"));
    cat->AddQuestList("talkA");
    nlohmann::json p = automation->State().at("player");
    // The names are looked up as text by whatever reads this state, so renaming a member in the
    // output is a change for its readers.
    for (const char* member :
         {"x", "y", "hungry", "life", "maxHungry", "maxLife", "moveSpeed", "itemId", "enabled", "isJoystick",
          "questList", "dialogueQuestDic", "clearQuestList", "onTriggerList"})
        EXPECT_TRUE(p.contains(member)) << member;
    EXPECT_EQ(p["itemId"], "fish");
    // False means the talk with the baker is still to be had.
    EXPECT_EQ(p["dialogueQuestDic"]["talkA"]["baker"], false);
    EXPECT_FLOAT_EQ(p["y"].get<float>(), 2);
    cat->OnCollisionCar();
    // The state is asked for again because `p` is a copy taken before the collision.
    EXPECT_EQ(automation->State()["player"]["isPossibleCollisionCar"], false);
}

}  // namespace
}  // namespace ptest
