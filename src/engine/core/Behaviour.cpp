/*
 * Forwards routine and delayed-call requests to the runtime's scheduler, passing this behaviour as
 * the owner, so no record of them is kept here. A name travels by address, and nullptr in its
 * place covers all of the owner's entries. Since runtime() goes through the owning object, these
 * calls need an attached behaviour.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

Behaviour::Behaviour() = default;

Behaviour::~Behaviour() {
    // Normally forgotten when destroyed through the runtime; this covers components dropped by hand.
    if (gameObject() && Runtime::CurrentOrNull()) runtime().routines().ForgetOwner(this);
}

bool Behaviour::StartRoutine(std::string name, Routine routine) {
    // A destroyed object stays active until the frame ends, so the pending flag needs its own
    // test.
    if (!gameObject() || !gameObject()->activeInHierarchy() || gameObject()->destroyPending()) return false;
    return runtime().routines().Start(this, std::move(name), std::move(routine));
}

void Behaviour::StopRoutine(const std::string& name) {
    runtime().routines().Stop(this, &name);
}
void Behaviour::StopAllRoutines() {
    runtime().routines().Stop(this, nullptr);
}
bool Behaviour::IsRoutineRunning(const std::string& name) const {
    return runtime().routines().CountRunning(this, &name) > 0;
}

void Behaviour::Invoke(double delay, std::function<void()> fn, std::string name) {
    runtime().routines().Invoke(this, delay, std::move(fn), std::move(name));
}
void Behaviour::CancelInvoke(const std::string& name) {
    runtime().routines().CancelInvoke(this, &name);
}
void Behaviour::CancelAllInvokes() {
    runtime().routines().CancelInvoke(this, nullptr);
}
bool Behaviour::IsInvoking(const std::string& name) const {
    return runtime().routines().IsInvoking(this, &name);
}

}  // namespace engine
