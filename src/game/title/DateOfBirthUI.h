#pragma once
// The age check in front of the cloud save window: year, month and day lists (years from this year
// back 109 more, newest first; months 1 to 12; days 1 to 31), their choices kept between openings.
// Confirm (and the back key, since it only confirms) computes the age in whole years; at americanAge
// or over it clicks, hides and opens the cloud save window (a notice while there is none). Under it,
// the window closes with a notice saying the cloud save is for older players: the untouched lists
// (this year, January 1st) give age 0, and a silent close would look like a fault.
#include <functional>
#include <string>

#include "engine/ui/UiBuilder.h"
#include "game/shell/ShellArt.h"
#include "game/shell/ShellWindow.h"

namespace engine::ui {
class Dropdown;
}

namespace game {

struct CivilDate {
    int year = 1970, month = 1, day = 1;  // month 1-12, day 1-31
};

class DateOfBirthUI : public ShellWindow {
  public:
    static constexpr int YEAR_COUNT = 110;
    static constexpr const char* TOO_YOUNG_TEXT = "DATE_OF_BIRTH_UI_TOO_YOUNG";
    static constexpr const char* NOT_AVAILABLE_TEXT = "HOME_TITLE_UI_NOT_AVAILABLE";

    // Builds the hidden window "dateOfBirthUI" filling `container`.
    static engine::GameObject* Build(const engine::ui::UiBuilder& container, const ShellArt& art);

    DateOfBirthUI() : ShellWindow(BackKeyRule::Dismiss) {}

    // Whole years from `birth` to `today`: one less while this year's birthday is still to come.
    static int Age(CivilDate birth, CivilDate today);
    // The device's local date.
    static CivilDate Today();

    void OnExitButton();  // the confirm handler
    int ChosenAge() const;

    engine::ui::Text* titleText = nullptr;
    engine::ui::Text* descriptionText = nullptr;
    engine::ui::Dropdown* yearDropdown = nullptr;
    engine::ui::Dropdown* monthDropdown = nullptr;
    engine::ui::Dropdown* dayDropdown = nullptr;
    engine::ui::Button* exitButton = nullptr;  // the confirm button
    engine::ui::Text* exitButtonText = nullptr;
    // The lowest age in whole years let into the cloud save: the age below which a child's data may
    // not be collected without a parent's consent in the United States.
    int americanAge = 13;
    // Today's date for the age; the device's unless a test sets another.
    std::function<CivilDate()> today = &DateOfBirthUI::Today;

  protected:
    void SetUp() override;
    void ApplyTexts() override;
    Callback BackKeyAction() override {
        return [this] { OnExitButton(); };
    }

  private:
    int yearOfList_ = 0;  // the year the year list starts at
};

}  // namespace game
