/*
 * Builds the settings window and ties its widgets to the stored settings and the running game.
 * Build creates the widgets and fills the component's fields, SetUp attaches the handlers to them,
 * and ApplyTexts writes the captions. OnShown loads the current values without triggering the
 * handlers. From then on a handler typically updates the live system, stores the value, flushes
 * the store and redraws. A language change takes longer and runs as a routine that can fall back
 * to the previous language.
 */
#include "game/settings/SettingUI.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextSizeGroup.h"
#include "game/data/LocalizationManager.h"
#include "game/data/SecureStore.h"
#include "game/shell/AlertUI.h"
#include "game/shell/CanvasManager.h"
#include "game/shell/PortraitFit.h"
#include "game/shell/PortraitPlace.h"
#include "game/shell/TextSettings.h"
#include "game/shell/WindowLook.h"
#include "game/sound/SoundManager.h"

namespace game {

using engine::ui::UiBuilder;
using Keys = SecureStore::Keys;
namespace anchor = engine::ui::anchor;

namespace {

// One choice of the language list: the code that goes into the store and the localization key of
// its name.
struct Language {
    int code;
    const char* label;
};
// The index in this table is the dropdown position. Since the store holds the code and not the
// position, entries can be reordered without changing a player's language, as long as
// kEnglishPosition follows.
constexpr std::array<Language, SettingUI::LANGUAGE_COUNT> kLanguages = {{
    {LocalizationManager::LANGUAGE_KOREAN, "SETTING_UI_KOREAN"},
    {LocalizationManager::LANGUAGE_ENGLISH, "SETTING_UI_ENGLISH"},
    {LocalizationManager::LANGUAGE_JAPANESE, "SETTING_UI_JAPANESE"},
    {LocalizationManager::LANGUAGE_SPANISH, "SETTING_UI_SPANISH"},
    {LocalizationManager::LANGUAGE_PORTUGUESE, "SETTING_UI_PORTUGUESE"},
    {LocalizationManager::LANGUAGE_RUSSIAN, "SETTING_UI_RUSSIAN"},
    {LocalizationManager::LANGUAGE_FRENCH, "SETTING_UI_FRENCH"},
}};
// Index of the English entry above; LanguagePositionOf falls back to it for an unknown code.
constexpr int kEnglishPosition = 1;

// Indexed by the text speed slider's value, so the order must match the speed steps, slowest
// first.
constexpr const char* kSpeedLabels[TextSettings::SPEED_STEPS] = {
    "SETTING_UI_SPEED_VERY_SLOW", "SETTING_UI_SPEED_SLOW", "SETTING_UI_SPEED_NORMAL", "SETTING_UI_SPEED_FAST",
    "SETTING_UI_SPEED_INSTANT"};

// Layout, canvas units at 1080p from the panel's centre: two columns of five rows. On a portrait
// canvas the right column goes under the left one, in one column of ten rows narrow enough to be
// grown by kPortraitScale: a phone held upright reads the window at nearly its landscape text size.
constexpr float kPanelWidth = 1760, kPanelHeight = 940;
// Rows run downward from the first: row 4 lies at 250 - 4 * 132 = -278, and its lower edge at -334
// stays inside the panel's -470.
constexpr float kFirstRowY = 250, kRowStep = 132, kRowHeight = 112;
constexpr float kLeftLabelX = -620, kRightLabelX = 200, kLabelWidth = 320;
// The two buttons of a switch stand 190 apart in either column; with a width of 180 that leaves a
// gap of 10. Changing the width means moving these positions and the portrait ones too.
constexpr float kLeftOnX = -360, kLeftOffX = -170, kRightOnX = 470, kRightOffX = 660;
constexpr float kSwitchWidth = 180, kSwitchHeight = 96;
constexpr float kSliderX = 500, kSliderWidth = 240, kValueX = 720, kValueWidth = 170;
constexpr int kRowsPerColumn = 5;
// Ten rows fit this height: the last one lies at 550 - 9 * 132 = -638, with the panel's lower edge
// at -770.
constexpr float kPortraitPanelWidth = 1000, kPortraitPanelHeight = 1540, kPortraitFirstRowY = 550;
constexpr float kPortraitLabelX = -250, kPortraitOnX = 100, kPortraitOffX = 290;
constexpr float kPortraitSliderX = 130, kPortraitValueX = 340;
constexpr float kPortraitScale = 1.8f;  // 1000 × 1.8 stays inside 1920

float RowY(int row) {
    return kFirstRowY - kRowStep * float(row);
}

// The row in the portrait column of row `row` of the left or right column.
float PortraitRowY(bool left, int row) {
    // The right column continues after the five left rows: its row 0 becomes the sixth row, at 550
    // - 5 * 132 = -110.
    return kPortraitFirstRowY - kRowStep * float(left ? row : row + kRowsPerColumn);
}

void PortraitAt(const UiBuilder& widget, float x, bool left, int row) {
    PortraitPlace::Set(widget, [&](UiBuilder& p) { p.Pos(x, PortraitRowY(left, row)); });
}

// The text stays empty here; ApplyTexts fills it through rowLabels_, so the caller has to register
// the label there with its key.
UiBuilder RowLabel(const UiBuilder& panel, std::string name, bool left, int row) {
    UiBuilder l = panel.Label(std::move(name), "");
    l.Anchor(anchor::Center)
        .Size(kLabelWidth, kRowHeight)
        .Pos(left ? kLeftLabelX : kRightLabelX, RowY(row))
        .FontSize(36)
        .Align(engine::ui::HAlign::Left, engine::ui::VAlign::Middle);
    PortraitAt(l, kPortraitLabelX, left, row);
    return l;
}

// The "on" button stands to the left of the "off" button in both columns and in portrait.
UiBuilder SwitchButton(const UiBuilder& panel, std::string name, bool left, bool on, int row) {
    UiBuilder b = panel.Button(std::move(name), "", engine::ui::ButtonStyle::Secondary);
    const float x = left ? (on ? kLeftOnX : kLeftOffX) : (on ? kRightOnX : kRightOffX);
    b.Anchor(anchor::Center).Size(kSwitchWidth, kSwitchHeight).Pos(x, RowY(row));
    PortraitAt(b, on ? kPortraitOnX : kPortraitOffX, left, row);
    return b;
}

// Sliders and their values stand in the right column.
engine::ui::Slider* RowSlider(const UiBuilder& panel, std::string name, int row, float max) {
    // The starting 0 is only a placeholder until OnShown sets the real value; max is included in
    // the range.
    UiBuilder s = panel.Slider(std::move(name), 0, max, 0);
    s.Anchor(anchor::Center).Size(kSliderWidth, 56).Pos(kSliderX, RowY(row));
    PortraitAt(s, kPortraitSliderX, false, row);
    auto* slider = s.Get<engine::ui::Slider>();
    // Two of the sliders hold an array index, so values between steps must not occur.
    slider->wholeNumbers = true;
    return slider;
}

// Empty until ShowValues writes the slider's current value into it.
engine::ui::Text* RowValue(const UiBuilder& panel, std::string name, int row) {
    UiBuilder v = panel.Label(std::move(name), "");
    v.Anchor(anchor::Center)
        .Size(kValueWidth, kRowHeight)
        .Pos(kValueX, RowY(row))
        .FontSize(32)
        .Align(engine::ui::HAlign::Center, engine::ui::VAlign::Middle);
    PortraitAt(v, kPortraitValueX, false, row);
    return v.Get<engine::ui::Text>();
}

// The setters of the store are followed by this call wherever a choice has to last beyond the
// session.
void Flush() {
    SecureStore::Save();
}

}  // namespace

// Returns the root object, which carries the SettingUI component. The component is added before
// the rows are built because the table below takes the addresses of its fields.
engine::GameObject* SettingUI::Build(const UiBuilder& container, const ShellArt& art) {
    UiBuilder root = WindowLook::ModalRoot(container, "settingUI");
    UiBuilder panel = WindowLook::MessagePanel(root, art, kPanelWidth, kPanelHeight);
    PortraitPlace::Set(panel, [](UiBuilder& p) { p.Size(kPortraitPanelWidth, kPortraitPanelHeight); });
    root.object()->AddComponent<PortraitFit>()->portraitScale = kPortraitScale;
    UiBuilder title = WindowLook::Title(panel, "titleText");
    UiBuilder exit = WindowLook::CloseButton(panel, "ExitButton", art);
    auto* ui = root.object()->AddComponent<SettingUI>();
    const engine::ui::Theme& theme = root.theme();
    // Either picture may be missing in a plain theme; UpdatePictures then colours the buttons
    // instead.
    ui->OnImageSmall = theme.buttonPrimary;
    ui->OffImageSmall = theme.buttonSecondary;

    // One on/off setting: the object names of its widgets, the localization key of its label and
    // its place in the panel. The names are looked up or shown nowhere as text for the player; the
    // key is.
    struct SwitchRow {
        const char* label;
        const char* key;
        const char* on;
        const char* off;
        // Addresses of the component's own fields, through which the loop below hands over the
        // finished buttons.
        engine::ui::Button** onField;
        engine::ui::Button** offField;
        bool left;
        int row;
    } switches[] = {
        {"sfxLabelText", "SETTING_UI_SFX", "OnSFXButton", "OffSFXButton", &ui->OnSFXButton, &ui->OffSFXButton,
         true, 0},
        {"bgmLabelText", "SETTING_UI_BGM", "OnBGMButton", "OffBGMButton", &ui->OnBGMButton, &ui->OffBGMButton,
         true, 1},
        {"vibeLabelText", "SETTING_UI_VIBE", "OnVibeButton", "OffVibeButton", &ui->OnVibeButton,
         &ui->OffVibeButton, true, 2},
        {"joystickLabelText", "SETTING_UI_JOYSTICK", "OnJoystickButton", "OffJoystickButton",
         &ui->OnJoystickButton, &ui->OffJoystickButton, true, 3},
        {"fullScreenLabelText", "SETTING_UI_FULL_SCREEN", "OnFullScreenButton", "OffFullScreenButton",
         &ui->OnFullScreenButton, &ui->OffFullScreenButton, false, 4},
    };
    // The switches read as one set: their labels share one drawn size.
    auto switchLabels = std::make_shared<engine::ui::TextSizeGroup>();
    // A new switch needs an entry in the table above, and also a handler pair in SetUp, a place in
    // both lists of ApplyTexts and a line in the two arrays of UpdatePictures.
    for (const SwitchRow& s : switches) {
        ui->rowLabels_.emplace_back(RowLabel(panel, s.label, s.left, s.row).Get<engine::ui::Text>(), s.key);
        UiBuilder on = SwitchButton(panel, s.on, s.left, true, s.row);
        UiBuilder off = SwitchButton(panel, s.off, s.left, false, s.row);
        WindowLook::RenameLabel(on, std::string(s.on) + "Text");
        std::vector<engine::ui::Text*> labels;
        on.object()->GetComponentsInChildren(labels, true);
        off.object()->GetComponentsInChildren(labels, true);
        for (engine::ui::Text* t : labels) t->JoinSizeGroup(switchLabels);
        *s.onField = on.Get<engine::ui::Button>();
        *s.offField = off.Get<engine::ui::Button>();
    }

    // The last left row is built apart from the switches because it holds a dropdown in place of
    // two buttons.
    ui->rowLabels_.emplace_back(RowLabel(panel, "languageLabelText", true, 4).Get<engine::ui::Text>(),
                                "SETTING_UI_LANGUAGE");
    // Empty names, one for each language, so that the starting position is valid; FillLanguageList
    // puts in the real ones.
    std::vector<std::string> labels(kLanguages.size());
    UiBuilder list = panel.Dropdown("languagerDropdown", labels, kEnglishPosition);
    // The list takes the place of a button pair: 2 * 180 + 20 = 380 wide around (-360 - 170) / 2 =
    // -265, so it reaches from -455 to -75, 5 beyond the buttons on each side.
    list.Anchor(anchor::Center)
        .Size(2 * kSwitchWidth + 20, kSwitchHeight)
        .Pos((kLeftOnX + kLeftOffX) / 2, RowY(4));
    PortraitAt(list, (kPortraitOnX + kPortraitOffX) / 2, true, 4);
    WindowLook::RenameLabel(list, "dropDonwLabelText");
    // This hidden label serves as a font source: ApplyTexts copies its font to the items of the
    // list.
    UiBuilder item = list.Label("dropDonwItemLabelText", "");
    item.Hidden();
    ui->languagerDropdown = list.Get<engine::ui::Dropdown>();
    // Finds the label by the name given just above, so the two strings must stay identical; the
    // result is used without a null check.
    ui->dropDonwLabelText = list.object()->Find("dropDonwLabelText")->GetComponent<engine::ui::Text>();
    ui->dropDonwItemLabelText = item.Get<engine::ui::Text>();

    ui->rowLabels_.emplace_back(RowLabel(panel, "textSpeedLabelText", false, 0).Get<engine::ui::Text>(),
                                "SETTING_UI_TEXT_SPEED");
    // The maximum is the last index of kSpeedLabels, so the slider's value can be used as an index
    // directly.
    ui->textSpeedSlider = RowSlider(panel, "textSpeedSlider", 0, TextSettings::SPEED_STEPS - 1);
    ui->textSpeedValueText = RowValue(panel, "textSpeedValueText", 0);
    ui->rowLabels_.emplace_back(RowLabel(panel, "textSizeLabelText", false, 1).Get<engine::ui::Text>(),
                                "SETTING_UI_TEXT_SIZE");
    // This slider holds an index into TextSettings::SIZES, not a percentage; the handler and
    // ShowValues translate it.
    ui->textSizeSlider = RowSlider(panel, "textSizeSlider", 1, TextSettings::SIZE_COUNT - 1);
    ui->textSizeValueText = RowValue(panel, "textSizeValueText", 1);
    ui->rowLabels_.emplace_back(RowLabel(panel, "musicVolumeLabelText", false, 2).Get<engine::ui::Text>(),
                                "SETTING_UI_MUSIC_VOLUME");
    // Here the value is the percentage itself, unlike the two text sliders above.
    ui->musicVolumeSlider = RowSlider(panel, "musicVolumeSlider", 2, 100);
    ui->musicVolumeValueText = RowValue(panel, "musicVolumeValueText", 2);
    ui->rowLabels_.emplace_back(RowLabel(panel, "effectsVolumeLabelText", false, 3).Get<engine::ui::Text>(),
                                "SETTING_UI_EFFECTS_VOLUME");
    ui->effectsVolumeSlider = RowSlider(panel, "effectsVolumeSlider", 3, 100);
    ui->effectsVolumeValueText = RowValue(panel, "effectsVolumeValueText", 3);

    // Over everything of the panel, taking the pointer, while a language loads.
    UiBuilder cover = panel.Image("LoadingPanel");
    cover.Stretch().Tint(theme.cream.WithAlpha(0.85f)).Hidden();

    ui->ExitButton = exit.Get<engine::ui::Button>();
    ui->titleText = title.Get<engine::ui::Text>();
    ui->LoadingPanel = cover.object();
    return root.object();
}

void SettingUI::Init(Callback action) {
    // An empty callback is replaced, so ExitButtonEvent can run exitAction without checking it.
    exitAction = action ? std::move(action) : DoNothing();
}

int SettingUI::LanguageCodeAt(int position) {
    // A position outside the table gives English and never reads past the array.
    if (position < 0 || position >= LANGUAGE_COUNT) return LocalizationManager::LANGUAGE_ENGLISH;
    return kLanguages[size_t(position)].code;
}

// The reverse of LanguageCodeAt, by a search through the table.
int SettingUI::LanguagePositionOf(int code) {
    for (int i = 0; i < LANGUAGE_COUNT; ++i)
        if (kLanguages[size_t(i)].code == code) return i;
    return kEnglishPosition;
}

const char* SettingUI::LanguageLabelAt(int position) {
    // Unlike LanguageCodeAt, a bad position goes to the nearest end: -1 gives the first label, and
    // one past the end gives the last.
    return kLanguages[size_t(std::clamp(position, 0, LANGUAGE_COUNT - 1))].label;
}

// Needs the fields that Build fills: the dropdown and the sliders are used unchecked.
void SettingUI::SetUp() {
    Hook(OnSFXButton, [this] { OnSFXButtonEvent(); });
    Hook(OffSFXButton, [this] { OffSFXButtonEvent(); });
    Hook(OnBGMButton, [this] { OnBGMButtonEvent(); });
    Hook(OffBGMButton, [this] { OffBGMButtonEvent(); });
    Hook(OnVibeButton, [this] { OnVibeButtonEvent(); });
    Hook(OffVibeButton, [this] { OffVibeButtonEvent(); });
    Hook(OnJoystickButton, [this] { OnJoystickButtonEvent(); });
    Hook(OffJoystickButton, [this] { OffJoystickButtonEvent(); });
    Hook(OnFullScreenButton, [this] { OnFullScreenButtonEvent(); });
    Hook(OffFullScreenButton, [this] { OffFullScreenButtonEvent(); });
    Hook(ExitButton, [this] { ExitButtonEvent(); });
    languagerDropdown->onValueChanged.AddListener([this](int position) { OnLanguageChanged(position); });
    // The slider reports a float. Rounding before the conversion keeps a step such as 2.9999 at 3,
    // where a plain cast would make it 2.
    textSpeedSlider->onValueChanged.AddListener([this](float v) { OnTextSpeedChanged(int(std::lround(v))); });
    textSizeSlider->onValueChanged.AddListener([this](float v) { OnTextSizeChanged(int(std::lround(v))); });
    musicVolumeSlider->onValueChanged.AddListener(
        [this](float v) { OnMusicVolumeChanged(int(std::lround(v))); });
    effectsVolumeSlider->onValueChanged.AddListener(
        [this](float v) { OnEffectsVolumeChanged(int(std::lround(v))); });

    // The window lives from start-up to the end, so it is the one that puts the stored window mode
    // into force and keeps the store in step with F11 and Alt+Enter.
    if (auto* platform = runtime().GetSystem<engine::Platform>()) {
        // The handler also runs for changes that do not come from this window's buttons, so it
        // updates the copy itself; UpdatePictures reads that copy and must come after it.
        platform->onFullScreenChanged = engine::Guarded(this, [this](bool on) {
            isFullScreen = on;
            SecureStore::SetNonSecBool(Keys::IS_FULL_SCREEN, on);
            Flush();
            UpdatePictures();
        });
        // Asked for only after the handler is in place, so this change is handled like later ones.
        // A stored false requests nothing and leaves the window as it is.
        if (SecureStore::GetNonSecBool(Keys::IS_FULL_SCREEN, false)) platform->SetFullScreen(true);
    }
}

// Writes the captions in the language now loaded, so it has to run again after another language is
// loaded.
void SettingUI::ApplyTexts() {
    titleText->SetText(Localized(TITLE_TEXT));
    for (const auto& [text, key] : rowLabels_) text->SetText(Localized(key));
    for (engine::ui::Button* b :
         {OnSFXButton, OnBGMButton, OnVibeButton, OnJoystickButton, OnFullScreenButton, OffSFXButton,
          OffBGMButton, OffVibeButton, OffJoystickButton, OffFullScreenButton}) {
        const bool on = b == OnSFXButton || b == OnBGMButton || b == OnVibeButton || b == OnJoystickButton ||
                        b == OnFullScreenButton;
        // The caption is found by name, the button's own name plus "Text": for OnSFXButton that is
        // OnSFXButtonText. Renaming a button or its label has to keep this pattern.
        if (engine::GameObject* label = b->gameObject()->Find(b->gameObject()->name() + "Text"))
            label->GetComponent<engine::ui::Text>()->SetText(
                Localized(on ? "SETTING_UI_ON" : "SETTING_UI_OFF"));
    }
    languagerDropdown->itemFont = dropDonwItemLabelText->font;
    FillLanguageList();
    // The text speed is shown as a localized word, so the values are rewritten along with the
    // captions.
    ShowValues();
}

void SettingUI::FillLanguageList() {
    // Filling is no choice of the player's: the handler must not reload or store anything.
    fillingList_ = true;
    // The old names are removed first, or the languages would be listed twice after a second
    // filling.
    languagerDropdown->ClearOptions();
    std::vector<std::string> labels;
    for (const Language& l : kLanguages) labels.push_back(Localized(l.label));
    languagerDropdown->AddOptions(labels);
    // The position comes from the language in force and not from the last click, so after a failed
    // change the list returns to the language that stayed.
    languagerDropdown->SetValueWithoutNotify(LanguagePositionOf(LocalizationManager::CurrentLanguageCode()));
    // The position may be unchanged while its name is now in another language, so the visible
    // caption is refreshed explicitly.
    languagerDropdown->RefreshShownValue();
    // Must be reached on each path through this method: while the flag is set, OnLanguageChanged
    // ignores the player's choices.
    fillingList_ = false;
}

// Reads the sliders and not the store, so a slider has to hold its new value before this is
// called.
void SettingUI::ShowValues() {
    // The index is not clamped here; it stays inside the table because the slider ends at
    // SPEED_STEPS - 1.
    textSpeedValueText->SetText(Localized(kSpeedLabels[int(std::lround(textSpeedSlider->value()))]));
    textSizeValueText->SetText(
        std::to_string(TextSettings::SIZES[int(std::lround(textSizeSlider->value()))]) + " %");
    musicVolumeValueText->SetText(std::to_string(int(std::lround(musicVolumeSlider->value()))) + " %");
    effectsVolumeValueText->SetText(std::to_string(int(std::lround(effectsVolumeSlider->value()))) + " %");
}

// Takes the values afresh at each showing, as they may have changed while the window was hidden.
// The second argument of each read is the default for a setting not stored yet: the joystick
// starts off, the other three switches on.
void SettingUI::OnShown() {
    isEnableSFX = SecureStore::GetNonSecBool(Keys::IS_ENABLE_SFX, true);
    isEnableBGM = SecureStore::GetNonSecBool(Keys::IS_ENABLE_BGM, true);
    isEnableVibe = SecureStore::GetNonSecBool(Keys::IS_ENABLE_VIBE, true);
    isEnableJoystick = SecureStore::GetNonSecBool(Keys::IS_ENABLE_JOYSTICK, false);
    const auto* platform = runtime().GetSystem<engine::Platform>();
    // The real window is asked first, since its mode can differ from the stored one, for instance
    // after a refused change; the store serves only when there is no platform.
    isFullScreen =
        platform ? platform->fullScreen() : SecureStore::GetNonSecBool(Keys::IS_FULL_SCREEN, false);
    UpdatePictures();
    // The sliders are set without notifying, otherwise opening the window would run the change
    // handlers and write the settings back.
    textSpeedSlider->SetValueWithoutNotify(float(TextSettings::Speed()));
    // The stored size is a percentage, so it is turned into its index for the slider.
    textSizeSlider->SetValueWithoutNotify(float(TextSettings::SizeIndex(TextSettings::SizePercent())));
    // A stored value outside the range is brought to its end, 130 to 100 for example; with nothing
    // stored the volume is full.
    musicVolumeSlider->SetValueWithoutNotify(
        float(std::clamp(SecureStore::GetNonSecInt(Keys::INT_MUSIC_VOLUME, 100), 0, 100)));
    effectsVolumeSlider->SetValueWithoutNotify(
        float(std::clamp(SecureStore::GetNonSecInt(Keys::INT_EFFECTS_VOLUME, 100), 0, 100)));
    ShowValues();
    languagerDropdown->RefreshShownValue();
}

// Lights one button of each pair from the five copies. It changes only the look, so the copies
// must be up to date beforehand.
void SettingUI::UpdatePictures() {
    auto light = [this](engine::ui::Button* button, bool lit) {
        if (!button) return;
        auto* face = button->gameObject()->GetComponent<engine::ui::Image>();
        // Both pictures are required; with only one of them, lit and unlit buttons could not both
        // be drawn.
        if (OnImageSmall && OffImageSmall) {
            face->SetPicture(lit ? OnImageSmall : OffImageSmall);
        } else {
            // The plain theme has no pictures: the pill's own colour says which is lit.
            const engine::ui::Theme plain = engine::ui::Theme::Plain();
            button->colors.normal = lit ? plain.terracotta : plain.sand;
        }
    };
    const std::pair<engine::ui::Button*, engine::ui::Button*> pairs[] = {
        {OnSFXButton, OffSFXButton},
        {OnBGMButton, OffBGMButton},
        {OnVibeButton, OffVibeButton},
        {OnJoystickButton, OffJoystickButton},
        {OnFullScreenButton, OffFullScreenButton},
    };
    // The order must match the pairs above, because the loop joins the two arrays by index alone.
    const bool states[] = {isEnableSFX, isEnableBGM, isEnableVibe, isEnableJoystick, isFullScreen};
    for (size_t i = 0; i < std::size(pairs); ++i) {
        light(pairs[i].first, states[i]);
        // The "off" button shows the opposite state, so exactly one of the two is lit.
        light(pairs[i].second, !states[i]);
    }
}

// Sets the copy and tells whether that changed anything. The handlers stop on false, so pressing
// the button already lit makes no sound and writes nothing.
bool SettingUI::Switch(bool& copy, bool on) {
    if (copy == on) return false;
    copy = on;
    return true;
}

void SettingUI::OnSFXButtonEvent() {
    if (!Switch(isEnableSFX, true)) return;
    // The effects are enabled before the click at the end, which would otherwise still be muted.
    // The sound manager may be absent; the choice is stored all the same.
    if (SoundManager::instance) SoundManager::instance->EnableSFX();
    SecureStore::SetNonSecBool(Keys::IS_ENABLE_SFX, true);
    Flush();
    UpdatePictures();
    PlayButtonSound();  // heard: effects are on again
}

void SettingUI::OffSFXButtonEvent() {
    if (!Switch(isEnableSFX, false)) return;
    if (SoundManager::instance) SoundManager::instance->DisableSFX();
    SecureStore::SetNonSecBool(Keys::IS_ENABLE_SFX, false);
    Flush();
    UpdatePictures();
    PlayButtonSound();  // silent: effects are off
}

void SettingUI::OnBGMButtonEvent() {
    if (!Switch(isEnableBGM, true)) return;
    // Music has to be enabled before PlayBackground is called below, or there would be nothing to
    // resume.
    if (SoundManager::instance) SoundManager::instance->EnableBGM();
    SecureStore::SetNonSecBool(Keys::IS_ENABLE_BGM, true);
    Flush();
    UpdatePictures();
    PlayButtonSound();
    if (SoundManager::instance) SoundManager::instance->PlayBackground();  // the music held resumes
}

void SettingUI::OffBGMButtonEvent() {
    if (!Switch(isEnableBGM, false)) return;
    if (SoundManager::instance) SoundManager::instance->DisableBGM();
    SecureStore::SetNonSecBool(Keys::IS_ENABLE_BGM, false);
    Flush();
    UpdatePictures();
    PlayButtonSound();
    if (SoundManager::instance) SoundManager::instance->PlayBackground();  // nothing while music is off
}

// Vibration has no running system to inform here: the choice is only stored, for whoever reads the
// key later.
void SettingUI::OnVibeButtonEvent() {
    if (!Switch(isEnableVibe, true)) return;
    PlayButtonSound();
    SecureStore::SetNonSecBool(Keys::IS_ENABLE_VIBE, true);
    Flush();
    UpdatePictures();
}

void SettingUI::OffVibeButtonEvent() {
    if (!Switch(isEnableVibe, false)) return;
    PlayButtonSound();
    SecureStore::SetNonSecBool(Keys::IS_ENABLE_VIBE, false);
    Flush();
    UpdatePictures();
}

void SettingUI::OnJoystickButtonEvent() {
    if (!Switch(isEnableJoystick, true)) return;
    PlayButtonSound();
    SecureStore::SetNonSecBool(Keys::IS_ENABLE_JOYSTICK, true);
    Flush();
    // Called after the value is stored and flushed, so a listener that reads the store finds the
    // new mode. The callback is optional.
    if (controlModeChanged) controlModeChanged();
    UpdatePictures();
}

void SettingUI::OffJoystickButtonEvent() {
    if (!Switch(isEnableJoystick, false)) return;
    PlayButtonSound();
    SecureStore::SetNonSecBool(Keys::IS_ENABLE_JOYSTICK, false);
    Flush();
    // As when switching on, listeners are told only once the store holds the new value.
    if (controlModeChanged) controlModeChanged();
    UpdatePictures();
}

// Switch is not used here because the platform can refuse: the copy may change only after the
// window has really changed.
void SettingUI::ApplyWindowMode(bool fullScreen) {
    if (isFullScreen == fullScreen) return;
    PlayButtonSound();
    auto* platform = runtime().GetSystem<engine::Platform>();
    // The platform's change handler stores the mode; a window that refused keeps the old one.
    if (!platform || !platform->SetFullScreen(fullScreen)) return;
    // Taken from the platform and not from the argument, so the buttons show the mode the window
    // actually has.
    isFullScreen = platform->fullScreen();
    UpdatePictures();
}

void SettingUI::OnFullScreenButtonEvent() {
    ApplyWindowMode(true);
}

void SettingUI::OffFullScreenButtonEvent() {
    ApplyWindowMode(false);
}

void SettingUI::OnTextSpeedChanged(int step) {
    // The step itself is stored, held within the valid indexes.
    SecureStore::SetNonSecInt(Keys::INT_TEXT_SPEED, std::clamp(step, 0, TextSettings::SPEED_STEPS - 1));
    Flush();
    ShowValues();
}

void SettingUI::OnTextSizeChanged(int index) {
    // The percentage is stored, not the slider's index, so a saved size keeps its meaning if
    // entries are added to SIZES.
    SecureStore::SetNonSecInt(Keys::INT_TEXT_SIZE,
                              TextSettings::SIZES[std::clamp(index, 0, TextSettings::SIZE_COUNT - 1)]);
    // ApplySize is given no size, so the new one has to be in the store before this call.
    TextSettings::ApplySize(runtime());
    Flush();
    ShowValues();
}

void SettingUI::OnMusicVolumeChanged(int percent) {
    percent = std::clamp(percent, 0, 100);
    // The sound manager takes a fraction: 35 percent is passed as 0.35, while the store keeps the
    // whole number 35.
    if (SoundManager::instance) SoundManager::instance->SetMusicVolume(float(percent) / 100.0f);
    SecureStore::SetNonSecInt(Keys::INT_MUSIC_VOLUME, percent);
    Flush();
    ShowValues();
}

// Works like the music volume: the clamped percentage goes to the manager as a fraction and to the
// store as a whole number.
void SettingUI::OnEffectsVolumeChanged(int percent) {
    percent = std::clamp(percent, 0, 100);
    if (SoundManager::instance) SoundManager::instance->SetEffectsVolume(float(percent) / 100.0f);
    SecureStore::SetNonSecInt(Keys::INT_EFFECTS_VOLUME, percent);
    Flush();
    ShowValues();
}

void SettingUI::ExitButtonEvent() {
    PlayButtonSound();
    // Hidden before the callback runs, so whatever exitAction opens does not meet this window
    // still showing.
    Hide();
    RunCallback(exitAction);
}

void SettingUI::OnLanguageChanged(int position) {
    if (fillingList_) return;
    const int code = LanguageCodeAt(position);
    // Choosing the language already in force must not start a reload.
    if (code == LocalizationManager::CurrentLanguageCode()) return;
    StartRoutine(ROUTINE_CHANGE_LANGUAGE, ChangeLanguage(code));
}

// Loads the language with the given code while covers block the window, and on failure goes back
// to the previous one. It suspends during the loading, so the code after each co_await runs in a
// later frame or step, not within the click.
engine::Routine SettingUI::ChangeLanguage(int code) {
    LocalizationManager* localization = LocalizationManager::instance;
    // Leaves before the covers are shown, since nothing would take them away again.
    if (!localization) co_return;
    CanvasManager* shell = CanvasManager::instance;
    LoadingPanel->SetActive(true);
    if (shell && shell->loading) shell->loading->SetActive(true);
    // True on success and on failure, so a broken file cannot keep the routine waiting. It relies
    // on ReloadLocalizedFile clearing the former result; otherwise the wait would end at once.
    auto settled = [localization] { return localization->IsReady() || !localization->loadError().empty(); };

    // Read before the store is overwritten, as it is the way back if loading fails.
    const int previous = LocalizationManager::CurrentLanguageCode();
    // The reload reads the code from the store; it is made durable only once the file has loaded.
    SecureStore::SetNonSecInt(Keys::INT_LANGUAGE, code);
    localization->ReloadLocalizedFile();
    co_await engine::Until(settled);
    std::string failure;
    if (!localization->IsReady()) {
        // The message is copied now because the reload below starts a new attempt that may replace
        // it.
        failure = localization->loadError();
        // The old code must be back in the store before the reload, which reads it from there.
        SecureStore::SetNonSecInt(Keys::INT_LANGUAGE, previous);
        localization->ReloadLocalizedFile();
        co_await engine::Until(settled);
    }
    // Reached on both paths, so it makes durable either the new code or the restored one.
    Flush();

    FillLanguageList();  // relabelled in the language now in force, which is chosen
    LoadingPanel->SetActive(false);
    if (shell && shell->loading) shell->loading->SetActive(false);
    // The covers are already gone here, so the alert is not hidden behind them. Without a shell or
    // its alert the failure stays unreported, but the language has been put back.
    if (!failure.empty() && shell && shell->alertUI) {
        std::string text = Localized(LANGUAGE_FAILED_TEXT);
        // The error replaces the three characters of "{0}": "Failed: {0}" with the error "no file"
        // becomes "Failed: no file". A translation without the placeholder gets the error on a new
        // line, so it is not lost.
        if (const size_t at = text.find("{0}"); at != std::string::npos)
            text.replace(at, 3, failure);
        else
            text += "\n" + failure;
        shell->alertUI->Show();
        shell->alertUI->Init(text, DoNothing());
    }
}

}  // namespace game
