#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/NullPlatform.h"
#include "engine/store/PreferenceStore.h"
#include "game/data/LocalizationData.h"
#include "game/data/LocalizationManager.h"
#include "game/data/PluralText.h"
#include "game/data/SecureStore.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using Keys = SecureStore::Keys;

const char* const FILES[] = {"ko.json", "en.json", "jp.json", "es.json", "pt.json", "ru.json", "fr.json"};

void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// Each fixture file says which file it is, so a test can tell which one was loaded.
std::string FixtureFile(const std::string& name) {
    return R"({"items": [{"key": "WHICH_FILE", "value": ")" + name + R"("},
                         {"key": "SLEEP_UI_DAY", "value": "%DAY% )" +
           name + R"("}]})";
}

class LocalizationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SecureStore::Reset();
        ASSERT_EQ(SecureStore::Open(":memory:"), "");
        folder_ =
            fs::path(::testing::TempDir()) /
            ("localization_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        for (const char* name : FILES) WriteFile(folder_ / name, FixtureFile(name));
    }
    void TearDown() override {
        runtime_.reset();
        SecureStore::Reset();
        fs::remove_all(folder_);
    }

    // One launch of the game on a device set to `deviceLanguage`; the store carries over between them.
    LocalizationManager* Launch(const std::string& deviceLanguage, LocalizationManagerDef def = {}) {
        runtime_.reset();
        runtime_ = std::make_unique<engine::Runtime>();
        auto platform = std::make_unique<engine::NullPlatform>();
        platform->SetSystemLanguage(deviceLanguage);
        runtime_->AddSystemAs<engine::Platform>(std::move(platform));
        if (def.dataFolder.empty()) def.dataFolder = folder_.string();
        auto* manager = runtime_->CreateObject("LocalizationManager")->AddComponent<LocalizationManager>(def);
        FramesUntilReady(manager);
        return manager;
    }
    void FramesUntilReady(LocalizationManager* manager) {
        for (int i = 0; i < 10 && !manager->IsReady(); ++i) runtime_->Frame(1.0 / 60);
    }

    fs::path folder_;
    std::unique_ptr<engine::Runtime> runtime_;
};

TEST_F(LocalizationTest, FirstLaunchOnGermanStoresEnglishAndLoadsEnJson) {
    ASSERT_EQ(SecureStore::GetNonSecInt(Keys::INT_LANGUAGE, 0), 0);
    LocalizationManager* manager = Launch("de");
    ASSERT_TRUE(manager->IsReady()) << manager->loadError();
    EXPECT_EQ(LocalizationManager::instance, manager);
    EXPECT_EQ(SecureStore::GetNonSecInt(Keys::INT_LANGUAGE, 0), 10);
    EXPECT_EQ(manager->GetLocalizedValue("WHICH_FILE"), "en.json");
    // Placeholders belong to the windows that fill them.
    EXPECT_EQ(manager->GetLocalizedValue("SLEEP_UI_DAY"), "%DAY% en.json");
}

// The first launch's choice is committed at once: a running game holds no write lock on its store, so
// the choice survives a crash and another writer of the file is never kept waiting.
TEST_F(LocalizationTest, FirstLaunchCommitsTheChoiceAtOnce) {
    const std::string path = (folder_ / "prefs.db").string();
    ASSERT_EQ(SecureStore::Open(path), "");
    ASSERT_TRUE(Launch("de")->IsReady());
    engine::OpenedPreferenceStore other = engine::OpenPreferenceStore(path);
    ASSERT_TRUE(other.ok()) << other.error;
    EXPECT_EQ(other.store->GetInt("INT_LANGUAGE", 0), 10);
    EXPECT_TRUE(other.store->SetInt("other", 1).ok());
    EXPECT_TRUE(other.store->Flush().ok());
}

TEST_F(LocalizationTest, KoreanIsKeptOnLaterLaunchesWhateverTheDeviceSays) {
    LocalizationManager* manager = Launch("ko");
    EXPECT_EQ(SecureStore::GetNonSecInt(Keys::INT_LANGUAGE, 0), 23);
    EXPECT_EQ(manager->GetLocalizedValue("WHICH_FILE"), "ko.json");

    manager = Launch("en");
    EXPECT_EQ(SecureStore::GetNonSecInt(Keys::INT_LANGUAGE, 0), 23);
    EXPECT_EQ(manager->GetLocalizedValue("WHICH_FILE"), "ko.json");
}

