/*
 * Checks the queue that decodes pictures and makes their textures before a frame needs them.
 * Pictures go in through Add, or through RenderSystem::WarmUp, and repeated calls to Run, each
 * with a time budget, finish them on a given backend. Decoding happens on other threads, so the
 * tests poll with a deadline instead of expecting one call to do it all. The results show in
 * waiting(), prepared() and the backend's count of textures.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "RenderTestUtil.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/PictureWarmer.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

// Runs the warmer as the render system would after each frame, until nothing waits (or 5 s pass).
int RunUntilDone(PictureWarmer& w, RenderBackend& backend) {
    int prepared = 0;
    const auto give_up = std::chrono::steady_clock::now() + 5s;
    while (w.waiting() > 0 && std::chrono::steady_clock::now() < give_up) {
        // Run may return before the other threads have finished decoding, so its counts are added
        // up over the calls and the short sleep gives those threads time. After a timeout the loop
        // just ends, and the caller's own checks show what was left.
        prepared += w.Run(backend, 1s);
        std::this_thread::sleep_for(1ms);
    }
    return prepared;
}

}  // namespace

TEST(PictureWarmer, DecodesAwayFromTheFrameAndHandsTheBackendReadyPictures) {
    OffscreenBackend backend({960, 540});  // half of 1080p: SVG art is rasterised at half its size
    backend.BeginFrame(Color::Black());    // the scale is the frame's
    backend.EndFrame();
    PictureWarmer w;
    PicturePtr art = rtest::Solid("art", 200, 100);
    PicturePtr made = Picture::FromImage("made", Image{2, 2, std::vector<uint8_t>(16, 255)});
    PicturePtr dropped = rtest::Solid("dropped");
    w.Add(art);
    w.Add(art);
    w.Add(made);
    w.Add(dropped);
    // A null picture is accepted and leaves no trace: nothing stays waiting and no texture is made
    // for it.
    w.Add(nullptr);
    dropped.reset();  // let go of before its turn: skipped

    RunUntilDone(w, backend);
    EXPECT_EQ(w.waiting(), 0u);
    ASSERT_TRUE(art->HasPixels(backend.rasterScale()));
    // The output is 540 px high against 1080, a scale of 0.5, so the 200 px wide art is rasterised
    // at 100.
    EXPECT_EQ(art->Pixels(backend.rasterScale())->width, 100);
    // art once (queued twice), made once.
    EXPECT_EQ(backend.texturesCreated(), 2);

    // Drawing them now makes nothing new.
    backend.BeginFrame(Color::Black());
    backend.Draw(*art, {0, 0, 200, 100}, {0, 0, 100, 50}, 0, false, Color::White());
    backend.Draw(*made, {0, 0, 2, 2}, {0, 0, 2, 2}, 0, false, Color::White());
    backend.EndFrame();
    EXPECT_EQ(backend.texturesCreated(), 2);
}

TEST(PictureWarmer, ABudgetSpentLeavesTheRestForLaterFrames) {
    OffscreenBackend backend({64, 36});
    PictureWarmer w;
    std::vector<PicturePtr> made;
    for (int i = 0; i < 5; ++i) {
        // Made from an image, these have their pixels from the start, so the first Run has no
        // decoding to wait for and can finish one even with a budget of zero.
        made.push_back(Picture::FromImage("m" + std::to_string(i), Image{1, 1, {1, 2, 3, 255}}));
        w.Add(made.back());
    }
    EXPECT_EQ(w.Run(backend, 0s), 1) << "one is always started";
    EXPECT_EQ(w.waiting(), 4u);
    EXPECT_EQ(RunUntilDone(w, backend), 4);
    // prepared() is a running total, 1 + 4, whereas Run returns what that one call finished.
    EXPECT_EQ(w.prepared(), 5);
}

TEST(PictureWarmer, TheRenderSystemWarmsOnlyWherePixelsAreDrawn) {
    rtest::Scene s({64, 36});
    PicturePtr art = rtest::Solid("art");
    RenderSystem::WarmUp(art);
    for (int i = 0; i < 3; ++i) s.rt.Frame(1.0 / 60);
    EXPECT_EQ(s.rs->warmer().prepared(), 0) << "the headless backend has nothing to prepare";

    // The same picture is not queued again: the request made under the headless backend has to be
    // still there for the new backend to serve.
    s.rs->ReplaceBackend(CreateOffscreenBackend({64, 36}));
    const auto give_up = std::chrono::steady_clock::now() + 5s;
    while (s.rs->warmer().waiting() > 0 && std::chrono::steady_clock::now() < give_up) s.rt.Frame(1.0 / 60);
    EXPECT_EQ(s.rs->warmer().prepared(), 1);
}
