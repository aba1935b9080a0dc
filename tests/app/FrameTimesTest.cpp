/*
 * Runs a few frames through the frame loop with timing switched on, then reads the written text
 * file back and checks its columns. The loop has to be handed the FrameTimes object explicitly, in
 * addition to its being added to the runtime.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/FrameLoop.h"
#include "app/FrameTimes.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/platform/NullPlatform.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"

namespace {

// Sleeps in Update, so the logic column has something to show.
class Sleeper : public engine::Behaviour {
  public:
    void Update() override { std::this_thread::sleep_for(std::chrono::milliseconds(3)); }
};

// Returns the first line through header and the rest as numbers. Reading a row stops at the first
// thing that is not a number, so a damaged row comes out short and fails the column count.
std::vector<std::vector<double>> Rows(const std::string& path, std::string& header) {
    std::ifstream in(path);
    std::getline(in, header);
    std::vector<std::vector<double>> rows;
    for (std::string line; std::getline(in, line);) {
        std::istringstream cols(line);
        std::vector<double> r;
        for (double v; cols >> v;) r.push_back(v);
        rows.push_back(r);
    }
    return rows;
}

}  // namespace

TEST(FrameTimes, EveryFrameSplitsIntoPhasesThatAddUp) {
    const std::string path = std::string(ALLEYPAW_BINARY_DIR) + "/frame_times_test.txt";
    {
        engine::Runtime rt;
        engine::NullPlatform platform;
        rt.AddSystem<engine::RenderSystem>(nullptr);
        engine::ui::UiSystem::Ensure(rt);
        rt.CreateObject("sleeper")->AddComponent<Sleeper>();
        app::FrameLoop loop(rt, platform, true);
        app::FrameTimes* times = app::AddFrameTimes(rt, path, nullptr);
        ASSERT_NE(times, nullptr);
        loop.SetFrameTimes(times);
        for (int i = 0; i < 3; ++i) loop.Step();
        EXPECT_EQ(times->linesWritten(), 3u);
    }
    // The file is read only after the block has ended and taken the runtime with it.
    std::string header;
    auto rows = Rows(path, header);
    EXPECT_EQ(header, app::FRAME_TIMES_HEADER);
    ASSERT_EQ(rows.size(), 3u);
    for (size_t i = 0; i < rows.size(); ++i) {
        // Column 0 is the frame number, 1 to 3 are the phases with logic first, and 4 is the whole
        // frame. The times are in milliseconds: a sleep of 3 ms has to give at least 3.0.
        const auto& r = rows[i];
        ASSERT_EQ(r.size(), 5u);
        EXPECT_EQ(r[0], double(i + 1)) << "the runtime's frame number";
        EXPECT_GE(r[1], 3.0) << "the update's sleep is logic";
        for (int c = 1; c <= 3; ++c) EXPECT_GE(r[c], 0.0);
        EXPECT_NEAR(r[1] + r[2] + r[3], r[4], 0.01) << "the phases cover the frame";
    }
}

TEST(FrameTimes, AFileThatCannotBeWrittenAddsNothing) {
    engine::Runtime rt;
    std::string error;
    EXPECT_EQ(app::AddFrameTimes(rt, "/nonexistent-folder/t.txt", &error), nullptr);
    EXPECT_NE(error.find("/nonexistent-folder/t.txt"), std::string::npos);
    // A failed start must leave no system behind in the runtime either.
    EXPECT_EQ(rt.GetSystem<app::FrameTimes>(), nullptr);
}
