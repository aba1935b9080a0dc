/*
 * Queues contact changes together with the serials of both slots, then replays them to the
 * behaviours on each side. Deliver compares those serials with the live slots before every call,
 * because a callback can change the world.
 */
#include "engine/physics/TriggerEvents.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsSlots.h"

namespace engine::physics {

void TriggerEvents::Began(int a, int b) {
    events_.push_back({true, a, b, slots_.colliders[a].serial, slots_.colliders[b].serial});
}

void TriggerEvents::Ended(int a, int b) {
    events_.push_back({false, a, b, slots_.colliders[a].serial, slots_.colliders[b].serial});
}

bool TriggerEvents::Valid(int slot, uint32_t serial) const {
    const std::vector<ColliderSlot>& colliders = slots_.colliders;
    // The bounds test must come before the indexing. An emptied slot has no collider, and a reused
    // one has another serial.
    return slot < static_cast<int>(colliders.size()) && colliders[slot].collider &&
           colliders[slot].serial == serial;
}

void TriggerEvents::Deliver() {
    std::vector<TriggerEvent> batch;
    // Swapping empties events_, so whatever callbacks append goes into the next batch and cannot
    // disturb the loop over this one.
    batch.swap(events_);
    std::vector<Behaviour*> targets;
    for (const TriggerEvent& e : batch) {
        for (int side = 0; side < 2; ++side) {
            int self = side == 0 ? e.a : e.b, other = side == 0 ? e.b : e.a;
            uint32_t selfSerial = side == 0 ? e.serialA : e.serialB,
                     otherSerial = side == 0 ? e.serialB : e.serialA;
            if (!Valid(self, selfSerial) || !Valid(other, otherSerial)) break;
            targets = slots_.colliders[self].collider->gameObject()->GetComponents<Behaviour>();
            for (Behaviour* b : targets) {
                // The previous behaviour may have removed either collider. Leaving here on side 0
                // also ends side 1, whose own check above then fails.
                if (!Valid(self, selfSerial) || !Valid(other, otherSerial)) break;
                Collider& o = *slots_.colliders[other].collider;
                if (e.enter)
                    b->OnTriggerEnter(o);
                else
                    b->OnTriggerExit(o);
            }
        }
    }
}

}  // namespace engine::physics
