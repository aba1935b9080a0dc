/*
 * Builds the play display as a tree of interface objects and then keeps it in step with the world.
 * Build lays out the status card, the eating card and the corner buttons, and hands the finished
 * widgets to the GameUI component; SetUp wires the clicks and leaves the buttons off until
 * IsActiveGameUI turns them on. Values come in through the Update methods. The button handlers
 * share the ButtonsOn gate, run the before action, and pass the after action on to the window they
 * open.
 */
#include "game/hud/GameUI.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/hud/HudFormat.h"
#include "game/hud/HudLook.h"
#include "game/shell/CanvasManager.h"
#include "game/shell/PauseUI.h"

namespace game {

using engine::ui::UiBuilder;
namespace anchor = engine::ui::anchor;

namespace {
// The card pops in a little too large and settles; it then holds still until it is hidden.
constexpr const char* kController = R"({
  "defaultState": "Idle",
  "states": [ { "name": "Idle", "clip": "idle" }, { "name": "ItemUseEffect", "clip": "pop" } ],
  "clips": {
    "idle": { "length": 0.1, "tracks": [
      { "property": "scale", "path": "itemUseEffectPanel", "keys": [ [0, [1, 1]] ] } ] },
    "pop": { "length": 0.3, "tracks": [
      { "property": "scale", "path": "itemUseEffectPanel",
        "keys": [ [0, [0.55, 0.55]], [0.12, [1.12, 1.12]], [0.22, [0.97, 0.97]], [0.3, [1, 1]] ] } ] }
  }
})";

// Layout of the status card, canvas units at 1080p, from the card's top-left corner.
constexpr float kCardWidth = 938, kCardHeight = 244;
// Columns do not overlap: icons span 284 to 344, bars 354 to 734 and numbers 748 to 918, which
// leaves 20 units to the card's right edge at 938.
constexpr float kIconX = 284, kBarX = 354, kNumberX = 748;
// Rows step by 72, an icon of 60 plus a gap of 12. The last ends at -224, 20 above the card's
// bottom edge at -244, matching the margin at the top.
constexpr float kRowY[3] = {-20, -92, -164};
constexpr float kIconSize = 60, kBarWidth = 380, kBarHeight = 48, kNumberWidth = 170;
}  // namespace

// The text is parsed on the first call only; later calls share the same controller.
std::shared_ptr<const engine::AnimatorController> GameUI::Controller() {
    static const std::shared_ptr<const engine::AnimatorController> controller =
        engine::AnimatorController::LoadText(kController, "item_use_effect").controller;
    return controller;
}

