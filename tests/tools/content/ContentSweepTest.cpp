// The picture half of the sweep: an animation the data folder ships that shows a picture it does not,
// reported whether or not a table reaches the animation.
#include <gtest/gtest.h>

#include <filesystem>

#include "ContentFixture.h"
#include "tools/content/AssetCatalog.h"

namespace content {
namespace {

using content_test::FreshFolder;
using content_test::WriteFile;

TEST(ContentSweepTest, NamesTheAnimationThatShowsAnUnshippedPicture) {
    const auto data = FreshFolder();
    std::filesystem::create_directories(data / "art");
    std::filesystem::create_directories(data / "anim");
    WriteFile(
        data / "art" / "lamp_on.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4"/></svg>)");
    WriteFile(data / "anim" / "lamp.json", R"({"states": [{"name": "blink", "clip": "blink"}],
        "clips": {"blink": {"length": 1.0, "loop": true, "tracks": [{"property": "sprite",
        "keys": [[0.0, "lamp_on"], [0.5, "lamp_off"]]}]}}})");
    ProblemList problems;
    AssetCatalog assets = AssetCatalog::Scan(data.string(), problems);
    ASSERT_TRUE(assets.complete()) << problems.all().front().Text();
    assets.ReportUnshippedPictures(problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_TRUE(problems.Mentions("anim/lamp.json: shows picture \"lamp_off\"")) << problems.all()[0].Text();
}

}  // namespace
}  // namespace content
