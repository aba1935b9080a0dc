#pragma once
// A component with per-frame callbacks, routines and delayed calls: the game's scripts derive from it.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider;

class Behaviour : public Component {
  public:
    // A plain Behaviour is useful on its own as the owner of routines and delayed calls.
    Behaviour();
    ~Behaviour() override;

    // Runs the routine's first segment now. Refused (false) while the object is inactive, as a routine
    // could never be resumed there. Routines stop when the object leaves the hierarchy's active state,
    // not when this behaviour is disabled.
    bool StartRoutine(std::string name, Routine routine);
    bool StartRoutine(Routine routine) { return StartRoutine(std::string{}, std::move(routine)); }
    void StopRoutine(const std::string& name);
    void StopAllRoutines();
    bool IsRoutineRunning(const std::string& name) const;

    // Calls fn after `delay` seconds of game time, active or not; cancelled when this behaviour dies.
    void Invoke(double delay, std::function<void()> fn, std::string name = {});
    void CancelInvoke(const std::string& name);
    void CancelAllInvokes();
    bool IsInvoking(const std::string& name) const;

    // Callbacks, called by the runtime (public so engine systems can deliver them).
    // Before the first Update while active and enabled.
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    // Contacts with another tagged object's trigger or body (delivered after the physics step).
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    // The application went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool /*paused*/) {}

  private:
    friend class Runtime;
    friend class GameObject;
    bool started_ = false;
};

}  // namespace engine
