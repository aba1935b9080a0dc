#pragma once
// Base of everything attached to a GameObject. Components are owned by their object and die with it.
#include <atomic>
#include <cstddef>
#include <cstdint>

#include "engine/core/HandleSlots.h"

namespace engine {

class GameObject;
class Runtime;

class Component {
  public:
    virtual ~Component() { HandleSlots::Release(handleId_); }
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

    // Asks for OnTransformChanged whenever the object's world transform may have changed: its own
    // or an ancestor's position, rotation or scale was set to a new value, or it moved to another
    // parent. Off by default; objects nobody watches pay nothing for their moves.
    void WatchTransform(bool on);
    bool watchesTransform() const { return watchesTransform_; }
    // Called during the change itself (inside the setter): note it and act later; the hierarchy must
    // not be changed from here.
    virtual void OnTransformChanged() {}

    // A small number for the component's own (most derived) class, the same for every component of
    // that class; 0 until the component is attached.
    int typeIndex() const { return typeIndex_; }

    // What a Handle to this component is made from; the empty id once the runtime has destroyed it.
    HandleId handleId() const { return handleId_; }

  protected:
    Component() : handleId_(HandleSlots::Take()) {}

  private:
    friend class GameObject;
    friend class Runtime;
    void SetLive(bool live);  // runs OnEnable/OnDisable when the live state changes
    GameObject* gameObject_ = nullptr;
    HandleId handleId_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // the OnEnable state last reported
    bool destroyed_ = false;
    bool watchesTransform_ = false;
    int typeIndex_ = 0;
};

namespace detail {
// Type look-ups run per object per frame (the interface walks its whole tree twice a frame), and a
// failed dynamic_cast compares type names all the way up the hierarchy. So the answer of each
// (component class, wanted type) pair is worked out once and kept: 0 not yet known, kNotA not that
// type, otherwise 1 + the byte offset from the Component to the wanted base.
inline constexpr int kCastSlots = 1024;  // component classes beyond this fall back to dynamic_cast
inline constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;
int NextComponentTypeIndex();
template <class T>
struct CastTable {
    static inline std::atomic<std::ptrdiff_t> entries[kCastSlots]{};
};
}  // namespace detail

// The type index every component of class T gets (T is the most derived class).
template <class T>
int ComponentTypeIndex() {
    static const int index = detail::NextComponentTypeIndex();
    return index;
}

// dynamic_cast<T*>(c) in a table look-up. Null in, null out.
template <class T>
T* ComponentCast(Component* c) {
    if (!c) return nullptr;
    const int i = c->typeIndex();
    if (i <= 0 || i >= detail::kCastSlots) return dynamic_cast<T*>(c);
    std::atomic<std::ptrdiff_t>& entry = detail::CastTable<T>::entries[i];
    std::ptrdiff_t v = entry.load(std::memory_order_relaxed);
    if (v == 0) {
        T* t = dynamic_cast<T*>(c);
        v = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) + 1 : detail::kNotA;
        entry.store(v, std::memory_order_relaxed);
    }
    return v == detail::kNotA ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + (v - 1));
}
template <class T>
const T* ComponentCast(const Component* c) {
    return ComponentCast<T>(const_cast<Component*>(c));
}

}  // namespace engine
