/*
 * Builds the guide panel and changes its texts, showing either one active line or the passive
 * rows. An update remembers the localization id, puts the text in tempContents and plays a
 * renewal; the clip's event then calls back to write the text while the panel is folded. With the
 * panel hidden or no animator, the text is written at once. Both renewals share tempContents, so a
 * newer update replaces a text still waiting.
 */
#include "game/tutorial/TutorialGuideUI.h"

#include <cstdlib>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/shell/PortraitFit.h"

namespace game {

using engine::ui::UiBuilder;
namespace anchor = engine::ui::anchor;

namespace {

// The panel folds flat, takes its new text while flat, and opens with a little overshoot. The idle
// state puts both panels back to full size, so a panel hidden while folded comes back whole.
constexpr const char* kController = R"({
  "defaultState": "tutorialIdle",
  "states": [
    {"name": "tutorialIdle", "clip": "idle"},
    {"name": "tutorialActiveRenewal", "clip": "active"},
    {"name": "tutorialPassiveRenewal", "clip": "passive"}
  ],
  "clips": {
    "idle": {"length": 0.1, "tracks": [
      {"property": "scale", "path": "activeBackground", "keys": [[0, [1, 1]]]},
      {"property": "scale", "path": "passiveBackground/passiveLikePanel", "keys": [[0, [1, 1]]]}]},
    "active": {"length": 0.45, "tracks": [
      {"property": "scale", "path": "activeBackground", "interpolation": "linear",
       "keys": [[0, [1, 1]], [0.15, [1, 0.04]], [0.33, [1.03, 1.08]], [0.45, [1, 1]]]}],
      "events": [{"time": 0.15, "name": "ChangeActiveContents"}]},
    "passive": {"length": 0.45, "tracks": [
      {"property": "scale", "path": "passiveBackground/passiveLikePanel", "interpolation": "linear",
       "keys": [[0, [1, 1]], [0.15, [1, 0.04]], [0.33, [1.03, 1.08]], [0.45, [1, 1]]]}],
      "events": [{"time": 0.15, "name": "ChangePassiveContents", "int": 0}]}
  }
})";

// The root is 2 * 136 + 14 = 286 high, and the second passive row starts 136 + 14 = 150 below the
// first.
constexpr float kWidth = 760, kActiveHeight = 190, kRowHeight = 136, kRowGap = 14;

// Reaches just the widgets that exist when it is called, so Build calls it after the last row is
// made.
void NoPointer(engine::GameObject* object) {
    std::vector<engine::ui::Widget*> widgets;
    object->GetComponentsInChildren(widgets, true);
    for (engine::ui::Widget* w : widgets) w->raycastTarget = false;
}

// A cream panel with the paw badge on its left and a wrapping text beside it.
engine::ui::Text* Row(const UiBuilder& panel, const TutorialArt& art, const std::string& textName,
                      float badgeSize) {
    UiBuilder badge = panel.Image("badge", art.guideBadge);
    badge.Anchor(anchor::Left).Size(badgeSize, badgeSize).Pos(22, 0);
    badge.Get<engine::ui::Image>()->preserveAspect = true;
    if (!art.guideBadge) badge.Tint(panel.theme().sand);
    UiBuilder text = panel.Label(textName, "");
    // The left inset follows the badge: 104 + 40 = 144 on the active panel, 80 + 40 = 120 on a
    // passive row, which keeps the text clear of a badge placed at 22.
    text.Stretch(badgeSize + 40, 14, 30, 14).Align(engine::ui::HAlign::Left, engine::ui::VAlign::Middle);
    text.FontSize(34);
    text.Get<engine::ui::Text>()->lineSpacing = 1.1f;
    return text.Get<engine::ui::Text>();
}

}  // namespace

// Parsed on the first call and shared by each guide built afterwards.
std::shared_ptr<const engine::AnimatorController> TutorialGuideUI::Controller() {
    static const auto controller = [] {
        engine::AnimatorControllerResult loaded =
            engine::AnimatorController::LoadText(kController, "tutorialguide");
        // The text is ours: a controller that does not load is a fault in this file.
        if (!loaded.controller) std::abort();
        return loaded.controller;
    }();
    return controller;
}

engine::GameObject* TutorialGuideUI::Build(const UiBuilder& container, const TutorialArt& art) {
    UiBuilder root = container.Empty("tutorialGuideUI");
    // Below the display's round buttons and level with the bottom of its status card, so neither
    // covers the other at 1080p or on a tall phone, where both grow.
    root.Anchor(anchor::TopRight).Size(kWidth, 2 * kRowHeight + kRowGap).Pos(-24, -300).Hidden();

    // The clips find their targets by the names activeBackground, passiveBackground and
    // passiveLikePanel, so a rename here must be made in kController too.
    UiBuilder active = root.Panel("activeBackground");
    active.Anchor(anchor::Top).Size(kWidth, kActiveHeight).Pos(0, 0);
    engine::ui::Text* activeText = Row(active, art, "activeContentsText", 104);

    UiBuilder passive = root.Empty("passiveBackground");
    passive.Stretch();
    UiBuilder like = passive.Panel("passiveLikePanel");
    like.Anchor(anchor::Top).Size(kWidth, kRowHeight).Pos(0, 0);
    engine::ui::Text* likeText = Row(like, art, "passiveLikeText", 80);
    UiBuilder survive = passive.Panel("passiveSurvivePanel");
    survive.Anchor(anchor::Top).Size(kWidth, kRowHeight).Pos(0, -(kRowHeight + kRowGap));
    engine::ui::Text* surviveText = Row(survive, art, "passiveSurviveText", 80);
    // The panel starts with the active line's background on; the update methods switch between the
    // two backgrounds.
    passive.object()->SetActive(false);
    NoPointer(root.object());

    auto* ui = root.object()->AddComponent<TutorialGuideUI>();
    ui->activeContentsText = activeText;
    ui->passiveContentTexts = {likeText, surviveText};
    ui->activeBackground = active.object();
    ui->passiveBackground = passive.object();
    ui->passiveLikePanel = like.object();
    ui->passiveSurvivePanel = survive.object();
    // On the root because the track paths start from its children, and because SetUp looks for the
    // animator on its own object.
    root.object()->AddComponent<engine::Animator>(Controller());
    root.object()->AddComponent<PortraitFit>();
    return root.object();
}

