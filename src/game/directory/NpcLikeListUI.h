#pragma once
// The character directory, opened from the play display's character-list button: every character of
// the town as a head-portrait button (NpcPool order, a black silhouette at a blind level), and two tabs
// on the selected one: its liking (NpcLikeInfoUI) and its dialogue log (NpcDialogueLogUI).
//
// The buttons are made the first time it is shown, when the tables and the characters exist (the
// shell is built before both). Every show starts over on NPC_7 (the first character of the pool when
// the pool lacks it) at the like tab, renews every silhouette and reports the tutorial step. Closed
// by its exit button or the back key (shown, the key does what exit does; hidden, the action from
// before it is current again); what the exit leads to is the opener's `exitAction`, run after the
// directory is hidden.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/ui/Theme.h"
#include "engine/ui/UiBuilder.h"
#include "game/dialogue/DialogueArt.h"
#include "game/shell/ShellArt.h"
#include "game/shell/ShellWindow.h"

namespace engine::ui {
class ScrollView;
}

namespace game {

class NpcButtonUI;
class NpcDialogueLogUI;
class NpcLikeInfoUI;
class NpcLikeListTutorialLink;

class NpcLikeListUI : public ShellWindow {
  public:
    static constexpr const char* TAP_LIKE_TEXT = "NPC_LIKE_LIST_UI_TAP_LIKE";
    static constexpr const char* TAP_DIALOGUELOG_TEXT = "NPC_LIKE_LIST_UI_TAP_DIALOGUELOG";
    static constexpr const char* FIRST_NPC_ID = "NPC_7";
    static constexpr const char* TUTORIAL_ACTIVE_GUIDE_6 = "TUTORIAL_ACTIVE_GUIDE_6";
    static constexpr const char* STATE_MEMBER = "npcDirectory";  // the automation driver's member

    // Builds the hidden window "npcLikeListUI" filling `container`.
    static engine::GameObject* Build(const engine::ui::UiBuilder& container, const ShellArt& art,
                                     const DialogueArt& dialogueArt);

    NpcLikeListUI() : ShellWindow(BackKeyRule::Dismiss) {}

    // The opener's closing callback; the opener shows the directory after.
    void Init(Callback exitAction);

    void LikeInfoButtonEvent();  // click, the like tab on the selected character
    void DialogueButtonEvent();  // click, the log tab on the selected character
    void ExitButtonEvent();      // click, both tabs and the directory hidden, then exitAction
    // A character button's press (after its click): the selected character, in the tab shown.
    void SelectNpc(const std::string& npcId);

    const std::string& NpcId() const { return npcId; }
    bool IsLikeInfo() const { return isLikeInfo; }
    bool IsDialogueLog() const { return isDialogueLog; }

    // The driver's `npcDirectory`: shown, npcId, tab ("like" or "log"), the buttons with their
    // silhouettes, what the like tab shows (level, experience text, gauge, the three groups) and the
    // log's text.
    nlohmann::json AutomationState() const;

    // Partners (not owned); filled by the game scene. Without `tutorial` no step is reported.
    struct Links {
        NpcLikeListTutorialLink* tutorial = nullptr;
    };
    Links links;

    engine::ui::Button* likeInfoButton = nullptr;
    engine::ui::Button* dialogueLogButton = nullptr;
    engine::ui::Button* likeInfoButtonHighlight = nullptr;
    engine::ui::Button* dialogueLogButtonHighlight = nullptr;
    engine::ui::Button* exitButton = nullptr;
    engine::GameObject* ContentPanel = nullptr;
    engine::ui::ScrollView* buttonScroll = nullptr;
    engine::GameObject* buttonContent = nullptr;
    NpcLikeInfoUI* npcLikeInfoUI = nullptr;
    NpcDialogueLogUI* npcDialogueLogUI = nullptr;
    engine::ui::Text* tapLikeText = nullptr;
    engine::ui::Text* tapHighLightLikeText = nullptr;
    engine::ui::Text* tapDialogueLogText = nullptr;
    engine::ui::Text* tapHighLightDialogueLogText = nullptr;
    engine::ui::Text* npcNameText = nullptr;    // the selected character's name
    std::vector<NpcButtonUI*> npcButtonUIList;  // one per character, NpcPool order
    Callback exitAction = DoNothing();

  protected:
    void SetUp() override;
    void ApplyTexts() override;
    Callback BackKeyAction() override {
        return [this] { ExitButtonEvent(); };
    }
    void OnShown() override;

  private:
    void ScrollButtonUIInit();  // the character buttons the pool has and the list lacks
    void LikeInfoUIInit();      // the like tab's item buttons
    void UpdateTabButton(bool isLikeInfo, bool isDialogueLog);
    void ShowSelection();  // the name above, and the selected button marked
    void ShowLikeInfo();
    void ShowDialogueLog();
    std::string FirstNpcId() const;

    std::string npcId;
    bool isLikeInfo = false;
    bool isDialogueLog = false;
    bool portraitFitted_ = false;
    engine::ui::Theme theme_;  // the shell's, for the buttons made later
};

}  // namespace game
