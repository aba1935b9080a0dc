// The upgrade character's window: typing by character in real time, skip, next, and its two ends.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shell/ShellFixture.h"
#include "game/upgrade/SavePointUpgradeUI.h"

namespace shelltest {
namespace {

class UpgradeWindowTest : public ShellFixture {
  protected:
    SavePointUpgradeUI* ui = nullptr;
    // Counted by the two callbacks that Open passes in; a second Open in the same test adds to the
    // same totals.
    int exits = 0, gives = 0;

    void SetUp() override {
        ShellFixture::SetUp();
        // Built the way the shell builds its windows: set up first, woken once complete.
        engine::GameObject* root = rt->Instantiate(
            [this](engine::GameObject* parent) {
                return SavePointUpgradeUI::Build(engine::ui::UiBuilder(parent, def.theme), def.art);
            },
            shell->Container(ShellLayer::Directories)->gameObject());
        ui = root->GetComponent<SavePointUpgradeUI>();
    }

    void Open(std::vector<std::string> lines, bool isSelect) {
        ui->Show();
        ui->Init(
            std::move(lines), isSelect, [this] { ++exits; }, [this] { ++gives; });
    }
    static bool Shown(const engine::ui::Button* b) { return b->gameObject()->activeSelf(); }
    // Invoking onClick directly would run the handler even on a hidden button, so the helper first
    // asserts that the button is active along with its parents. A failed assert leaves this helper
    // only; the test itself goes on.
    static void Click(engine::ui::Button* b) {
        ASSERT_TRUE(b->gameObject()->activeInHierarchy());
        b->onClick.Invoke();
    }
    const std::string& Line() const { return ui->dialogueText->text(); }
};

// The first character takes three bytes in UTF-8, so typing by byte would show a broken character
// first. The waits add up to 0.05, 0.11 and 0.22 seconds: the second character is due between the
// first two, and the next button by the third.
TEST_F(UpgradeWindowTest, TypesOneCharacterPerIntervalNotOneByte) {
    Open({"냥a"}, false);
    EXPECT_EQ(Line(), "냥") << "the first character shows at once";
    EXPECT_TRUE(Shown(ui->skipButton));
    EXPECT_FALSE(Shown(ui->nextButton));
    Wait(0.05);
    EXPECT_EQ(Line(), "냥") << "real seconds, not frames";
    Wait(0.06);
    EXPECT_EQ(Line(), "냥a");
    EXPECT_FALSE(Shown(ui->nextButton)) << "the marker follows one interval after the last character";
    Wait(0.11);
    EXPECT_TRUE(Shown(ui->nextButton));
    EXPECT_TRUE(ui->nextImage->gameObject()->activeSelf());
    EXPECT_FALSE(Shown(ui->skipButton));
}

TEST_F(UpgradeWindowTest, SkipShowsTheLineAndReadingPastTheLastEndsTheTalk) {
    Open({"A long first line", "second"}, false);
    Click(ui->skipButton);
    EXPECT_EQ(Line(), "A long first line");
    EXPECT_TRUE(Shown(ui->nextButton));
    // Long enough for several typing intervals, so typing left running after the skip would have
    // changed the line by now.
    Wait(1.0);
    EXPECT_EQ(Line(), "A long first line") << "a skipped line is not typed again";
    Click(ui->nextButton);
    EXPECT_EQ(Line(), "s");
    Click(ui->skipButton);
    EXPECT_EQ(exits, 0);
    Click(ui->nextButton);
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(Shown(ui->exitButton));
    EXPECT_FALSE(Shown(ui->giveButton));
}

// A player clicks where the arrow is drawn; the click goes on like one anywhere else in the panel.
TEST_F(UpgradeWindowTest, AClickOnTheContinueArrowReadsOn) {
    Open({"first", "second"}, false);
    Click(ui->skipButton);
    Step();
    ASSERT_TRUE(ui->nextImage->gameObject()->activeInHierarchy());
    const engine::Rect arrow =
        ui->nextImage->gameObject()->GetComponent<engine::ui::RectTransform>()->screenRect();
    // The tap enters through Input at the centre of the arrow, so it has to find its way to the
    // handler by screen position. Click would pass even if the arrow image swallowed the tap.
    input->FeedTap({arrow.x + arrow.w / 2, arrow.y + arrow.h / 2});
    Step(2);
    EXPECT_EQ(Line(), "s");
}

// With isSelect set, reading past the last line does not call the exit callback. It swaps the skip
// button for exit and give, and the talk then waits for one of them; the single line here is both
// first and last.
TEST_F(UpgradeWindowTest, ASelectTalkEndsOnTheLastLineWithTheTwoChoices) {
    Open({"FISH x 1\nMILK x 1"}, true);
    EXPECT_FALSE(Shown(ui->exitButton));
    Click(ui->skipButton);
    Click(ui->nextButton);
    EXPECT_EQ(Line(), "FISH x 1\nMILK x 1") << "the owed items stay readable";
    EXPECT_EQ(exits, 0);
    EXPECT_FALSE(Shown(ui->skipButton));
    EXPECT_TRUE(Shown(ui->exitButton));
    EXPECT_TRUE(Shown(ui->giveButton));
    Click(ui->giveButton);
    EXPECT_EQ(gives, 1);
    Click(ui->exitButton);
    EXPECT_EQ(exits, 1);

    // Opened without closing the window first, so Init itself has to hide the choices left by the
    // previous talk and start typing from the first character.
    Open({"again"}, false);  // a new talk starts clean
    EXPECT_FALSE(Shown(ui->exitButton));
    EXPECT_FALSE(Shown(ui->giveButton));
    EXPECT_EQ(Line(), "a");
}

TEST_F(UpgradeWindowTest, LeavesTheBackKeyToTheScreenBelow) {
    int backs = 0;
    // Registered before the window opens: if the window set a back action of its own, it would
    // take this one's place and the count would stay 0.
    back->BackButtonAction([&] { ++backs; });
    Open({"line"}, false);
    Back();
    EXPECT_EQ(backs, 1);
    EXPECT_TRUE(ui->IsShown());
}

}  // namespace
}  // namespace shelltest
