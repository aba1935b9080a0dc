/*
 * Gives the shell windows a known set of English and Russian texts and leaves English chosen, so
 * tests can compare whole strings. The base set-up runs first, then the language files are
 * written, then the language is switched, and last a counting action is handed to the back key. A
 * test that finds the counter still at zero after a back press knows that a window's own action
 * was current.
 */
#pragma once
// The shell fixture with the play display's and the sleep screen's texts in two languages, and a
// counter on the back key's action from before any window opened.
#include <fstream>
#include <map>
#include <string>

#include "game/shell/ShellFixture.h"

namespace hudtest {

using namespace game;

class HudFixture : public shelltest::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        Write("en.json", {{"ITME_USE_POP_UP_UI_CONTENTS", "What will you do with the %ITEM%? (%ITEM%)"},
                          {"ITME_USE_POP_UP_UI_EAT", "Eat"},
                          {"ITME_USE_POP_UP_UI_DROP", "Drop"},
                          {"SLEEP_UI_DAY", "{%DAY%, plural, one {%DAY% day left} other {%DAY% days left}}"},
                          {"SLEEP_UI_LAST_DAY", "Tomorrow is the last day"},
                          {"SLEEP_UI_TITLE", "To title"},
                          {"SLEEP_UI_START", "Next day"},
                          {"SLEEP_UI_START_AD", "Wake up"},
                          {"SLEEP_UI_TRACKING", "Sweet dreams."},
                          {"PAUSE_UI_TITLE", "Paused"}});
        // Russian needs more plural forms than English: 1 takes one, 3 takes few and 5 takes many,
        // while fractions fall to other.
        Write("ru.json", {{"ITME_USE_POP_UP_UI_CONTENTS", "Что делать с %ITEM%?"},
                          {"ITME_USE_POP_UP_UI_EAT", "Съесть"},
                          {"ITME_USE_POP_UP_UI_DROP", "Бросить"},
                          {"SLEEP_UI_DAY",
                           "{%DAY%, plural, one {Остался %DAY% день} few {Осталось %DAY% дня} "
                           "many {Осталось %DAY% дней} other {Осталось %DAY% дня}}"},
                          {"SLEEP_UI_LAST_DAY", "Завтра последний день"},
                          {"SLEEP_UI_TITLE", "В меню"},
                          {"SLEEP_UI_START", "Дальше"},
                          {"SLEEP_UI_START_AD", "Проснуться"},
                          {"SLEEP_UI_TRACKING", "Сладких снов."},
                          {"PAUSE_UI_TITLE", "Пауза"}});
        SwitchLanguage(LocalizationManager::LANGUAGE_ENGLISH);
        back->BackButtonAction([this] { ++earlierBacks; });
    }

    // Replaces the file with a JSON list of key and value pairs. Texts go in unescaped, so they
    // must hold no double quotes, backslashes or line breaks.
    void Write(const std::string& file, const std::map<std::string, std::string>& texts) {
        std::ofstream out(folder_ / file, std::ios::binary);
        out << R"({"items": [)";
        // Empty for the first entry only, so no comma leads or trails the list.
        const char* comma = "";
        for (const auto& [key, value] : texts) {
            out << comma << R"({"key": ")" << key << R"(", "value": ")" << value << R"("})";
            comma = ",";
        }
        out << "]}";
    }

    int earlierBacks = 0;  // runs of the back-key action current before the test's windows
};

}  // namespace hudtest
