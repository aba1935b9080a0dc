#pragma once
// Pictures made ready to draw before anything draws them: an SVG rasterised on its first draw stalls
// that frame (a screen of new ground, the night's blind, the sleep screen; a full-screen one takes
// several frames' worth). Queued pictures are decoded on a few threads of the warmer's own, and after
// each drawn frame the render system hands the decoded ones to its backend, within a budget.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "engine/render/Picture.h"

namespace engine {

class RenderBackend;

class PictureWarmer {
  public:
    PictureWarmer() = default;
    // Threads that decode; they start with the first job.
    static constexpr int THREADS = 3;
    ~PictureWarmer();  // waits for the pictures being decoded, if any
    PictureWarmer(const PictureWarmer&) = delete;
    PictureWarmer& operator=(const PictureWarmer&) = delete;

    // Queues `picture` (null is ignored); kept weakly, so one let go of before its turn is skipped.
    // A picture queued twice is decoded once.
    void Add(const PicturePtr& picture);
    // Queues `picture` ahead of every other one not yet sent: a picture a frame waits for.
    // Nothing when it is already queued at the front, being decoded or decoded and not yet prepared.
    void AddFirst(const PicturePtr& picture);
    // Sends queued pictures to be decoded at `backend`'s scale, and prepares on `backend` the decoded
    // ones (and those that need no decoding), starting another only while less than `budget` has
    // passed since the call began. Main thread. Returns how many it prepared.
    int Run(RenderBackend& backend, std::chrono::duration<double> budget);
    // Whether decoding `picture` on the warmer's threads failed (its first draw decodes it and says why).
    bool Failed(const PicturePtr& picture) const { return failed_.count(picture) > 0; }
    // Queued, being decoded or decoded and not yet prepared.
    size_t waiting() const { return queue_.size() + sent_; }
    int prepared() const { return prepared_; }  // over the warmer's life

  private:
    struct Job {
        std::weak_ptr<const Picture> picture;
        PictureSource source;
        float scale = 1;
        uint64_t version = 0;
        std::unique_ptr<Image> image;  // null until decoded (or when decoding failed)
    };
    void Decoding();  // each thread's loop

    std::deque<std::weak_ptr<const Picture>> queue_;  // main thread only
    std::deque<Job> decoded_;                         // main thread only: taken from done_
    size_t sent_ = 0;                                 // jobs handed to the thread and not yet prepared
    // Main thread only: added first and not yet prepared (or let go of).
    std::set<std::weak_ptr<const Picture>, std::owner_less<>> urgent_;
    std::set<std::weak_ptr<const Picture>, std::owner_less<>> failed_;  // main thread only
    int prepared_ = 0;

    std::mutex mutex_;  // guards todo_, done_ and stop_
    std::condition_variable wake_;
    std::deque<Job> todo_, done_;
    bool stop_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace engine
