#include "engine/render/PictureWarmer.h"

#include "engine/render/RenderBackend.h"

namespace engine {

namespace {

// Enough to keep the threads busy between two frames without copying out every source at once.
constexpr size_t kJobsInFlight = 2 * PictureWarmer::THREADS;

}  // namespace

PictureWarmer::~PictureWarmer() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

void PictureWarmer::Add(const PicturePtr& picture) {
    if (picture) queue_.emplace_back(picture);
}

void PictureWarmer::AddFirst(const PicturePtr& picture) {
    if (picture && urgent_.insert(picture).second) queue_.emplace_front(picture);
}

void PictureWarmer::Decoding() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || !todo_.empty(); });
        if (stop_) return;
        Job job = std::move(todo_.front());
        todo_.pop_front();
        lock.unlock();
        // A failed decode leaves the image null: the first draw decodes again and says why.
        job.image = Picture::Decode(job.source, job.scale, nullptr);
        lock.lock();
        done_.push_back(std::move(job));
    }
}

int PictureWarmer::Run(RenderBackend& backend, std::chrono::duration<double> budget) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    {
        std::lock_guard lock(mutex_);
        for (Job& j : done_) decoded_.push_back(std::move(j));
        done_.clear();
    }
    int n = 0;
    auto more = [&] { return n == 0 || Clock::now() - start < budget; };
    while (!decoded_.empty() && more()) {
        Job job = std::move(decoded_.front());
        decoded_.pop_front();
        --sent_;
        urgent_.erase(job.picture);
        std::shared_ptr<const Picture> picture = job.picture.lock();
        if (picture && !job.image) failed_.insert(job.picture);
        // Pixels replaced since the job was sent are not the picture's any more.
        if (!picture || picture->version() != job.version || !job.image) continue;
        picture->AdoptPixels(job.scale, std::move(job.image));
        backend.Prepare(*picture);
        ++n;
    }
    // Hand on the next ones; those already decoded (made at run time, or drawn) need only the backend.
    std::deque<Job> jobs;
    while (!queue_.empty() && sent_ + jobs.size() < kJobsInFlight) {
        std::shared_ptr<const Picture> picture = queue_.front().lock();
        if (!picture) urgent_.erase(queue_.front());
        queue_.pop_front();
        if (!picture) continue;
        const float scale = picture->DecodeScale(backend.rasterScale());
        if (picture->HasPixels(scale)) {
            if (!more()) {
                queue_.push_front(picture);
                break;
            }
            urgent_.erase(picture);
            backend.Prepare(*picture);
            ++n;
            continue;
        }
        jobs.push_back(Job{picture, picture->source(), scale, picture->version(), nullptr});
    }
    if (!jobs.empty()) {
        sent_ += jobs.size();
        {
            std::lock_guard lock(mutex_);
            for (Job& j : jobs) todo_.push_back(std::move(j));
        }
        while (threads_.size() < size_t(THREADS)) threads_.emplace_back([this] { Decoding(); });
        wake_.notify_all();
    }
    prepared_ += n;
    return n;
}

}  // namespace engine
