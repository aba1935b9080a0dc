// The windows as the characters drive them, through NpcDialogueLink.
#include "engine/ui/Text.h"
#include "game/dialogue/DialogueFixture.h"
#include "game/links/GameNpcDialogueLink.h"

namespace dialoguetest {
namespace {

// Calls the link as a character would and reads the result off the fixture's shell. One test walks
// from a conversation to the choice, into a present and back; the other starts the effects and the
// present window and takes them down again.
class DialogueNpcWindowsTest : public DialogueFixture {
  protected:
    GameNpcDialogueLink windows;
};

TEST_F(DialogueNpcWindowsTest, APresentWithNothingHeldComesBackToTheChoice) {
    windows.ShowDialogue({"L_HELLO"}, "NPC_1", 2, 50, true);
    EXPECT_TRUE(shell->dialogueUI->IsShown());
    // Skip and then next finish the only line, which brings up the choice with its present button.
    Press("dialogueUI/skipButoon");
    Press("dialogueUI/nextButton");
    Press("dialogueSelectUI/PresentButton");
    EXPECT_EQ(characters.log, (Log{"present NPC_1"}));

    // What the character does for an empty mouth: the cat's line, then back at the choice.
    windows.ShowPresent({"L_CAT"}, "NPC_1", 2, 50, [&] { windows.ReturnToSelect("NPC_1", 2); });
    // The present takes the conversation's place. Finishing its line runs the callback, and
    // ReturnToSelect brings back both the choice and the conversation.
    EXPECT_FALSE(shell->dialogueUI->IsShown());
    Press("dialoguePresentUI/skipButoon");
    Press("dialoguePresentUI/nextButton");
    EXPECT_FALSE(shell->dialoguePresentUI->IsShown());
    EXPECT_TRUE(shell->dialogueSelectUI->IsShown());
    EXPECT_TRUE(shell->dialogueUI->IsShown());
    EXPECT_EQ(shell->dialogueUI->dialogueText->text(), "Hi!") << "the conversation's last line is back too";
    EXPECT_TRUE(Shown("dialogueSelectUI/LikeButton"));
}

TEST_F(DialogueNpcWindowsTest, EffectsHideTheirPictureThenTheOverlay) {
    DialogueEffectUI* fx = shell->dialogueEffectUI;
    windows.PlayHeartUpAni();
    windows.PlayFistUpAni();
    // The heart's picture and the whole overlay go, so the fist stays active inside a hidden
    // window.
    windows.HideHeart();
    EXPECT_FALSE(fx->heartImage->activeSelf());
    EXPECT_TRUE(fx->fistImage->activeSelf()) << "only the named picture";
    EXPECT_FALSE(fx->IsShown());

    shell->dialogueBackgroundUI->Show();
    shell->dialoguePresentUI->Show();
    windows.PlayPortraitShakeAni();
    windows.PlayPresentWindowIdleAni();
    // Closing the present also takes down the background behind it.
    windows.ClosePresent();
    EXPECT_FALSE(shell->dialogueBackgroundUI->IsShown());
    EXPECT_FALSE(shell->dialoguePresentUI->IsShown());
}

}  // namespace
}  // namespace dialoguetest
