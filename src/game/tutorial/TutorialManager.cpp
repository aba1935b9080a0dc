/*
 * Keeps the player's place in the tutorial and shows it on the guide panel and the pop-up. While
 * isActive is true, tutorialIndex walks the active steps; afterwards it is the current like step,
 * with the survive goal kept beside it as a flag. Game events report through the Clear and Check
 * methods, which ignore what does not fit the present state, then update the guide and save.
 * Canvas and play link may both be absent, and progress is still counted. LoadSaveData restores
 * the state on awake, and ShowTutorial puts it on screen.
 */
#include "game/tutorial/TutorialManager.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "game/data/SecureStore.h"
#include "game/shell/CanvasManager.h"
#include "game/tutorial/TutorialGuideUI.h"
#include "game/tutorial/TutorialPlayLink.h"
#include "game/tutorial/TutorialPopUpUI.h"

namespace game {

using QuestIndex = TutorialManager::QuestIndex;

namespace {

// The position is the step's enum value: Name and FromName convert by index alone, so the order
// must match QuestIndex. The names also serve as the localization ids handed to the guide.
constexpr std::array<const char*, 14> kNames = {
    "TUTORIAL_ACTIVE_GUIDE_1",  "TUTORIAL_ACTIVE_GUIDE_2",  "TUTORIAL_ACTIVE_GUIDE_3",
    "TUTORIAL_ACTIVE_GUIDE_4",  "TUTORIAL_ACTIVE_GUIDE_5",  "TUTORIAL_ACTIVE_GUIDE_6",
    "TUTORIAL_ACTIVE_GUIDE_7",  "TUTORIAL_PASSIVE_GUIDE_1", "TUTORIAL_PASSIVE_GUIDE_2",
    "TUTORIAL_PASSIVE_GUIDE_3", "TUTORIAL_PASSIVE_GUIDE_4", "TUTORIAL_PASSIVE_GUIDE_5",
    "TUTORIAL_PASSIVE_GUIDE_6", "TUTORIAL_PASSIVE_GUIDE_7",
};

constexpr QuestIndex FIRST_LIKE_STEP = QuestIndex::TUTORIAL_PASSIVE_GUIDE_1;
constexpr QuestIndex LAST_LIKE_STEP = QuestIndex::TUTORIAL_PASSIVE_GUIDE_6;
constexpr QuestIndex SURVIVE_STEP = QuestIndex::TUTORIAL_PASSIVE_GUIDE_7;

int Value(QuestIndex index) {
    return static_cast<int>(index);
}

// Has no lower bound, so a negative value would pass; from_json goes through FromValue first,
// which turns negatives away.
bool IsActiveStep(QuestIndex index) {
    return Value(index) <= Value(QuestIndex::TUTORIAL_ACTIVE_GUIDE_7);
}

bool IsLikeStep(QuestIndex index) {
    return Value(index) >= Value(FIRST_LIKE_STEP) && Value(index) <= Value(LAST_LIKE_STEP);
}

// Null without a canvas or a guide, so each caller checks it and goes on without the display.
TutorialGuideUI* Guide() {
    return CanvasManager::instance ? CanvasManager::instance->tutorialGuideUI : nullptr;
}

}  // namespace

// --- steps ------------------------------------------------------------------------------------------

const char* TutorialManager::Name(QuestIndex index) {
    const int v = Value(index);
    return v >= 0 && v < int(kNames.size()) ? kNames[size_t(v)] : "";
}

std::optional<QuestIndex> TutorialManager::FromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (name == kNames[i]) return static_cast<QuestIndex>(i);
    return std::nullopt;
}

std::optional<QuestIndex> TutorialManager::FromValue(int value) {
    if (value < 0 || value >= int(kNames.size())) return std::nullopt;
    return static_cast<QuestIndex>(value);
}

// The 0 for other steps would count as reached at level 1, which is why AdvanceLikeGoal checks
// IsLikeStep before comparing.
int TutorialManager::TargetLikeLevel(QuestIndex index) {
    // Like step 1 wants level 2, ..., like step 6 level 7.
    return IsLikeStep(index) ? Value(index) - Value(FIRST_LIKE_STEP) + 2 : 0;
}

// An empty list, or one with just the survival and death endings, gives false; one other id is
// enough for true.
bool TutorialManager::HasCharacterEnding(const std::vector<std::string>& clearEndingIds) {
    return std::any_of(clearEndingIds.begin(), clearEndingIds.end(), [](const std::string& id) {
        return id != SURVIVAL_ENDING_ID && id != DEATH_ENDING_ID;
    });
}

