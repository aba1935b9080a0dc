// A cut-scene's play: its lines, its timeline's sections, skip, the end that runs once, the sound
// switches of each showing, the language's parts and the driver's member.
#include "engine/audio/AudioChannel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cutscene/CutSceneFixture.h"
#include "game/data/LocalizationManager.h"
#include "game/data/SecureStore.h"

namespace game::cutscenetest {
namespace {

// The timeline still asks for a line at 0.2 s, but NONE's list is empty, so the check at 1 s finds
// no window. The two waits add up to 3.2 s, just past the EndCutScene event at 3 s: the count is
// still 0 after the first and 1 after the second.
TEST_F(CutSceneTest, ASceneWithoutLinesPlaysItsTimelineAndEndsWithoutTheLineWindow) {
    Load("NONE");
    ASSERT_NE(scene(), nullptr);
    EXPECT_TRUE(skipWindow()->IsShown());
    // Scene() in the fixture gives its records x 4 and y -200, and loading places the stage there.
    EXPECT_EQ(manager->activeCutScene->position().xy(), (engine::Vec2{4, -200}));
    Wait(1);
    EXPECT_FALSE(lineWindow()->IsShown());
    EXPECT_EQ(ends, 0);
    Wait(2.2);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(lineWindow()->IsShown());
    // Not hidden by its end: the caller hides it behind its fade.
    EXPECT_TRUE(manager->activeCutScene->activeSelf());
    manager->SetActiveScene(false);
    EXPECT_FALSE(manager->activeCutScene->activeSelf());
    EXPECT_FALSE(skipWindow()->IsShown());
}

// Closing a line brings up the next in the same window without another ShowDialogue event. Reading
// a line costs two frames, so the three are done near 0.4 s, well before the timeline's end at 3
// s, and the end count must still be 0.
TEST_F(CutSceneTest, ThreePlainLinesFollowEachOtherAndTheThirdShowsNothingMore) {
    Load("PLAIN");
    Wait(0.3);
    for (const char* id : {"A", "B", "C"}) {
        ASSERT_TRUE(lineWindow()->IsShown()) << id;
        EXPECT_EQ(lineWindow()->cutSceneDialogueItem.id, id);
        EXPECT_EQ(lineWindow()->speakerText->text(), std::string(id) + "_SPEAKER");
        EXPECT_EQ(scene()->AnimatorIndex(), 0) << "a plain line leaves the timeline where it is";
        ReadLine();
    }
    EXPECT_FALSE(lineWindow()->IsShown());
    // Count rises as lines are closed, so 3 is one past the last position in the list; asking
    // again from there must find nothing to show.
    EXPECT_EQ(scene()->count, 3);
    scene()->ShowDialogue();  // the timeline asking again after the last line
    EXPECT_FALSE(lineWindow()->IsShown());
    EXPECT_EQ(ends, 0);
}

// UP is the line with isAnimationIndexInc set. Closing it raises the animator's "index" from 0 to
// 1, which is the condition of the transition from any state to section_1.
TEST_F(CutSceneTest, ALineThatMovesTheTimelineOnRaisesIndexByOneWhenClosed) {
    Load("STEP");
    Wait(0.3);
    ASSERT_TRUE(lineWindow()->IsShown());
    EXPECT_EQ(scene()->AnimatorIndex(), 0);
    ReadLine();
    EXPECT_EQ(scene()->AnimatorIndex(), 1);
    EXPECT_EQ(scene()->count, 1);
    // The parameter changes at once, but the state is checked after a further frame so that the
    // animator can take the transition.
    Step();
    EXPECT_EQ(scene()->animator->currentStateName(), "section_1");
    // 0.6 s covers the 0.5 s of section_1. The play is then about 1 s old, so the end counted here
    // cannot be the one section_0 has at 3 s.
    Wait(0.6);
    EXPECT_EQ(ends, 1) << "section_1 ends the play";
}

TEST_F(CutSceneTest, TypingStepsByCharacterAndFinishingShowsTheWholeLineWithTheCloseButton) {
    Load("PLAIN");
    Wait(0.2 + 1.0 / 60);
    lineWindow()->contents = "añ猫";  // two, three and three bytes after the first
    // Line A is already typing its own text. Stopping that routine and clearing the text lets the
    // new contents be typed from their first character.
    lineWindow()->StopRoutine(CutSceneDialogueUI::ROUTINE_APPEND_CONTENTS);
    lineWindow()->contentsText->SetText("");
    lineWindow()->StartRoutine(CutSceneDialogueUI::ROUTINE_APPEND_CONTENTS, lineWindow()->AppendContents());
    // The first character shows as soon as the routine starts, before any frame has run.
    EXPECT_EQ(lineWindow()->contentsText->text(), "a");
    // Seven frames are about 0.117 s: past one 0.1 s pause and short of the second, so exactly one
    // more character appears. It takes more than one byte in UTF-8, so a step by bytes would leave
    // it cut in half.
    Step(7);  // a little past the 0.1 s pause
    EXPECT_EQ(lineWindow()->contentsText->text(), "añ");
    EXPECT_FALSE(lineWindow()->contentsEndButton->gameObject()->activeSelf());
    EXPECT_TRUE(lineWindow()->contentsSkipButton->gameObject()->activeSelf());
    Press("cutSceneDialogueUI/contentsSkipButton");
    EXPECT_EQ(lineWindow()->contentsText->text(), "añ猫");
    EXPECT_TRUE(lineWindow()->contentsEndButton->gameObject()->activeSelf());
    EXPECT_TRUE(lineWindow()->contentsEndImage->gameObject()->activeSelf());
    EXPECT_FALSE(lineWindow()->contentsSkipButton->gameObject()->activeSelf());
}

// FACE names a sprite and BARE has an empty sprite name. Both use the same window, so the portrait
// left by FACE must be switched off when BARE follows it.
TEST_F(CutSceneTest, APortraitShowsOnlyForALineThatNamesOne) {
    Load("PORTRAIT");
    Wait(0.3);
    EXPECT_TRUE(lineWindow()->portraitImage->gameObject()->activeSelf());
    EXPECT_EQ(lineWindow()->portraitImage->picture()->name(), "face");
    ReadLine();
    ASSERT_TRUE(lineWindow()->IsShown());
    EXPECT_FALSE(lineWindow()->portraitImage->gameObject()->activeSelf());
}

// Skipping runs the end action but does not close the line, so the line's own buttons can still be
// pressed afterwards. The 3.5 s wait at the end carries the test past the time of section_0's
// EndCutScene event.
TEST_F(CutSceneTest, SkipMidLineEndsOnceAndLeavesTheLineOnScreen) {
    Load("PLAIN");
    Wait(0.3);
    ASSERT_TRUE(lineWindow()->IsShown());
    Press("cutSceneDialougeSkipUI/skipButton");
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(lineWindow()->IsShown()) << "the line waits for the caller's fade";
    // Neither a second skip, the back key, closing the line nor the timeline's own end runs it again.
    Press("cutSceneDialougeSkipUI/skipButton");
    input->FeedBack();
    Step();
    ReadLine();
    Wait(3.5);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(lineWindow()->IsShown()) << "a closed line after the end shows no next one";
    // A line closed after the end is not counted, so count stays where it was when the skip came.
    EXPECT_EQ(scene()->count, 0);
}

// The back key ends the first play within a few frames. The rule that the end runs once holds for
// a single play: loading the same scene again must arm it anew, and 3.2 s then reach the
// timeline's end.
TEST_F(CutSceneTest, TheBackKeySkipsAndTheNextPlayEndsAgain) {
    Load("NONE");
    Step();
    input->FeedBack();
    Step();
    EXPECT_EQ(ends, 1);
    manager->SetActiveScene(false);
    Load("NONE");
    EXPECT_TRUE(scene()->IsPlaying());
    Wait(3.2);
    EXPECT_EQ(ends, 2) << "a new play ends by its timeline";
}

// LOST has a record but names a stage that was not built, and NO_SUCH_ID has no record at all. No
// frame runs before the checks: the end action must have run by the time LoadCutScene returns, or
// a caller waiting for it would be stuck.
TEST_F(CutSceneTest, ASceneThatCannotPlayEndsAtOnce) {
    Load("LOST");
    EXPECT_EQ(ends, 1);
    Load("NO_SUCH_ID");
    EXPECT_EQ(ends, 2);
}

// Both showings use the same stage and its same channels. The second has the switches the other
// way round, so the music muted before must be heard again, not just the effects silenced.
TEST_F(CutSceneTest, SoundSwitchesApplyEachTimeASceneIsShown) {
    ASSERT_TRUE(SecureStore::SetNonSecBool(SecureStore::Keys::IS_ENABLE_BGM, false).ok());
    Load("NONE");
    ASSERT_EQ(scene()->bgmSources.size(), 1u);
    EXPECT_TRUE(scene()->bgmSources[0]->mute());
    EXPECT_FALSE(scene()->sfxSources[0]->mute());
    manager->SetActiveScene(false);
    ASSERT_TRUE(SecureStore::SetNonSecBool(SecureStore::Keys::IS_ENABLE_BGM, true).ok());
    ASSERT_TRUE(SecureStore::SetNonSecBool(SecureStore::Keys::IS_ENABLE_SFX, false).ok());
    Load("NONE");
    EXPECT_FALSE(scene()->bgmSources[0]->mute());
    EXPECT_TRUE(scene()->sfxSources[0]->mute());
}

// The stage is looked up without loading a scene, so the parts must be right on a hidden stage
// too. The language is stored before Notify, which applies it.
TEST_F(CutSceneTest, TheLanguagesPartsFollowTheStoredLanguage) {
    engine::GameObject* stage = manager->cutSceneDic.at("Stage");
    EXPECT_FALSE(stage->Find("signJp")->activeSelf());
    EXPECT_TRUE(stage->Find("signOther")->activeSelf());
    ASSERT_TRUE(
        SecureStore::SetNonSecInt(SecureStore::Keys::INT_LANGUAGE, LocalizationManager::LANGUAGE_JAPANESE)
            .ok());
    manager->Notify();
    EXPECT_TRUE(stage->Find("signJp")->activeSelf());
    EXPECT_FALSE(stage->Find("signOther")->activeSelf());
}

TEST_F(CutSceneTest, TheDriverSeesThePlay) {
    EXPECT_TRUE(automation->State()["cutScene"].is_null());
    Load("STEP");
    Wait(0.3);
    ReadLine();
    EXPECT_EQ(automation->State()["cutScene"],
              (nlohmann::json{{"id", "STEP"}, {"count", 1}, {"index", 1}, {"active", true}}));
    // A hidden scene stays in the driver's state with "active" false; it does not go back to null.
    manager->SetActiveScene(false);
    EXPECT_EQ(automation->State()["cutScene"]["active"], false);
}

TEST(CutSceneFile, RefusesWhatTheGameWouldMisread) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {R"({"objects": []})", "s.json: \"timeline\" is missing"},
        {R"({"timeline": "t", "objetcs": []})", "s.json: unknown member \"objetcs\""},
        {R"({"timeline": "t", "objects": [{"name": "a"}, {"name": "a"}]})",
         "s.json: objects[1]: the name \"a\" is used twice here"},
        {R"({"timeline": "t", "objects": [{"name": "a", "language": "ko"}]})",
         "s.json: objects[0]: \"language\" must be \"jp\" or \"notJp\", not \"ko\""},
        {R"({"timeline": "t", "objects": [{"name": "a/b"}]})",
         "s.json: objects[0]: \"name\" must be non-empty and hold no '/'"},
        {R"({"timeline": "t", "music": [{"name": "camera", "clip": "c"}]})",
         "s.json: music[0]: the name \"camera\" is used twice here"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(CutSceneFile::Parse(c.text, "s.json", error)) << c.text;
        // The whole message is compared, so the file name and the index of the faulty entry are
        // part of what is promised. The "camera" case has no second entry of that name: the stage
        // brings its own camera object, which takes the name.
        EXPECT_EQ(error, c.error);
    }
    std::string error;
    auto file = CutSceneFile::Parse(
        R"({"timeline": "t", "objects": [{"name": "a", "picture": "p", "children": [{"name": "b", "picture": "q"}]}],
            "effects": [{"name": "fx", "clip": "c"}]})",
        "cutscene/Hall.json", error);
    ASSERT_TRUE(file) << error;
    // The name comes from the path, without folder and extension. It is what a record's
    // objectFileName refers to.
    EXPECT_EQ(file->name, "Hall");
    // A child follows its parent under its full path, sounds count as objects too, and the
    // built-in camera comes last.
    EXPECT_EQ(file->ObjectPaths(), (std::vector<std::string>{"a", "a/b", "fx", "camera"}));
    EXPECT_EQ(file->PictureNames(), (std::vector<std::string>{"p", "q"}));
}

}  // namespace
}  // namespace game::cutscenetest
