#pragma once
// The like tab of the directory: the shown character's portrait, like level, experience gauge (in the
// tenths the conversation window shows) and "{0} / {1}" (or "MAX LEVEL" at the ending level), and the
// items of the item table in three groups: loved ("GOOD"), so-so ("NORMAL") and hated ("BAD" and
// "FIST" alike). An item the character does not list, or lists as "NONE", is in no group: the tab
// tells only what the character has an opinion about.
//
// A part of NpcLikeListUI, shown and hidden by it; the key and the focus stay the directory's.
#include <string>

#include "engine/render/Picture.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiBuilder.h"
#include "game/data/Dictionary.h"
#include "game/dialogue/DialogueArt.h"
#include "game/shell/ShellWindow.h"

namespace engine::ui {
class Image;
class Slider;
}  // namespace engine::ui

namespace game {

class NpcLikeItemButtonUI;

class NpcLikeInfoUI : public ShellWindow {
  public:
    static constexpr const char* LOVE_TEXT = "NPC_LIKE_INFO_UI_LOVE";
    static constexpr const char* SOSO_TEXT = "NPC_LIKE_INFO_UI_SOSO";
    static constexpr const char* HATE_TEXT = "NPC_LIKE_INFO_UI_HATE";
    static constexpr const char* AD_INFO_TEXT = "NPC_LIKE_LIST_UI_TRACKING";
    static constexpr const char* EXP_FORMAT = "{0} / {1}";
    static constexpr const char* MAX_LEVEL_TEXT = "MAX LEVEL";

    // Builds the hidden tab "npcLikeInfoUI" filling `parent`.
    static NpcLikeInfoUI* Build(const engine::ui::UiBuilder& parent, const DialogueArt& art);

    NpcLikeInfoUI() : ShellWindow(BackKeyRule::Leave) {}

    // One item button per row of the item table, keyed by item id, all under loveContent until
    // arranged; AdInfo hidden. Later calls add only the items new to the table.
    void Init();
    void UpdateNpcId(const std::string& npcId);
    // The portrait (null: none shown), the level, the gauge and the experience text.
    void UpdateNpcInfo(engine::PicturePtr portrait, int likeLevel, int likeExp);
    // Every item button into the group of the shown character's liking, or hidden (see above).
    void UpdateArrangeItemButtons();

    const std::string& NpcId() const { return npcId; }
    // The item ids in `group` (loveContent, sosoContent or hateContent), in table order.
    std::vector<std::string> ItemsIn(const engine::GameObject* group) const;

    engine::ui::Image* portraitImage = nullptr;
    engine::ui::Slider* likeExpSlider = nullptr;
    engine::ui::Text* likeLevel = nullptr;
    engine::ui::Text* likeExp = nullptr;
    engine::GameObject* loveContent = nullptr;
    engine::GameObject* sosoContent = nullptr;
    engine::GameObject* hateContent = nullptr;
    engine::GameObject* AdInfo = nullptr;
    engine::ui::Text* loveText = nullptr;
    engine::ui::Text* soSoText = nullptr;
    engine::ui::Text* hateText = nullptr;
    engine::ui::Text* aDInfoText = nullptr;
    Dictionary<std::string, NpcLikeItemButtonUI*> buttonUIDictionary;  // children of the groups

  protected:
    void ApplyTexts() override;

  private:
    std::string npcId;
    engine::ui::Theme theme_;  // the shell's, for the buttons made later
};

}  // namespace game
