#pragma once
// A reference to a GameObject or a Component that knows when its target is gone: it resolves to null
// from the moment the runtime destroys the target, even when a newer object takes the same address.
// Keep one wherever a pointer would outlive the frame (a list of touched objects, a callback handed to
// another object). Copying is copying three words; resolving is one table read (HandleSlots).
//
// When it goes null: Runtime::Destroy only marks its target, which keeps working to the end of the
// frame, and so does the handle. At the frame's deferred destroys the target and everything it takes
// with it (its components, its children and theirs) go null together, before any of their OnDisable or
// OnDestroy runs, so those never reach a half-destroyed neighbour through a handle. The runtime's
// teardown and a scene load destroy the same way.
#include <type_traits>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandleSlots.h"

namespace engine {

// T may be incomplete where the handle is only stored (a member beside a forward declaration).
template <class T>
class Handle {
  public:
    Handle() = default;
    // Null, or a target that is already gone, makes a handle that resolves to null.
    Handle(T* target) : target_(target), id_(target ? target->handleId() : HandleId{}) {
        static_assert(std::is_base_of_v<GameObject, std::remove_const_t<T>> ||
                          std::is_base_of_v<Component, std::remove_const_t<T>>,
                      "a handle names a GameObject or a Component");
    }
    // A handle to a derived class is a handle to its bases.
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : target_(other.target_), id_(other.id_) {}

    // The target while it lives; null once it is destroyed (or for an empty handle).
    T* Get() const { return HandleSlots::Live(id_) ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return HandleSlots::Live(id_); }

    // The same target: handles taken from one object compare equal, also after it is gone (so a list
    // can still find and drop the entry). Empty handles are equal to each other.
    template <class U>
    bool operator==(const Handle<U>& other) const {
        return id_ == other.id_;
    }

  private:
    template <class U>
    friend class Handle;
    T* target_ = nullptr;
    HandleId id_;
};

// `fn` wrapped so that it runs only while `target` lives; once the target is gone the call does
// nothing. For callbacks handed to another object (a window's answer, a delayed call on someone else's
// clock) that would otherwise reach a destroyed object through a captured `this`.
template <class T, class F>
auto Guarded(Handle<T> target, F fn) {
    return [target, fn = std::move(fn)](auto&&... args) mutable {
        if (target) fn(std::forward<decltype(args)>(args)...);
    };
}
template <class T, class F>
auto Guarded(T* target, F fn) {
    return Guarded(Handle<T>(target), std::move(fn));
}

}  // namespace engine
