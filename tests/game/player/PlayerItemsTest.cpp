/*
 * Checks what the cat does with a held item, with suppliers and with quests, using recording
 * objects for the world, the screen and the story. Setting an item id chooses an item state and a
 * bubble picture; a click on the bubble goes to that state, which opens a window. Windows are only
 * recorded, so a test plays the user by calling a window's `a`, `b` or `exit` and then reads the
 * cat and the records. Records pile up during a test, which is why many checks look at the last
 * entry or at an index.
 */
#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "engine/render/SpriteRenderer.h"

namespace ptest {
namespace {

// Medicine would lift 90 past the maximum and stops at 100, while rotten food takes 20 from 10 and
// leaves -10. The life bar is sent the negative value as well.
TEST_F(PlayerTest, EatingIsCappedAtTheMaximumButNotFlooredAtZero) {
    struct Case {
        const char* item;
        float lifeBefore;
        float lifeAfter;
    } cases[] = {{"medicine", 90, 100}, {"rotten", 10, -10}};
    for (const Case& c : cases) {
        CreatePlaying();
        // A new cat starts each pass at 100 life, so taking off 100 - 90 = 10 sets up the first
        // case and 100 - 10 = 90 the second.
        cat->DecLife(100 - c.lifeBefore);
        cat->SetItemId(std::string(c.item));
        cat->UseItem();
        EXPECT_FLOAT_EQ(cat->Life(), c.lifeAfter) << c.item;
        EXPECT_EQ(cat->GetItemId(), std::nullopt);
        EXPECT_FALSE(cat->itemToolTip->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(screen.lifeBar, c.lifeAfter);
        EXPECT_EQ(story.tutorials.back(), "TUTORIAL_ACTIVE_GUIDE_2");
    }
    EXPECT_EQ(screen.itemUseEffects.back(), (std::pair<int, int>{-20, 0}));
    // Eating changes life but does not end the run itself. The ending is counted only once a frame
    // has run, so between the two the cat exists with life below 0.
    EXPECT_EQ(world.endings, 0);
    Frames(1);
    EXPECT_EQ(world.endings, 1) << "bad food that took life below 0 ends the run on the next frame";
}

TEST_F(PlayerTest, FoodWindowEatsOrDropsAndRestartsPlayOnce) {
    CreatePlaying();
    // Hungry drops to 50 and the fish adds 20, giving 70. The later drop must leave it at 70,
    // since only eating feeds.
    cat->DecHungry(50);
    cat->SetItemId(std::string("fish"));
    // Counts how often the windows hand play back. Each window must add exactly one, whichever of
    // its callbacks run and however many of them.
    int ended = 0;
    OpenWindow& w = ClickBubble(ended);
    EXPECT_EQ(w.kind, "itemUse");
    EXPECT_EQ(w.text, "<ITEM_fish>");
    w.a();     // eat
    w.exit();  // a window that also reports its closing must not restart play twice
    EXPECT_EQ(ended, 1);
    EXPECT_FLOAT_EQ(cat->Hungry(), 70);

    cat->SetItemId(std::string("fish"));
    OpenWindow& again = ClickBubble(ended);
    again.b();  // drop
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(cat->GetItemId(), std::nullopt);
    EXPECT_FLOAT_EQ(cat->Hungry(), 70);
    EXPECT_TRUE(world.appeared.empty()) << "dropped food does not come back into the town";
}

TEST_F(PlayerTest, FoodThatDoesNothingCannotBeEatenButCanBeDropped) {
    CreatePlaying();
    cat->SetItemId(std::string("pebble"));
    int ended = 0;
    // A refused meal still ends the window and restarts play; the cat just keeps the item and a
    // toast explains why.
    ClickBubble(ended).a();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(screen.toasts, std::vector<std::string>{"TOAST_POP_UI_CANT_EAT"});
    EXPECT_EQ(cat->GetItemId(), "pebble");

    // The drop empties the mouth before play restarts.
    std::optional<std::string> heldWhenEnded = "unset";
    // ItemClick is called directly so that its end callback can look into the mouth at the moment
    // it runs. The starting text "unset" tells a callback that never ran from one that found the
    // mouth empty.
    cat->CurrentItemState().ItemClick(*cat, [&] { heldWhenEnded = cat->GetItemId(); });
    screen.windows.back().b();
    EXPECT_EQ(heldWhenEnded, std::nullopt);
    EXPECT_TRUE(world.appeared.empty());
}

// Unlike food, a dropped special object goes back to the world, so it cannot be lost. The cat
// stands at {4, 4}, yet only the id is handed over, not that position.
TEST_F(PlayerTest, SpecialObjectCannotBeEatenAndDropsBackToItsOwnPlace) {
    CreatePlaying({4, 4});
    cat->SetItemId(std::string("scarf"));
    int ended = 0;
    OpenWindow& w = ClickBubble(ended);
    EXPECT_EQ(w.text, "<ITEM_SCARF>");
    w.a();
    EXPECT_EQ(screen.toasts.back(), "TOAST_POP_UI_CANT_EAT");
    EXPECT_EQ(cat->GetItemId(), "scarf");

    ClickBubble(ended).b();
    // One end for the refused meal and one for the drop.
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(world.appeared, std::vector<std::string>{"scarf"})
        << "by id: the world puts it where its record says";
    EXPECT_EQ(cat->GetItemId(), std::nullopt);
}

TEST_F(PlayerTest, HeldItemPicksTheBubblePictureAndTheWindowKind) {
    // 64 bytes is 4 x 4 pixels with 4 channels each.
    auto fish = engine::Picture::FromImage("fish", {4, 4, std::vector<uint8_t>(64, 255)});
    auto scarf = engine::Picture::FromImage("scarf", {4, 4, std::vector<uint8_t>(64, 255)});
    game::Dictionary<std::string, game::SpritePtr> sprites;
    sprites.Add("fish", fish);
    sprites.Add("scarf", scarf);
    game::PlayerContent content = Content();
    // The content holds a pointer to this local dictionary, so the dictionary must stay alive
    // while the cat looks up pictures.
    content.spriteFileDic = &sprites;
    cat = rt.Instantiate(game::Player::Template({}, content, {&world, &screen, &story}))
              ->GetComponent<game::Player>();

    cat->SetItemId(std::string("fish"));
    EXPECT_EQ(cat->itemToolTip->itemSprite->picture(), fish);
    EXPECT_NE(dynamic_cast<game::PlayerItemNormalState*>(&cat->CurrentItemState()), nullptr);
    cat->SetItemId(std::string("scarf"));
    EXPECT_EQ(cat->itemToolTip->itemSprite->picture(), scarf);
    EXPECT_NE(dynamic_cast<game::PlayerItemSpecialState*>(&cat->CurrentItemState()), nullptr);
}

TEST_F(PlayerTest, SupplierGivesAtOnceOrAfterConfirmingTheSteal) {
    CreatePlaying();
    // The supplier starts with 3 fish that are free to take. The count then goes 3, 2 for the free
    // one, 2 with a full mouth, 2 after declining, and 1 after a confirmed steal.
    GameObject* stall = Supplier("stall", {0, 0}, {3, false, "fish"});
    Frames(2);
    ASSERT_EQ(Touched(), std::vector<std::string>{"stall"});
    cat->InteractionJoystickButton();
    EXPECT_EQ(cat->GetItemId(), "fish");
    EXPECT_EQ(story.tutorials, std::vector<std::string>{"TUTORIAL_ACTIVE_GUIDE_1"});
    EXPECT_TRUE(screen.windows.empty());
    EXPECT_EQ(world.suppliers[stall].count, 2);

    cat->InteractionJoystickButton();  // the mouth is full: nothing happens
    EXPECT_EQ(world.suppliers[stall].count, 2);

    cat->SetItemId(std::nullopt);
    world.suppliers[stall].isSteal = true;
    cat->InteractionJoystickButton();
    ASSERT_EQ(screen.windows.size(), 1u);
    EXPECT_EQ(screen.windows[0].kind, "confirm");
    EXPECT_EQ(screen.windows[0].text, "CONFIRM_POP_UP_STEAL");
    // The question suspends the cat and the world's time, and either answer has to resume both.
    // The item and the count change only on yes.
    EXPECT_FALSE(cat->enabled());
    EXPECT_EQ(world.stopTime, 1);
    screen.windows[0].b();  // no
    EXPECT_TRUE(cat->enabled());
    EXPECT_EQ(world.startTime, 1);
    EXPECT_EQ(world.suppliers[stall].count, 2) << "declining leaves the supplier as it was";
    EXPECT_EQ(cat->GetItemId(), std::nullopt);

    cat->InteractionJoystickButton();
    // Index 1, because the declined window stays in the record at index 0.
    screen.windows[1].a();  // yes
    EXPECT_TRUE(cat->enabled());
    EXPECT_EQ(cat->GetItemId(), "fish");
    EXPECT_EQ(world.suppliers[stall].count, 1);
}

// The paw icon over a supplier looks like its button: a tap on its picture acts on the supplier in
// reach, and out of reach walks to the supplier, not into the air above it.
TEST_F(PlayerTest, ATapOnASuppliersIconActsOnTheSupplier) {
    // Builds a supplier with a separate contact area for its icon as a child, and the drawn paw
    // 1.3 above that area. The area is larger than the supplier's reach, so an icon can show while
    // its supplier is still too far away to use.
    auto withIcon = [this](const std::string& name, Vec2 at) {
        GameObject* stall = Supplier(name, at, {3, false, "fish"});
        GameObject* area = Thing(name + " icon", "InteractionIcon", at, {3, 3});
        area->SetParent(stall);
        GameObject* paw = area->CreateChild("icon");
        paw->SetLocalPosition({0, 1.3f, 0});
        paw->AddComponent<engine::SpriteRenderer>(engine::Picture::FromImage("paw", {50, 50, {}}));
        return stall;
    };
    CreatePlaying();
    GameObject* near = withIcon("stall", {0.35f, 0});
    GameObject* far = withIcon("crate", {1.6f, 0});  // its icon shown, the crate out of reach
    Frames(2);
    ASSERT_EQ(Touched(), std::vector<std::string>{"stall"});

    TapWorld({0.45f, 1.55f});
    EXPECT_EQ(cat->GetItemId(), "fish");
    EXPECT_EQ(world.suppliers[near].count, 2);

    cat->SetItemId(std::nullopt);
    Seconds(1);  // the cat's get-item pose
    ASSERT_TRUE(cat->enabled());
    TapWorld({1.7f, 1.55f});
    EXPECT_EQ(world.suppliers[far].count, 3);
    EXPECT_TRUE(cat->targetObject->activeSelf());
    // The target is the crate's own position, {1.6, 0}, not the tapped {1.7, 1.55}. Once the paw
    // is hidden, the same tap is plain ground and its own y of 1.55 becomes the target.
    EXPECT_FLOAT_EQ(cat->TargetPosition().x, 1.6f);
    EXPECT_FLOAT_EQ(cat->TargetPosition().y, 0);

    far->Find("crate icon/icon")->SetActive(false);  // a hidden icon is no button
    TapWorld({1.7f, 1.55f});
    EXPECT_FLOAT_EQ(cat->TargetPosition().y, 1.55f);
}

TEST_F(PlayerTest, EmptySupplierGivesNothingAndOpensNoWindow) {
    CreatePlaying();
    // The supplier is marked as a steal on purpose: the count of 0 has to be checked before the
    // question is asked, or a window would open.
    Supplier("bin", {0, 0}, {0, true, "fish"});
    Frames(2);
    cat->InteractionJoystickButton();
    EXPECT_TRUE(screen.windows.empty());
    EXPECT_EQ(cat->GetItemId(), std::nullopt);
    EXPECT_TRUE(cat->enabled());
}

TEST_F(PlayerTest, QuestCollectionsAcceptCreditAndClear) {
    Create();
    EXPECT_TRUE(cat->acceptQuest("plain"));
    EXPECT_FALSE(cat->acceptQuest("plain")) << "known quests are refused";
    EXPECT_TRUE(cat->acceptQuest("talkA"));
    EXPECT_TRUE(cat->acceptQuest("talkB"));
    EXPECT_TRUE(cat->IsInQuestList("talkA"));
    // Talk quests are kept apart from `questList`, though IsInQuestList answers for both kinds.
    EXPECT_EQ(cat->Quests().questList, std::vector<std::string>{"plain"});

    // "baker" belongs to both open talk quests: one talk credits only the first.
    std::optional<std::string> q;
    // IsInDialogueQuest also records the talk, so asking again gives a different answer: talkA is
    // credited, then talkB, then nothing is left and `q` is reset to empty.
    EXPECT_TRUE(cat->IsInDialogueQuest("baker", q));
    EXPECT_EQ(q, "talkA");
    EXPECT_TRUE(cat->IsInDialogueQuest("baker", q));
    EXPECT_EQ(q, "talkB");
    EXPECT_FALSE(cat->IsInDialogueQuest("baker", q));
    EXPECT_EQ(q, std::nullopt);

    EXPECT_FALSE(cat->OtherNpcDialogue("talkA"));
    EXPECT_TRUE(cat->IsInDialogueQuest("cat_lady", q));
    EXPECT_TRUE(cat->OtherNpcDialogue("talkA")) << "every talk done, though the quest is still open";
    EXPECT_FALSE(cat->OtherNpcDialogue("plain")) << "not a talk quest";

    cat->QuestClear("talkA");
    cat->QuestClear("plain");
    cat->QuestClear("talkA");        // a second clear changes nothing
    cat->QuestClear("never_taken");  // nor does clearing what the cat does not hold
    // The list keeps the order of clearing, and a repeated clear adds no second entry.
    EXPECT_EQ(cat->Quests().clearQuestList, (std::vector<std::string>{"talkA", "plain"}));
    EXPECT_FALSE(cat->IsInQuestList("talkA"));
    EXPECT_TRUE(cat->IsInQuestCompleteList("talkA"));
    EXPECT_FALSE(cat->acceptQuest("talkA")) << "completed quests are refused";
}

}  // namespace
}  // namespace ptest
