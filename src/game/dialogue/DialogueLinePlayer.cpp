#include "game/dialogue/DialogueLinePlayer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "game/data/GameData.h"
#include "game/dialogue/DialogueBackgroundUI.h"
#include "game/dialogue/DialogueGauge.h"
#include "game/shell/CanvasManager.h"
#include "game/shell/TextSettings.h"

namespace game {

using engine::ui::UiBuilder;
namespace anchor = engine::ui::anchor;

namespace {
// Layout of the panel (canvas units at 1080p): a wide card along the bottom, the name tag and gauge
// on its top row, three lines of text under them, the continue arrow in the corner.
// Measured against the portrait (DialogueBackgroundUI), which stands on the card's top edge.
constexpr float kSideMargin = 120, kBottomMargin = 40, kPanelHeight = 420;
constexpr float kPad = 64, kTopRowY = -36, kTopRowHeight = 96, kTextTop = 140, kTextBottom = 48;
}  // namespace

UiBuilder DialogueLinePlayer::BuildLayout(const UiBuilder& container, std::string name,
                                          const DialogueArt& art) {
    UiBuilder root = container.Empty(std::move(name));
    root.Stretch().Hidden();
    const engine::ui::Theme& theme = root.theme();

    UiBuilder window =
        art.window ? root.Image("dialogueWindowImage", art.window) : root.Panel("dialogueWindowImage");
    window.Anchor({0, 0}, {1, 0}).Pivot({0.5f, 0}).Size(-2 * kSideMargin, kPanelHeight).Pos(0, kBottomMargin);
    if (art.window) window.Sliced({56, 56, 56, 56});

    UiBuilder tag = window.Image("speakerTag", art.nameTag);
    tag.Anchor(anchor::TopLeft).Pivot({0, 1}).Size(480, kTopRowHeight).Pos(kPad, kTopRowY);
    if (art.nameTag)
        tag.Sliced({46, 46, 46, 46});
    else
        tag.Tint(theme.terracotta);
    tag.Get<engine::ui::Image>()->raycastTarget = false;
    UiBuilder speaker = tag.Label("speakerText", "", engine::ui::TextStyle::Button);
    speaker.Stretch(36, 0, 36, 0).Align(engine::ui::HAlign::Center).NoWrap().Tint(theme.cream);

    // The gauge: the level on the heart at its right end.
    UiBuilder heart = window.Image("heartImage", art.heartIcon);
    heart.Anchor(anchor::TopRight)
        .Pivot({1, 1})
        .Size(kTopRowHeight + 16, kTopRowHeight + 16)
        .Pos(-kPad + 8, kTopRowY + 8);
    if (!art.heartIcon) heart.Tint(theme.heart);
    heart.Get<engine::ui::Image>()->raycastTarget = false;
    UiBuilder level = heart.Label("likeLevelText", "", engine::ui::TextStyle::Body);
    level.Stretch(8, 12, 8, 4).Align(engine::ui::HAlign::Center).NoWrap().Tint(theme.catWhite);

    UiBuilder gauge = window.Slider("slider");
    gauge.Anchor(anchor::TopRight).Pivot({1, 1}).Size(440, 48).Pos(-kPad - kTopRowHeight - 32, kTopRowY - 24);
    auto* s = gauge.Get<engine::ui::Slider>();
    s->draggable = false;
    s->interactable = false;
    s->handleSize = 0;
    s->trackHeight = 1;
    s->fillColor = engine::Color::Clear();  // the fill is fillArea, so it can be hidden on its own
    s->fillPicture = nullptr;
    // The fill is sliced and grows by its right anchor, so its rounded end stays round at any value.
    UiBuilder fill = gauge.Image("fillArea", art.gaugeFill);
    fill.Stretch();
    fill.rect()->anchorMax = {0, 1};
    if (art.gaugeFill)
        fill.Sliced(theme.trackBorder);
    else
        fill.Tint(theme.heart);
    fill.Get<engine::ui::Image>()->raycastTarget = false;

    UiBuilder text = window.Label("dialogueText", "", engine::ui::TextStyle::Dialogue);
    text.Stretch(kPad + 8, kTextBottom, kPad + 72, kTextTop)
        .Align(engine::ui::HAlign::Left, engine::ui::VAlign::Top);
    text.Get<engine::ui::Text>()->lineSpacing = 1.15f;

    UiBuilder next = window.Image("nextImage", art.continueIcon);
    next.Anchor(anchor::BottomRight).Pivot({1, 0}).Size(72, 72).Pos(-kPad + 16, kTextBottom - 8);
    if (!art.continueIcon) next.Tint(theme.terracotta);
    next.Get<engine::ui::Image>()->raycastTarget = false;

    // Both buttons lie over the whole screen, so a tap anywhere finishes or advances the line (a
    // thumb on a phone rarely lands on the card itself).
    for (const char* b : {"nextButton", "skipButoon"}) {
        UiBuilder button = root.Button(b, "", engine::ui::ButtonStyle::Plain);
        button.Stretch();
    }
    return root;
}

namespace {
// The widget named `name` anywhere below `obj` (names are unique within a window).
engine::GameObject* FindBelow(engine::GameObject* obj, std::string_view name) {
    for (size_t i = 0; i < obj->childCount(); ++i) {
        engine::GameObject* child = obj->GetChild(i);
        if (child->name() == name) return child;
        if (engine::GameObject* found = FindBelow(child, name)) return found;
    }
    return nullptr;
}
}  // namespace

void DialogueLinePlayer::Bind(const UiBuilder& root) {
    auto find = [&](const char* name) { return FindBelow(root.object(), name); };
    dialogueWindowImage = find("dialogueWindowImage")->GetComponent<engine::ui::Image>();
    dialogueText = find("dialogueText")->GetComponent<engine::ui::Text>();
    speakerText = find("speakerText")->GetComponent<engine::ui::Text>();
    likeLevelText = find("likeLevelText")->GetComponent<engine::ui::Text>();
    nextImage = find("nextImage")->GetComponent<engine::ui::Image>();
    nextButton = find("nextButton")->GetComponent<engine::ui::Button>();
    skipButoon = find("skipButoon")->GetComponent<engine::ui::Button>();
    slider = find("slider")->GetComponent<engine::ui::Slider>();
    heartImage = find("heartImage");
    fillArea = find("fillArea");
}

void DialogueLinePlayer::SetUp() {
    Hook(nextButton, [this] { NextButtonEvent(); });
    Hook(skipButoon, [this] { SkipButtonEvent(); });
}

void DialogueLinePlayer::ShowNext(bool next) {
    skipButoon->gameObject()->SetActive(!next);
    nextButton->gameObject()->SetActive(next);
    nextImage->gameObject()->SetActive(next);
}

void DialogueLinePlayer::Begin(std::vector<std::string> lines, std::string id, int likeLevel, int likeExp) {
    StopRoutine(ROUTINE_APPEND_CONTENTS);
    dialogueList = std::move(lines);
    npcId = std::move(id);
    npcLikeLevel = likeLevel;
    npcLikeExp = likeExp;
    count = -1;
    NextButtonEvent();
}

void DialogueLinePlayer::NextButtonEvent() {
    PlayButtonSound();
    ShowNext(false);
    StopRoutine(ROUTINE_APPEND_CONTENTS);
    npcLikeMaxExp = GameData::instance && GameData::instance->IsReady()
                        ? GameData::instance->GetSystem().npcLikeMaxExp
                        : 0;
    dialogueText->SetText("");

    count += 1;
    if (count >= static_cast<int>(dialogueList.size())) {
        LinesEnded();
        return;
    }
    const std::string& id = dialogueList[static_cast<size_t>(count)];
    const DialogueItem* item = GameData::instance ? GameData::instance->DialogueDic().Find(id) : nullptr;
    if (item) {
        dialogueItem = *item;
    } else {
        // A line the table lacks (the content check refuses this): show its id rather than nothing.
        dialogueItem = DialogueItem{};
        dialogueItem.id = id;
        dialogueItem.contentLocalizationId = id;
    }
    speakerText->SetText(Localized(dialogueItem.speakerLocalizationId));
    ShowGauge();
    contents = Localized(dialogueItem.contentLocalizationId);

    if (CanvasManager* shell = CanvasManager::instance; shell && shell->dialogueBackgroundUI) {
        shell->dialogueBackgroundUI->Show();
        shell->dialogueBackgroundUI->SetPortrait(dialogueItem.speakerLocalizationId, npcLikeLevel);
    }
    StartRoutine(ROUTINE_APPEND_CONTENTS, AppendContents());
}

void DialogueLinePlayer::ShowGauge() {
    const bool cat = dialogueItem.speakerLocalizationId == SPEAKER_PLAYER;
    heartImage->SetActive(!cat);
    fillArea->SetActive(!cat);
    if (cat) return;
    likeLevelText->SetText(std::to_string(npcLikeLevel));
    slider->SetValue(DialogueGauge::Value(npcLikeExp, npcLikeMaxExp));
    fillArea->GetComponent<engine::ui::RectTransform>()->anchorMax = {slider->normalizedValue(), 1};
}

engine::Routine DialogueLinePlayer::AppendContents() {
    const std::string text = contents;
    co_await TextSettings::TypeOut(*dialogueText, text, typingInterval);
    ShowNext(true);
}

void DialogueLinePlayer::SkipButtonEvent() {
    StopRoutine(ROUTINE_APPEND_CONTENTS);
    dialogueText->SetText(contents);
    ShowNext(true);
}

}  // namespace game
