#pragma once
// The trigger begin and end events of a step, collected while the contacts pass runs and delivered
// after it, once the world is consistent: OnTriggerEnter / OnTriggerExit on every behaviour of both
// objects (disabled ones too).
#include <cstdint>
#include <vector>

namespace engine::physics {

struct PhysicsSlots;

struct TriggerEvent {
    bool enter;                 // false: they stopped touching
    int a, b;                   // collider slots
    uint32_t serialA, serialB;  // the slots' serials when it happened, so a reused slot is not told
};

class TriggerEvents {
  public:
    explicit TriggerEvents(const PhysicsSlots& slots) : slots_(slots) {}

    // The colliders in slots `a` and `b` began or stopped touching.
    void Began(int a, int b);
    void Ended(int a, int b);
    // Calls the behaviours for every event so far. Callbacks may hide objects or resize colliders:
    // an event whose colliders left the world (or whose slots were reused) goes no further, and
    // events the callbacks cause wait for the next step.
    void Deliver();

  private:
    bool Valid(int slot, uint32_t serial) const;

    const PhysicsSlots& slots_;
    std::vector<TriggerEvent> events_;
};

}  // namespace engine::physics