// --- life -------------------------------------------------------------------------------------------

engine::Prefab TutorialManager::Template(std::function<void(TutorialManager&)> setUp) {
    // The closure owns setUp, so the prefab can be used repeatedly. With no parent, the object is
    // created in the current runtime.
    return [setUp = std::move(setUp)](engine::GameObject* parent) {
        engine::Runtime& rt = parent ? parent->runtime() : engine::Runtime::Current();
        engine::GameObject* root = rt.CreateObject("TutorialManager", parent);
        auto* manager = root->AddComponent<TutorialManager>();
        if (setUp) setUp(*manager);
        return root;
    };
}

void TutorialManager::AwakeInstance() {
    // Reads the cleared endings through links.play when there is no record; with no link set by
    // then, the list is empty and the profile counts as having no character ending.
    LoadSaveData();
    AddStateMember(STATE_MEMBER, [this] { return AutomationState(); });
}

std::vector<std::string> TutorialManager::ClearEndingIds() const {
    return links.play ? links.play->ClearEndingIdList() : std::vector<std::string>{};
}

// --- active steps -------------------------------------------------------------------------------------

void TutorialManager::ClearActiveTutorial(std::string_view name) {
    // A name that is not in the table is ignored.
    if (std::optional<QuestIndex> index = FromName(name)) ClearActiveTutorial(*index);
}

void TutorialManager::ClearActiveTutorial(QuestIndex index) {
    // Only the current step can be cleared, so a repeated, early or late report does nothing: with
    // step 3 current, a report of step 4 is dropped and must come again later.
    if (!isActive || index != tutorialIndex || !IsActiveStep(index)) return;
    switch (index) {
        case QuestIndex::TUTORIAL_ACTIVE_GUIDE_2:
            MoveActive(QuestIndex::TUTORIAL_ACTIVE_GUIDE_3);
            ShowPopUp(POP_UP_STATUS_PAGE, true);
            break;
        case QuestIndex::TUTORIAL_ACTIVE_GUIDE_5:
            // Over the present conversation, which goes on under it: the clock is the conversation's.
            MoveActive(QuestIndex::TUTORIAL_ACTIVE_GUIDE_6);
            ShowPopUp(POP_UP_TALK_PAGE, false);
            break;
        case QuestIndex::TUTORIAL_ACTIVE_GUIDE_7:
            // The index moves from the active range to a like step together with this flag, since
            // from_json refuses a record in which the two disagree.
            isActive = false;
            tutorialIndex = CheckMaxNpcLikeLevel();
            if (TutorialGuideUI* guide = Guide()) {
                // Both updates switch the rows on, so the finished ones are hidden last. The
                // survive goal may already be done here, as its report is accepted during the
                // active steps too.
                guide->UpdatePassiveTutorial(0, Name(tutorialIndex));
                guide->UpdatePassiveTutorial(1, Name(SURVIVE_STEP));
                guide->CheckFinishPassiveTutorial(isPassiveLikeEnd, isPassiveSurviveEnd);
            }
            break;
        default:
            MoveActive(static_cast<QuestIndex>(Value(index) + 1));
            break;
    }
    Save();
}

// Does not save; ClearActiveTutorial saves once after its switch.
void TutorialManager::MoveActive(QuestIndex next) {
    tutorialIndex = next;
    if (TutorialGuideUI* guide = Guide()) guide->UpdateActiveTutorial(Name(next));
}

// With holdsPlay the game stops while the pop-up is open and resumes through the close callback;
// without it neither call is made, so stop and resume stay paired.
void TutorialManager::ShowPopUp(int page, bool holdsPlay) {
    TutorialPopUpUI* popUp = CanvasManager::instance ? CanvasManager::instance->tutorialPopUpUI : nullptr;
    // Must come before StopPlay: with no pop-up to close, nothing would resume play.
    if (!popUp) return;
    TutorialPlayLink* play = holdsPlay ? links.play : nullptr;
    if (play) play->StopPlay();
    // The link lives as long as this manager; the pop-up may outlive neither.
    Callback close = engine::Guarded(this, [this, holdsPlay] {
        if (holdsPlay && links.play) links.play->ResumePlay();
    });
    popUp->Init(std::move(close), page);
    popUp->Show();
}

// --- passive goals ------------------------------------------------------------------------------------