engine::GameObject* GameUI::Build(const UiBuilder& container, const HudArt& art) {
    UiBuilder root = container.Empty("gameUI");
    root.Stretch().Hidden();
    const engine::ui::Theme& theme = root.theme();

    UiBuilder card = root.Panel("statusPanel");
    card.Anchor(anchor::TopLeft).Size(kCardWidth, kCardHeight).Pos(24, -24);
    card.Get<engine::ui::Image>()->color = engine::Color::White().WithAlpha(0.92f);

    UiBuilder badge = card.Image("dayBadge", art.dayBadge);
    badge.Anchor(anchor::Left).Size(240, 104).Pos(24, 0);
    if (!art.dayBadge) badge.Tint(theme.terracotta);
    UiBuilder day = badge.Label("dayText", "", engine::ui::TextStyle::Title);
    day.Stretch(10, 8, 48, 8)
        .Align(engine::ui::HAlign::Center, engine::ui::VAlign::Middle)
        .NoWrap()
        .FontSize(52);
    day.Get<engine::ui::Text>()->color = theme.cream;

    // The row order matters: the slider and number arrays below use the same index, and the
    // assignments at the end of Build rely on 0 being time, 1 life and 2 hunger.
    struct Row {
        const char* icon;
        const char* bar;
        const char* slider;
        const char* number;  // null: no number beside the bar
        engine::PicturePtr iconArt, fillArt;
        engine::Color fallback;
    } rows[] = {
        {"timeIcon", "timeBar", "timeSlider", nullptr, art.clockIcon, art.timeFill, theme.sky},
        {"lifeIcon", "lifeBar", "lifeSlider", "lifeText", art.lifeIcon, art.lifeFill, theme.heart},
        {"hungryIcon", "hungryBar", "hungrySlider", "hungryText", art.hungerIcon, art.hungerFill,
         engine::Color::FromHex("#f0a050")},
    };
    engine::ui::Slider* sliders[3] = {};
    // Entry 0 stays null, since the time row has no number.
    engine::ui::Text* numbers[3] = {};
    for (int i = 0; i < 3; ++i) {
        const Row& r = rows[i];
        UiBuilder icon = HudLook::Icon(card, r.icon, r.iconArt, kIconSize);
        icon.Anchor(anchor::TopLeft).Size(kIconSize, kIconSize).Pos(kIconX, kRowY[i]);
        // The bar is 12 units lower than the icon is tall, so it drops by half of that to sit
        // centred beside it: row 0 goes from -20 to -26. The slider is then found by name inside
        // the object that Bar returns.
        sliders[i] = HudLook::Bar(card, r.bar, r.slider, art.barFrame, r.fillArt, r.fallback)
                         .Anchor(anchor::TopLeft)
                         .Size(kBarWidth, kBarHeight)
                         .Pos(kBarX, kRowY[i] - (kIconSize - kBarHeight) / 2)
                         .object()
                         ->Find(r.slider)
                         ->GetComponent<engine::ui::Slider>();
        if (r.number) {
            UiBuilder n = card.Label(r.number, "");
            n.Anchor(anchor::TopLeft).Size(kNumberWidth, kIconSize).Pos(kNumberX, kRowY[i]);
            n.Align(engine::ui::HAlign::Left, engine::ui::VAlign::Middle).NoWrap().FontSize(38);
            numbers[i] = n.Get<engine::ui::Text>();
        }
    }

    // The eating card, under the bars it speaks about.
    UiBuilder effect = root.Empty("itemUseEffectAnimator");
    // The eating card hangs from the root, not from the status card, so the status card's own
    // offset of 24 is added: x is 24 + 284 = 308, under the icon column, and y is -(24 + 244 + 16)
    // = -284, 16 below the card.
    effect.Anchor(anchor::TopLeft).Size(340, 110).Pos(24 + kIconX, -(24 + kCardHeight + 16));
    UiBuilder effectCard = effect.Image("itemUseEffectPanel", art.effectPanel);
    effectCard.Stretch();
    auto* cardFace = effectCard.Get<engine::ui::Image>();
    // The card is only for reading, so it must not catch pointer hits meant for what lies beneath;
    // its texts are set the same way.
    cardFace->raycastTarget = false;
    if (art.effectPanel) {
        cardFace->type = engine::ui::ImageType::Sliced;
        cardFace->border = {40, 40, 40, 40};
    } else {
        cardFace->color = theme.cream;
    }
    engine::ui::Text* effectTexts[2] = {};
    const char* effectNames[2] = {"itemUseEffectHealthText", "itemUseEffectHungryText"};
    const char* effectIcons[2] = {"itemUseEffectHealthIcon", "itemUseEffectHungryIcon"};
    const engine::PicturePtr effectArt[2] = {art.lifeIcon, art.hungerIcon};
    for (int i = 0; i < 2; ++i) {
        // The halves start at 20 and 190. Each text begins 52 after its icon, so the second runs
        // from 242 to 334, inside the card's 340.
        const float x = 20 + 170 * float(i);
        HudLook::Icon(effectCard, effectIcons[i], effectArt[i], 48)
            .Anchor(anchor::Left)
            .Size(48, 48)
            .Pos(x, 0);
        UiBuilder t = effectCard.Label(effectNames[i], "");
        t.Anchor(anchor::Left).Size(92, 70).Pos(x + 52, 0);
        t.Align(engine::ui::HAlign::Center, engine::ui::VAlign::Middle).NoWrap().FontSize(38);
        t.Get<engine::ui::Text>()->raycastTarget = false;
        effectTexts[i] = t.Get<engine::ui::Text>();
    }
    // The animator sits on the outer object because the clips address the card as the child path
    // "itemUseEffectPanel"; that name must stay the same in both places.
    effect.object()->AddComponent<engine::Animator>(Controller());
    effect.object()->SetActive(false);

    // Pause at the corner, then settings and the character list toward the middle.
    struct Corner {
        const char* name;
        engine::PicturePtr icon;
    } corner[] = {{"pauseButton", art.pauseIcon},
                  {"settingsButton", art.settingsIcon},
                  {"npcListButton", art.listIcon}};
    engine::ui::Button* buttons[3] = {};
    for (int i = 0; i < 3; ++i) {
        UiBuilder b = HudLook::RoundButton(root, corner[i].name, art, corner[i].icon, 120);
        // Buttons of 120 with gaps of 16 run leftward from the corner, at x -24, -160 and -296.
        b.Anchor(anchor::TopRight).Size(120, 120).Pos(-24 - 136 * float(i), -24);
        buttons[i] = b.Get<engine::ui::Button>();
    }

    // SetUp reads the buttons and the eating card from these fields, so they have to be filled
    // before it runs.
    auto* ui = root.object()->AddComponent<GameUI>();
    ui->timeSlider = sliders[0];
    ui->lifeSlider = sliders[1];
    ui->hungrySlider = sliders[2];
    ui->lifeText = numbers[1];
    ui->hungryText = numbers[2];
    ui->dayText = day.Get<engine::ui::Text>();
    ui->pauseButton = buttons[0];
    ui->settingsButton = buttons[1];
    ui->npcListButton = buttons[2];
    ui->itemUseEffectHealthText = effectTexts[0];
    ui->itemUseEffectHungryText = effectTexts[1];
    ui->itemUseEffectAnimator = effect.object();
    return root.object();
}

