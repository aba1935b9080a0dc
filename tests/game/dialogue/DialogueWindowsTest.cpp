// The conversation, favour, present, select, backdrop and effect windows on the shell, pressed the way
// the automation driver presses them.
#include "DialogueFixture.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/dialogue/DialogueGauge.h"

namespace dialoguetest {
namespace {

class DialogueWindowsTest : public DialogueFixture {
  protected:
    DialogueUI* talk() { return shell->dialogueUI; }
    // Shows the window and starts a conversation with NPC_1. With the default 45 of 100 experience
    // the gauge reads 0.4. The flag select decides what follows the last line: the choice, or the
    // end of the conversation.
    void Open(std::vector<std::string> lines, bool select, int level = 3, int exp = 45) {
        talk()->Show();
        talk()->SetDialogue(std::move(lines), "NPC_1", level, exp, select);
    }
    std::string Text() { return talk()->dialogueText->text(); }
};

// The gauge moves in tenths, and a value halfway between two goes to the even one: 25 of 100 is
// 2.5 tenths and shows 0.2, 35 is 3.5 and shows 0.4, and 45 is 4.5 and also shows 0.4. The case 3
// of 4 is 7.5 tenths and rounds to 0.8. A maximum of 0 gives an empty gauge instead of a division
// by zero.
TEST(DialogueGaugeTest, TenthsRoundHalvesToTheEvenTenth) {
    const struct {
        int exp, max;
        float shown;
    } cases[] = {{25, 100, 0.2f}, {35, 100, 0.4f}, {45, 100, 0.4f}, {5, 100, 0.0f}, {99, 100, 1.0f},
                 {15, 100, 0.2f}, {0, 100, 0.0f},  {3, 4, 0.8f},    {10, 0, 0.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(DialogueGauge::Value(c.exp, c.max), c.shown) << c.exp << "/" << c.max;
}

// The line has four characters of three, two, four and one bytes in UTF-8. Typing by bytes would
// show broken characters in between; typing by code point gives four clean steps.
TEST_F(DialogueWindowsTest, TypesByCodePointInRealTimeThenShowsTheContinueMarker) {
    Open({"L_MIXED"}, false);
    EXPECT_EQ(talk()->speakerText->text(), "Mina");
    EXPECT_EQ(talk()->likeLevelText->text(), "3");
    EXPECT_FLOAT_EQ(talk()->slider->value(), 0.4f);
    EXPECT_TRUE(Shown("dialogueUI/skipButoon"));
    EXPECT_FALSE(Shown("dialogueUI/nextButton"));

    // The first character is there as soon as the conversation opens, so the list starts with it.
    // The loop then notes each change of text and gives up after 120 frames if the marker does not
    // come.
    std::vector<std::string> seen{Text()};
    int frames = 0;
    while (!Shown("dialogueUI/nextButton") && frames < 120) {
        Step();
        ++frames;
        if (Text() != seen.back()) seen.push_back(Text());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"가", "가é", "가é😺", "가é😺b"}));
    // Four pauses of 0.1 s, each ending on the first frame past it: the marker follows one interval
    // after the last character, not with it.
    EXPECT_GE(frames * kFrame, 0.4 - 1e-9);
    // Each of the four pauses can overshoot by up to one frame, hence the four extra frames. The
    // tiny 1e-9 takes up floating point rounding.
    EXPECT_LE(frames * kFrame, 0.4 + 4 * kFrame + 1e-9);
    EXPECT_TRUE(Shown("dialogueUI/nextImage"));
    EXPECT_FALSE(Shown("dialogueUI/skipButoon"));
}

// Skipping must also end the typing that is under way. The wait of one second is longer than the
// 0.4 s the whole line needs, so typing that went on behind the skip would have changed the text
// by then.
TEST_F(DialogueWindowsTest, SkipShowsTheWholeLineOnceAndNextGoesOn) {
    Open({"L_MIXED", "L_HELLO"}, false);
    Step(7);
    Press("dialogueUI/skipButoon");
    EXPECT_EQ(Text(), "가é😺b");
    EXPECT_TRUE(Shown("dialogueUI/nextButton"));
    Wait(1);
    EXPECT_EQ(Text(), "가é😺b") << "the line is not typed again";

    Press("dialogueUI/nextButton");
    // count is the index of the line on show, starting from 0. The second line begins with its
    // first letter at once and is typed from there.
    EXPECT_EQ(talk()->count, 1);
    EXPECT_EQ(Text(), "H");
    Wait(1);
    EXPECT_EQ(Text(), "Hi!");
}

// With no characters to type there is no pause to wait for, so the continue button is there
// without a single frame passing.
TEST_F(DialogueWindowsTest, AnEmptyLineShowsTheMarkerAtOnce) {
    Open({"L_EMPTY"}, false);
    EXPECT_TRUE(Shown("dialogueUI/nextButton"));
    EXPECT_EQ(Text(), "");
}

// After the last line the talk window stays up with its text, but loses both buttons so that the
// choice is the one thing left to press. The character and the liking level are handed on to the
// select window, which needs them for the call that follows.
TEST_F(DialogueWindowsTest, OneLineEndingInTheChoiceKeepsTheLineBehindTheSelectWindow) {
    Open({"L_HELLO"}, true);
    Wait(1);
    Press("dialogueUI/nextButton");
    EXPECT_EQ(Text(), "Hi!");
    EXPECT_TRUE(Shown(talk()));
    EXPECT_FALSE(Shown("dialogueUI/skipButoon"));
    EXPECT_FALSE(Shown("dialogueUI/nextButton"));
    EXPECT_TRUE(Shown(shell->dialogueSelectUI));
    EXPECT_EQ(shell->dialogueSelectUI->npcId, "NPC_1");
    EXPECT_EQ(shell->dialogueSelectUI->likeLevel, 3);
    EXPECT_TRUE(Shown("dialogueBackgroundUI/portrait"));
    EXPECT_EQ(shell->dialogueSelectUI->LikeButtonText->text(), "Favour");
    EXPECT_TRUE(characters.log.empty()) << "play stays paused for the choice";
}

// Play resumes once, after the last line: the log is still empty after the first of the two lines.
// Closing takes the backdrop along, and the select window does not appear.
TEST_F(DialogueWindowsTest, AConversationWithoutTheChoiceResumesPlayAndCloses) {
    Open({"L_HELLO", "L_JOON"}, false);
    Press("dialogueUI/skipButoon");
    Press("dialogueUI/nextButton");
    EXPECT_TRUE(characters.log.empty());
    Press("dialogueUI/skipButoon");
    Press("dialogueUI/nextButton");
    EXPECT_EQ(characters.log, (Log{"resume"}));
    EXPECT_FALSE(Shown(talk()));
    EXPECT_FALSE(Shown(shell->dialogueBackgroundUI));
    EXPECT_FALSE(Shown(shell->dialogueSelectUI));
}

// Gauge and portrait belong to the speaker of the current line, not to the character the
// conversation was opened with. The four lines go from NPC_1 to the player, then to NPC_2 and
// back, so each change is seen in turn.
TEST_F(DialogueWindowsTest, ThePortraitAndGaugeFollowTheSpeaker) {
    Open({"L_HELLO", "L_CAT", "L_JOON", "L_HELLO"}, false);
    auto* portrait = shell->dialogueBackgroundUI->portrait;
    EXPECT_TRUE(Shown("dialogueBackgroundUI/portrait"));
    EXPECT_EQ(portrait->picture()->name(), "npc_1_portrait");

    Press("dialogueUI/skipButoon");
    Press("dialogueUI/nextButton");  // the cat speaks: no gauge, no portrait
    EXPECT_EQ(talk()->speakerText->text(), "Cat");
    EXPECT_FALSE(Shown("dialogueUI/heartImage"));
    EXPECT_FALSE(Shown("dialogueUI/fillArea"));
    EXPECT_FALSE(Shown("dialogueBackgroundUI/portrait"));
    EXPECT_TRUE(Shown("dialogueUI/slider")) << "the empty track stays";

    Press("dialogueUI/skipButoon");
    Press("dialogueUI/nextButton");  // another character's line in this conversation
    EXPECT_TRUE(Shown("dialogueUI/heartImage"));
    EXPECT_TRUE(Shown("dialogueUI/fillArea"));
    EXPECT_EQ(portrait->picture()->name(), "npc_2_portrait");

    // With the map empty PortraitSpriteId gives false, although the last line is spoken by a
    // character. The portrait has to be hidden then, or the picture of NPC_2 would stay up for the
    // words of NPC_1.
    characters.portraits.clear();  // nobody in the pool any more
    Press("dialogueUI/skipButoon");
    Press("dialogueUI/nextButton");
    EXPECT_FALSE(Shown("dialogueBackgroundUI/portrait"));
}

// SetDialogue is called while the second line is still being typed. The index goes back to 0,
// level and gauge take the new values, 25 of 100 showing 0.2, and after a second the text is the
// new line alone, with nothing mixed in from the old typing.
TEST_F(DialogueWindowsTest, ANewConversationRestartsFromItsFirstLine) {
    Open({"L_HELLO", "L_JOON"}, false);
    Press("dialogueUI/skipButoon");
    Press("dialogueUI/nextButton");
    talk()->SetDialogue({"L_MIXED"}, "NPC_2", 5, 25, false);
    EXPECT_EQ(talk()->count, 0);
    EXPECT_EQ(Text(), "가");
    EXPECT_EQ(talk()->likeLevelText->text(), "5");
    EXPECT_FLOAT_EQ(talk()->slider->value(), 0.2f);
    Wait(1);
    EXPECT_EQ(Text(), "가é😺b");
}

// Favour and present windows are opened beforehand to see which of them a choice closes. Leaving
// closes both along with the backdrop and resumes play. The other two choices keep the backdrop
// and their own window, because the character goes on talking there, and do not resume play.
TEST_F(DialogueWindowsTest, EachChoiceClosesItsWindowsAndCallsTheCharacter) {
    const struct {
        const char* button;
        Log calls;
        bool backdrop;
    } cases[] = {{"dialogueSelectUI/LeaveButton", {"resume"}, false},
                 {"dialogueSelectUI/LikeButton", {"favor NPC_1"}, true},
                 {"dialogueSelectUI/PresentButton", {"present NPC_1"}, true}};
    for (const auto& c : cases) {
        characters.log.clear();
        shell->dialogueFavorUI->Show();
        shell->dialoguePresentUI->Show();
        Open({"L_HELLO"}, true);
        Press("dialogueUI/skipButoon");
        Press("dialogueUI/nextButton");
        Press(c.button);
        EXPECT_EQ(characters.log, c.calls) << c.button;
        EXPECT_FALSE(Shown(shell->dialogueSelectUI)) << c.button;
        EXPECT_FALSE(Shown(talk())) << c.button;
        EXPECT_EQ(Shown(shell->dialogueBackgroundUI), c.backdrop) << c.button;
        // The expected window is derived from the button's path: LikeButton keeps the favour
        // window and PresentButton the present window, while LeaveButton matches neither.
        EXPECT_EQ(Shown(shell->dialogueFavorUI), std::string(c.button).find("Like") != std::string::npos);
        EXPECT_EQ(Shown(shell->dialoguePresentUI),
                  std::string(c.button).find("Present") != std::string::npos);
        // Windows that this choice left open are closed, and some frames pass, so that the next
        // case does not begin with leftovers.
        shell->dialogueFavorUI->Hide();
        shell->dialoguePresentUI->Hide();
        shell->dialogueBackgroundUI->Hide();
        Step(30);
    }
}

// This SetDialogue takes the character itself and reads Id, LikeLevel and LikeExp from it, so a
// small local struct with these members can stand in. Experience 35 of 100 is 3.5 tenths and shows
// 0.4.
TEST_F(DialogueWindowsTest, TheFavourWindowShowsTheCharactersLikingAndResumesAtItsEnd) {
    struct Character {
        std::string Id = "NPC_1";
        int LikeLevel = 4;
        int LikeExp = 35;
    } npc;
    shell->dialogueBackgroundUI->Show();
    shell->dialogueFavorUI->Show();
    shell->dialogueFavorUI->SetDialogue({"L_HELLO"}, npc);
    EXPECT_EQ(shell->dialogueFavorUI->likeLevelText->text(), "4");
    EXPECT_FLOAT_EQ(shell->dialogueFavorUI->slider->value(), 0.4f);
    Press("dialogueFavorUI/skipButoon");
    Press("dialogueFavorUI/nextButton");
    EXPECT_EQ(characters.log, (Log{"resume"}));
    EXPECT_FALSE(Shown(shell->dialogueFavorUI));
    EXPECT_FALSE(Shown(shell->dialogueBackgroundUI));
}

// The callback has to run once for the conversation, not once for each of its two lines, and while
// the window is still shown. The window then closes itself but touches neither the backdrop nor
// play. Experience 5 of 100 is half a tenth, which rounds to the even 0.
TEST_F(DialogueWindowsTest, ThePresentWindowHandsItsEndToTheCallback) {
    int ends = 0;
    shell->dialogueBackgroundUI->Show();
    shell->dialoguePresentUI->Show();
    shell->dialoguePresentUI->SetDialogue({"L_HELLO", "L_CAT"}, "NPC_1", 2, 5, [&] {
        ++ends;
        EXPECT_TRUE(Shown(shell->dialoguePresentUI)) << "the callback runs before the window closes";
    });
    EXPECT_FLOAT_EQ(shell->dialoguePresentUI->slider->value(), 0.0f);
    for (int i = 0; i < 2; ++i) {
        Press("dialoguePresentUI/skipButoon");
        Press("dialoguePresentUI/nextButton");
    }
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(Shown(shell->dialoguePresentUI));
    EXPECT_TRUE(Shown(shell->dialogueBackgroundUI)) << "the callback decides about the backdrop";
    EXPECT_TRUE(characters.log.empty()) << "and about the clock";
}

// Member pointers let one loop run three effects, each with its method, its picture and the state
// it should play. The effect window is never shown by the test: playing an effect must do that
// itself.
TEST_F(DialogueWindowsTest, EffectsAndShakesPlayTheirNamedStates) {
    DialogueEffectUI* fx = shell->dialogueEffectUI;
    const struct {
        void (DialogueEffectUI::*play)();
        engine::GameObject* DialogueEffectUI::*image;
        const char* state;
    } effects[] = {
        {&DialogueEffectUI::PlayHeartUpAni, &DialogueEffectUI::heartImage, "dialogueeffect_heart_up"},
        {&DialogueEffectUI::PlayBadUpAni, &DialogueEffectUI::badImage, "dialogueeffect_bad_up"},
        {&DialogueEffectUI::PlayFistUpAni, &DialogueEffectUI::fistImage, "dialogueeffect_fist_up"}};
    for (const auto& e : effects) {
        (fx->*e.play)();
        EXPECT_TRUE(fx->IsShown());
        EXPECT_TRUE((fx->*e.image)->activeInHierarchy()) << e.state;
        EXPECT_EQ(fx->animator()->currentStateName(), e.state);
        (fx->*e.image)->SetActive(false);  // the character's routine hides them again
        fx->Hide();
    }

    shell->dialogueBackgroundUI->Show();
    shell->dialogueBackgroundUI->PlayPortraitShakeAni();
    EXPECT_EQ(shell->dialogueBackgroundUI->animator()->currentStateName(), "dialoguebackground_shake");
    shell->dialogueBackgroundUI->PlayPortraitIdleAni();
    EXPECT_EQ(shell->dialogueBackgroundUI->animator()->currentStateName(), "dialoguebackground_idle");
    // The two prefixes have different lengths, but std::pair deduces const char* for both, so the
    // entries share one type as the list requires. Play's result tells whether the named state was
    // accepted.
    for (auto [animator, prefix] : {std::pair{shell->dialogueFavorUI->animator(), "favor"},
                                    std::pair{shell->dialoguePresentUI->animator(), "present"}}) {
        animator->gameObject()->SetActive(true);
        EXPECT_TRUE(animator->Play(std::string(prefix) + "_dialoguewindow_shake"));
        EXPECT_TRUE(animator->Play(std::string(prefix) + "_dialoguewindow_idle"));
    }
}

// The labels change at once, before the select window has been opened. The Korean file has no text
// for HELLO, so the second line is checked by its speaker's name, which is looked up when the line
// starts.
TEST_F(DialogueWindowsTest, ALanguageChangeRelabelsTheChoicesAndTheNextLineSpeaksIt) {
    Open({"L_HELLO", "L_HELLO"}, true);
    SwitchLanguage(LocalizationManager::LANGUAGE_KOREAN);
    EXPECT_EQ(shell->dialogueSelectUI->LeaveButtonText->text(), "떠나기");
    EXPECT_EQ(shell->dialogueSelectUI->PresentButtonText->text(), "선물");
    Press("dialogueUI/skipButoon");
    Press("dialogueUI/nextButton");
    EXPECT_EQ(talk()->speakerText->text(), "미나");
}

}  // namespace
}  // namespace dialoguetest
