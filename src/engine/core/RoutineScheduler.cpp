/*
 * Keeps started coroutines and delayed calls in two lists and resumes them when a frame phase
 * finds them due. A co_await reaches Suspend through the record in its promise, which notes the
 * innermost frame and its wait; the phase methods later hand that record to ResumeRecord. Entries
 * live on the heap, so references to them survive list growth during callbacks. While depth_ is
 * above zero entries are only marked, and the outermost pass or Start erases them.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

namespace engine {

namespace {
// Frame times are sums of 1/60: thirty of them should make half a second, not 0.49999999.
constexpr double kTimeSlack = 1e-9;
}  // namespace

// A nested routine hands control straight back to the one awaiting it. Only the outermost has no
// continuation, so only its end marks the record finished.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    auto& p = h.promise();
    if (p.continuation) return p.continuation;
    if (p.record) p.record->finished = true;
    return std::noop_coroutine();
}

// The inner routine takes over the outer's record, so its own waits park the same record with the
// inner frame as leaf. Returning its handle starts it at once.
std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle outer) noexcept {
    auto& ip = inner.handle_.promise();
    ip.record = outer.promise().record;
    ip.continuation = outer;
    return inner.handle_;
}

void detail::SuspendOn(Routine::Handle h, WaitKind kind, double seconds, std::function<bool()> pred) {
    RoutineRecord* r = h.promise().record;
    // A routine only waits when it was started on a behaviour; one resumed by hand just stays suspended.
    if (r && r->scheduler) r->scheduler->Suspend(*r, h, kind, seconds, std::move(pred));
}

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

void RoutineScheduler::Clear() {
    // Destroying a frame may run destructors that stop other routines; take the list out first.
    auto records = std::move(records_);
    records_.clear();
    // The awaiter stored in an outer frame owns the inner Routine, so destroying the root frees
    // the whole nest.
    for (auto& r : records) r->root = Routine{};
    invokes_.clear();
}

void RoutineScheduler::Suspend(RoutineRecord& r, std::coroutine_handle<> h, WaitKind kind, double seconds,
                               std::function<bool()> pred) {
    r.leaf = h;
    r.wait = kind;
    r.until = std::move(pred);
    r.suspendFrame = frame_;
    r.suspendTick = tick_;
    // Deadlines are absolute: Seconds(0.5) awaited at game time 2.0 gives resumeAt 2.5. Other
    // kinds leave resumeAt unused.
    if (kind == WaitKind::GameSeconds)
        r.resumeAt = time_ + seconds;
    else if (kind == WaitKind::RealSeconds)
        r.resumeAt = realtime_ + seconds;
}

void RoutineScheduler::ResumeRecord(RoutineRecord& r) {
    r.running = true;
    // Cleared before resuming, because the resumed code may set its next wait through Suspend.
    r.wait = WaitKind::None;
    r.leaf.resume();
    r.running = false;
    // A routine stopped while running is destroyed here, once control has left its frame. A
    // finished one is marked stopped as well, so counting and Compact need only that flag.
    if (r.finished || r.stopped) {
        r.stopped = true;
        r.root = Routine{};
    }
}

bool RoutineScheduler::Start(Behaviour* owner, std::string name, Routine routine) {
    if (!routine.valid()) return false;
    auto rec = std::make_unique<RoutineRecord>();
    rec->scheduler = this;
    rec->owner = owner;
    rec->name = std::move(name);
    rec->leaf = routine.handle();
    // The promise needs the record before the first resume, or a co_await in the first segment
    // would find nowhere to park.
    routine.handle().promise().record = rec.get();
    rec->root = std::move(routine);
    RoutineRecord& r = *rec;
    records_.push_back(std::move(rec));
    ++depth_;
    ResumeRecord(r);
    --depth_;
    // Read before Compact, which may free the record.
    bool alive = !r.stopped;
    if (depth_ == 0) Compact();
    return alive;
}

void RoutineScheduler::Stop(const Behaviour* owner, const std::string* name) {
    for (auto& r : records_) {
        if (r->owner != owner || r->stopped) continue;
        if (name && r->name != *name) continue;
        r->stopped = true;
        // A running frame cannot be destroyed under its own feet; ResumeRecord does it after the
        // routine suspends.
        if (!r->running) r->root = Routine{};
    }
    if (depth_ == 0) Compact();
}

int RoutineScheduler::CountRunning(const Behaviour* owner, const std::string* name) const {
    int n = 0;
    for (auto& r : records_)
        if (r->owner == owner && !r->stopped && (!name || r->name == *name)) ++n;
    return n;
}

size_t RoutineScheduler::routineCount() const {
    size_t n = 0;
    for (auto& r : records_) n += r->stopped ? 0 : 1;
    return n;
}

void RoutineScheduler::ResumeFrameWaits(uint64_t frame, double time, double realtime) {
    SetClock(frame, time, realtime);
    ++tick_;
    ++depth_;
    // Routines started during this pass wait at least until the next frame: iterate what exists now.
    size_t n = records_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineRecord& r = *records_[i];
        // In frame 7, a wait begun in frame 7 is passed over even if its time is up, so Seconds(0)
        // still takes until frame 8.
        if (r.stopped || r.running || r.suspendFrame >= frame) continue;
        bool due = false;
        switch (r.wait) {
            case WaitKind::NextFrame:
                due = true;
                break;
            case WaitKind::GameSeconds:
                due = time + kTimeSlack >= r.resumeAt;
                break;
            case WaitKind::RealSeconds:
                due = realtime + kTimeSlack >= r.resumeAt;
                break;
            case WaitKind::Until:
                due = r.until && r.until();
                break;
            default:
                break;
        }
        // The Until condition is user code and may have stopped this very routine, so the flag is
        // checked again.
        if (due && !r.stopped) ResumeRecord(r);
    }
    --depth_;
    if (depth_ == 0) Compact();
}

void RoutineScheduler::ResumeEndOfFrame(uint64_t frame) {
    frame_ = frame;
    // Separates waits made before this pass from those made in it. If the tick becomes 6, waits
    // stamped 5 resume, while a routine that awaits EndOfFrame again is stamped 6 and stays until
    // the next frame.
    uint64_t tick = ++tick_;
    ++depth_;
    size_t n = records_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineRecord& r = *records_[i];
        if (r.stopped || r.running || r.wait != WaitKind::EndOfFrame || r.suspendTick >= tick) continue;
        ResumeRecord(r);
    }
    --depth_;
    if (depth_ == 0) Compact();
}

// A negative delay counts as zero. A zero-delay call made in Update still runs this frame, since
// RunDueInvokes comes later; one made inside a due call waits for the next pass.
void RoutineScheduler::Invoke(Behaviour* owner, double delay, std::function<void()> fn, std::string name) {
    invokes_.push_back(std::make_unique<Invocation>(
        Invocation{owner, std::move(name), time_ + std::max(0.0, delay), tick_, std::move(fn)}));
}

void RoutineScheduler::CancelInvoke(const Behaviour* owner, const std::string* name) {
    for (auto& c : invokes_)
        if (c->owner == owner && (!name || c->name == *name)) c->cancelled = true;
    if (depth_ == 0) Compact();
}

// False for a call asking about itself, since it is marked cancelled before it runs.
bool RoutineScheduler::IsInvoking(const Behaviour* owner, const std::string* name) const {
    for (auto& c : invokes_)
        if (c->owner == owner && !c->cancelled && (!name || c->name == *name)) return true;
    return false;
}

void RoutineScheduler::RunDueInvokes(double time) {
    time_ = time;
    uint64_t tick = ++tick_;
    ++depth_;
    size_t n = invokes_.size();
    for (size_t i = 0; i < n; ++i) {
        Invocation& c = *invokes_[i];
        if (c.cancelled || c.tick >= tick || time + kTimeSlack < c.due) continue;
        c.cancelled = true;  // before the call, so a call that re-schedules itself is a new entry
        auto fn = std::move(c.fn);
        fn();
    }
    --depth_;
    if (depth_ == 0) Compact();
}

void RoutineScheduler::ForgetOwner(const Behaviour* owner) {
    Stop(owner, nullptr);
    CancelInvoke(owner, nullptr);
}

// Call only at depth 0: the passes index these lists and hold references into their entries.
void RoutineScheduler::Compact() {
    std::erase_if(records_,
                  [](const std::unique_ptr<RoutineRecord>& r) { return r->stopped && !r->running; });
    std::erase_if(invokes_, [](const std::unique_ptr<Invocation>& c) { return c->cancelled; });
}

}  // namespace engine
