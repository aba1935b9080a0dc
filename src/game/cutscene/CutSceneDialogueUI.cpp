/*
 * Builds the line window from code and runs it in two states, typing and finished. Init stores the
 * line and its end action and starts the typing routine with the skip button up. When the routine
 * runs out, or a tap reaches FinishTyping, ShowEnd(true) swaps in the close button and the marker,
 * and Close hides the window and runs the stored action. The two buttons cover the same area, so
 * ShowEnd activates one and deactivates the other in the same call.
 */
#include "game/cutscene/CutSceneDialogueUI.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "game/data/GameData.h"
#include "game/shell/TextSettings.h"
#include "game/world/WorldPictures.h"

namespace game {

using engine::ui::UiBuilder;
namespace anchor = engine::ui::anchor;

namespace {
// Canvas units at 1080p: the conversation card's measures, so a cut-scene line reads like a talk in
// town; the portrait stands on the card's right end, clear of the name tag on its left.
constexpr float kSideMargin = 120, kBottomMargin = 40, kPanelHeight = 380;
// The top row starts 36 below the card's edge and is 96 high, so it ends at 132; kTextTop of 140
// leaves 8 units between the name tag and the line.
constexpr float kPad = 64, kTopRowY = -36, kTopRowHeight = 96, kTextTop = 140, kTextBottom = 48;
constexpr float kPortraitSize = 460, kPortraitInset = 80, kPortraitSink = 40;
}  // namespace

engine::GameObject* CutSceneDialogueUI::Build(const UiBuilder& container, const DialogueArt& art) {
    UiBuilder root = container.Empty("cutSceneDialogueUI");
    root.Stretch().Hidden();
    const engine::ui::Theme& theme = root.theme();

    UiBuilder card =
        art.window ? root.Image("contentsWindowImage", art.window) : root.Panel("contentsWindowImage");
    // The anchors span the container's width, so the size is relative to it: -240 leaves 120 free
    // on each side, which makes the card 1680 wide on a 1920 canvas.
    card.Anchor({0, 0}, {1, 0}).Pivot({0.5f, 0}).Size(-2 * kSideMargin, kPanelHeight).Pos(0, kBottomMargin);
    if (art.window) card.Sliced({56, 56, 56, 56});
    card.Get<engine::ui::Image>()->raycastTarget = false;

    // The portrait stands on the card with its foot over the card's top edge, under the texts.
    UiBuilder portrait = root.Image("portraitImage");
    // The foot stands at 40 + 380 - 40 = 380, which is 40 below the card's top edge at 420; the
    // right edge lies 120 + 80 = 200 in from the container's.
    portrait.Anchor(anchor::BottomRight)
        .Pivot({1, 0})
        .Size(kPortraitSize, kPortraitSize)
        .Pos(-kSideMargin - kPortraitInset, kBottomMargin + kPanelHeight - kPortraitSink);
    portrait.Get<engine::ui::Image>()->preserveAspect = true;
    portrait.Get<engine::ui::Image>()->raycastTarget = false;

    // The texts lie on a layer of their own over the portrait, measured as the card.
    UiBuilder front = root.Empty("contentsFront");
    // The same anchors, size and position as the card above; a change to one must be made to the
    // other, or the texts drift off the card.
    front.Anchor({0, 0}, {1, 0}).Pivot({0.5f, 0}).Size(-2 * kSideMargin, kPanelHeight).Pos(0, kBottomMargin);

    UiBuilder tag = front.Image("speakerTag", art.nameTag);
    tag.Anchor(anchor::TopLeft).Pivot({0, 1}).Size(480, kTopRowHeight).Pos(kPad, kTopRowY);
    // Without the art the tag is a bare image and takes its colour from the theme; with it, the
    // picture keeps its own colours.
    if (art.nameTag)
        tag.Sliced({46, 46, 46, 46});
    else
        tag.Tint(theme.terracotta);
    tag.Get<engine::ui::Image>()->raycastTarget = false;
    UiBuilder speaker = tag.Label("speakerText", "", engine::ui::TextStyle::Button);
    speaker.Stretch(36, 0, 36, 0).Align(engine::ui::HAlign::Center).NoWrap().Tint(theme.cream);

    UiBuilder text = front.Label("contentsText", "", engine::ui::TextStyle::Dialogue);
    text.Stretch(kPad + 8, kTextBottom, kPad + 72, kTextTop)
        .Align(engine::ui::HAlign::Left, engine::ui::VAlign::Top);
    text.Get<engine::ui::Text>()->lineSpacing = 1.15f;

    UiBuilder end = front.Image("contentsEndImage", art.continueIcon);
    // The marker covers 48 to 120 units from the card's right edge. The text stops 64 + 72 = 136
    // from it, so the two stay 16 apart.
    end.Anchor(anchor::BottomRight).Pivot({1, 0}).Size(72, 72).Pos(-kPad + 16, kTextBottom - 8);
    if (!art.continueIcon) end.Tint(theme.terracotta);
    end.Get<engine::ui::Image>()->raycastTarget = false;

    // Both buttons lie over the whole screen: a tap anywhere finishes or closes the line.
    UiBuilder close = root.Button("contentsEndButton", "", engine::ui::ButtonStyle::Plain);
    close.Stretch();
    UiBuilder skip = root.Button("contentsSkipButton", "", engine::ui::ButtonStyle::Plain);
    skip.Stretch();

    auto* ui = root.object()->AddComponent<CutSceneDialogueUI>();
    // OnShown, ShowEnd and Init use these pointers unchecked, so each must be bound before the
    // window is first shown.
    ui->contentsText = text.Get<engine::ui::Text>();
    ui->speakerText = speaker.Get<engine::ui::Text>();
    ui->contentsEndButton = close.Get<engine::ui::Button>();
    ui->contentsSkipButton = skip.Get<engine::ui::Button>();
    ui->contentsEndImage = end.Get<engine::ui::Image>();
    ui->portraitImage = portrait.Get<engine::ui::Image>();
    return root.object();
}

void CutSceneDialogueUI::SetUp() {
    Hook(contentsEndButton, [this] { Close(); });
    Hook(contentsSkipButton, [this] { FinishTyping(); });
}

void CutSceneDialogueUI::OnShown() {
    contentsText->SetText("");
    speakerText->SetText("");
}

void CutSceneDialogueUI::ShowEnd(bool end) {
    contentsSkipButton->gameObject()->SetActive(!end);
    contentsEndButton->gameObject()->SetActive(end);
    contentsEndImage->gameObject()->SetActive(end);
}

void CutSceneDialogueUI::Init(const CutSceneDialogueItem& item, Callback endAction) {
    // Stopped before anything is replaced, so the routine of an earlier line cannot go on writing
    // into this one's text.
    StopRoutine(ROUTINE_APPEND_CONTENTS);
    contentsEndAction = std::move(endAction);
    // Copied, so the caller's record need not outlive this call.
    cutSceneDialogueItem = item;
    contents = Localized(item.contentLocalizationId);
    speakerText->SetText(Localized(item.speakerLocalizationId));
    contentsText->SetText("");
    engine::PicturePtr portrait =
        item.spriteFileName.empty() ? nullptr : WorldPictures::Find(item.spriteFileName);
    portraitImage->SetPicture(portrait);
    // Also hides the portrait when the named picture is not found, so the last speaker's never
    // stays beside a new line.
    portraitImage->gameObject()->SetActive(portrait != nullptr);
    ShowEnd(false);
    StartRoutine(ROUTINE_APPEND_CONTENTS, AppendContents());
}

engine::Routine CutSceneDialogueUI::AppendContents() {
    // A copy in the coroutine's own frame: it holds across the wait even if `contents` is assigned
    // meanwhile.
    const std::string text = contents;
    co_await TextSettings::TypeOut(*contentsText, text, typingInterval);
    // Reached only when the typing runs to its end; once FinishTyping has stopped the routine, it
    // makes this call itself.
    ShowEnd(true);
}

void CutSceneDialogueUI::FinishTyping() {
    StopRoutine(ROUTINE_APPEND_CONTENTS);
    contentsText->SetText(contents);
    ShowEnd(true);
}

void CutSceneDialogueUI::Close() {
    PlayButtonSound();
    // Hidden before the action runs, because the action may show this same window for the next
    // line, and hiding afterwards would close that one.
    Hide();
    // A copy: the action may show the next line, which replaces contentsEndAction.
    Callback action = contentsEndAction;
    RunCallback(action);
}

}  // namespace game
