// Which store the cloud copy goes to, as the preference folder's settings file says.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/CloudStore.h"
#include "app/EngineSetup.h"
#include "engine/cloud/SavedGames.h"
#include "engine/core/Runtime.h"

namespace {

namespace fs = std::filesystem;

// Writes one settings file after another into a temporary preference folder and compares the start
// of the opened store's description. Unusable settings still give a store object, one whose
// description begins with "none (" and goes on to the reason.
TEST(CloudStore, TheSettingsFileChoosesTheStoreAndAnUnusableOneSaysWhy) {
    // The process id keeps simultaneous runs apart, and the removal clears anything left by an
    // earlier run that had the same id.
    const fs::path dir = fs::temp_directory_path() / ("alleypaw-cloudstore-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string webdav = (dir / "dav.json").string();
    std::ofstream(webdav) << R"({"url": "http://127.0.0.1:9/saves/", "user": "cat", "password": "whiskers"})";
    // Owner-only access, as befits a file holding a password.
    chmod(webdav.c_str(), 0600);
    const struct {
        std::string settings;  // empty: no settings file
        std::string where;     // how where() begins
    } cases[] = {
        {"", "folder " + (dir / "cloud").string()},
        {R"({"backend": "folder"})", "folder " + (dir / "cloud").string()},
        {R"({"backend": "folder", "folder": "/srv/sync/alleypaw"})", "folder /srv/sync/alleypaw"},
        {R"({"backend": "webdav", "settings": ")" + webdav + "\"}", "WebDAV http://127.0.0.1:9/saves/"},
        {R"({"backend": "webdav", "settings": "/nowhere/dav.json"})", "none ("},
        {R"({"backend": "ftp"})", "none ("},
        {"not json", "none ("},
        {R"({"backend": "folder", "folder": 3})", "none ("},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings.empty() ? "no settings file" : c.settings);
        // Drops the previous case's file, so a case with empty settings really runs without one.
        fs::remove(dir / app::CLOUD_SETTINGS_FILE);
        if (!c.settings.empty()) std::ofstream(dir / app::CLOUD_SETTINGS_FILE) << c.settings;
        const std::string where = app::OpenSavedGames(dir.string())->where();
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test.
        EXPECT_EQ(where.rfind(c.where, 0), 0u) << where;
        // The description may be shown to people, so the password from the WebDAV settings must
        // not appear in it, whichever case ran.
        EXPECT_EQ(where.find("whiskers"), std::string::npos);
    }
    fs::remove_all(dir);
}

// An empty preference folder still yields a store, registered in the runtime as the same object
// that the engine parts point to. Callers can thus use it without a null check.
TEST(CloudStore, EveryRunHasOneAndARunWithoutPreferenceFolderReachesNowhere) {
    engine::Runtime rt;
    app::EngineParts parts = app::SetUpEngine(rt, {});
    ASSERT_NE(parts.cloud, nullptr);
    EXPECT_EQ(rt.GetSystem<engine::SavedGames>(), parts.cloud);
    EXPECT_EQ(parts.cloud->where().rfind("none (", 0), 0u);
}

}  // namespace
