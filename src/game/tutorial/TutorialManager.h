#pragma once
// The guided tutorial: which step a new player is on, across all runs. Seven active steps come one
// after the other, each left only by its own event (take an item, use it, greet the upgrade character,
// ask a favour, give a present, open the character list, sleep); then the tutorial turns passive and
// keeps two standing goals, raising a character's liking level by level (six like steps, levels 2 to
// 7) and surviving a run to its last day. The guide panel (TutorialGuideUI) shows the step; two steps
// open an explanatory pop-up (TutorialPopUpUI). Every change is written and flushed at once; a new
// run or an ending never resets it.
//
// Where our rules differ from the first draft of the design, on purpose:
//   - the like goal counts every level reached, the ending level too, and clears every like step at or
//     below it, so a character that skips a level (or reaches its ending) never stalls the goal; the
//     best liking is counted again each time the guide is shown, and the goal never goes back when a
//     new run starts its characters at level 1;
//   - a stored step outside the steps of its phase (an active step while passive, or the reverse) is a
//     damaged record and reads as none;
//   - the survive goal is done when a run survives its last day (GameWorldProgressLink::Ending).
// One per application (singleton, survives scene loads), created by the game loader after the
// achievements. It reaches play through links.play and its windows through the shell's registry.
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/store/StoreStatus.h"
#include "game/core/SingleInstance.h"

namespace game {

class TutorialPlayLink;

class TutorialManager : public SingleInstance<TutorialManager, Survival::WhenRoot> {
  public:
    // The steps, stored as their integer values; a step's guide text has the member's name as its
    // localization id.
    enum class QuestIndex : int {
        TUTORIAL_ACTIVE_GUIDE_1 = 0,
        TUTORIAL_ACTIVE_GUIDE_2 = 1,
        TUTORIAL_ACTIVE_GUIDE_3 = 2,
        TUTORIAL_ACTIVE_GUIDE_4 = 3,
        TUTORIAL_ACTIVE_GUIDE_5 = 4,
        TUTORIAL_ACTIVE_GUIDE_6 = 5,
        TUTORIAL_ACTIVE_GUIDE_7 = 6,
        TUTORIAL_PASSIVE_GUIDE_1 = 7,   // like level 2
        TUTORIAL_PASSIVE_GUIDE_2 = 8,   // like level 3
        TUTORIAL_PASSIVE_GUIDE_3 = 9,   // like level 4
        TUTORIAL_PASSIVE_GUIDE_4 = 10,  // like level 5
        TUTORIAL_PASSIVE_GUIDE_5 = 11,  // like level 6
        TUTORIAL_PASSIVE_GUIDE_6 = 12,  // like level 7, the last like step
        TUTORIAL_PASSIVE_GUIDE_7 = 13,  // the survive goal
    };
    static constexpr const char* STATE_MEMBER = "tutorial";  // the automation driver's member
    static constexpr const char* SURVIVAL_ENDING_ID = "ENDING_5";
    static constexpr const char* DEATH_ENDING_ID = "ENDING_6";
    static constexpr int POP_UP_STATUS_PAGE = 0;  // life, hunger and days, after step 2
    static constexpr int POP_UP_TALK_PAGE = 1;    // the favour, the select buttons and the fist, after step 5

    // The record under OBJECT_TUTORIAL_DATA.
    struct SaveData {
        QuestIndex tutorialIndex = QuestIndex::TUTORIAL_ACTIVE_GUIDE_1;
        bool isActive = true;
        bool isPassiveLikeEnd = false;
        bool isPassiveSurviveEnd = false;
    };

    // "TUTORIAL_ACTIVE_GUIDE_3" for TUTORIAL_ACTIVE_GUIDE_3.
    static const char* Name(QuestIndex index);
    // The step of that name or value; nothing for any other.
    static std::optional<QuestIndex> FromName(std::string_view name);
    static std::optional<QuestIndex> FromValue(int value);
    // The like level that clears like step `index`; 0 for a step that is not a like step.
    static int TargetLikeLevel(QuestIndex index);
    // Some reached ending is a character's (not the survival or the death ending): the guide is over.
    static bool HasCharacterEnding(const std::vector<std::string>& clearEndingIds);

    // The manager's object; `setUp` fills `links` before Awake.
    static engine::Prefab Template(std::function<void(TutorialManager&)> setUp = {});

    // Partners (not owned; see TutorialPlayLink for a null one).
    struct Links {
        TutorialPlayLink* play = nullptr;
    };
    Links links;

    // --- state ---
    QuestIndex tutorialIndex = QuestIndex::TUTORIAL_ACTIVE_GUIDE_1;  // the current like step once passive
    bool isActive = true;                                            // during the seven active steps
    bool isPassiveLikeEnd = false;
    bool isPassiveSurviveEnd = false;
    QuestIndex TutorialIndex() const { return tutorialIndex; }
    bool IsPassiveLikeEnd() const { return isPassiveLikeEnd; }
    bool IsPassiveSurviveEnd() const { return isPassiveSurviveEnd; }

    // --- reports ---
    // Active step `index` is done. Ignored unless the tutorial is active and on that very step.
    void ClearActiveTutorial(QuestIndex index);
    // The same by the step's name, as the other subsystems report it; an unknown name is ignored.
    void ClearActiveTutorial(std::string_view name);
    // A like step (only the current one counts) or the survive goal (at any time) is done.
    void ClearPassiveTutorial(QuestIndex index);
    // A character has just reached `likeLevel`: once passive, every like step up to it is done.
    void CheckPassiveTutorial(int likeLevel);
    // Brings the like goal up to the best liking in town and returns the like step it stands at; a
    // step that is not a like step becomes the first one. Writes nothing (its callers do).
    QuestIndex CheckMaxNpcLikeLevel();

    // --- the guide ---
    // At every day start: the guide for the current step, unless a character ending has been reached.
    void ShowTutorial();

    // --- persistence ---
    // The stored record, or the new-profile defaults when none (or a damaged one) is stored: the first
    // active step, or the passive phase at once when a character ending has been reached. Writes
    // nothing.
    void LoadSaveData();
    engine::StoreStatus Save();  // writes the record and flushes the store
    SaveData MakeSaveData() const;

    // The driver's `tutorial`: index (value and name), isActive, the goals, isShow and the guide's texts.
    nlohmann::json AutomationState() const;

    void AwakeInstance() override;  // LoadSaveData, driver member

  private:
    std::vector<std::string> ClearEndingIds() const;
    // Moves the active tutorial to `next` and shows it on the guide.
    void MoveActive(QuestIndex next);
    // Clears the like steps up to `likeLevel` from the current one (on the guide too, with `onGuide`);
    // true when anything changed.
    bool AdvanceLikeGoal(int likeLevel, bool onGuide = true);
    void ShowPopUp(int page, bool holdsPlay);
};

void to_json(nlohmann::json& j, const TutorialManager::SaveData& s);
// Throws on a step outside its phase's steps, so the store reads such a record as damaged.
void from_json(const nlohmann::json& j, TutorialManager::SaveData& s);

}  // namespace game
