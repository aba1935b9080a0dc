#pragma once
// Runs the started routines and the delayed calls of one Runtime at the phases of the frame.
// Owned by the Runtime; behaviours reach it through StartRoutine / Invoke.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Behaviour;

class RoutineScheduler;

struct RoutineRecord {
    RoutineScheduler* scheduler = nullptr;
    Behaviour* owner = nullptr;
    std::string name;
    Routine root;                  // owns the outermost coroutine frame
    std::coroutine_handle<> leaf;  // the frame that suspended last: the one to resume
    WaitKind wait = WaitKind::None;
    double resumeAt = 0;  // game or real seconds, by `wait`
    std::function<bool()> until;
    uint64_t suspendFrame = 0;
    uint64_t suspendTick = 0;
    bool running = false;
    bool finished = false;
    bool stopped = false;
};

class RoutineScheduler {
  public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the first segment now. Returns false when the routine ended within it.
    bool Start(Behaviour* owner, std::string name, Routine routine);
    // Stops the owner's routines with that name (all of them when name is empty). A routine that is
    // running right now ends when it next suspends.
    void Stop(const Behaviour* owner, const std::string* name);
    int CountRunning(const Behaviour* owner, const std::string* name) const;

    // Delayed calls count game time and run whether their owner is active or not.
    void Invoke(Behaviour* owner, double delay, std::function<void()> fn, std::string name = {});
    void CancelInvoke(const Behaviour* owner, const std::string* name);
    bool IsInvoking(const Behaviour* owner, const std::string* name) const;
    // Everything of a behaviour that is being destroyed.
    void ForgetOwner(const Behaviour* owner);

    // Frame phases.
    void ResumeFrameWaits(uint64_t frame, double time, double realtime);
    void RunDueInvokes(double time);
    void ResumeEndOfFrame(uint64_t frame);

    // Set by the Runtime so awaitables know where they are.
    void SetClock(uint64_t frame, double time, double realtime) {
        frame_ = frame;
        time_ = time;
        realtime_ = realtime;
    }
    size_t routineCount() const;
    size_t invokeCount() const { return invokes_.size(); }
    void Clear();

    void Suspend(RoutineRecord& r, std::coroutine_handle<> h, WaitKind kind, double seconds,
                 std::function<bool()> pred);

  private:
    struct Invocation {
        Behaviour* owner;
        std::string name;
        double due;
        uint64_t tick;
        std::function<void()> fn;
        bool cancelled = false;
    };
    void ResumeRecord(RoutineRecord& r);
    void Compact();

    std::vector<std::unique_ptr<RoutineRecord>> records_;
    std::vector<std::unique_ptr<Invocation>> invokes_;
    uint64_t frame_ = 0, tick_ = 1;
    double time_ = 0, realtime_ = 0;
    int depth_ = 0;  // >0 while a phase iterates, so removal waits for the end of the phase
};

}  // namespace engine
