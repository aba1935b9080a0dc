// The run's end: which ending is earned, what is recorded and deleted, and the sequence played once.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/data/LocalizationManager.h"
#include "game/ending/EndingButtonUI.h"
#include "game/ending/EndingFixture.h"

namespace game::endingtest {
namespace {

using Keys = SecureStore::Keys;

// ChooseEnding is called directly on a hand-built table. The rows that name a character come first
// and are tried in order. The two NO_NPC rows serve as the fallback: ENDING_5 needs both life
// above zero and the last day, and ENDING_6 takes the rest. So 12 life left before the last day
// still gives ENDING_6.
TEST(EndingChoice, SurvivalDeathAndTheFirstQualifyingCharacterInTableOrder) {
    std::vector<EndingItem> table;
    // Only the first element spells out std::tuple. The other braced rows take their type from it,
    // so every row must keep the same order: id, character, level.
    for (auto [id, npc, level] : {std::tuple{"ENDING_1", "NPC_1", 8},
                                  {"ENDING_2", "NPC_2", 8},
                                  {"ENDING_3", "NPC_7", 6},
                                  {"ENDING_5", "NO_NPC", 0},
                                  {"ENDING_6", "NO_NPC", 0}}) {
        EndingItem row;
        row.id = id;
        row.npcId = npc;
        row.likeLevel = level;
        table.push_back(row);
    }
    // Each case is one end of a run: the life left, whether it was the last day, and who is in the
    // town at what like level. A character's ending is open to a dead player as well as to a
    // survivor, as the NPC_2 and NPC_7 cases show.
    struct Case {
        const char* name;
        float life;
        bool isLastDay;
        std::map<std::string, int> pool;  // like level by character in the town
        const char* expected;
    } cases[] = {
        {"last day survived, nobody liked enough", 40, true, {{"NPC_1", 7}, {"NPC_2", 3}}, "ENDING_5"},
        {"death before the last day", 0, false, {{"NPC_1", 7}}, "ENDING_6"},
        {"death on the last day", 0, true, {}, "ENDING_6"},
        {"the night ran out early with life left", 12, false, {}, "ENDING_6"},
        {"death with a character at its ending level", 0, false, {{"NPC_2", 8}}, "ENDING_2"},
        {"survival with a character above its level", 30, true, {{"NPC_7", 7}}, "ENDING_3"},
        {"two qualify: the first row wins", 0, false, {{"NPC_7", 8}, {"NPC_2", 8}}, "ENDING_2"},
        {"one level short", 30, true, {{"NPC_1", 7}}, "ENDING_5"},
        {"the survival row names no character in the pool", 30, true, {{"NPC_3", 9}}, "ENDING_5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A character who is not in the pool yields nullopt rather than level 0, so the lookup can
        // tell "not in the town" from "not liked at all".
        auto levelOf = [&](const std::string& npc) -> std::optional<int> {
            auto it = c.pool.find(npc);
            return it == c.pool.end() ? std::nullopt : std::optional<int>(it->second);
        };
        // Traced for "two qualify": NPC_7 has 8 against the 6 its row asks and NPC_2 has 8 against
        // 8, so both would do, but ENDING_2 stands before ENDING_3 in the table. For "one level
        // short", NPC_1 has 7 against 8, no character row qualifies, and the survivor falls
        // through to ENDING_5.
        EXPECT_EQ(EndingManager::ChooseEnding(table, c.life, c.isLastDay, levelOf), c.expected);
    }
}

TEST_F(EndingTest, ARunsEndRecordsTheEndingDeletesTheRunAndSavesBeforeThePlayBegins) {
    Build();
    // The run's records must exist beforehand, or the checks that they are gone would pass on an
    // empty store.
    StoreRun();
    // This record does not belong to the run. It is there to show that the deletion picks its keys
    // and does not empty the whole store.
    ASSERT_TRUE(SecureStore::SetObject(Keys::OBJECT_ACHIEVEMENT_DATA, nlohmann::json{{"kept", true}}).ok());
    // No frame is stepped after this call, so everything checked below has to happen inside Ending
    // itself: recording, saving, deleting and starting the fade. A game closed during the ending's
    // play has therefore already kept the result.
    manager->Ending(0.0f, false);
    EXPECT_EQ(manager->ClearEndingIdList(), (std::vector<std::string>{"ENDING_6"}));
    EXPECT_EQ(StoredEndings(), (std::vector<std::string>{"ENDING_6"})) << "written at once";
    for (auto key : {Keys::OBJECT_WORLD_DATA, Keys::OBJECT_PLAYER_DATA, Keys::OBJECT_NPC_MANAGER_DATA})
        EXPECT_FALSE(Stored(key)) << "the next run starts fresh";
    EXPECT_TRUE(Stored(Keys::OBJECT_ACHIEVEMENT_DATA)) << "only the run's records go";
    EXPECT_EQ(automation->State()["endings"], (nlohmann::json{{"clearEndingList", {"ENDING_6"}}}));
    EXPECT_TRUE(Fading()) << "the play starts behind the fade";
    EXPECT_TRUE(cutScene.loaded.empty()) << "the cut-scene waits for the covered screen";
}

TEST_F(EndingTest, AnEndingReachedTwiceStaysOnceAndIsSavedAgain) {
    Build();
    // The order differs from the table's on purpose: the list keeps the order in which endings
    // were reached and must not be sorted.
    manager->clearEndingList = {"ENDING_5", "ENDING_1"};
    // With the stored record deleted, a list found in the store afterwards can only come from the
    // save that Ending makes, even though it added nothing new.
    ASSERT_TRUE(SecureStore::DeleteKey(Keys::OBJECT_ENDING_DATA).ok());
    manager->Ending(50.0f, true);
    EXPECT_EQ(manager->ClearEndingIdList(), (std::vector<std::string>{"ENDING_5", "ENDING_1"}));
    EXPECT_EQ(StoredEndings(), (std::vector<std::string>{"ENDING_5", "ENDING_1"}));
}

// The play goes through three stages, each started by the end of the one before: the cut-scene
// behind the first fade, then the scene with its scroll, then the closing fade that leads to the
// new run. The test acts as the cut-scene player by running the stored onEnd callback itself.
TEST_F(EndingTest, TheSequencePlaysCutSceneSceneAndScrollThenEndsOnceEvenWhenSkippedMidScroll) {
    Build();
    manager->Ending(50.0f, true);
    ASSERT_TRUE(StepUntil([&] { return !cutScene.loaded.empty(); }));
    EXPECT_EQ(cutScene.loaded, (std::vector<std::string>{"CUT_ENDING_5"}));
    EXPECT_FALSE(Scroll().IsShown());
    RunCallback(cutScene.onEnd);
    // The second report must not start a second fade or put the cut-scene away again. The single
    // entry in cutScene.shown below proves it.
    RunCallback(cutScene.onEnd);  // a cut-scene that reports its end twice
    ASSERT_TRUE(StepUntil([&] { return Scroll().IsShown() && !Fading(); }));
    EXPECT_EQ(cutScene.shown, (std::vector<bool>{false})) << "the cut-scene put away once, behind the fade";
    engine::GameObject* scene = manager->EndingDic().at("EndingSurvival");
    // The manager remembers which scene object it switched on, so the same one can be switched off
    // when the sequence ends.
    EXPECT_EQ(manager->activeEnding, scene);
    EXPECT_TRUE(scene->activeSelf());
    EXPECT_FLOAT_EQ(scene->position().x, 120);
    EXPECT_FLOAT_EQ(scene->position().y, -400);
    EXPECT_EQ(Scroll().endingText->text(), "TEXT_ENDING_5");

    // Thirty frames put the text in mid-scroll, so the skip interrupts a scroll that has not
    // reached its own end.
    Step(30);
    EXPECT_TRUE(Scroll().IsScrolling());
    Scroll().SkipButtonEvent();
    Scroll().SkipButtonEvent();
    EXPECT_FALSE(Scroll().IsScrolling()) << "a skip stops the scroll, so its own end never comes";
    ASSERT_TRUE(StepUntil([&] { return !Fading(); }));
    // The extra frames give a late scroll end or a second fade from the double skip time to show
    // up. Either would raise sequenceEnds above 1.
    Step(120);
    EXPECT_EQ(sequenceEnds, 1) << "one fade, one new run";
    EXPECT_FALSE(Scroll().IsShown());
    EXPECT_FALSE(scene->activeSelf());
    EXPECT_FALSE(manager->IsPlaying());
}

TEST_F(EndingTest, WithoutCutScenesOrWithOneEndingAtOnceTheEndingStillReachesItsScroll) {
    for (bool link : {false, true}) {
        SCOPED_TRACE(link ? "a cut-scene that ends inside the first fade" : "no cut-scenes linked");
        // The test framework has already set the fixture up, so each pass tears it down and sets
        // it up again to start from a fresh runtime. The framework's own TearDown then closes the
        // last pass.
        TearDown();
        SetUp();
        // The recorder is cleared by hand so that nothing noted in the first pass counts in the
        // second. It has to be prepared before Build links it.
        cutScene = {};
        cutScene.endAtOnce = true;
        Build(link);
        manager->Ending(0.0f, false);
        ASSERT_TRUE(StepUntil([&] { return Scroll().IsShown() && !Fading(); }));
        EXPECT_EQ(Scroll().endingText->text(), "TEXT_ENDING_6");
        EXPECT_TRUE(manager->EndingDic().at("EndingDeath")->activeSelf());
    }
}

// A replay goes through the overload that takes an ending id and a callback. It shares the
// cut-scene and the scroll with a real ending, but skips the recording and deletion and returns to
// the collection instead of starting a run.
TEST_F(EndingTest, AReplayRecordsNothingAndEndsOnTheCollection) {
    Build();
    // A stored run stands by so that the test can show the replay leaves it alone.
    StoreRun();
    manager->clearEndingList = {"ENDING_3"};
    ASSERT_TRUE(manager->Save().ok());
    int hidden = 0;
    manager->Ending("ENDING_3", [&] { ++hidden; });
    // The callback is checked before any frame runs, then again once the cut-scene has loaded. It
    // must run exactly once, in between, when the fade covers the screen.
    EXPECT_EQ(hidden, 0) << "what the caller showed stays until the screen is covered";
    ASSERT_TRUE(StepUntil([&] { return !cutScene.loaded.empty(); }));
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(cutScene.loaded, (std::vector<std::string>{"CUT_ENDING_3"}));
    ThroughTheCutScene();
    Scroll().SkipButtonEvent();
    ASSERT_TRUE(StepUntil([&] { return shell->endingCollectionUI->IsShown() && !Fading(); }));
    EXPECT_EQ(sequenceEnds, 0) << "a replay starts no run";
    EXPECT_EQ(StoredEndings(), (std::vector<std::string>{"ENDING_3"}));
    EXPECT_TRUE(Stored(Keys::OBJECT_WORLD_DATA)) << "nothing of the run is deleted";
    EXPECT_FALSE(manager->IsPlaying());
}

// Loading replaces the list and does not merge it: ENDING_1 in memory and ENDING_2 in the store
// give ENDING_2 alone. With no stored record, the list in memory stays as it is.
TEST_F(EndingTest, TheStoredListReplacesTheCurrentOneAndNoneStoredLeavesIt) {
    Build();
    manager->clearEndingList = {"ENDING_1"};
    manager->LoadSaveData();
    EXPECT_EQ(manager->ClearEndingIdList(), (std::vector<std::string>{"ENDING_1"}));
    ASSERT_TRUE(SecureStore::SetObject(Keys::OBJECT_ENDING_DATA, EndingManager::SaveData{{"ENDING_2"}}).ok());
    manager->LoadSaveData();
    EXPECT_EQ(manager->ClearEndingIdList(), (std::vector<std::string>{"ENDING_2"}));
}

TEST_F(EndingTest, JapaneseShowsOnlyTheJapaneseSceneParts) {
    Build();
    // An empty list would let the loops below pass without checking a single object.
    ASSERT_FALSE(manager->localizedjpObjects.empty());
    for (int code : {22, 10}) {
        ASSERT_TRUE(SecureStore::SetNonSecInt(Keys::INT_LANGUAGE, code).ok());
        // Notify takes no argument, so the new language code has to be in the store before the
        // call. Going from 22 to 10 also shows that the parts switch back.
        manager->Notify();
        for (engine::GameObject* o : manager->localizedjpObjects) EXPECT_EQ(o->activeSelf(), code == 22);
        for (engine::GameObject* o : manager->localizedKrObjects) EXPECT_EQ(o->activeSelf(), code != 22);
    }
}

TEST_F(EndingTest, AFreshCollectionIsAllLockedFromOneAndAReachedRowNamesItsEnding) {
    Build();
    EndingCollectionUI& collection = *shell->endingCollectionUI;
    collection.Show();
    Step();
    ASSERT_EQ(collection.endingButtonList.size(), 5u);
    // A locked row's text is the word, a two-digit number counted from one and a dotted filler, so
    // index 0 reads 01 and index 2 reads 03.
    EXPECT_EQ(collection.endingButtonList[0]->endingTitleText->text(), "结束.01 ...... ...... ...... ");
    EXPECT_EQ(collection.endingButtonList[2]->endingTitleText->text(), "结束.03 ...... ...... ...... ");
    collection.endingButtonList[0]->EndingButtonEvent();
    Step();
    EXPECT_FALSE(manager->IsPlaying()) << "a locked row does nothing";
    EXPECT_TRUE(collection.IsShown());

    // The list of reached endings changes while the collection is hidden. The next Show has to
    // bring the rows up to date, without a frame in between.
    collection.Hide();
    manager->clearEndingList = {"ENDING_2"};
    collection.Show();
    EXPECT_EQ(collection.endingButtonList[1]->endingTitleText->text(), "结束.02 TITLE_ENDING_2");
    EXPECT_FALSE(collection.endingButtonList[0]->IsReached());
    collection.endingButtonList[1]->EndingButtonEvent();
    EXPECT_TRUE(manager->IsPlaying()) << "a reached row replays its ending";
}

TEST_F(EndingTest, TheCollectionsExitHidesItAndLeadsWhereItsOpenerSays) {
    Build();
    EndingCollectionUI& collection = *shell->endingCollectionUI;
    int exits = 0;
    collection.exitAction = [&] { ++exits; };
    collection.Show();
    Step();
    // The first call returns the action currently bound to the back key, and the second pair of
    // parentheses runs it.
    BackButtonManager::instance->BackButtonAction()();
    EXPECT_FALSE(collection.IsShown());
    EXPECT_EQ(exits, 1);
}

TEST_F(EndingTest, TenEndingsStayClearOfTheTitleAndPointerWheelAndKeysReachEveryOne) {
    // Five more rows join the fixture's five before Build, because the collection makes its rows
    // from the table that Build hands over. Ten rows are more than the landscape view can hold.
    for (int i = 7; i <= 11; ++i)
        endings.push_back(Row("ENDING_" + std::to_string(i), "NO_NPC", 0, "EndingSurvival", 0));
    Build();
    EndingCollectionUI& collection = *shell->endingCollectionUI;
    engine::ui::Canvas& canvas = *shell->canvas();
    auto& input = *runtime->GetSystem<engine::Input>();
    auto* list = collection.gameObject()->Find("panel/scrollView")->GetComponent<engine::ui::ScrollView>();
    collection.Show();
    Step(2);
    ASSERT_EQ(collection.endingButtonList.size(), 10u);
    const engine::Rect view = list->viewport->screenRect();
    // Screen rectangles grow downwards, so the top edge of the list may not lie above the bottom
    // edge of the title.
    EXPECT_GE(view.y, collection.titleText->rectTransform()->screenRect().yMax())
        << "the list starts under the title";
    // What a tap at a row's middle reaches, when the row is in view.
    auto tapReaches = [&](size_t row) {
        engine::ui::Button* button = collection.endingButtonList[row]->endingButton;
        const engine::Rect r = button->rectTransform()->screenRect();
        // A row counts as in view only when its whole height fits, with half a pixel allowed for
        // rounding. The hit may be the button itself or a direct child, such as its label.
        const bool inView = r.y >= view.y - 0.5f && r.yMax() <= view.yMax() + 0.5f;
        engine::GameObject* hit = canvas.HitTest(r.center());
        return inView && hit && (hit == button->gameObject() || hit->parent() == button->gameObject());
    };
    EXPECT_TRUE(tapReaches(0));
    EXPECT_FALSE(tapReaches(9)) << "the last rows wait below";

    // The wheel over the list brings the last row in.
    input.FeedPointerMove(view.center());
    // One wheel step is fed per frame, so each is handled before the next. Twenty steps are enough
    // to carry the last of the ten rows into view.
    for (int i = 0; i < 20; ++i) {
        input.FeedWheel(-1);
        Step();
    }
    EXPECT_GT(list->scrollOffset(), 0);
    EXPECT_TRUE(tapReaches(9));

    // So do the keys, from the top again: each row takes the focus in turn, scrolled into view.
    list->SetScrollOffset(0);
    Step();
    auto& focus = runtime->GetSystem<engine::ui::UiSystem>()->focus();
    std::set<size_t> focused;
    // A row is counted only if it has the focus and a tap would reach it, so focus on a row
    // scrolled out of sight does not count. Fourteen presses for ten rows leave four spare for
    // presses that land on no new row.
    for (int i = 0; i < 14; ++i) {
        input.FeedKeyStroke(engine::Key::Down);
        Step(2);
        for (size_t row = 0; row < 10; ++row)
            if (focus.focused() == collection.endingButtonList[row]->endingButton && tapReaches(row))
                focused.insert(row);
    }
    EXPECT_EQ(focused.size(), 10u);

    // Upright, the panel grows into the height and every row shows at once.
    canvas.SetScreenSize({1080, 2340});
    Step(2);
    // A maximum offset of zero means that the content is no taller than the viewport. The
    // viewport's rectangle is read afresh below, since the one taken earlier belongs to the
    // landscape size.
    EXPECT_FLOAT_EQ(list->maxScrollOffset(), 0);
    EXPECT_GE(list->viewport->screenRect().y, collection.titleText->rectTransform()->screenRect().yMax());
}

TEST_F(EndingTest, EveryLanguageDrawsTheRowsChineseWordAndItsTitles) {
    Build();
    LocalizationManagerDef loc;
    loc.dataFolder = ALLEYPAW_DATA_DIR;
    auto* localization = runtime->CreateObject("LocalizationManager")->AddComponent<LocalizationManager>(loc);
    // One reached ending and the rest locked put both kinds of row text, real title and dotted
    // filler, through the glyph check.
    manager->clearEndingList = {"ENDING_1"};
    engine::ui::FontLibrary& fonts = engine::ui::FontLibrary::Default();
    for (int code : {23, 10, 22, 34, 28, 30, 14}) {
        ASSERT_TRUE(SecureStore::SetNonSecInt(Keys::INT_LANGUAGE, code).ok());
        // The reload follows the change of the stored code and takes frames to finish. Show comes
        // only after IsReady, so that the rows are written in the new language.
        localization->ReloadLocalizedFile();
        ASSERT_TRUE(StepUntil([&] { return localization->IsReady(); })) << code;
        shell->endingCollectionUI->Show();
        for (EndingButtonUI* row : shell->endingCollectionUI->endingButtonList)
            EXPECT_EQ(fonts.MissingGlyphs(row->endingTitleText->font, row->endingTitleText->text()).size(),
                      0u)
                << code << ": " << row->endingTitleText->text();
        // Hiding makes the next Show a real one, which writes the row texts again for the next
        // language.
        shell->endingCollectionUI->Hide();
    }
}

}  // namespace
}  // namespace game::endingtest