TEST(LocalizationCodes, DeviceLanguagesAndFiles) {
    const struct {
        const char* device;
        int code;
        const char* file;
    } cases[] = {
        {"fr", 14, "fr.json"},
        {"ja", 22, "jp.json"},
        {"ko", 23, "ko.json"},
        {"pt", 28, "pt.json"},
        {"ru", 30, "ru.json"},
        {"es", 34, "es.json"},
        {"en", 10, "en.json"},
        {"de", 10, "en.json"},
        {"", 10, "en.json"},
        {"pt-BR", 28, "pt.json"},
        {"FR_ca", 14, "fr.json"},
        // "jp" is our file name, not a language code: a device never says it.
        {"jp", 10, "en.json"},
        {"zh", 10, "en.json"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LocalizationManager::LanguageCodeFor(c.device), c.code) << c.device;
        EXPECT_STREQ(LocalizationManager::FileNameFor(LocalizationManager::LanguageCodeFor(c.device)), c.file)
            << c.device;
    }
    EXPECT_STREQ(LocalizationManager::FileNameFor(0), "en.json");
    EXPECT_STREQ(LocalizationManager::FileNameFor(99), "en.json");
}

TEST_F(LocalizationTest, EachDeviceLanguageLoadsItsOwnFileOnFirstLaunch) {
    const struct {
        const char* device;
        const char* file;
    } cases[] = {
        {"fr", "fr.json"}, {"ja", "jp.json"}, {"pt", "pt.json"}, {"ru", "ru.json"}, {"es", "es.json"}};
    for (const auto& c : cases) {
        SecureStore::Reset();
        ASSERT_EQ(SecureStore::Open(":memory:"), "");
        LocalizationManager* manager = Launch(c.device);
        ASSERT_TRUE(manager->IsReady()) << manager->loadError();
        EXPECT_EQ(manager->GetLocalizedValue("WHICH_FILE"), c.file) << c.device;
    }
}

struct RecordingObserver : ILocalizationObsever {
    RecordingObserver(std::string n, std::vector<std::string>& l) : name(std::move(n)), log(l) {}
    void Notify() override {
        const LocalizationManager* m = LocalizationManager::instance;
        log.push_back(name + (m->IsReady() ? " ready " : " loading ") + m->GetLocalizedValue("WHICH_FILE"));
    }
    std::string name;
    std::vector<std::string>& log;
};

TEST_F(LocalizationTest, LanguageChangeNotifiesEveryObserverOnceInOrderBeforeReady) {
    LocalizationManager* manager = Launch("en");
    std::vector<std::string> log;
    RecordingObserver a("a", log), b("b", log), c("c", log);
    manager->registerObserver(&a);
    manager->registerObserver(&b);
    manager->registerObserver(&c);

    SecureStore::SetNonSecInt(Keys::INT_LANGUAGE, 30);
    manager->ReloadLocalizedFile();
    FramesUntilReady(manager);
    ASSERT_TRUE(manager->IsReady());
    // Each saw the new texts already in place, and none saw IsReady yet.
    const std::vector<std::string> expected = {"a loading ru.json", "b loading ru.json", "c loading ru.json"};
    EXPECT_EQ(log, expected);

    // More frames bring no further notices.
    for (int i = 0; i < 5; ++i) runtime_->Frame(1.0 / 60);
    EXPECT_EQ(log, expected);
}

