#include <gtest/gtest.h>

#include "engine/cloud/SavedGameFile.h"

namespace engine {
namespace {

SavedGameFile Sample() {
    SavedGameFile f;
    f.name = "save_file";
    f.metadata = {"Saved game at 12/05/2026 10:00:00", 3'600'000, 1'780'000'000'000};
    f.payload = ToBytes(std::string("\x00\x01 enciphered \xff", 15));
    return f;
}

TEST(SavedGameFile, RoundTripsNameMetadataAndPayload) {
    const SavedGameFile f = Sample();
    ASSERT_EQ(f.CheckForWrite(), "");
    std::string error;
    auto back = SavedGameFile::Decode(f.Encode(), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->name, f.name);
    EXPECT_EQ(back->metadata.description, f.metadata.description);
    EXPECT_EQ(back->metadata.playedTimeMs, f.metadata.playedTimeMs);
    EXPECT_EQ(back->metadata.modifiedUnixMs, f.metadata.modifiedUnixMs);
    EXPECT_EQ(back->payload, f.payload);

    SavedGameFile empty;
    empty.name = "x";
    auto none = SavedGameFile::Decode(empty.Encode(), &error);
    ASSERT_TRUE(none) << error;
    EXPECT_TRUE(none->payload.empty());
}

TEST(SavedGameFile, RefusesDamagedTruncatedForeignAndLongerFiles) {
    const Bytes good = Sample().Encode();
    Bytes flippedPayload = good, flippedPlayed = good, newer = good, longer = good;
    flippedPayload.back() ^= 1;
    flippedPlayed[8 + 4 + 2 + 9 + 2 + 33] ^= 1;  // the low byte of the played time
    newer[8] = 2;
    longer.push_back(0);
    const struct {
        const char* what;
        Bytes bytes;
        const char* reason;
    } cases[] = {
        {"empty", {}, "not a saved game"},
        {"foreign", ToBytes("{\"world\": 1}"), "not a saved game"},
        {"header only", Bytes(good.begin(), good.begin() + 20), "cut short"},
        {"payload cut", Bytes(good.begin(), good.end() - 3), "cut short: 12 of 15 bytes"},
        {"trailing", longer, "1 bytes follow"},
        {"payload damaged", flippedPayload, "digest"},
        {"played time damaged", flippedPlayed, "digest"},
        {"newer format", newer, "format 2"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(SavedGameFile::Decode(c.bytes, &error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

TEST(SavedGameFile, WriteLimits) {
    SavedGameFile f = Sample();
    f.metadata.description.assign(SavedGameFile::MAX_DESCRIPTION_BYTES + 1, 'a');
    EXPECT_NE(f.CheckForWrite(), "");
    f = Sample();
    f.metadata.playedTimeMs = -1;
    EXPECT_NE(f.CheckForWrite(), "");
    f = Sample();
    f.name.clear();
    EXPECT_NE(f.CheckForWrite(), "");
}

}  // namespace
}  // namespace engine
