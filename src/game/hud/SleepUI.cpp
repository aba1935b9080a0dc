/*
 * Builds the night screen, fills in its day line and leads on to the next morning or the title.
 * Build lays out the picture and buttons and adds an Animator beside the window component; the
 * animation finds its targets by object path. ApplyTexts stores the day line with its placeholder,
 * and Init turns it into the shown text and starts the animation. Each of the two hooked buttons
 * ends in a callback set from outside, and both callbacks may be empty.
 */
#include "game/hud/SleepUI.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/LocalizationManager.h"
#include "game/data/PluralText.h"
#include "game/hud/HudFormat.h"
#include "game/hud/HudLook.h"
#include "game/shell/BackButtonManager.h"
#include "game/shell/CanvasManager.h"
#include "game/shell/FadeInFadeOutUI.h"

namespace game {

using engine::ui::ButtonStyle;
using engine::ui::UiBuilder;
namespace anchor = engine::ui::anchor;

namespace {
constexpr const char* kController = R"({
  "defaultState": "sleeping_ui_no_ads",
  "states": [ { "name": "sleeping_ui_no_ads", "clip": "no_ads" } ],
  "clips": {
    "no_ads": { "length": 2.4, "loop": true, "tracks": [
      { "property": "active", "path": "background/startButton", "keys": [ [0, true] ] },
      { "property": "active", "path": "background/startAdButton", "keys": [ [0, false] ] },
      { "property": "scale", "path": "background/skyline/sleepCat/sleepZzz",
        "keys": [ [0, [0.9, 0.9]], [1.2, [1.06, 1.06]], [2.4, [0.9, 0.9]] ] },
      { "property": "scale", "path": "background/sleepMoon",
        "keys": [ [0, [1, 1]], [1.2, [1.03, 1.03]], [2.4, [1, 1]] ] } ] }
  }
})";
const engine::Color kNight = engine::Color::FromHex("#1b2447");
}  // namespace

std::shared_ptr<const engine::AnimatorController> SleepUI::Controller() {
    // Parsed on the first call only; later calls share the same controller.
    static const std::shared_ptr<const engine::AnimatorController> controller =
        engine::AnimatorController::LoadText(kController, "sleeping_ui").controller;
    return controller;
}

const std::vector<std::string>& SleepUI::Decorations() {
    static const std::vector<std::string> names = {"sleepMoon"};
    return names;
}

engine::GameObject* SleepUI::Build(const UiBuilder& container, const HudArt& art) {
    UiBuilder root = container.Empty("sleepUI");
    root.Stretch().Hidden();
    const engine::ui::Theme& theme = root.theme();

    // The night sky fills any screen shape; the roofs stand along the bottom at their own shape.
    UiBuilder sky = root.Image("background");
    sky.Stretch().Tint(kNight);
    UiBuilder skyline = sky.Image("skyline", art.sleepBackground);
    skyline.Anchor(anchor::BottomLeft, anchor::BottomRight).Pivot({0.5f, 0}).Size(0, 1080).Pos(0, 0);
    skyline.Get<engine::ui::Image>()->raycastTarget = false;
    // Without the picture the roofs take the sky's colour and blend into it.
    if (!art.sleepBackground) skyline.Tint(kNight);
    UiBuilder cat = skyline.Image("sleepCat", art.sleepCat);
    cat.Anchor(anchor::Center).Size(600, 360).Pos(0, -20);
    if (!art.sleepCat) cat.Tint(theme.sand);
    cat.Get<engine::ui::Image>()->raycastTarget = false;
    UiBuilder zzz = HudLook::Icon(cat, "sleepZzz", art.sleepZzz, 150);
    zzz.Anchor(anchor::TopRight).Size(150, 150).Pos(-10, -10);
    UiBuilder moon = HudLook::Icon(sky, "sleepMoon", art.sleepMoon, 240);
    moon.Anchor(anchor::TopRight).Size(240, 240).Pos(-110, -90);

    // Makes one centred text line. Its y counts from 540 units above the bottom edge, so the day
    // line at 380 has its centre at 920 and the tracking line at 270 has its at 810.
    auto line = [&](const char* name, engine::ui::TextStyle style, float y, float height,
                    engine::Color color) {
        UiBuilder t = sky.Label(name, "", style);
        // From the bottom, so on a tall phone the lines stay just above the sleeping cat.
        t.Anchor(anchor::Bottom).Pivot({0.5f, 0.5f}).Size(1100, height).Pos(0, 540 + y);
        t.Align(engine::ui::HAlign::Center, engine::ui::VAlign::Middle);
        t.Get<engine::ui::Text>()->color = color;
        t.Get<engine::ui::Text>()->raycastTarget = false;
        return t;
    };
    UiBuilder day = line("dayText", engine::ui::TextStyle::Title, 380, 100, theme.cream);
    day.NoWrap();
    UiBuilder tracking = line("trackingText", engine::ui::TextStyle::Body, 270, 100, theme.sand);
    UiBuilder time = line("timeText", engine::ui::TextStyle::Body, 196, 50, theme.sand);

    // Makes one bottom button and renames its label so the Find calls at the end of Build can
    // reach it. With centres at -300 and 300 and a width of 520, the two visible buttons are 80
    // units apart.
    auto button = [&](const char* name, const char* label, ButtonStyle style, float x) {
        UiBuilder b = sky.Button(name, "", style);
        b.Anchor(anchor::Bottom).Size(520, 120).Pos(x, 70);
        if (engine::GameObject* text = b.object()->Find(std::string(name) + "Text")) text->SetName(label);
        return b;
    };
    UiBuilder toTitle = button("titleButton", "titleText", ButtonStyle::Secondary, -300);
    UiBuilder start = button("startButton", "startText", ButtonStyle::Primary, 300);
    // Same place as the start button: only one of the two is ever shown.
    UiBuilder startAd = button("startAdButton", "startAdText", ButtonStyle::Primary, 300);
    // Hidden here as well, so it does not depend on the animation having run.
    startAd.object()->SetActive(false);

    root.object()->AddComponent<engine::Animator>(Controller());
    auto* ui = root.object()->AddComponent<SleepUI>();
    ui->dayText = day.Get<engine::ui::Text>();
    ui->trackingText = tracking.Get<engine::ui::Text>();
    ui->timeText = time.Get<engine::ui::Text>();
    ui->titleButton = toTitle.Get<engine::ui::Button>();
    ui->startButton = start.Get<engine::ui::Button>();
    ui->startAdButton = startAd.Get<engine::ui::Button>();
    ui->titleText = toTitle.object()->Find("titleText")->GetComponent<engine::ui::Text>();
    ui->startText = start.object()->Find("startText")->GetComponent<engine::ui::Text>();
    ui->startAdText = startAd.object()->Find("startAdText")->GetComponent<engine::ui::Text>();
    return root.object();
}

