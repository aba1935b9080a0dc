// The guided tutorial over the whole window shell, with play, the best liking and the reached endings
// played by a recording stand-in; every tutorial text is its own localization id, so what the guide
// shows reads as the step it names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/links/GameWorldProgressLink.h"
#include "game/shell/ShellFixture.h"
#include "game/tutorial/TutorialGuideUI.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialPlayLink.h"
#include "game/tutorial/TutorialPopUpUI.h"
#include "game/tutorial/TutorialUI.h"

namespace tutorialtest {

using namespace game;
using Q = TutorialManager::QuestIndex;
using Keys = SecureStore::Keys;

// Stands in for play behind the manager's link. Stop and resume calls are only logged, in call
// order, so a test can compare the whole sequence; the two queries answer from fields that a test
// sets before the manager asks.
struct FakePlay : TutorialPlayLink {
    std::vector<std::string> log;
    // With 1 as the best level, finishing the active steps leaves the like goal on its first step;
    // a higher value moves it on at once.
    int maxLevel = 1;
    std::vector<std::string> endings;
    void StopPlay() override { log.push_back("stop"); }
    void ResumePlay() override { log.push_back("resume"); }
    int MaxNpcLikeLevel() const override { return maxLevel; }
    std::vector<std::string> ClearEndingIdList() const override { return endings; }
};

class TutorialTest : public shelltest::ShellFixture {
  protected:
    // Make gives the manager this member's address, so a test can change the answers while the
    // manager runs and the next query sees them.
    FakePlay play;
    TutorialManager* manager = nullptr;

    void SetUp() override {
        ShellFixture::SetUp();
        ASSERT_EQ(SecureStore::Configure(std::string(ALLEYPAW_DATA_DIR) + "/cipher.json"), "");
        nlohmann::json items = nlohmann::json::array();
        // Indexes 0 to 6 are the active steps, 7 to 12 the like steps and 13 the survive goal.
        // Each id is its own text, so a wrong row shows up by name in a failure.
        for (int step = 0; step <= 13; ++step) {
            const std::string name = TutorialManager::Name(static_cast<Q>(step));
            items.push_back({{"key", name}, {"value", name}});
        }
        // Not a step, so the loop does not cover it; the help book test reads it on the last page.
        items.push_back({{"key", "TUTORIAL_PAGE_5_2"}, {"value", "TUTORIAL_PAGE_5_2"}});
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the language is switched.
        std::ofstream(folder_ / "en.json", std::ios::binary) << nlohmann::json{{"items", items}}.dump();
        SwitchLanguage(LocalizationManager::LANGUAGE_ENGLISH);
    }

    // The manager as the loader builds it; a second call stands for the next launch.
    TutorialManager& Make() {
        // The frame after Destroy lets the old manager go before a new one takes over the static
        // instance. The store is left alone, so the new manager starts from whatever the last one
        // saved; a test that wants a fresh profile deletes the record first.
        if (manager) {
            rt->Destroy(manager->gameObject());
            Step();
        }
        // The link is set through the template, not after Instantiate, because a new manager
        // already asks for the reached endings when it decides whether to start active or passive.
        rt->Instantiate(TutorialManager::Template([this](TutorialManager& m) { m.links.play = &play; }));
        manager = TutorialManager::instance;
        return *manager;
    }

