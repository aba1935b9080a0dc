#pragma once
// An engine service that takes part in the frame (input, physics, rendering, interface, audio...).
// Systems are owned by the Runtime and called in ascending `order` within each phase.
namespace engine {

class System {
  public:
    virtual ~System() = default;
    virtual int order() const { return 0; }
    // Phase 1: gather this frame's input.
    virtual void BeginFrame() {}
    // Phase 2, once per fixed step, after every FixedUpdate of that step.
    virtual void FixedStep(double /*dt*/) {}
    // After LateUpdate, before rendering (animations settle, layouts are computed).
    virtual void PreRender() {}
    // Phase 6.
    virtual void Render() {}
    // Phase 7, after the routines waiting for the end of the frame.
    virtual void EndOfFrame() {}
    // The platform sent the application to the background (true) or brought it back (false).
    virtual void ApplicationPause(bool /*paused*/) {}
};

}  // namespace engine
