// The characters' links on the real town: the cat's quests, mouth and life, the world's clock and
// pools, the shell's pop-up and hit overlay, the sounds by name; and every call safe with the world or
// its cat gone.
#include <algorithm>

#include "engine/ui/Text.h"
#include "game/hud/UnderAttackUI.h"
#include "game/links/CatInWorldFixture.h"
#include "game/links/GameNpcPlayLink.h"
#include "game/links/GameSavePointUpgradePlayLink.h"
#include "game/shell/PopUpUI.h"

namespace game::testing {
namespace {

// Calls the characters' link and checks the effect on the real cat, world, shell and sound
// manager, not on the link itself. Tests build only the parts they need: the world for quests and
// drops, the shell before it for windows, neither for sounds. The parameterised suite at the end
// repeats the calls without a world, then with a world that has no cat.
class NpcPlayLinkTest : public CatInWorldTest {
  protected:
    void SetUp() override {
        // GIL sends the cat to MINA and ROY; a plain errand beside it.
        tables.quests = {{{"id", "Q_TALK"},
                          {"npcId", "GIL"},
                          {"questDialogueArrays",
                           {{{"npcId", "MINA"}, {"dialogueList", {"Q_TALK_MINA"}}},
                            {{"npcId", "ROY"}, {"dialogueList", {"Q_TALK_ROY"}}}}}},
                         {{"id", "Q_FISH"}, {"npcId", "MINA"}, {"recivedItemId", "FISH"}}};
        // The quest table is filled before the base SetUp runs, in the same order as that one
        // fills the system table before calling its own base.
        CatInWorldTest::SetUp();
    }
    // Constructed with the fixture, before MakeWorld has run, so it cannot take hold of the world
    // at construction.
    GameNpcPlayLink link;
};

TEST_F(NpcPlayLinkTest, QuestsMouthAndLifeAreTheWorldsCat) {
    MakeWorld();
    world->GameStart();
    EXPECT_EQ(link.Day(), 1);

    link.AddQuestList("Q_TALK");
    link.AddQuestList("Q_FISH");
    EXPECT_TRUE(player->IsInQuestList("Q_TALK"));
    EXPECT_TRUE(link.IsInQuestList("Q_FISH"));
    std::optional<std::string> quest;
    EXPECT_FALSE(link.IsInDialogueQuest("GIL", quest)) << "the giver is not one of the talks";
    // This is more than a question: a true answer also credits the talk and writes the quest's id.
    // Asking for MINA twice therefore gives true, then false.
    EXPECT_TRUE(link.IsInDialogueQuest("MINA", quest));
    EXPECT_EQ(quest, "Q_TALK") << "the quest the talk was credited to comes back";
    EXPECT_FALSE(link.OtherNpcDialogue("Q_TALK")) << "ROY is still to be talked to";
    quest.reset();
    EXPECT_FALSE(link.IsInDialogueQuest("MINA", quest)) << "a talk is credited once";
    EXPECT_TRUE(link.IsInDialogueQuest("ROY", quest));
    // Turns true once no talk is left: after MINA alone it was false, after MINA and ROY it is
    // true.
    EXPECT_TRUE(link.OtherNpcDialogue("Q_TALK"));
    link.QuestClear("Q_TALK");
    EXPECT_TRUE(link.IsInQuestCompleteList("Q_TALK"));
    EXPECT_FALSE(link.IsInQuestList("Q_TALK"));
    EXPECT_TRUE(link.IsInQuestList("Q_FISH")) << "only the cleared quest moves";

    player->SetItemId(std::string("FISH"));
    EXPECT_EQ(link.HeldItemId(), "FISH");
    // An empty mouth is nullopt, both on the cat and through the link.
    link.TakeHeldItem();
    EXPECT_EQ(player->GetItemId(), std::nullopt);
    EXPECT_EQ(link.HeldItemId(), std::nullopt);

    link.DecLife(30);
    // The cat starts with the fixture's playerMaxLife of 100, and 100 - 30 leaves 70.
    EXPECT_FLOAT_EQ(player->Life(), 70);
}

TEST_F(NpcPlayLinkTest, PlayPausesWholeAndDropsLandInTheWorldsPools) {
    MakeWorld();
    world->GameStart();
    link.StopPlay();
    EXPECT_FALSE(world->isDecTime);
    // Neither the component nor the cat's own clock flag may still be on; Playing() below wants
    // both on again, along with the world's clock.
    EXPECT_FALSE(player->enabled() || player->IsDecTime()) << "the cat stops with the clock";
    link.ResumePlay();
    EXPECT_TRUE(Playing());

    link.AppearItem("BREAD", {3, 4});
    // Read from the world's own state, so the id and the position are checked without going
    // through the link.
    const nlohmann::json items = world->ItemsState();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]["id"], "BREAD");
    EXPECT_FLOAT_EQ(items[0]["x"].get<float>(), 3);
    EXPECT_FLOAT_EQ(items[0]["y"].get<float>(), 4);
    link.AppearSpecialItem("LETTER");
    // A special item leaves two traces, its id in the list and an active object in the pool.
    EXPECT_EQ(world->specialItemList, (std::vector<std::string>{"LETTER"}));
    EXPECT_TRUE((*world->specialItemPool.Find("LETTER"))->gameObject()->activeSelf());
}

