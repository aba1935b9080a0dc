#pragma once
// The one-per-game rule every manager follows, written once. The first `T` to wake becomes
// `T::instance`; a later one destroys its own object at Awake and sets nothing up. The instance moves
// to the persistent root at Awake as its Survival says, keeps the driver's `state` members it added
// for as long as it lives, and gives `instance` back when it is destroyed.
//
//   class SoundManager : public SingleInstance<SoundManager, Survival::Always> {
//       void AwakeInstance() override;  // its own set-up; runs only on the instance
//   };
//
// It lives in game/core, below every game folder, because the managers it serves sit in nearly all
// of them (data, sound, shell, world, npc, upgrade, loader) and must not come to depend on one another
// through it; it knows the engine only.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Automation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace game {

// Whether the instance's object moves to the persistent root at Awake, surviving scene loads.
enum class Survival {
    Always,    // moved even from under a parent: the object becomes a root of its own
    WhenRoot,  // moved only as a scene root; built under another object, it goes where that goes
    Never,     // stays in its scene (the game scene's loader)
};

template <class T, Survival survival>
class SingleInstance : public engine::Behaviour {
  public:
    static inline T* instance = nullptr;  // the first one awoken; null when there is none

    // Also without OnDestroy (an object never destroyed through the runtime), `instance` is let go.
    ~SingleInstance() override {
        if (self_ && instance == self_) instance = nullptr;
    }

    void Awake() final {
        T* self = static_cast<T*>(this);
        if (instance && instance != self) {
            runtime().Destroy(gameObject());
            return;
        }
        instance = self_ = self;
        if (survival == Survival::Always || (survival == Survival::WhenRoot && !gameObject()->parent()))
            runtime().DontDestroyOnLoad(gameObject());
        AwakeInstance();
    }

    // A duplicate set nothing up, so it takes nothing down.
    void OnDestroy() final {
        if (!self_ || instance != self_) return;
        OnDestroyInstance();
        if (auto* automation = runtime().template GetSystem<engine::Automation>())
            for (const std::string& name : stateMembers_) automation->RemoveStateMember(name);
        stateMembers_.clear();
        instance = nullptr;
    }

  protected:
    // The manager's own set-up, after `instance` is set and the object has moved.
    virtual void AwakeInstance() {}
    // The manager's own take-down, while it is still the instance and its `state` members still stand.
    virtual void OnDestroyInstance() {}

    // Adds (or replaces) a top-level member of the driver's `state` answer, removed again when this
    // instance is destroyed. Nothing is added when there is no driver.
    void AddStateMember(std::string name, std::function<nlohmann::json()> answer) {
        auto* automation = runtime().template GetSystem<engine::Automation>();
        if (!automation) return;
        automation->SetStateMember(name, std::move(answer));
        stateMembers_.push_back(std::move(name));
    }

  private:
    T* self_ = nullptr;  // set once this is the instance; the destructor compares it, not `this`
    std::vector<std::string> stateMembers_;
};

}  // namespace game