void TutorialManager::CheckPassiveTutorial(int likeLevel) {
    // A liking gained during the active steps is not lost: CheckMaxNpcLikeLevel catches up from
    // the best level when the last of them is cleared.
    if (isActive) return;
    if (AdvanceLikeGoal(likeLevel)) Save();
}

void TutorialManager::ClearPassiveTutorial(QuestIndex index) {
    if (index == SURVIVE_STEP) {
        // The survive goal stands beside the like steps, so it is never the current step: it is done
        // whenever it is reported.
        if (isPassiveSurviveEnd) return;
        isPassiveSurviveEnd = true;
        if (TutorialGuideUI* guide = Guide())
            guide->CheckFinishPassiveTutorial(isPassiveLikeEnd, isPassiveSurviveEnd);
        Save();
        return;
    }
    if (isActive || index != tutorialIndex || !IsLikeStep(index) || isPassiveLikeEnd) return;
    // Passing the step's own target moves on by exactly one: like step 3 gives level 4, and step 4
    // wants 5. On the last step it sets isPassiveLikeEnd instead.
    if (AdvanceLikeGoal(TargetLikeLevel(index))) Save();
}

// Moves past every like step that likeLevel satisfies, so one report can clear several: from step
// 1, level 4 passes the targets 2, 3 and 4 and stops at step 4, which wants 5. Returns true when
// something changed; saving is left to the caller.
bool TutorialManager::AdvanceLikeGoal(int likeLevel, bool onGuide) {
    if (!IsLikeStep(tutorialIndex)) return false;
    const QuestIndex before = tutorialIndex;
    const bool wasEnd = isPassiveLikeEnd;
    while (!isPassiveLikeEnd && TargetLikeLevel(tutorialIndex) <= likeLevel) {
        if (tutorialIndex == LAST_LIKE_STEP)
            isPassiveLikeEnd = true;  // the index stays on the last like step
        else
            tutorialIndex = static_cast<QuestIndex>(Value(tutorialIndex) + 1);
    }
    // Both are compared because finishing the last like step changes the flag but not the index.
    if (tutorialIndex == before && isPassiveLikeEnd == wasEnd) return false;
    if (TutorialGuideUI* guide = onGuide ? Guide() : nullptr) {
        // Comes before the finish check, because the update switches both rows on again. When only
        // the flag changed, the row keeps its text and is just hidden.
        if (tutorialIndex != before) guide->UpdatePassiveTutorial(0, Name(tutorialIndex));
        guide->CheckFinishPassiveTutorial(isPassiveLikeEnd, isPassiveSurviveEnd);
    }
    return true;
}

// Writes tutorialIndex as well as returning it. Starts from the first like step only when coming
// from another kind of step; otherwise it continues from the current one, so a lower best level
// never takes progress back.
QuestIndex TutorialManager::CheckMaxNpcLikeLevel() {
    if (!IsLikeStep(tutorialIndex)) tutorialIndex = FIRST_LIKE_STEP;
    // Without a link the level is 1, below the first target of 2, so nothing advances.
    const int best = links.play ? links.play->MaxNpcLikeLevel() : 1;
    AdvanceLikeGoal(best, false);  // the caller shows the step it gets
    return tutorialIndex;
}

// --- showing ------------------------------------------------------------------------------------------

void TutorialManager::ShowTutorial() {
    TutorialGuideUI* guide = Guide();
    // A character's ending retires the guide: it is hidden, and the progress and its record stay
    // untouched.
    if (HasCharacterEnding(ClearEndingIds())) {
        if (guide) guide->Hide();
        return;
    }
    if (!isActive) {
        // The best liking may have moved on without a report (a record brought in from the cloud).
        const QuestIndex before = tutorialIndex;
        const bool wasEnd = isPassiveLikeEnd;
        CheckMaxNpcLikeLevel();
        if (tutorialIndex != before || isPassiveLikeEnd != wasEnd) Save();
    }
    // Checked only after the catch-up, so progress is brought up to date and saved even with no
    // guide to show it.
    if (!guide) return;
    // Shown before it is filled, because the guide's OnShown clears its texts.
    guide->Show();
    if (isActive) {
        guide->UpdateActiveTutorial(Name(tutorialIndex));
        return;
    }
    guide->UpdatePassiveTutorial(0, Name(tutorialIndex));
    guide->UpdatePassiveTutorial(1, Name(SURVIVE_STEP));
    guide->CheckFinishPassiveTutorial(isPassiveLikeEnd, isPassiveSurviveEnd);
}

