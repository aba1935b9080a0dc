#pragma once
// The dialogue log tab of the directory: every line the shown character has shown the cat, level by
// level in the order first shown ("<speaker> : <line>" each), or NON_DIALOGUE_CONTENT while there is
// none. The lines are put into words when the log is shown, so a language change reaches them the
// next time. A part of NpcLikeListUI, shown and hidden by it.
#include <string>

#include "engine/ui/UiBuilder.h"
#include "game/shell/ShellWindow.h"

namespace engine::ui {
class ScrollView;
}

namespace game {

class NpcDialogueLogUI : public ShellWindow {
  public:
    static constexpr const char* NON_DIALOGUE_CONTENT = "NON_DIALOGUE_CONTENT";

    // Builds the hidden tab "npcDialogueLogUI" filling `parent`.
    static NpcDialogueLogUI* Build(const engine::ui::UiBuilder& parent);

    NpcDialogueLogUI() : ShellWindow(BackKeyRule::Leave) {}

    void Init() {}
    void UpdateNpcId(const std::string& npcId);
    // The character's log (Npc::GetDialogue), from its top; the empty-log text when it has none or
    // the pool lacks it.
    void UpdateDialogueLog();

    const std::string& NpcId() const { return npcId; }

    engine::ui::Text* dialogueLogText = nullptr;
    engine::ui::ScrollView* dialogueLogScroll = nullptr;

  private:
    std::string npcId;
};

}  // namespace game
