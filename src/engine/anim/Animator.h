#pragma once
// Plays an AnimatorController on its object: one current state, advanced in Update by
// Time::deltaTime × speed, parameters that drive transitions, and events that call handlers the
// game registered by name. Works without a SpriteRenderer (sprite, colour and alpha tracks then do
// nothing) and headless.
//
// Per frame, in Update: transitions whose conditions hold are tried (the first in file order wins),
// then time advances; every event whose time the frame passes fires once per pass, in time order,
// even when one long frame jumps over several; at the end of a pass the end-of-clip event fires and
// the "on clip end" transitions are tried. The pose of the current time is then written to the
// objects. A non-looping clip stops at its end and holds its last pose.
//
// Showing the object again after it was hidden starts the default state afresh (parameters keep
// their values), unless Play was called while it was hidden.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Behaviour.h"

namespace engine {

class SpriteRenderer;

using AnimationEventHandler = std::function<void(const AnimationEvent&)>;

class Animator : public Behaviour {
  public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    // Replaces the controller (null: the animator does nothing). Parameters whose name and type exist
    // in both keep their values, the others take the new defaults; the new default state starts.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
    // Used for sprite tracks instead of the pictures the controller resolved at load (if any).
    // Unknown names then show no picture and are listed in unresolvedNames().
    void SetPictureResolver(PictureResolver resolver);

    // Starts a state from its beginning. False (and nothing changes) when the controller has no such
    // state. The pose of time 0 is written at once.
    bool Play(std::string_view stateName);
    bool Play(int stateIndex);
    int StateIndex(std::string_view stateName) const;  // -1 when unknown; cache it for per-frame use
    const std::string& currentStateName() const;       // empty without a controller
    int currentState() const { return state_; }        // -1 without a controller
    // Passes completed plus the fraction of the current one (a finished non-looping clip gives 1).
    float normalizedTime() const;
    float stateTime() const { return time_; }  // seconds into the current pass

    // Parameters. The name forms look the name up (set-up, occasional calls); the index forms are for
    // per-frame use. Setting an unknown name, or a bool as an int and the reverse, changes nothing and
    // answers false; reading one answers false / 0.
    int ParameterIndex(std::string_view name) const;
    bool SetBool(std::string_view name, bool value);
    bool SetBool(int index, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int index) const;
    bool SetInteger(std::string_view name, int value);
    bool SetInteger(int index, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int index) const;

    // Multiplies the time of every state; 0 freezes time and events. Negative values count as 0.
    float speed() const { return speed_; }
    void SetSpeed(float s) { speed_ = s > 0 ? s : 0; }

    // Handlers for events of that name, called in registration order. The handler may Play, set
    // parameters or replace the controller; the rest of that frame's advance is then dropped. Answers
    // a handle for UnregisterEvent (register and unregister at set-up, not per frame).
    int RegisterEvent(std::string name, AnimationEventHandler handler);
    void UnregisterEvent(int handle);

    // Advances by `seconds` of game time as Update does with the frame time (tests and tools).
    void Advance(float seconds);
    // Resolves child paths and the sprite renderers again, after the object tree changed. Done by
    // itself at Awake, when the controller or resolver changes, and at Start when a path was missing
    // (children made after the animator).
    void Rebind();
    // Child paths and picture names the last bind could not resolve (their tracks do nothing).
    const std::vector<std::string>& unresolvedNames() const { return unresolved_; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    struct TrackTarget {
        GameObject* object = nullptr;  // null: track ignored
        SpriteRenderer* renderer = nullptr;
    };
    struct Handler {
        int handle;
        AnimationEventHandler fn;
    };

    const AnimationClip& clip() const;
    void EnterState(int state);
    bool TryTransition(bool clipEnded);
    bool Conditions(const AnimatorTransition& t) const;
    // False when a handler started another state or controller: the caller must stop.
    bool Fire(const AnimationEvent& ev);
    bool FireBetween(float from, float to, bool includeEnd);
    void ApplyPose();
    void BindIfNeeded() {
        if (bindDirty_) Rebind();
    }
    void BindHandlers();

    std::shared_ptr<const AnimatorController> controller_;
    PictureResolver resolver_;
    std::vector<int> values_;  // parameter values, bools as 0/1
    int state_ = -1;
    float time_ = 0;         // seconds into the current pass
    int passes_ = 0;         // passes completed in this state
    bool finished_ = false;  // non-looping clip reached its end
    float speed_ = 1;
    uint64_t generation_ = 0;  // bumped by every state or controller change
    bool poseDirty_ = true;
    bool bindDirty_ = true;
    bool restartOnEnable_ = false;

    // Bound data: targets per clip and track, pictures by controller picture index, handlers per
    // controller event name.
    std::vector<size_t> clipTargetStart_;
    std::vector<TrackTarget> targets_;
    std::vector<PicturePtr> pictures_;
    std::vector<std::string> unresolved_;
    std::vector<std::pair<std::string, Handler>> registered_;
    std::vector<std::vector<AnimationEventHandler>> handlersByEvent_;
    int nextHandle_ = 1;
};

}  // namespace engine
