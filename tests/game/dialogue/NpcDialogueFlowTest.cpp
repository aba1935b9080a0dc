// Conversations with real characters through the real windows: the character manager's pool behind
// the favour and present buttons and the portraits, the windows behind the characters.
#include "DialogueFixture.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/links/GameDialogueNpcLink.h"
#include "game/links/GameNpcDialogueLink.h"
#include "game/links/NpcLinkSet.h"
#include "game/npc/NpcFixture.h"

namespace dialoguetest {
namespace {

// Plays whole conversations by pressing the window buttons, then checks what the windows show,
// what the character gained and whether play runs. SetUp joins the two sides: the manager reaches
// the windows through one link and the windows reach the manager through another, while FakeLinks
// stands in for play with its day, held item and playing flag. The tests go through
// TalkUntilTheChoice, press the favour or present button and, where the outcome depends on the
// reply being read, finish it with ReadTo.
class NpcDialogueFlowTest : public DialogueFixture {
  protected:
    void SetUp() override {
        // The tables go into the base's members before DialogueFixture::SetUp runs, so that they
        // are in place when it does.
        npctest::NpcTables t;
        system = t.system;
        npcs = t.npcs;
        quests = t.quests;
        extraLines = t.Dialogues();
        items = nlohmann::json::array();
        for (const char* id : {"FISH", "MILK", "BREAD", "SPOILED", "ROCK", "SAUSAGE"})
            items.push_back({{"id", id}, {"nameLocalizationId", std::string("ITEM_") + id}});
        extraSprites = {"MINA_shy", "MINA_warm", "GIL_shy", "GIL_warm"};
        DialogueFixture::SetUp();
        rt->Instantiate(NpcManager::Template([this](NpcManager& m) {
            m.links.play = &links;
            m.links.dialogue = &windows;
        }));
        manager = NpcManager::instance;
        ASSERT_NE(manager, nullptr);
        manager->LoadSaveData();
        // Takes the living manager by reference, so it can only be made after the check above. The
        // shell gets a bare pointer and the fixture keeps the ownership.
        link = std::make_unique<GameDialogueNpcLink>(*manager);
        DialogueNpcLink::InstallInShell(link.get());
        links.day = 2;
        manager->ActiveNpcs(2, true, 2);
    }

    // Contact with the character, through its lines to the choice.
    void TalkUntilTheChoice(const std::string& id) {
        links.playing = false;  // the cat's contact stops play before the character speaks
        manager->Find(id)->Collision();
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(shell->dialogueUI->IsShown());
        Press("dialogueUI/skipButoon");
        Press("dialogueUI/nextButton");
        ASSERT_TRUE(shell->dialogueSelectUI->IsShown());
    }
    // What follows the reading depends on the window: a favour ends the conversation, a present
    // with nothing held goes back to the choice.
    void ReadTo(const std::string& window) {
        Press(window + "/skipButoon");
        Press(window + "/nextButton");
    }

