// The screen sweep over a copy of the built data folder with four faults put into its texts (a label too
// wide for its button, a text gone, a character no font has, a line too long for the conversation box):
// each is found and named with its language and where it shows, and nothing else is.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tools/sweep/ScreenSweep.h"

namespace sweep {
namespace {

namespace fs = std::filesystem;

// Sets (or, with a null value, removes) one text of a language file.
void Edit(const fs::path& file, const std::string& key, const nlohmann::json& value) {
    nlohmann::json doc;
    std::ifstream(file) >> doc;
    auto& items = doc["items"];
    for (auto it = items.begin(); it != items.end(); ++it) {
        if ((*it)["key"] != key) continue;
        if (value.is_null())
            items.erase(it);
        else
            (*it)["value"] = value;
        break;
    }
    std::ofstream(file) << doc.dump();
}

size_t CountWith(const ScreenSweepReport& report, const std::string& part) {
    return size_t(std::count_if(report.problems.begin(), report.problems.end(),
                                [&](const std::string& p) { return p.find(part) != std::string::npos; }));
}

TEST(ScreenSweepTest, FindsOverflowsAMissingTextAndAnUndrawableCharacter) {
    const fs::path data = fs::path(::testing::TempDir()) / ("sweep_data_" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::copy(ALLEYPAW_DATA_DIR, data, fs::copy_options::recursive);
    Edit(data / "ru.json", "SETTING_UI_OFF", "Выключено совсем");
    Edit(data / "fr.json", "HOME_TITLE_UI_ENDINGS", nullptr);
    Edit(data / "jp.json", "CUT_SCENE_DIALOGUE_CUT_SCENE_1_LINE_1", "にゃ \U0001F63A");
    std::string rambling;
    for (int i = 0; i < 40; ++i) rambling += "Una frase que nunca termina. ";
    Edit(data / "es.json", "DIALOGUE_NPC_1_TALK_1_A_1", rambling);

    ScreenSweepDef def;
    def.dataFolder = data.string();
    ScreenSweepReport report = ScreenSweep::Run(def);
    fs::remove_all(data);

    EXPECT_EQ(report.languages, 7);
    EXPECT_EQ(report.screens, report.windows * 7 * report.screenSizes * report.textSizes);
    EXPECT_GT(report.lines, 0);
    std::string all;
    for (const std::string& p : report.problems) all += p + "\n";
    EXPECT_GT(CountWith(report, "[ru 1920x1080 100 %] settingUI: "), 0u) << all;
    EXPECT_GT(CountWith(report, "[ru 1080x2340 150 %] settingUI: "), 0u) << all;
    EXPECT_GT(CountWith(report,
                        "homeTitleUI/endingCollectionButton/endingCollectionButtonText shows \"Localized "
                        "text not found\""),
              0u)
        << all;
    EXPECT_GT(CountWith(report,
                        "[jp 150 %] cutSceneDialogueUI/contentsFront/contentsText: "
                        "CUT_SCENE_DIALOGUE_CUT_SCENE_1_LINE_1"),
              0u)
        << all;
    EXPECT_GT(CountWith(report, "glyph: "), 0u) << all;
    EXPECT_GT(CountWith(report, "[es 100 %] dialogueUI/"), 0u) << all;
    // Nothing but the four faults, wherever they show.
    for (const std::string& p : report.problems) {
        const bool known = p.find("Выключено совсем") != std::string::npos ||
                           p.find("Localized text not found") != std::string::npos ||
                           p.find("U+1F63A") != std::string::npos ||
                           p.find("DIALOGUE_NPC_1_TALK_1_A_1: ") != std::string::npos;
        EXPECT_TRUE(known) << p;
    }
}

}  // namespace
}  // namespace sweep
