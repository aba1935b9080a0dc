/*
 * Turns three dropdown choices into an age in whole years and uses it to decide whether the cloud
 * save window opens. SetUp fills the lists and remembers the year they start at; ChosenAge turns
 * the chosen positions back into a date, and OnExitButton compares the age with americanAge. The
 * dropdowns yield positions, not dates, so the fill order in SetUp and the arithmetic in ChosenAge
 * must change together.
 */
#include "game/title/DateOfBirthUI.h"

#include <chrono>
#include <ctime>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "game/cloud/SaveCloudUI.h"
#include "game/shell/AlertUI.h"
#include "game/shell/CanvasManager.h"
#include "game/shell/ToastPopUpUI.h"
#include "game/shell/WindowLook.h"

namespace game {

using engine::ui::ButtonStyle;
using engine::ui::UiBuilder;
namespace anchor = engine::ui::anchor;

engine::GameObject* DateOfBirthUI::Build(const UiBuilder& container, const ShellArt& art) {
    UiBuilder root = WindowLook::ModalRoot(container, "dateOfBirthUI");
    UiBuilder panel = WindowLook::MessagePanel(root, art, 1200, 760);
    UiBuilder title = WindowLook::Title(panel, "titleText");
    UiBuilder description = WindowLook::Message(panel, "descriptionText", 170, 470);
    auto list = [&](const char* name, float x, float width) {
        UiBuilder d = panel.Dropdown(name, {});
        d.Anchor(anchor::Center).Size(width, 110).Pos(x, -20);
        return d;
    };
    UiBuilder year = list("yearDropdown", -300, 380);
    UiBuilder month = list("monthDropdown", 80, 260);
    UiBuilder day = list("dayDropdown", 380, 260);
    UiBuilder confirm = WindowLook::RowButton(panel, "exitButton", ButtonStyle::Primary, 0);

    auto* ui = root.object()->AddComponent<DateOfBirthUI>();
    ui->titleText = title.Get<engine::ui::Text>();
    ui->descriptionText = description.Get<engine::ui::Text>();
    ui->yearDropdown = year.Get<engine::ui::Dropdown>();
    ui->monthDropdown = month.Get<engine::ui::Dropdown>();
    ui->dayDropdown = day.Get<engine::ui::Dropdown>();
    ui->exitButton = confirm.Get<engine::ui::Button>();
    ui->exitButtonText = confirm.object()->Find("exitButtonText")->GetComponent<engine::ui::Text>();
    return root.object();
}

int DateOfBirthUI::Age(CivilDate birth, CivilDate today) {
    int age = today.year - birth.year;
    // Born 15 June 2010, on 14 June 2023: 13 by the years, the month is equal and 15 > 14, so 12.
    // A day later nothing is taken off and the age is 13.
    if (birth.month > today.month || (birth.month == today.month && birth.day > today.day)) --age;
    return age;
}

CivilDate DateOfBirthUI::Today() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
#if defined(_WIN32)
    // The Windows call takes the result first and the time second, the reverse of localtime_r.
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    // std::tm counts years from 1900 and months from 0, while CivilDate holds the full year and
    // months from 1.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void DateOfBirthUI::SetUp() {
    Hook(exitButton, [this] { OnExitButton(); });
    // Filled once; the first entry of each is chosen and the choices stay between openings.
    yearOfList_ = today().year;
    std::vector<std::string> years, months, days;
    // Position i stands for the year i before the first, so position 13 in a list starting at 2024
    // is 2011.
    for (int i = 0; i < YEAR_COUNT; ++i) years.push_back(std::to_string(yearOfList_ - i));
    for (int m = 1; m <= 12; ++m) months.push_back(std::to_string(m));
    for (int d = 1; d <= 31; ++d) days.push_back(std::to_string(d));
    // The pairs carry pointers to the option vectors, so the three lists share one loop without
    // the strings being copied into the pairs.
    for (auto [dropdown, options] : {std::pair{yearDropdown, &years}, std::pair{monthDropdown, &months},
                                     std::pair{dayDropdown, &days}}) {
        dropdown->ClearOptions();
        dropdown->AddOptions(*options);
        dropdown->SetValueWithoutNotify(0);
        dropdown->RefreshShownValue();
    }
}

void DateOfBirthUI::ApplyTexts() {
    titleText->SetText(Localized("DATE_OF_BIRTH_UI_TITLE"));
    descriptionText->SetText(Localized("DATE_OF_BIRTH_UI_DESCRIPTION"));
    exitButtonText->SetText(Localized("DATE_OF_BIRTH_UI_CONFIRM"));
}

int DateOfBirthUI::ChosenAge() const {
    // Uses the remembered first year rather than today's: if the year turns while the game runs,
    // the list still shows the old years and a position must keep its meaning. Months and days
    // start at 1, hence the + 1.
    const CivilDate birth{yearOfList_ - yearDropdown->value(), monthDropdown->value() + 1,
                          dayDropdown->value() + 1};
    return Age(birth, today());
}

void DateOfBirthUI::OnExitButton() {
    CanvasManager* shell = CanvasManager::instance;
    // Strictly below, so an age equal to americanAge passes.
    if (ChosenAge() < americanAge) {
        Hide();
        if (shell && shell->alertUI) {
            shell->alertUI->Show();
            shell->alertUI->Init(Localized(TOO_YOUNG_TEXT), DoNothing());
        }
        return;
    }
    PlayButtonSound();
    Hide();
    if (shell && shell->saveCloudUI) {
        shell->saveCloudUI->Show();
    } else if (shell && shell->toastPopUpUI) {
        // A build without the cloud window still answers the press.
        shell->toastPopUpUI->Show();
        shell->toastPopUpUI->Init(Localized(NOT_AVAILABLE_TEXT));
    }
}

}  // namespace game