void SleepUI::SetUp() {
    animator = gameObject()->GetComponent<engine::Animator>();
    Hook(titleButton, [this] { OnTitleButton(); });
    Hook(startButton, [this] { OnStartButton(); });
}

void SleepUI::ApplyTexts() {
    titleText->SetText(Localized("SLEEP_UI_TITLE"));
    startText->SetText(Localized("SLEEP_UI_START"));
    startAdText->SetText(Localized("SLEEP_UI_START_AD"));
    trackingText->SetText(Localized("SLEEP_UI_TRACKING"));
    originalDay = Localized("SLEEP_UI_DAY");
}

// Clears the start guard first, so the start button works again on each new night.
void SleepUI::Init(int day, std::chrono::system_clock::time_point /*waitTime*/) {
    startingMorning_ = false;
    if (day <= 0) {
        dayText->SetText(Localized("SLEEP_UI_LAST_DAY"));
    } else {
        // "1 day", "2 days": the words around the number take the language's plural form first.
        const PluralRule rule = PluralRule::ForLanguage(
            LocalizationManager::FileNameFor(LocalizationManager::CurrentLanguageCode()));
        // The plural form is chosen while the placeholder is still in the line, because Choose is
        // given its name; only then does the number replace it. For day 2 the chosen line gets "2"
        // where %DAY% stood.
        const std::string line = PluralText::Choose(originalDay, dayArgumentName, day, rule);
        dayText->SetText(HudFormat::ReplaceAll(line, dayArgumentName, std::to_string(day)));
    }
    if (animator) animator->Play(STATE_SLEEPING_UI_NO_ADS);
}

void SleepUI::OnStartButton() {
    // Further presses are dropped until Init runs again, so one night starts one morning.
    if (startingMorning_) return;
    startingMorning_ = true;
    PlayButtonSound();
    // The fade window keeps it until the screen is covered.
    auto nextMorning = engine::Guarded(this, [this] {
        // The morning starts before this screen hides, and the screen hides even when no callback
        // is set.
        if (startNextMorning) startNextMorning();
        Hide();
    });
    FadeInFadeOutUI* fade = CanvasManager::instance ? CanvasManager::instance->fadeInFadeOutUI : nullptr;
    // With no canvas manager or no fade window the morning starts at once, without a fade.
    if (!fade) {
        nextMorning();
        return;
    }
    fade->Show();
    fade->Init(nextMorning);
}

void SleepUI::OnTitleButton() {
    PlayButtonSound();
    Hide();
    // The do-nothing action must be set before showTitle runs: the title screen sets its own
    // back-key action, and setting this one later would overwrite it.
    if (BackButtonManager::instance) BackButtonManager::instance->BackButtonAction(DoNothing());
    if (showTitle) showTitle();
}

}  // namespace game