// An observer that leaves is not told again; one that leaves from inside a notice (its own or another's)
// neither shifts the others nor makes any of them heard twice or skipped.
TEST_F(LocalizationTest, RemovedObserversAreNotToldEvenWhenTheyLeaveDuringANotice) {
    LocalizationManager* manager = Launch("en");
    std::vector<std::string> log;
    struct Leaver : RecordingObserver {
        using RecordingObserver::RecordingObserver;
        std::vector<ILocalizationObsever*> toRemove;
        void Notify() override {
            RecordingObserver::Notify();
            for (ILocalizationObsever* o : toRemove) LocalizationManager::instance->RemoveObserver(o);
            toRemove.clear();
        }
    };
    RecordingObserver a("a", log), c("c", log), d("d", log), gone("gone", log);
    Leaver b("b", log);
    for (ILocalizationObsever* o : std::vector<ILocalizationObsever*>{&a, &b, &c, &gone, &d})
        manager->registerObserver(o);
    manager->RemoveObserver(&gone);
    b.toRemove = {&a, &b, &c};  // one already told, itself and the next in line

    auto switchTo = [&](int code) {
        log.clear();
        SecureStore::SetNonSecInt(Keys::INT_LANGUAGE, code);
        manager->ReloadLocalizedFile();
        FramesUntilReady(manager);
    };
    switchTo(30);
    EXPECT_EQ(log, (std::vector<std::string>{"a loading ru.json", "b loading ru.json", "d loading ru.json"}));
    switchTo(10);
    EXPECT_EQ(log, std::vector<std::string>{"d loading en.json"});
}

// A manager built on an inactive object cannot run its loading routine in Awake; it loads once it is
// switched on, and only once.
TEST_F(LocalizationTest, ManagerBuiltInactiveLoadsWhenSwitchedOn) {
    runtime_ = std::make_unique<engine::Runtime>();
    auto platform = std::make_unique<engine::NullPlatform>();
    platform->SetSystemLanguage("fr");
    runtime_->AddSystemAs<engine::Platform>(std::move(platform));
    engine::GameObject* object = runtime_->CreateObject("LocalizationManager");
    object->SetActive(false);
    auto* manager = object->AddComponent<LocalizationManager>(LocalizationManagerDef{folder_.string()});
    runtime_->Frame(1.0 / 60);
    EXPECT_FALSE(manager->IsReady());

    std::vector<std::string> log;
    RecordingObserver observer("a", log);
    manager->registerObserver(&observer);
    object->SetActive(true);
    for (int i = 0; i < 5; ++i) runtime_->Frame(1.0 / 60);
    ASSERT_TRUE(manager->IsReady()) << manager->loadError();
    EXPECT_EQ(log, std::vector<std::string>{"a loading fr.json"});
}

TEST_F(LocalizationTest, UnknownIdentifierGivesTheMissingText) {
    LocalizationManager* manager = Launch("en");
    EXPECT_EQ(manager->GetLocalizedValue("NO_SUCH_TEXT"), "Localized text not found");
    EXPECT_EQ(manager->GetLocalizedValue(""), "Localized text not found");
}

TEST_F(LocalizationTest, BrokenLanguageFileLeavesItNotReadyAndSaysWhy) {
    const struct {
        const char* what;
        const char* text;  // nullptr: the file is missing
        const char* mentions;
    } cases[] = {
        {"missing", nullptr, "no such file"},
        {"duplicate key",
         R"({"items": [{"key": "WHICH_FILE", "value": "1"}, {"key": "WHICH_FILE", "value": "2"}]})",
         "WHICH_FILE"},
        {"not JSON", R"({"items": [)", "es.json"},
    };
    for (const auto& c : cases) {
        SecureStore::Reset();
        ASSERT_EQ(SecureStore::Open(":memory:"), "");
        fs::remove(folder_ / "es.json");
        if (c.text) WriteFile(folder_ / "es.json", c.text);
        LocalizationManager* manager = Launch("es");
        EXPECT_FALSE(manager->IsReady()) << c.what;
        EXPECT_NE(manager->loadError().find("es.json"), std::string::npos)
            << c.what << ": " << manager->loadError();
        EXPECT_NE(manager->loadError().find(c.mentions), std::string::npos)
            << c.what << ": " << manager->loadError();
        // Nothing of a half-read file is used.
        EXPECT_EQ(manager->GetLocalizedValue("WHICH_FILE"), "Localized text not found") << c.what;
    }
}

TEST_F(LocalizationTest, FontFollowsTheStoredLanguage) {
    LocalizationManagerDef def;
    def.KoJpEnFont = 7;
    def.RuFont = 8;
    LocalizationManager* manager = Launch("ko", def);
    const struct {
        int code;
        engine::ui::FontId font;
    } cases[] = {{23, 7}, {10, 7}, {22, 7}, {34, 7}, {28, 7}, {30, 8}, {14, 7}, {99, 7}};
    for (const auto& c : cases) {
        SecureStore::SetNonSecInt(Keys::INT_LANGUAGE, c.code);
        EXPECT_EQ(manager->GetLocallizedFont(), c.font) << c.code;
    }
    SecureStore::Reset();  // nothing stored: English
    EXPECT_EQ(manager->GetLocallizedFont(), 7);
}

