// The language files side by side: a text one language lacks, a copy left untranslated, and what the
// allow-list and a text without letters let through.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "ContentFixture.h"
#include "tools/content/TextSweep.h"

namespace content {
namespace {

using content_test::FreshFolder;
using content_test::WriteFile;

// Seven files with GREETING and NAME translated, then `change` applied to the file texts.
std::filesystem::path WriteLanguages(
    const std::function<void(std::map<std::string, nlohmann::json>&)>& change = {}) {
    // Keyed by language code, which becomes the file name when the texts are written out.
    std::map<std::string, nlohmann::json> files;
    const std::map<std::string, std::string> greeting{{"ko", "안녕"},   {"en", "Hello"}, {"jp", "こんにちは"},
                                                      {"es", "Hola"},   {"pt", "Olá"},   {"ru", "Привет"},
                                                      {"fr", "Bonjour"}};
    // NAME is "Mina" in English, Spanish, Portuguese and French, so it passes as long as the
    // allow-list holds it. DAYS is the same in all seven but has no letters, so it needs no entry
    // there. Tests reach the items by position: GREETING 0, NAME 1, DAYS 2.
    for (const auto& [lang, hello] : greeting)
        files[lang] = {{"items",
                        {{{"key", "GREETING"}, {"value", hello}},
                         {{"key", "NAME"},
                          {"value", lang == "ko"   ? "미나"
                                    : lang == "jp" ? "ミナ"
                                    : lang == "ru" ? "Мина"
                                                   : "Mina"}},
                         {{"key", "DAYS"}, {"value", "{0} / {1}"}}}}};
    // The default argument is an empty function, which tests false and leaves the texts as they
    // are.
    if (change) change(files);
    const auto folder = FreshFolder();
    for (const auto& [lang, doc] : files) WriteFile(folder / (lang + ".json"), doc.dump());
    return folder;
}

TEST(TextSweepTest, AllowedNamesAndNumbersAreNoCopies) {
    SameTextAllowList allowed;
    // Covers the four files that share this spelling; DAYS is left off on purpose to show that it
    // passes by itself.
    allowed.values = {"Mina"};
    ProblemList problems;
    TextSweep::Check(WriteLanguages().string(), allowed, problems);
    EXPECT_TRUE(problems.empty()) << problems.all().front().Text();
}

TEST(TextSweepTest, NamesTheCopyAndTheMissingText) {
    SameTextAllowList allowed;
    allowed.values = {"Mina"};
    const auto folder = WriteLanguages([](auto& files) {
        files["ru"]["items"][0]["value"] = "Hello";  // English left in the Russian file
        files["fr"]["items"].erase(1);               // NAME gone from French
    });
    ProblemList problems;
    TextSweep::Check(folder.string(), allowed, problems);
    // Two changes, two problems: neither the shared name nor DAYS may add a third. The size is
    // asserted because the messages below index into the list.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_TRUE(problems.Mentions("ru.json: GREETING: the same as en.json's text"))
        << problems.all()[0].Text();
    EXPECT_TRUE(problems.Mentions("fr.json: NAME: no text")) << problems.all()[1].Text();
}

TEST(TextSweepTest, AllowListReadsKeysAndValuesAndNamesABadFile) {
    const auto folder = FreshFolder();
    // The number 3 is reported, but the string before it is still kept, so one bad entry does not
    // discard the list.
    WriteFile(folder / "same.json", R"({"keys": ["SETTING_UI_KOREAN"], "values": ["OK", 3]})");
    WriteFile(folder / "broken.json", "[1, 2");
    ProblemList problems;
    SameTextAllowList list = SameTextAllowList::Load((folder / "same.json").string(), problems);
    EXPECT_EQ(list.keys, std::set<std::string>{"SETTING_UI_KOREAN"});
    EXPECT_EQ(list.values, std::set<std::string>{"OK"});
    EXPECT_TRUE(problems.Mentions("holds a non-string: 3"));
    // The same problem list goes in again, so the new problem joins the earlier one; the returned
    // list is of no interest here.
    SameTextAllowList::Load((folder / "broken.json").string(), problems);
    EXPECT_TRUE(problems.Mentions("broken.json"));
}

}  // namespace
}  // namespace content
