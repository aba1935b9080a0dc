#pragma once
// One character of the directory's list: the character's head portrait on a button, drawn as a black
// silhouette while the character's current like level is marked blind (not yet known to the cat). A
// press plays the click and selects the character in the directory.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/UiBuilder.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace game {

class NpcLikeListUI;

class NpcButtonUI : public engine::Behaviour {
  public:
    static constexpr float SIZE = 140;  // canvas units, square

    // Builds "npcButtonUI_<npcId>" (button "npcButton_<npcId>", picture "portraitImage_<npcId>") under
    // `parent`, so every name is unique within the directory.
    static NpcButtonUI* Build(const engine::ui::UiBuilder& parent, const std::string& npcId);

    // Hooks the button (once); presses select in `list` (the directory that holds the button).
    void Init(NpcLikeListUI* list);
    // The character shown, with its record's head portrait (none when the record names no picture).
    void UpdateNpcId(const std::string& npcId);
    // Silhouette or not, by the level-keyed choice over the record's head-portrait levels at the
    // character's LikeLevel now; untinted for a character the pool or the table lacks.
    void UpdatePortrait();
    void NpcButtonEvent();
    // The selected character's button wears `mark` over its face; the others their own look.
    void SetSelected(bool selected, engine::Color mark);

    bool IsBlind() const { return isBlind_; }
    const std::string& NpcId() const { return npcId; }

    std::string npcId;
    engine::ui::Button* npcButton = nullptr;
    engine::ui::Image* portraitImage = nullptr;

  private:
    NpcLikeListUI* list_ = nullptr;  // the parent window; lives as long as this
    bool hooked_ = false;
    bool isBlind_ = false;
    engine::Color normal_ = engine::Color::White(), highlighted_ = engine::Color::White();
};

}  // namespace game