// --- persistence --------------------------------------------------------------------------------------

void TutorialManager::LoadSaveData() {
    std::optional<SaveData> stored =
        SecureStore::GetObject<SaveData>(SecureStore::Keys::OBJECT_TUTORIAL_DATA);
    SaveData record = stored ? *stored : SaveData{};
    // The endings matter only when no record exists; a stored record is taken as it is, even one
    // still in the active steps.
    if (!stored && HasCharacterEnding(ClearEndingIds())) {
        // A profile past a character's ending has no use for the active steps.
        record.isActive = false;
        // Set along with isActive: a passive state that still named an active step would be saved
        // as a record that from_json rejects.
        record.tutorialIndex = FIRST_LIKE_STEP;
    }
    tutorialIndex = record.tutorialIndex;
    isActive = record.isActive;
    isPassiveLikeEnd = record.isPassiveLikeEnd;
    isPassiveSurviveEnd = record.isPassiveSurviveEnd;
}

TutorialManager::SaveData TutorialManager::MakeSaveData() const {
    return {tutorialIndex, isActive, isPassiveLikeEnd, isPassiveSurviveEnd};
}

// Flushes only after the record has been set, and returns the first status that is not ok.
engine::StoreStatus TutorialManager::Save() {
    engine::StoreStatus written =
        SecureStore::SetObject(SecureStore::Keys::OBJECT_TUTORIAL_DATA, MakeSaveData());
    if (!written.ok()) return written;
    return SecureStore::Save();
}

nlohmann::json TutorialManager::AutomationState() const {
    nlohmann::json state = {{"index", Value(tutorialIndex)},
                            {"name", Name(tutorialIndex)},
                            {"isActive", isActive},
                            {"isPassiveLikeEnd", isPassiveLikeEnd},
                            {"isPassiveSurviveEnd", isPassiveSurviveEnd},
                            {"isShow", false}};
    const TutorialGuideUI* guide = Guide();
    // Without a guide the state has no "guide" entry, and isShow stays false.
    if (!guide) return state;
    state["isShow"] = guide->IsShown();
    nlohmann::json shown = nlohmann::json::array();
    if (guide->activeBackground->activeSelf())
        shown.push_back(
            {{"key", guide->activeContentsLocalizationId}, {"text", guide->activeContentsText->text()}});
    // The background is checked first, since the rows' own switches can be on while it is off, as
    // they are straight after Build.
    if (guide->passiveBackground->activeSelf()) {
        const engine::GameObject* rows[] = {guide->passiveLikePanel, guide->passiveSurvivePanel};
        for (int row = 0; row < TutorialGuideUI::PASSIVE_ROWS; ++row)
            if (rows[row]->activeSelf())
                shown.push_back({{"key", guide->passiveContentsLocalizationIdList[size_t(row)]},
                                 {"text", guide->passiveContentTexts[size_t(row)]->text()}});
    }
    state["guide"] = shown;
    return state;
}

// --- record -------------------------------------------------------------------------------------------

void to_json(nlohmann::json& j, const TutorialManager::SaveData& s) {
    // The step is stored as a number, so reordering QuestIndex would change the meaning of
    // existing records.
    j = {{"tutorialIndex", static_cast<int>(s.tutorialIndex)},
         {"isActive", s.isActive},
         {"isPassiveLikeEnd", s.isPassiveLikeEnd},
         {"isPassiveSurviveEnd", s.isPassiveSurviveEnd}};
}

void from_json(const nlohmann::json& j, TutorialManager::SaveData& s) {
    const int value = j.at("tutorialIndex").get<int>();
    const bool active = j.at("isActive").get<bool>();
    // FromValue accepts 0 to 13, and the phase check narrows that: 7, the first like step, is
    // refused in an active record, and 13, the survive step, in either kind. A missing key throws
    // from at().
    std::optional<QuestIndex> index = TutorialManager::FromValue(value);
    // An active record names an active step; a passive one its current like step.
    if (!index || (active ? !IsActiveStep(*index) : !IsLikeStep(*index)))
        throw std::out_of_range("tutorialIndex " + std::to_string(value) + " is not a step of its phase");
    s.tutorialIndex = *index;
    s.isActive = active;
    s.isPassiveLikeEnd = j.at("isPassiveLikeEnd").get<bool>();
    s.isPassiveSurviveEnd = j.at("isPassiveSurviveEnd").get<bool>();
}

}  // namespace game