void TutorialGuideUI::SetUp() {
    animator_ = gameObject()->GetComponent<engine::Animator>();
    // Without an animator the guide still works: the update methods see the null and write their
    // texts directly.
    if (!animator_) return;
    animator_->RegisterEvent("ChangeActiveContents",
                             [this](const engine::AnimationEvent&) { ChangeActiveContents(); });
    // The clip sends row 0 as its int, and an event without one means row 0 as well.
    animator_->RegisterEvent("ChangePassiveContents", [this](const engine::AnimationEvent& e) {
        ChangePassiveContents(e.hasInt ? e.intParameter : 0);
    });
}

// Texts set before this are lost, so a caller shows the panel first and updates it afterwards, as
// ShowTutorial does. The remembered ids stay.
void TutorialGuideUI::OnShown() {
    activeContentsText->SetText("");
    for (engine::ui::Text* text : passiveContentTexts) text->SetText("");
}

void TutorialGuideUI::UpdateActiveTutorial(const std::string& contentsLocalizationId) {
    activeBackground->SetActive(true);
    passiveBackground->SetActive(false);
    tempContentsId_ = contentsLocalizationId;
    tempContents = Localized(contentsLocalizationId);
    // Changes ahead of the visible text: until the event at 0.15 s the line still reads the old
    // text under the new id.
    activeContentsLocalizationId = contentsLocalizationId;
    // A hidden panel runs no animation: its text is set now, for when it is shown.
    if (IsShown() && animator_)
        animator_->Play(STATE_ACTIVE_RENEWAL);
    else
        ChangeActiveContents();
}

// Switches both rows on, even one whose goal is done, so the caller must follow with
// CheckFinishPassiveTutorial to hide it again. A row out of range changes nothing.
void TutorialGuideUI::UpdatePassiveTutorial(int row, const std::string& contentsLocalizationId) {
    if (row < 0 || row >= PASSIVE_ROWS) return;
    activeBackground->SetActive(false);
    passiveBackground->SetActive(true);
    passiveLikePanel->SetActive(true);
    passiveSurvivePanel->SetActive(true);
    passiveContentsLocalizationIdList[size_t(row)] = contentsLocalizationId;
    // Row 1 has no renewal and leaves tempContents alone, so updating row 0 and then row 1 does
    // not overwrite the text that row 0 is waiting for.
    if (row != 0) {
        passiveContentTexts[size_t(row)]->SetText(Localized(contentsLocalizationId));
        return;
    }
    tempContentsId_ = contentsLocalizationId;
    tempContents = Localized(contentsLocalizationId);
    if (IsShown() && animator_)
        animator_->Play(STATE_PASSIVE_RENEMAL);
    else
        ChangePassiveContents(0);
}

void TutorialGuideUI::ChangeActiveContents() {
    activeContentsText->SetText(tempContents);
}

// The index can come from clip data, so it is checked before it reaches the array.
void TutorialGuideUI::ChangePassiveContents(int index) {
    if (index < 0 || index >= PASSIVE_ROWS) return;
    passiveContentTexts[size_t(index)]->SetText(tempContents);
}

// Can only hide: a false flag leaves its row as it is, and bringing a row back is left to
// UpdatePassiveTutorial.
void TutorialGuideUI::CheckFinishPassiveTutorial(bool isPassiveLikeEnd, bool isPassiveSurviveEnd) {
    if (isPassiveLikeEnd) {
        activeBackground->SetActive(false);
        passiveLikePanel->SetActive(false);
    }
    if (isPassiveSurviveEnd) {
        activeBackground->SetActive(false);
        passiveSurvivePanel->SetActive(false);
    }
}

void TutorialGuideUI::ApplyTexts() {
    // Translates the waiting text too; otherwise a renewal under way would bring back the old
    // language when its event fires.
    if (!tempContentsId_.empty()) tempContents = Localized(tempContentsId_);
    if (!activeContentsLocalizationId.empty() && !activeContentsText->text().empty())
        activeContentsText->SetText(Localized(activeContentsLocalizationId));
    // An empty text means the row was cleared or not yet filled, so a language change must not
    // fill it from an old id.
    for (int row = 0; row < PASSIVE_ROWS; ++row) {
        const std::string& id = passiveContentsLocalizationIdList[size_t(row)];
        engine::ui::Text* text = passiveContentTexts[size_t(row)];
        if (!id.empty() && !text->text().empty()) text->SetText(Localized(id));
    }
}

}  // namespace game