    npctest::FakeLinks links;
    GameNpcDialogueLink windows;
    std::unique_ptr<GameDialogueNpcLink> link;
    // Belongs to the runtime and dies with its game object, which the last test destroys.
    NpcManager* manager = nullptr;
};

TEST_F(NpcDialogueFlowTest, AWelcomeFavourShowsTheRaisedLikingAndResumesPlayAtTheEnd) {
    TalkUntilTheChoice("MINA");
    EXPECT_EQ(shell->dialogueBackgroundUI->portrait->picture()->name(), "MINA_shy");
    Press("dialogueSelectUI/LikeButton");
    DialogueFavorUI* favor = shell->dialogueFavorUI;
    ASSERT_TRUE(favor->IsShown());
    EXPECT_EQ(favor->dialogueList, (std::vector<std::string>{"MINA_1_FAVOR"}));
    EXPECT_EQ(favor->likeLevelText->text(), "1");
    // MINA starts with 0 experience, so the gauge reads 10 / 100 = 0.1.
    EXPECT_FLOAT_EQ(favor->slider->value(), 0.1f) << "10 experience after the favour";
    // A welcome favour keeps play stopped until its reply has been read; a refused one does not.
    EXPECT_FALSE(links.playing);
    ReadTo("dialogueFavorUI");
    EXPECT_TRUE(links.playing);
    EXPECT_FALSE(favor->IsShown());
    EXPECT_FALSE(shell->dialogueBackgroundUI->IsShown());
}

TEST_F(NpcDialogueFlowTest, ARefusedFavourHitsWhileTheWindowStaysOpenAndTheFistGoesAway) {
    TalkUntilTheChoice("GIL");
    Press("dialogueSelectUI/LikeButton");
    DialogueEffectUI* fx = shell->dialogueEffectUI;
    EXPECT_TRUE(fx->fistImage->activeInHierarchy());
    EXPECT_EQ(shell->dialogueBackgroundUI->animator()->currentStateName(), "dialoguebackground_shake");
    EXPECT_TRUE(links.playing) << "play goes on at once";
    EXPECT_TRUE(shell->dialogueFavorUI->IsShown());
    // Long enough for both the shake and the fist to finish. The favour window is still open
    // afterwards, since nobody has read it.
    Wait(1.3);
    // Asks for the image's own flag, so the fist itself must be switched off and not merely hidden
    // along with its window.
    EXPECT_FALSE(fx->fistImage->activeSelf());
    EXPECT_FALSE(fx->IsShown());
    EXPECT_EQ(shell->dialogueBackgroundUI->animator()->currentStateName(), "dialoguebackground_idle");
    EXPECT_EQ(shell->dialogueFavorUI->animator()->currentStateName(), "favor_dialoguewindow_idle");
}

TEST_F(NpcDialogueFlowTest, APresentWithNothingHeldReturnsToTheChoiceWithTheLikingKept) {
    TalkUntilTheChoice("MINA");
    Press("dialogueSelectUI/PresentButton");
    DialoguePresentUI* present = shell->dialoguePresentUI;
    ASSERT_TRUE(present->IsShown());
    EXPECT_EQ(present->dialogueList, (std::vector<std::string>{"PLAYER_NON_ITEM"}));
    EXPECT_FALSE(Shown("dialogueBackgroundUI/portrait")) << "the cat speaks";
    ReadTo("dialoguePresentUI");
    EXPECT_FALSE(present->IsShown());
    EXPECT_TRUE(shell->dialogueSelectUI->IsShown());
    EXPECT_TRUE(shell->dialogueUI->IsShown());
    EXPECT_TRUE(Shown("dialogueBackgroundUI/portrait"));
    EXPECT_EQ(manager->Find("MINA")->LikeExp, 0);
    // The conversation is not over, only back at the choice, so play must still be stopped.
    EXPECT_FALSE(links.playing);
}

TEST_F(NpcDialogueFlowTest, ALovedPresentShowsTheHeartAndTheNewLikingThenTakesTheItem) {
    // Set before the present button is pressed, because the press decides the reply by what is
    // held.
    links.held = "MILK";
    TalkUntilTheChoice("MINA");
    Press("dialogueSelectUI/PresentButton");
    DialoguePresentUI* present = shell->dialoguePresentUI;
    EXPECT_TRUE(shell->dialogueEffectUI->heartImage->activeInHierarchy());
    EXPECT_FLOAT_EQ(present->slider->value(), 0.5f);
    ReadTo("dialoguePresentUI");
    // Checked after the reading only, so the test does not fix the moment at which the item goes.
    EXPECT_FALSE(links.held.has_value());
    EXPECT_TRUE(links.playing);
    EXPECT_FALSE(present->IsShown());
    EXPECT_FALSE(shell->dialogueBackgroundUI->IsShown());
}

TEST_F(NpcDialogueFlowTest, TheHookupConnectsBothWaysAndLetsGoWithTheManager) {
    // Undoes both links made by SetUp, so that whatever works below was connected by
    // NpcLinkSet::Install alone.
    manager->links.dialogue = nullptr;
    DialogueNpcLink::InstallInShell(nullptr);
    NpcLinkSet::Install(*manager);
    TalkUntilTheChoice("MINA");  // the character reached the conversation window
    Press("dialogueSelectUI/LikeButton");
    EXPECT_TRUE(shell->dialogueFavorUI->IsShown()) << "the button reached the character";
    rt->Destroy(manager->gameObject());
    Step();
    // The windows outlive the manager, so a link left here would lead to a destroyed object.
    EXPECT_EQ(shell->dialogueSelectUI->links.npc, nullptr);
    EXPECT_EQ(shell->dialogueBackgroundUI->links.npc, nullptr);
}

}  // namespace
}  // namespace dialoguetest
