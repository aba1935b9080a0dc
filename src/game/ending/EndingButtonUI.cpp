/*
 * Shows one ending as a numbered row that is either locked or replayable. Build makes the row,
 * Init hooks it and leaves it locked, and the two UpdateEndingContent overloads then switch it
 * between the states by replacing text, flag and action together. As a localization observer the
 * row also follows the language with its font.
 */
#include "game/ending/EndingButtonUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Text.h"
#include "game/data/LocalizationManager.h"
#include "game/data/TextFormat.h"
#include "game/shell/ShellWindow.h"

namespace game {

using engine::ui::UiBuilder;

EndingButtonUI* EndingButtonUI::Build(const UiBuilder& parent, int item) {
    // Names count from 1 while item counts from 0, so item 0 builds "endingButtonUI1".
    const std::string n = std::to_string(item + 1);
    UiBuilder row = parent.Empty("endingButtonUI" + n);
    row.Size(1200, 110);
    UiBuilder button = row.Button("endingButton" + n, "", engine::ui::ButtonStyle::Secondary);
    button.Stretch();
    engine::GameObject* label = button.object()->Find("endingButton" + n + "Text");
    label->SetName("endingTitleText" + n);
    auto* ui = row.object()->AddComponent<EndingButtonUI>();
    ui->endingButton = button.Get<engine::ui::Button>();
    ui->endingTitleText = label->GetComponent<engine::ui::Text>();
    ui->endingTitleText->alignment = engine::ui::HAlign::Left;
    return ui;
}

void EndingButtonUI::Init(int item) {
    // Guards the listener and the observer registration together, so a second Init only resets the
    // row to locked. Notify is called here to give the title its font without waiting for a
    // language change.
    if (!hooked_ && endingButton) {
        hooked_ = true;
        endingButton->onClick.AddListener([this] { EndingButtonEvent(); });
        if (LocalizationManager::instance) LocalizationManager::instance->registerObserver(this);
        Notify();
    }
    UpdateEndingContent(item);
}

void EndingButtonUI::UpdateEndingContent(int item) {
    reached_ = false;
    // Clearing the action matters when a row was reached before: without it, a row that looks
    // locked would still replay its ending.
    endingButtonAction = DoNothing();
    if (endingTitleText) endingTitleText->SetText(TextFormat::Format(LOCKED_FORMAT, {item + 1}));
}

// The title is translated at the time of this call; Notify changes the font and leaves the text
// alone.
void EndingButtonUI::UpdateEndingContent(int item, const std::string& localizationTitleId, Callback action) {
    reached_ = true;
    endingButtonAction = action ? std::move(action) : DoNothing();
    if (endingTitleText)
        endingTitleText->SetText(
            TextFormat::Format(REACHED_FORMAT, {item + 1, ShellWindow::Localized(localizationTitleId)}));
}

void EndingButtonUI::EndingButtonEvent() {
    ShellWindow::PlayButtonSound();
    RunCallback(endingButtonAction);
}

void EndingButtonUI::Notify() {
    if (!endingTitleText || !LocalizationManager::instance) return;
    engine::ui::FontId font = LocalizationManager::instance->GetLocallizedFont();
    // Every row starts with the same Chinese word; a language whose font cannot draw it (Russian's)
    // takes the library's first font, which draws it and every language's titles.
    engine::ui::FontLibrary& fonts = engine::ui::FontLibrary::Default();
    if (!fonts.MissingGlyphs(font, "结束").empty()) font = fonts.fallback();
    endingTitleText->font = font;
}

// The manager was given this row's pointer in Init, so it has to be taken back before the row is
// gone.
void EndingButtonUI::OnDestroy() {
    if (LocalizationManager::instance) LocalizationManager::instance->RemoveObserver(this);
}

}  // namespace game