    TutorialGuideUI& Guide() { return *shell->tutorialGuideUI; }
    TutorialPopUpUI& PopUp() { return *shell->tutorialPopUpUI; }
    // What the guide shows once its renewal has run, as the driver reads it.
    nlohmann::json Shown() {
        // A step's text changes only partway through the renewal animation, so reading the state
        // at once would still give the previous step.
        Wait(0.6);
        return automation->State()["tutorial"]["guide"];
    }
    // A guide row as the state reports it. Key and text are equal because en.json maps each id to
    // itself, so one comparison checks both the step chosen and its translation.
    static nlohmann::json Line(const std::string& key) { return {{"key", key}, {"text", key}}; }
    // Reads the store and not the manager's fields, so a check on it proves that the step was
    // saved. Empty while there is no record.
    static std::optional<TutorialManager::SaveData> Stored() {
        return SecureStore::GetObject<TutorialManager::SaveData>(Keys::OBJECT_TUTORIAL_DATA);
    }
    // Walks a fresh manager through the seven active steps.
    void FinishActiveSteps() {
        // Needs a manager still on the first step, since a report out of turn is ignored. Steps 2
        // and 5 open a pop-up, which is closed before the next report; step 2's would otherwise
        // keep play stopped. Afterwards the manager is passive, at the like step that
        // play.maxLevel gives.
        for (int step = 0; step < 7; ++step) {
            manager->ClearActiveTutorial(static_cast<Q>(step));
            if (PopUp().IsShown()) PopUp().OnExitButton();
        }
    }
};

TEST_F(TutorialTest, TheActiveStepsGoInOrderEachSavedAndShownOnTheGuide) {
    Make().ShowTutorial();
    EXPECT_FALSE(Stored()) << "a fresh profile writes nothing until a step is done";
    EXPECT_EQ(Shown(), nlohmann::json::array({Line("TUTORIAL_ACTIVE_GUIDE_1")}));
    const char* reports[] = {"TUTORIAL_ACTIVE_GUIDE_1", "TUTORIAL_ACTIVE_GUIDE_2", "TUTORIAL_ACTIVE_GUIDE_3",
                             "TUTORIAL_ACTIVE_GUIDE_4", "TUTORIAL_ACTIVE_GUIDE_5", "TUTORIAL_ACTIVE_GUIDE_6"};
    // Stops before the seventh report, which has no active step after it. In the first round, step
    // 0 reports GUIDE_1, the guide then shows GUIDE_2 and the stored index is 1.
    for (int step = 0; step < 6; ++step) {
        manager->ClearActiveTutorial(reports[step]);
        if (PopUp().IsShown()) PopUp().OnExitButton();
        const std::string next = TutorialManager::Name(static_cast<Q>(step + 1));
        EXPECT_EQ(Shown(), nlohmann::json::array({Line(next)})) << "after " << reports[step];
        ASSERT_TRUE(Stored());
        EXPECT_EQ(Stored()->tutorialIndex, static_cast<Q>(step + 1));
        EXPECT_TRUE(Stored()->isActive);
    }
    // The last active report changes the phase: the single row gives way to two, the current like
    // step and the survive goal, which are worked on side by side.
    manager->ClearActiveTutorial("TUTORIAL_ACTIVE_GUIDE_7");
    EXPECT_FALSE(manager->isActive);
    EXPECT_EQ(manager->tutorialIndex, Q::TUTORIAL_PASSIVE_GUIDE_1);
    EXPECT_EQ(Shown(),
              nlohmann::json::array({Line("TUTORIAL_PASSIVE_GUIDE_1"), Line("TUTORIAL_PASSIVE_GUIDE_7")}));
    const nlohmann::json state = automation->State()["tutorial"];
    EXPECT_EQ(state["index"], 7);
    EXPECT_EQ(state["isActive"], false);
    EXPECT_EQ(state["isShow"], true);
    EXPECT_FALSE(Stored()->isActive);
}

TEST_F(TutorialTest, AReportOutOfTurnChangesNothing) {
    Make().ShowTutorial();
    // Eating before taking anything, and every other step but the first; an unknown name too.
    for (const char* name : {"TUTORIAL_ACTIVE_GUIDE_2", "TUTORIAL_ACTIVE_GUIDE_5", "TUTORIAL_ACTIVE_GUIDE_7",
                             "TUTORIAL_PASSIVE_GUIDE_1", "NOT_A_STEP"})
        manager->ClearActiveTutorial(name);
    // The passive reports are held back as well while the active phase lasts, even a liking level
    // that would move the like goal on later.
    manager->ClearPassiveTutorial(Q::TUTORIAL_PASSIVE_GUIDE_1);
    manager->CheckPassiveTutorial(4);
    EXPECT_EQ(manager->tutorialIndex, Q::TUTORIAL_ACTIVE_GUIDE_1);
    EXPECT_TRUE(manager->isActive);
    // Ignored reports do not write a record either, so the profile still counts as fresh.
    EXPECT_FALSE(Stored());
    EXPECT_FALSE(PopUp().IsShown());
    EXPECT_TRUE(play.log.empty());

    // A step already done does not count twice.
    manager->ClearActiveTutorial(Q::TUTORIAL_ACTIVE_GUIDE_1);
    // The index has already moved to step 2, so the second report is out of turn like the ones
    // above.
    manager->ClearActiveTutorial(Q::TUTORIAL_ACTIVE_GUIDE_1);
    EXPECT_EQ(manager->tutorialIndex, Q::TUTORIAL_ACTIVE_GUIDE_2);
}

TEST_F(TutorialTest, StepTwoHoldsPlayUntilItsPopUpClosesAndStepFiveLeavesTheConversationAlone) {
    Make().ShowTutorial();
    manager->ClearActiveTutorial(Q::TUTORIAL_ACTIVE_GUIDE_1);
    manager->ClearActiveTutorial(Q::TUTORIAL_ACTIVE_GUIDE_2);
    ASSERT_TRUE(PopUp().IsShown());
    EXPECT_EQ(PopUp().pageIndex(), TutorialManager::POP_UP_STATUS_PAGE);
    EXPECT_TRUE(PopUp().pages[0]->activeSelf());
    EXPECT_FALSE(PopUp().pages[1]->activeSelf());
    // Only the stop is logged so far; the resume belongs to closing the pop-up, not to opening it.
    EXPECT_EQ(play.log, (std::vector<std::string>{"stop"}));
    Back();  // the back key is the pop-up's exit
    EXPECT_FALSE(PopUp().IsShown());
    EXPECT_EQ(play.log, (std::vector<std::string>{"stop", "resume"}));

    // Steps 3 and 4 only bring the index up to step 5, whose pop-up uses the second page. The log
    // must not grow from here on.
    manager->ClearActiveTutorial(Q::TUTORIAL_ACTIVE_GUIDE_3);
    manager->ClearActiveTutorial(Q::TUTORIAL_ACTIVE_GUIDE_4);
    manager->ClearActiveTutorial(Q::TUTORIAL_ACTIVE_GUIDE_5);
    ASSERT_TRUE(PopUp().IsShown());
    EXPECT_TRUE(PopUp().pages[1]->activeSelf());
    EXPECT_FALSE(PopUp().pages[0]->activeSelf());
    Press("tutorialPopUpUI/exitButton");
    EXPECT_FALSE(PopUp().IsShown());
    EXPECT_EQ(play.log, (std::vector<std::string>{"stop", "resume"})) << "the conversation keeps the clock";
    EXPECT_EQ(manager->tutorialIndex, Q::TUTORIAL_ACTIVE_GUIDE_6);
}

TEST_F(TutorialTest, TheLikeGoalClearsEveryStepUpToTheLevelReached) {
    struct Case {
        const char* what;
        // What play answers when the active phase ends, before any of the reports are made.
        int bestAtEntry;
        std::vector<int> reports;
        Q index;
        bool likeEnd;
    };
    // A level makes the like step of the same number current, and lower levels change nothing. In
    // "a level skipped" the entry level 2 gives GUIDE_2, then one report of 4 goes straight to
    // GUIDE_4. Level 7 or 8 ends the goal, with the index resting on GUIDE_6, the last like step.
    const Case cases[] = {
        {"level by level", 1, {2, 3}, Q::TUTORIAL_PASSIVE_GUIDE_3, false},
        {"a level skipped", 2, {4}, Q::TUTORIAL_PASSIVE_GUIDE_4, false},
        {"a level below the step", 3, {2, 1, 3}, Q::TUTORIAL_PASSIVE_GUIDE_3, false},
        {"the top level", 1, {7}, Q::TUTORIAL_PASSIVE_GUIDE_6, true},
        {"the ending level", 5, {8}, Q::TUTORIAL_PASSIVE_GUIDE_6, true},
        {"best at the top on entry", 7, {}, Q::TUTORIAL_PASSIVE_GUIDE_6, true},
        {"best at the ending level on entry", 8, {}, Q::TUTORIAL_PASSIVE_GUIDE_6, true},
    };
    for (const Case& c : cases) {
        // Must come before Make, which would otherwise load the passive record of the previous
        // case, and FinishActiveSteps would then have no active step to clear.
        SecureStore::DeleteKey(Keys::OBJECT_TUTORIAL_DATA);
        play.maxLevel = c.bestAtEntry;
        Make().ShowTutorial();
        FinishActiveSteps();
        for (int level : c.reports) manager->CheckPassiveTutorial(level);
        EXPECT_EQ(manager->tutorialIndex, c.index) << c.what;
        EXPECT_EQ(manager->isPassiveLikeEnd, c.likeEnd) << c.what;
        ASSERT_TRUE(Stored()) << c.what;
        EXPECT_EQ(Stored()->tutorialIndex, c.index) << c.what;
        EXPECT_EQ(Stored()->isPassiveLikeEnd, c.likeEnd) << c.what;
        // The like row goes with its goal; the survive row stays.
        nlohmann::json rows = Shown();
        EXPECT_EQ(rows.size(), c.likeEnd ? 1u : 2u) << c.what;
        // The survive row comes last whether or not the like row is there, so back() finds it in
        // both cases.
        EXPECT_EQ(rows.back(), Line("TUTORIAL_PASSIVE_GUIDE_7")) << c.what;
    }
}

TEST_F(TutorialTest, TheGuideCountsTheBestLikingAgainAndNeverGoesBack) {
    Make().ShowTutorial();
    FinishActiveSteps();
    // A liking the reports missed (a record brought in from the cloud) counts at the next day start.
    play.maxLevel = 5;
    // The same manager is shown again with no report in between, so the move from step 1 to step 5
    // can only come from asking play for the best level.
    manager->ShowTutorial();
    EXPECT_EQ(manager->tutorialIndex, Q::TUTORIAL_PASSIVE_GUIDE_5);
    EXPECT_EQ(Stored()->tutorialIndex, Q::TUTORIAL_PASSIVE_GUIDE_5);
    EXPECT_EQ(Shown()[0], Line("TUTORIAL_PASSIVE_GUIDE_5"));
    // A new run starts its characters at level 1: the goal stays where it was.
    play.maxLevel = 1;
    // The new manager loads step 5 from the store, and the best level of 1 must not pull it back.
    Make().ShowTutorial();
    EXPECT_EQ(manager->tutorialIndex, Q::TUTORIAL_PASSIVE_GUIDE_5);
    EXPECT_EQ(Shown()[0], Line("TUTORIAL_PASSIVE_GUIDE_5"));
}

TEST_F(TutorialTest, TheSurviveGoalEndsWhenARunLivesThroughItsLastDay) {
    Make().ShowTutorial();
    FinishActiveSteps();
    auto* progress = rt->CreateObject("progress")->AddComponent<GameWorldProgressLink>();
    // Each of these two calls meets only half of the condition: the first has the true flag but 0,
    // the second has 40 but a false flag. Only 40 together with true ends the goal.
    progress->Ending(0, true);    // died on the last day
    progress->Ending(40, false);  // a run that ended early
    EXPECT_FALSE(manager->isPassiveSurviveEnd);
    progress->Ending(40, true);
    EXPECT_TRUE(manager->isPassiveSurviveEnd);
    EXPECT_TRUE(Stored()->isPassiveSurviveEnd);
    EXPECT_EQ(manager->tutorialIndex, Q::TUTORIAL_PASSIVE_GUIDE_1) << "the like goal is not touched";
    EXPECT_EQ(Shown(), nlohmann::json::array({Line("TUTORIAL_PASSIVE_GUIDE_1")}));

    // Both goals done: the guide shows nothing, at once and on the next day start.
    manager->CheckPassiveTutorial(8);
    EXPECT_EQ(Shown(), nlohmann::json::array());
    manager->ShowTutorial();
    EXPECT_EQ(Shown(), nlohmann::json::array());
}

TEST_F(TutorialTest, TheDayReportsTheSleepStepThroughTheWorldsProgressLink) {
    Make().ShowTutorial();
    // Sleeping is the seventh step, so the six before it have to be done or its report would be
    // ignored.
    for (int step = 0; step < 6; ++step) {
        manager->ClearActiveTutorial(static_cast<Q>(step));
        if (PopUp().IsShown()) PopUp().OnExitButton();
    }
    // The link is given no manager here; it reaches the current one by itself.
    auto* progress = rt->CreateObject("progress")->AddComponent<GameWorldProgressLink>();
    progress->ShowTutorial();
    EXPECT_TRUE(Guide().IsShown());
    progress->ClearSleepGuide();
    EXPECT_FALSE(manager->isActive);
}

TEST_F(TutorialTest, NoGuideAfterACharactersEnding) {
    play.endings = {"ENDING_5", "ENDING_6"};
    Make().ShowTutorial();
    EXPECT_TRUE(Guide().IsShown()) << "survival and death endings keep the guide";
    // The endings are looked at again on every ShowTutorial, so one character ending added to the
    // list is enough to hide a guide already on screen.
    play.endings.push_back("ENDING_2");
    manager->ShowTutorial();
    EXPECT_FALSE(Guide().IsShown());
    EXPECT_FALSE(automation->State()["tutorial"]["isShow"]);
    // A profile with no record yet starts passive.
    Make();
    EXPECT_FALSE(manager->isActive);
    EXPECT_EQ(manager->tutorialIndex, Q::TUTORIAL_PASSIVE_GUIDE_1);
    // Starting passive because of an ending is not saved by itself; the record still waits for a
    // step to be done.
    EXPECT_FALSE(Stored());
}

TEST_F(TutorialTest, ARestartKeepsTheStep) {
    Make().ShowTutorial();
    for (int step = 0; step < 3; ++step) {
        manager->ClearActiveTutorial(static_cast<Q>(step));
        if (PopUp().IsShown()) PopUp().OnExitButton();
    }
    // The new manager shares nothing with the old one but the store. Steps 0 to 2 are done, so
    // index 3, GUIDE_4, must come back.
    Make().ShowTutorial();
    EXPECT_EQ(manager->tutorialIndex, Q::TUTORIAL_ACTIVE_GUIDE_4);
    EXPECT_TRUE(manager->isActive);
    EXPECT_EQ(Shown(), nlohmann::json::array({Line("TUTORIAL_ACTIVE_GUIDE_4")}));
}

TEST_F(TutorialTest, AStoredStepOutsideItsPhaseReadsAsNoRecord) {
    // An index is accepted only together with its own phase: 3 reads back while active and 9 while
    // passive, but neither does with the flag turned round.
    struct Case {
        int index;
        bool isActive;
        bool readsBack;
    };
    const Case cases[] = {
        {3, true, true},    {9, false, true},   {14, true, false},
        {-1, true, false},  {99, false, false}, {9, true, false},  // a like step while active
        {3, false, false},                                         // an active step while passive
        {13, false, false},  // the survive goal is never the current step
    };
    for (const Case& c : cases) {
        // Written as plain JSON so that indexes outside the enum can be stored. The survive flag
        // is true in every record: if it reads back false, the whole record was dropped and not
        // just its index.
        ASSERT_TRUE(SecureStore::SetObject(Keys::OBJECT_TUTORIAL_DATA, {{"tutorialIndex", c.index},
                                                                        {"isActive", c.isActive},
                                                                        {"isPassiveLikeEnd", false},
                                                                        {"isPassiveSurviveEnd", true}})
                        .ok());
        Make();
        const std::string what = std::to_string(c.index) + (c.isActive ? " active" : " passive");
        if (c.readsBack) {
            EXPECT_EQ(int(manager->tutorialIndex), c.index) << what;
            EXPECT_TRUE(manager->isPassiveSurviveEnd) << what;
        } else {
            EXPECT_EQ(manager->tutorialIndex, Q::TUTORIAL_ACTIVE_GUIDE_1) << what;
            EXPECT_TRUE(manager->isActive) << what;
            EXPECT_FALSE(manager->isPassiveSurviveEnd) << what;
        }
    }
}

TEST_F(TutorialTest, TheGuideChangesItsTextPartwayThroughTheRenewal) {
    Make().ShowTutorial();
    // Lets the guide settle on step 1 first, so that the renewal seen below is the one started by
    // the report.
    Wait(0.6);
    manager->ClearActiveTutorial(Q::TUTORIAL_ACTIVE_GUIDE_1);
    EXPECT_EQ(Guide().animator()->currentStateName(), TutorialGuideUI::STATE_ACTIVE_RENEWAL);
    EXPECT_EQ(Guide().activeContentsText->text(), "TUTORIAL_ACTIVE_GUIDE_1") << "the old text while folding";
    Wait(0.3);
    EXPECT_EQ(Guide().activeContentsText->text(), "TUTORIAL_ACTIVE_GUIDE_2");
}

TEST_F(TutorialTest, TheHelpBookTurnsItsPagesBetweenTheFirstAndTheLast) {
    TutorialUI& book = *shell->tutorialUI;
    book.Show();
    Step();
    // Which arrows can be seen, as previous then next; an arrow is hidden where there is no page
    // to turn to.
    auto arrows = [&] {
        return std::pair{book.prevButton->gameObject()->activeSelf(),
                         book.nextButton->gameObject()->activeSelf()};
    };
    EXPECT_EQ(arrows(), std::pair(false, true));
    // Page 0 is already open, so PAGE_COUNT - 1 presses reach the last page. After each one,
    // exactly the page with that index may be active.
    for (int page = 1; page < TutorialUI::PAGE_COUNT; ++page) {
        Press("tutorialUI/nextButton");
        EXPECT_EQ(book.pageIndex(), page);
        for (int i = 0; i < TutorialUI::PAGE_COUNT; ++i)
            EXPECT_EQ(book.pages[size_t(i)]->activeSelf(), i == page);
    }
    EXPECT_EQ(arrows(), std::pair(true, false));
    Press("tutorialUI/prevButton");
    EXPECT_EQ(book.pageIndex(), TutorialUI::PAGE_COUNT - 2);
    EXPECT_EQ(arrows(), std::pair(true, true));
    // The index counts from 0 and the label from 1, so index 3 of five pages reads "4 / 5".
    EXPECT_EQ(book.pageNumberText->text(), "4 / 5");

    // The back key closes it (no exit action given: it hides itself); it opens again at page 1.
    Back();
    EXPECT_FALSE(book.IsShown());
    book.Show();
    // The book was closed on index 3, so Show itself has to go back to the first page and reset
    // the arrows.
    EXPECT_EQ(book.pageIndex(), 0);
    EXPECT_EQ(arrows(), std::pair(false, true));
    EXPECT_EQ(book.texts.p5WarningText->text(), "TUTORIAL_PAGE_5_2");
}

}  // namespace tutorialtest
