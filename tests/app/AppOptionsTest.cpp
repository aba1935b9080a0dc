/*
 * Checks command-line parsing and the search for the data folder through their public functions.
 * Parsing yields no value when the program should go on, and otherwise an exit code: 0 after help,
 * 2 after a bad argument. The folder tests build a small tree under the system's temporary folder,
 * and each failing lookup must also name its cause in the error text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/AppOptions.h"
#include "app/DataFolder.h"

namespace {

// Puts the program name in front, as in main's argv. The pointers are taken only after that
// insertion, which may move the strings. Captured output is dropped, so expected usage and error
// texts don't clutter the test log.
std::optional<int> Parse(std::vector<std::string> args, app::AppOptions& out) {
    args.insert(args.begin(), "alleypaw");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    auto r = app::ParseCommandLine(int(argv.size()), argv.data(), out);
    testing::internal::GetCapturedStdout();
    testing::internal::GetCapturedStderr();
    return r;
}

}  // namespace

TEST(AppOptions, SizeText) {
    struct Case {
        const char* text;
        std::optional<engine::IntSize> size;
    };
    // Both cases of the letter x separate the numbers. A missing side, a zero, a sign, a third
    // number or a space rejects the whole text instead of giving a partial size.
    const Case cases[] = {
        {"1280x720", engine::IntSize{1280, 720}},
        {"640X480", engine::IntSize{640, 480}},
        {"1280", std::nullopt},
        {"x720", std::nullopt},
        {"1280x", std::nullopt},
        {"0x720", std::nullopt},
        {"-5x5", std::nullopt},
        {"12x34x5", std::nullopt},
        {"1280 x720", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(app::ParseSize(c.text), c.size) << c.text;
}

TEST(AppOptions, CommandLine) {
    app::AppOptions o;
    EXPECT_EQ(Parse({"--headless", "--script", "-", "--seed", "7", "--frames", "120", "--size", "800x600",
                     "--store", ":memory:", "--screenshot", "o.png", "--scene", "ui-gallery"},
                    o),
              std::nullopt);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.script, "-");
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.OutputSize(), (engine::IntSize{800, 600}));
    EXPECT_EQ(o.store, ":memory:");
    EXPECT_EQ(o.scene, "ui-gallery");

    app::AppOptions d;
    EXPECT_EQ(Parse({}, d), std::nullopt);
    EXPECT_FALSE(d.seed.has_value());
    // With no --size the result depends on the mode at the time of the call, so setting headless
    // after parsing is enough to turn 1280x720 into 1920x1080.
    EXPECT_EQ(d.OutputSize(), (engine::IntSize{1280, 720}));
    d.headless = true;
    EXPECT_EQ(d.OutputSize(), (engine::IntSize{1920, 1080}));

    for (std::vector<std::string> bad :
         {std::vector<std::string>{"--frames", "-3"}, {"--size", "big"}, {"--bogus"}, {"--seed", "abc"}}) {
        app::AppOptions x;
        EXPECT_EQ(Parse(bad, x), 2) << bad[0];
    }
    app::AppOptions h;
    EXPECT_EQ(Parse({"--help"}, h), 0);
}

TEST(AppOptions, ABadFrameCountNamesTheRangePlainly) {
    // "1.5" and "12x" begin with valid digits, so they show that the whole text must be a number;
    // 99999999999 is all digits but exceeds the largest int.
    for (const char* bad : {"abc", "-3", "1.5", "99999999999", "12x"}) {
        std::vector<std::string> args{"alleypaw", "--frames", bad};
        // The arguments are built here because Parse throws away the error text, which this test
        // reads.
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        app::AppOptions o;
        testing::internal::CaptureStderr();
        auto r = app::ParseCommandLine(int(argv.size()), argv.data(), o);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(r, 2) << bad;
        EXPECT_NE(err.find("from 0 to 2147483647, got " + std::string(bad)), std::string::npos) << err;
        // Keeps the message short, so the range isn't buried in a long text.
        EXPECT_LT(err.size(), 200u) << err;
    }
    // Zero is the inclusive low end of the range, not a bad count.
    app::AppOptions zero;
    EXPECT_EQ(Parse({"--frames", "0"}, zero), std::nullopt);
    EXPECT_EQ(zero.frames, 0);
}

TEST(DataFolder, ExplicitFolderMustExistAndFallbacksAreTriedInOrder) {
    namespace fs = std::filesystem;
    fs::path tmp = fs::temp_directory_path() / "alleypaw_datafolder_test";
    fs::create_directories(tmp / "second");
    std::string error;

    // The fallback offered here exists, yet the call must fail: a folder named explicitly is never
    // silently replaced by another.
    EXPECT_FALSE(app::ResolveDataFolder((tmp / "missing").string(), {(tmp / "second").string()}, &error));
    EXPECT_NE(error.find("missing"), std::string::npos);
    EXPECT_NE(error.find("does not exist"), std::string::npos);

    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // next call looks at it. The readable-file check below uses it again.
    std::ofstream((tmp / "file").string()) << "x";
    EXPECT_FALSE(app::ResolveDataFolder((tmp / "file").string(), {}, &error));
    EXPECT_NE(error.find("not a folder"), std::string::npos);

    // With no explicit folder the fallbacks are tried. "first" was never created, so the search
    // moves on to "second", and the result gains a closing slash.
    auto found = app::ResolveDataFolder("", {(tmp / "first").string(), (tmp / "second").string()}, &error);
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, (tmp / "second").string() + "/");

    // When every fallback fails, the error still has to say where the search looked.
    EXPECT_FALSE(app::ResolveDataFolder("", {(tmp / "first").string()}, &error));
    EXPECT_NE(error.find((tmp / "first").string()), std::string::npos);

    EXPECT_FALSE(app::CheckReadableFile((tmp / "nothing.jsonl").string(), &error));
    EXPECT_NE(error.find("nothing.jsonl"), std::string::npos);
    EXPECT_TRUE(app::CheckReadableFile((tmp / "file").string(), &error));
    fs::remove_all(tmp);
}

TEST(AppOptions, FrameTimesAndOffscreen) {
    app::AppOptions o;
    EXPECT_EQ(Parse({"--headless", "--offscreen", "--frame-times", "t.txt"}, o), std::nullopt);
    EXPECT_TRUE(o.offscreen);
    EXPECT_EQ(o.frameTimes, "t.txt");
    app::AppOptions w;
    // The same flag passed above together with --headless; without it the command line is refused.
    EXPECT_EQ(Parse({"--offscreen"}, w), 2) << "a window draws its own frames";
}
