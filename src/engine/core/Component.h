#pragma once
// Base of everything attached to a GameObject. Components are owned by their object and die with it.
namespace engine {

class GameObject;
class Runtime;

class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject* gameObject() const { return gameObject_; }
    Runtime& runtime() const;

    // The per-object enabled switch. A disabled component gets no Update and no OnEnable, but its
    // routines go on (only hiding the object stops them).
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Callbacks, called by the runtime.
    // Once, when the object has been built (also when it is built inactive).
    virtual void Awake() {}
    // Whenever enabled and active-in-hierarchy become true together / stop being so.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Once, when the object or the component is destroyed, or the runtime is torn down.
    virtual void OnDestroy() {}

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Runtime;
    void SetLive(bool live);  // runs OnEnable/OnDisable when the live state changes
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // the OnEnable state last reported
    bool destroyed_ = false;
};

}  // namespace engine
