/*
 * Shows one character as a portrait button and passes a press on to the directory list. Build
 * makes the objects, Init connects them to the list, UpdateNpcId chooses the picture and
 * UpdatePortrait the tint. Init has to come before SetSelected, which falls back on the colours
 * Init saved.
 */
#include "game/directory/NpcButtonUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/GameData.h"
#include "game/data/LevelKeyedChoice.h"
#include "game/directory/NpcLikeListUI.h"
#include "game/npc/NpcManager.h"
#include "game/shell/ShellWindow.h"

namespace game {

using engine::ui::UiBuilder;

NpcButtonUI* NpcButtonUI::Build(const UiBuilder& parent, const std::string& id) {
    UiBuilder row = parent.Empty("npcButtonUI_" + id);
    row.Size(SIZE, SIZE);
    UiBuilder button = row.Button("npcButton_" + id, "", engine::ui::ButtonStyle::Secondary);
    button.Stretch();
    // The button carries only a picture, so its text label is switched off.
    if (engine::GameObject* label = button.object()->Find("npcButton_" + id + "Text"))
        label->SetActive(false);
    UiBuilder picture = button.Image("portraitImage_" + id);
    picture.Stretch(12, 12, 12, 12);
    auto* image = picture.Get<engine::ui::Image>();
    image->preserveAspect = true;
    // The picture covers most of the button; without this it could catch the presses meant for the
    // button.
    image->raycastTarget = false;
    auto* ui = row.object()->AddComponent<NpcButtonUI>();
    ui->npcButton = button.Get<engine::ui::Button>();
    ui->portraitImage = image;
    return ui;
}

void NpcButtonUI::Init(NpcLikeListUI* list) {
    list_ = list;
    // The guard does two jobs on repeated calls. A second listener would select twice per press,
    // and colours read again after SetSelected could save the mark as the button's own look.
    if (!hooked_ && npcButton) {
        hooked_ = true;
        npcButton->onClick.AddListener([this] { NpcButtonEvent(); });
        normal_ = npcButton->colors.normal;
        highlighted_ = npcButton->colors.highlighted;
    }
}

void NpcButtonUI::UpdateNpcId(const std::string& id) {
    npcId = id;
    const GameData* data = GameData::instance;
    const NpcItem* record = data ? data->NpcDic().Find(id) : nullptr;
    const SpritePtr* sprite = record ? data->SpriteFileDic().Find(record->npcHeadPortrait) : nullptr;
    portraitImage->SetPicture(sprite ? *sprite : nullptr);
    // Both a missing table entry and an entry holding a null picture hide the image.
    portraitImage->gameObject()->SetActive(sprite && *sprite);
}

void NpcButtonUI::UpdatePortrait() {
    const Npc* npc = NpcManager::instance ? NpcManager::instance->Find(npcId) : nullptr;
    const NpcHeadPortraitDictionaryItem* head =
        npc ? LevelKeyedChoice(npc->Item().npcHeadPortraitDictionary, npc->LikeLevel) : nullptr;
    isBlind_ = head && head->isBlind;
    // Written on each call, so the silhouette is lifted once the like level reaches one that is
    // not blind.
    portraitImage->color = isBlind_ ? engine::Color::Black() : engine::Color::White();
}

void NpcButtonUI::SetSelected(bool selected, engine::Color mark) {
    if (!npcButton) return;
    npcButton->colors.normal = selected ? mark : normal_;
    npcButton->colors.highlighted = selected ? mark : highlighted_;
}

void NpcButtonUI::NpcButtonEvent() {
    ShellWindow::PlayButtonSound();
    // npcId is read at the press, so a button given another character needs no new hook.
    if (list_) list_->SelectNpc(npcId);
}

}  // namespace game