TEST_F(NpcPlayLinkTest, PopUpAndHitOverlayAreTheShells) {
    MakeShell();
    MakeWorld();
    world->GameStart();
    int ok = 0, exit = 0;
    auto show = [&] {
        // The exit action is passed before the ok action. Separate counters would show the two
        // being swapped.
        link.ShowPopUp(
            "MINA likes you", "Yay", [&] { ++exit; }, [&] { ++ok; });
    };
    show();
    ASSERT_TRUE(shell->popUpUI->IsShown());
    EXPECT_EQ(shell->popUpUI->contentsText->text(), "MINA likes you");
    EXPECT_EQ(shell->popUpUI->okText->text(), "Yay");
    Press("popUpUI/okButton");
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(exit, 0);
    // Shown afresh for the other button; the ok count has to stay at 1 while exit goes from 0 to
    // 1.
    show();
    Press("popUpUI/exitButton");
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(exit, 1);
    EXPECT_FALSE(shell->popUpUI->IsShown());

    link.PlayUnderAttackAni();
    EXPECT_TRUE(shell->underAttackUI->IsShown());
    link.PlayUnderAttackIdleAni();
    EXPECT_FALSE(shell->underAttackUI->IsShown());
}

// Both sets of links play by clip name through GameData and the sound manager, once per call.
TEST_F(NpcPlayLinkTest, SoundsPlayByClipNameAndUnknownNamesAreSilent) {
    GameSavePointUpgradePlayLink upgrades;
    auto playing = [] { return SoundManager::instance->PlayingEffectNames(); };
    // The unknown names go first, while nothing else is playing, so an empty list proves that they
    // started nothing.
    link.PlaySound("no_such_clip");
    link.PlaySound("");
    upgrades.PlaySound("no_such_clip");
    EXPECT_TRUE(playing().empty());
    link.PlaySound("bgm_day");
    upgrades.PlaySound("bgm_night");
    std::vector<std::string> names = playing();
    // Sorted so that the comparison does not depend on the order in which the manager lists its
    // effects. Exactly two entries means one sound per call.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"bgm_day", "bgm_night"}));
}

// The world, or just its cat, may be gone (a test scene, the title): nothing crashes, the cat's answers
// are "nothing", no pop-up choice is taken for the player, and the clock still pauses and resumes.
class NpcPlayLinkAlone : public NpcPlayLinkTest, public ::testing::WithParamInterface<bool> {};

// The parameter chooses the setup: false makes no world at all, true makes one without building a
// cat.
TEST_P(NpcPlayLinkAlone, EveryCallIsSafeAndAnswersNothing) {
    const bool withWorld = GetParam();
    if (withWorld) {
        MakeWorld(false);
        world->GameStart();
    }
    // GameStart puts the world on day 1; without a world the answer is 0.
    EXPECT_EQ(link.Day(), withWorld ? 1 : 0);
    link.StopPlay();
    if (withWorld) {
        EXPECT_FALSE(world->isDecTime);
    }
    link.ResumePlay();
    if (withWorld) {
        EXPECT_TRUE(world->isDecTime);
    }

    link.AddQuestList("Q_TALK");
    std::optional<std::string> quest;
    EXPECT_FALSE(link.IsInDialogueQuest("MINA", quest));
    // Q_TALK is in the tables, but with no cat to carry it the AddQuestList above leaves nothing
    // behind.
    EXPECT_FALSE(link.IsInQuestList("Q_TALK"));
    EXPECT_FALSE(link.IsInQuestCompleteList("Q_TALK"));
    EXPECT_FALSE(link.OtherNpcDialogue("Q_TALK"));
    link.QuestClear("Q_TALK");
    EXPECT_EQ(link.HeldItemId(), std::nullopt);
    link.TakeHeldItem();
    link.DecLife(10);

    link.AppearItem("BREAD", {3, 4});
    link.AppearSpecialItem("LETTER");
    if (withWorld) {
        // Two drops but a count of 1: BREAD is an ordinary item, while LETTER is not counted among
        // them.
        EXPECT_EQ(world->ItemsState().size(), 1u) << "the world drops without a cat";
    }

    int ran = 0;
    // Neither setup makes the shell, so there is no window to show and neither action may run.
    link.ShowPopUp(
        "text", "ok", [&] { ++ran; }, [&] { ++ran; });
    link.PlayUnderAttackAni();
    link.PlayUnderAttackIdleAni();
    EXPECT_EQ(ran, 0);
}

// Bool() runs the test with false and with true. The function supplies the last part of each
// test's name, which has to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Links, NpcPlayLinkAlone, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "AWorldWithoutItsCat" : "NoWorld";
                         });

}  // namespace
}  // namespace game::testing
