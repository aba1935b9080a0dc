#pragma once
// One running game: its scenes and objects, frame clock, random source, routines and systems.
// A test builds a Runtime, steps frames and destroys it; several can be made one after another in one
// process (not at the same time: the newest one is `Current()`).
//
// Frame order (Frame()):
//   1. systems' BeginFrame (input for this frame)
//   2. fixed steps for the elapsed time: FixedUpdate, then systems' FixedStep (physics, contacts)
//   3. Start where due, then Update of every active behaviour, in creation order
//   4. routines waiting for a frame, seconds or a condition; then due delayed calls
//   5. LateUpdate, then systems' PreRender
//   6. systems' Render (world cameras, then the interface)
//   7. routines waiting for the end of the frame, then systems' EndOfFrame
//   8. deferred destroys, then a requested scene load
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"

namespace engine {

struct RuntimeDef {
    uint64_t seed = 1;
    double fixedDeltaTime = 1.0 / 50.0;
    int maxFixedStepsPerFrame = 8;  // a long stall does not turn into a burst of catch-up steps
};

class Runtime {
  public:
    explicit Runtime(const RuntimeDef& def = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();  // the newest live Runtime; aborts when there is none
    static Runtime* CurrentOrNull();

    // Objects. A new object goes under `parent`, or becomes a root of the active scene.
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    // Builds a template under `parent`; Awake/OnEnable of everything it made run when it returns.
    GameObject* Instantiate(const Prefab& prefab, GameObject* parent = nullptr);
    // Deferred to the end of the frame; the object keeps working until then, and so do its handles
    // (they go null when the destroy runs: Handle.h).
    void Destroy(GameObject* obj);
    void Destroy(Component* c);
    // Moves a root (or re-roots an object) into the persistent root that survives scene loads.
    void DontDestroyOnLoad(GameObject* obj);

    // Scenes by number.
    void RegisterScene(int number, SceneBuilder builder);
    // Loads at the end of this frame: the active scene's objects are destroyed, the builder runs.
    void LoadScene(int number);
    // Loads at once (start-up, tests).
    void LoadSceneNow(int number);
    int sceneNumber() const { return active_->number(); }
    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return *persistent_; }
    // First object with that name among the roots of both scenes (set-up and tests, not per frame).
    GameObject* FindRootObject(std::string_view name) const;

    // Runs one frame of `dt` game seconds and `realDt` real seconds.
    void Frame(double dt, double realDt);
    void Frame(double dt) { Frame(dt, dt); }
    // The platform paused or resumed the application: OnApplicationPause of every awake behaviour on
    // an active object (disabled ones too) and every system's ApplicationPause.
    void ApplicationPause(bool paused);

    const TimeState& time() const { return time_; }
    TimeState& mutableTime() { return time_; }
    Random& random() { return random_; }
    RoutineScheduler& routines() { return routines_; }
    size_t behaviourCount() const;

    // Systems, one per type.
    template <class T, class... Args>
    T& AddSystem(Args&&... args) {
        auto s = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *s;
        AddSystemImpl(typeid(T), std::move(s));
        return ref;
    }
    // Adds an implementation found under its interface type: GetSystem<Base>() answers it.
    template <class Base, class T>
    T& AddSystemAs(std::unique_ptr<T> s) {
        static_assert(std::is_base_of_v<Base, T> && std::is_base_of_v<System, Base>);
        T& ref = *s;
        AddSystemImpl(typeid(Base), std::move(s));
        return ref;
    }
    template <class T>
    T* GetSystem() const {
        auto it = systemsByType_.find(typeid(T));
        return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second);
    }
    // Destroys a system now (tests, backend switches). Components must not use it afterwards.
    template <class T>
    void RemoveSystem() {
        RemoveSystemImpl(typeid(T));
    }

  private:
    friend class GameObject;
    friend class Component;
    friend class Behaviour;
    void AddSystemImpl(std::type_index type, std::unique_ptr<System> s);
    void RemoveSystemImpl(std::type_index type);
    void OnComponentAttached(Component* c);
    void ActivateComponent(Component* c);
    void DestroyNow(GameObject* obj);
    void DestroyComponentNow(Component* c);
    static void ReleaseHandles(GameObject& obj);  // the object's, its components' and its subtree's
    void RunDestroys();
    void TearDownScene(Scene& s);
    uint64_t NextObjectId() { return ++lastObjectId_; }
    static bool Live(const Behaviour* b);

    RuntimeDef def_;
    TimeState time_;
    Random random_;
    RoutineScheduler routines_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::map<int, SceneBuilder> sceneBuilders_;
    int pendingScene_ = -1;
    std::vector<Behaviour*> behaviours_;  // creation order; null where destroyed
    size_t nullBehaviours_ = 0;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::vector<std::vector<Component*>> buildScopes_;  // components waiting for Awake
    std::vector<std::unique_ptr<System>> systems_;
    std::map<std::type_index, System*> systemsByType_;
    double fixedAccumulator_ = 0;
    uint64_t lastObjectId_ = 0;
    bool tearingDown_ = false;
    Runtime* previous_ = nullptr;
};

}  // namespace engine