void GameUI::SetUp() {
    effectAnimator_ =
        itemUseEffectAnimator ? itemUseEffectAnimator->GetComponent<engine::Animator>() : nullptr;
    Hook(pauseButton, [this] { OnPauseButton(); });
    Hook(npcListButton, [this] { OnNpcListButton(); });
    Hook(settingsButton, [this] { OnSettingsButton(); });
    isActiveGameUI = false;
    SetButtonsInteractable();
    if (itemUseEffectAnimator) itemUseEffectAnimator->SetActive(false);
}

void GameUI::IsActiveGameUI(bool active) {
    isActiveGameUI = active;
    SetButtonsInteractable();
}

// An empty isTownHoldingClock counts as no hold, so without a world the answer is isActiveGameUI
// alone.
bool GameUI::ButtonsOn() const {
    return isActiveGameUI && !(isTownHoldingClock && isTownHoldingClock());
}

// Sets the look only. It is refreshed once a frame, so a hold taken in between can leave a button
// looking enabled; the handlers therefore ask ButtonsOn again.
void GameUI::SetButtonsInteractable() {
    const bool on = ButtonsOn();
    for (engine::ui::Button* b : {pauseButton, settingsButton, npcListButton})
        if (b) b->interactable = on;
}

void GameUI::LateUpdate() {
    SetButtonsInteractable();
    // Only while no window has the keys: one above the display takes Tab for itself.
    const auto* input = runtime().GetSystem<engine::Input>();
    if (input && input->keyPressed(engine::Key::Tab) && !input->claimedByInterface()) OnSettingsButton();
}

// An empty callback is replaced by one that does nothing, so the handlers can run or pass on
// either without a check.
void GameUI::Init(Callback before, Callback after) {
    settingBeforeAction = before ? std::move(before) : DoNothing();
    settingAfterAction = after ? std::move(after) : DoNothing();
}

// Fraction keeps the bar within 0 to 1: 30 of 120 gives 0.25, and a total of 0 gives an empty bar.
void GameUI::UpdateTimeSlider(float current, float total) {
    timeSlider->SetValueWithoutNotify(HudFormat::Fraction(current, total));
}

// Bar and number can differ: 0.6 of 100 leaves a sliver of bar beside "0/100", and 120 of 100
// shows a full bar beside "120/100".
void GameUI::UpdateLifeSlider(float current, float total) {
    lifeSlider->SetValueWithoutNotify(HudFormat::Fraction(current, total));
    lifeText->SetText(HudFormat::CurrentOfTotal(current, total));
}

void GameUI::UpdateHungrySlider(float current, float total) {
    hungrySlider->SetValueWithoutNotify(HudFormat::Fraction(current, total));
    hungryText->SetText(HudFormat::CurrentOfTotal(current, total));
}

// The text is not parsed: "9" becomes "D-9" and "DAY" becomes "D-DAY".
void GameUI::UpdateDay(const std::string& day) {
    dayText->SetText(HudFormat::DayCounter(day));
}

// The object is switched on first, since its animator sits on it and it is inactive between
// effects.
void GameUI::ShowItemUseEffect(int health, int hungry) {
    itemUseEffectAnimator->SetActive(true);
    itemUseEffectHealthText->SetText(HudFormat::Signed(health));
    itemUseEffectHungryText->SetText(HudFormat::Signed(hungry));
    if (effectAnimator_) effectAnimator_->Play(STATE_ITEM_USE_EFFECT);
    // The hide of an earlier card would cut this one short.
    CancelInvoke(INVOKE_HIDE_ITEM_USE_EFFECT);
    // With the default 1.5 seconds, effects at 0 and 1 second keep the card up until 2.5.
    Invoke(
        itemUseEffectShowTime, [this] { HideItemUseEffect(); }, INVOKE_HIDE_ITEM_USE_EFFECT);
}

// Called ahead of the timer, this leaves the timed hide pending; that one then merely hides a
// hidden card, or is cancelled by the next effect.
void GameUI::HideItemUseEffect() {
    itemUseEffectAnimator->SetActive(false);
}

// Reached from the click, the back key and OnApplicationPause, so the gate belongs here. The
// window is looked up before the before action runs, because only a window's closing would run the
// after action.
void GameUI::OnPauseButton() {
    if (!ButtonsOn()) return;
    CanvasManager* shell = CanvasManager::instance;
    if (!shell || !shell->pauseUI) return;
    PlayButtonSound();
    RunCallback(settingBeforeAction);
    shell->pauseUI->Init(settingAfterAction);
    shell->pauseUI->Show();
}

void GameUI::OnNpcListButton() {
    if (!ButtonsOn()) return;
    if (!openNpcList) return;
    PlayButtonSound();
    RunCallback(settingBeforeAction);
    openNpcList(settingAfterAction);
}

void GameUI::OnSettingsButton() {
    if (!ButtonsOn()) return;
    if (!openSettings) return;
    PlayButtonSound();
    RunCallback(settingBeforeAction);
    openSettings(settingAfterAction);
}

// OnPauseButton does not check whether the display is shown, so that is asked here. Coming back to
// the foreground does nothing.
void GameUI::OnApplicationPause(bool paused) {
    if (paused && IsShown() && ButtonsOn()) OnPauseButton();
}

}  // namespace game