TEST_F(LocalizationTest, ASecondManagerGivesWay) {
    LocalizationManager* first = Launch("en");
    auto* second = runtime_->CreateObject("Again")->AddComponent<LocalizationManager>(
        LocalizationManagerDef{folder_.string()});
    runtime_->Frame(1.0 / 60);
    EXPECT_EQ(LocalizationManager::instance, first);
    EXPECT_EQ(runtime_->FindRootObject("Again"), nullptr);
    (void)second;
}

// The language list shows each language under its own name wherever the file's font can draw it, so
// these labels read the same in most files and say nothing about a file being a copy.
bool IsLanguageLabel(const std::string& key) {
    static const std::set<std::string> labels = {
        "SETTING_UI_KOREAN",     "SETTING_UI_ENGLISH", "SETTING_UI_JAPANESE", "SETTING_UI_SPANISH",
        "SETTING_UI_PORTUGUESE", "SETTING_UI_RUSSIAN", "SETTING_UI_FRENCH"};
    return labels.count(key) > 0;
}

// The shipped language files: every one parses, they all carry the same identifiers, no text is empty
// and every placeholder of the English text survives translation.
TEST(ShippedLanguageFiles, AgreeWithEnglish) {
    const fs::path data(ALLEYPAW_DATA_DIR);
    auto load = [&](const char* name, nlohmann::json& out) {
        std::ifstream in(data / name, std::ios::binary);
        ASSERT_TRUE(in) << name;
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto parsed = LocalizationData::Parse(text, name);
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        out = nlohmann::json::object();
        for (const auto& item : parsed.table->items) {
            ASSERT_FALSE(out.contains(item.key)) << name << ": " << item.key << " twice";
            out[item.key] = item.value;
        }
    };
    // "%DAY%"-style names, format arguments ("{0}"), and any lone brace, which would break the formatter
    // for that one language.
    auto placeholders = [](const std::string& s) {
        static const std::regex pattern(R"(%[A-Z0-9_]+%|\{[^{}]*\}|[{}])");
        std::multiset<std::string> found;
        for (auto it = std::sregex_iterator(s.begin(), s.end(), pattern); it != std::sregex_iterator(); ++it)
            found.insert(it->str());
        return found;
    };
    // A plural group reads as its "other" words, the form every language gives, so a language with
    // more forms than English (or none) still keeps English's placeholders.
    auto plain = [](std::string s) {
        static const std::regex group(R"(\{\s*([^{},\s]+)\s*,\s*plural\s*,)");
        const PluralRule otherOnly = PluralRule::ForLanguage("ko");
        std::smatch m;
        while (std::regex_search(s, m, group)) {
            std::string chosen = PluralText::Choose(s, m[1].str(), 0, otherOnly);
            if (chosen == s) break;  // a broken group; the content check names it
            s = std::move(chosen);
        }
        return s;
    };
    nlohmann::json english;
    load("en.json", english);
    ASSERT_FALSE(english.empty());
    for (const char* name : FILES) {
        nlohmann::json other;
        load(name, other);
        int sameAsEnglish = 0;
        for (const auto& [key, value] : english.items()) {
            ASSERT_TRUE(other.contains(key)) << name << " lacks " << key;
            const std::string text = other[key].get<std::string>();
            EXPECT_FALSE(text.empty()) << name << ": " << key;
            EXPECT_EQ(placeholders(plain(text)), placeholders(plain(value.get<std::string>())))
                << name << ": " << key;
            if (text == value.get<std::string>() && !IsLanguageLabel(key)) ++sameAsEnglish;
        }
        EXPECT_EQ(other.size(), english.size()) << name << " has identifiers English lacks";
        // A few words ("OK") are the same in several languages; a copied file is not.
        if (std::string(name) != "en.json") {
            EXPECT_LT(sameAsEnglish, int(english.size()) / 10) << name;
        }
    }
}

}  // namespace
}  // namespace game
