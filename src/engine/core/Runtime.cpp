/*
 * Owns the scenes, systems and clock of a running game and drives them through each frame.
 * Components attached during a build collect in buildScopes_, so Awake runs only once the tree is
 * complete. Destroy and LoadScene just record requests, which the end of Frame carries out through
 * RunDestroys and LoadSceneNow. The passes share behaviours_, where a destroyed entry becomes null
 * instead of shifting the others.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {
Runtime* g_current = nullptr;

}  // namespace

// Component::isActiveAndEnabled for an awoken behaviour, from its own last OnEnable / OnDisable state:
// the frame asks it of every behaviour three times, and the object need not be fetched for it.
bool Runtime::Live(const Behaviour* b) {
    return b->live_;
}

Runtime::Runtime(const RuntimeDef& def)
    : def_(def),
      random_(def.seed),
      active_(std::make_unique<Scene>(0)),
      persistent_(std::make_unique<Scene>(-1)) {
    time_.fixedDeltaTime = def.fixedDeltaTime;
    // Kept so that the destructor can make the earlier Runtime current again.
    previous_ = g_current;
    g_current = this;
}

Runtime::~Runtime() {
    tearingDown_ = true;
    // Objects first (their OnDestroy may still use systems and routines), then routines, then systems.
    TearDownScene(*active_);
    TearDownScene(*persistent_);
    RunDestroys();
    routines_.Clear();
    // Reverse of the sorted order, so a system is destroyed while those ordered before it still
    // exist.
    for (auto it = systems_.rbegin(); it != systems_.rend(); ++it) it->reset();
    systems_.clear();
    systemsByType_.clear();
    if (g_current == this) g_current = previous_;
}

Runtime& Runtime::Current() {
    if (!g_current) {
        std::fprintf(stderr, "engine: no Runtime is running\n");
        std::abort();
    }
    return *g_current;
}

Runtime* Runtime::CurrentOrNull() {
    return g_current;
}

GameObject* Runtime::CreateObject(std::string name, GameObject* parent) {
    Scene* scene = parent ? parent->scene_ : active_.get();
    std::unique_ptr<GameObject> obj(new GameObject(*this, scene, std::move(name)));
    GameObject* raw = obj.get();
    if (parent) {
        raw->parent_ = parent;
        // A child built under an inactive parent starts inactive, so ActivateComponent wakes its
        // components without making them live.
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(obj));
    } else {
        scene->roots_.push_back(std::move(obj));
    }
    return raw;
}

// Scopes nest: a prefab that instantiates another has the inner tree awake before the inner call
// returns, while its own components still wait. A null prefab yields nullptr.
GameObject* Runtime::Instantiate(const Prefab& prefab, GameObject* parent) {
    buildScopes_.emplace_back();
    GameObject* root = prefab ? prefab(parent) : nullptr;
    std::vector<Component*> pending = std::move(buildScopes_.back());
    // The scope is closed before any Awake runs, so a component added by an Awake is activated at
    // once, or joins the enclosing build if there is one.
    buildScopes_.pop_back();
    for (Component* c : pending) ActivateComponent(c);
    return root;
}

void Runtime::OnComponentAttached(Component* c) {
    // Registered on attachment, before Awake, which fixes the creation order; the frame passes
    // skip it until awoken_ is set.
    if (auto* b = ComponentCast<Behaviour>(c)) behaviours_.push_back(b);
    if (!buildScopes_.empty())
        buildScopes_.back().push_back(c);
    else
        ActivateComponent(c);
}

void Runtime::ActivateComponent(Component* c) {
    if (c->awoken_ || c->destroyed_) return;
    c->awoken_ = true;
    c->Awake();
    // Tested after Awake, which may have destroyed, disabled or hidden the component.
    if (!c->destroyed_ && c->enabled_ && c->gameObject_->activeInHierarchy_) c->SetLive(true);
}

void Runtime::Destroy(GameObject* obj) {
    if (!obj || obj->destroyPending_) return;
    // Keeps an object from being queued twice, and lets RunDestroys recognise a queued ancestor.
    obj->destroyPending_ = true;
    destroyQueue_.push_back(obj);
}

void Runtime::Destroy(Component* c) {
    if (!c) return;
    if (std::find(componentDestroyQueue_.begin(), componentDestroyQueue_.end(), c) ==
        componentDestroyQueue_.end())
        componentDestroyQueue_.push_back(c);
}

void Runtime::DontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    if (obj->parent_) obj->SetParent(nullptr, true);
    if (obj->scene_ == persistent_.get()) return;
    // Ownership moves from the old scene's root list to the persistent one, so tearing down the
    // active scene no longer reaches the object.
    auto self = obj->DetachFromOwner();
    persistent_->roots_.push_back(std::move(self));
    obj->SetScene(persistent_.get());
}

void Runtime::ReleaseHandles(GameObject& obj) {
    HandleSlots::Release(obj.handleId_);
    for (auto& c : obj.components_) HandleSlots::Release(c->handleId_);
    for (auto& ch : obj.children_) ReleaseHandles(*ch);
}

void Runtime::DestroyComponentNow(Component* c) {
    // Makes a second call harmless, as when a component was already brought down by an earlier
    // request.
    if (c->destroyed_) return;
    HandleSlots::Release(c->handleId_);  // its handles are null before its own OnDisable and OnDestroy
    // A component that never woke gets neither OnDisable nor OnDestroy.
    if (c->awoken_) c->SetLive(false);
    if (auto* b = ComponentCast<Behaviour>(c)) {
        // Routines and delayed calls end before OnDestroy.
        routines_.ForgetOwner(b);
        auto it = std::find(behaviours_.begin(), behaviours_.end(), b);
        if (it != behaviours_.end()) {
            *it = nullptr;
            ++nullBehaviours_;
        }
    }
    // The memory outlives this call: RunDestroys frees a single component, DestroyNow a whole
    // object.
    if (c->awoken_) c->OnDestroy();
    c->WatchTransform(false);
    c->destroyed_ = true;
}

void Runtime::DestroyNow(GameObject* obj) {
    // The whole subtree's handles go null at once, before any callback below, so none of those
    // callbacks reaches a part of it through a handle while it comes down.
    ReleaseHandles(*obj);
    // Leave the active state first so OnDisable runs, as when the object is hidden.
    if (obj->activeInHierarchy_) {
        obj->activeSelf_ = false;
        obj->RefreshActive(obj->parent_ ? obj->parent_->activeInHierarchy_ : true);
    }
    // Lists the subtree level by level, parents before children: A with children B and C, and D
    // under B, gives A, B, C, D. The loop goes by index because the vector grows as it runs.
    std::vector<GameObject*> order{obj};
    for (size_t i = 0; i < order.size(); ++i)
        for (auto& ch : order[i]->children_) order.push_back(ch.get());
    for (GameObject* g : order)
        for (auto& c : g->components_) DestroyComponentNow(c.get());
    // Objects queued for destruction inside this subtree are gone with it.
    std::erase_if(destroyQueue_,
                  [&](GameObject* q) { return std::find(order.begin(), order.end(), q) != order.end(); });
    // Must happen while the subtree still exists, since it reads gameObject_; entries left behind
    // would point at freed components.
    std::erase_if(componentDestroyQueue_, [&](Component* c) {
        return std::find(order.begin(), order.end(), c->gameObject_) != order.end();
    });
    // Unlinked from its parent or scene first, then freed together with its components and
    // children.
    auto self = obj->DetachFromOwner();
    self.reset();
}

void Runtime::RunDestroys() {
    // Loops until both queues are empty, because OnDisable and OnDestroy may queue more.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        if (!componentDestroyQueue_.empty()) {
            Component* c = componentDestroyQueue_.front();
            // Taken off before the callbacks run, since they may change the queue.
            componentDestroyQueue_.erase(componentDestroyQueue_.begin());
            DestroyComponentNow(c);
            auto& list = c->gameObject_->components_;
            std::erase_if(list, [&](const std::unique_ptr<Component>& p) { return p.get() == c; });
            continue;
        }
        // An object whose ancestor is queued too goes with the ancestor.
        GameObject* obj = destroyQueue_.front();
        // Walks the whole chain to find the topmost queued ancestor. With A and its grandchild C
        // queued, reaching C first still destroys A.
        GameObject* top = obj;
        for (GameObject* g = obj->parent_; g; g = g->parent_)
            if (g->destroyPending_) top = g;
        // This also removes obj from destroyQueue_, as part of top's subtree, which is what moves
        // the loop forward.
        DestroyNow(top);
    }
    // Squeezes out nulls only when there are more than 64 and they exceed a quarter of the list:
    // with 400 slots, 100 nulls stay and 101 trigger it.
    if (nullBehaviours_ > 64 && nullBehaviours_ * 4 > behaviours_.size()) {
        std::erase(behaviours_, nullptr);
        nullBehaviours_ = 0;
    }
}

void Runtime::TearDownScene(Scene& s) {
    while (!s.roots_.empty()) DestroyNow(s.roots_.back().get());
}

void Runtime::RegisterScene(int number, SceneBuilder builder) {
    sceneBuilders_[number] = std::move(builder);
}

// The last request in a frame wins. Negative numbers mean no request, so they load nothing.
void Runtime::LoadScene(int number) {
    pendingScene_ = number;
}

void Runtime::LoadSceneNow(int number) {
    // Cleared first, so a LoadScene made by a callback or the builder below is kept for the end of
    // a later Frame step.
    pendingScene_ = -1;
    TearDownScene(*active_);
    RunDestroys();
    active_ = std::make_unique<Scene>(number);
    auto it = sceneBuilders_.find(number);
    // An unregistered number leaves an empty active scene carrying that number.
    if (it == sceneBuilders_.end()) return;
    // Same scheme as Instantiate: nothing in the new scene wakes until its builder has returned.
    buildScopes_.emplace_back();
    it->second(*this);
    std::vector<Component*> pending = std::move(buildScopes_.back());
    buildScopes_.pop_back();
    for (Component* c : pending) ActivateComponent(c);
}

GameObject* Runtime::FindRootObject(std::string_view name) const {
    if (auto* g = active_->FindRoot(name)) return g;
    return persistent_->FindRoot(name);
}

size_t Runtime::behaviourCount() const {
    return behaviours_.size() - nullBehaviours_;
}

void Runtime::AddSystemImpl(std::type_index type, std::unique_ptr<System> s) {
    // A system already registered under this type is destroyed before the new one goes in.
    RemoveSystemImpl(type);
    systemsByType_[type] = s.get();
    systems_.push_back(std::move(s));
    // Stable, so systems with equal order() keep the order in which they were added.
    std::stable_sort(systems_.begin(), systems_.end(),
                     [](const std::unique_ptr<System>& a, const std::unique_ptr<System>& b) {
                         return a->order() < b->order();
                     });
}

void Runtime::RemoveSystemImpl(std::type_index type) {
    auto it = systemsByType_.find(type);
    if (it == systemsByType_.end()) return;
    System* s = it->second;
    // The lookup entry goes first, so GetSystem answers null while the system's destructor runs.
    systemsByType_.erase(it);
    std::erase_if(systems_, [&](const std::unique_ptr<System>& p) { return p.get() == s; });
}

void Runtime::ApplicationPause(bool paused) {
    // Behaviours hear of a pause while the systems still run (a pause handler may still play its
    // click), and of a resume once the systems run again.
    auto tellSystems = [&] {
        for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->ApplicationPause(paused);
    };
    if (!paused) tellSystems();
    size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i)
        if (Behaviour* b = behaviours_[i]; b && b->awoken_ && b->gameObject()->activeInHierarchy())
            b->OnApplicationPause(paused);
    if (paused) tellSystems();
}

void Runtime::Frame(double dt, double realDt) {
    time_.frameCount++;
    time_.deltaTime = dt;
    time_.unscaledDeltaTime = realDt;
    time_.time += dt;
    time_.realtime += realDt;
    // Set before any callback, so waits started during this frame are stamped with its number and
    // times.
    routines_.SetClock(time_.frameCount, time_.time, time_.realtime);

    // 1. input
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->BeginFrame();

    // 2. fixed steps
    fixedAccumulator_ += dt;
    int steps = 0;
    const double fixedDt = time_.fixedDeltaTime;
    // The small slack absorbs rounding in the sum. With dt 1/60 and a step of 1/50, the first
    // frame runs no step and the second runs one, carrying about 0.0133 s over.
    while (fixedAccumulator_ + 1e-9 >= fixedDt && steps < def_.maxFixedStepsPerFrame) {
        // Game code reads the fixed step as deltaTime during this phase; the frame's value is put
        // back after the loop.
        time_.deltaTime = fixedDt;
        size_t n = behaviours_.size();
        for (size_t i = 0; i < n; ++i) {
            Behaviour* b = behaviours_[i];
            if (!b || !b->awoken_ || !Live(b)) continue;
            // Start runs in whichever pass reaches the behaviour first, here or before Update, and
            // started_ keeps it to once.
            if (!b->started_) {
                b->started_ = true;
                b->Start();
                if (!Live(b)) continue;
            }
            b->FixedUpdate();
        }
        for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->FixedStep(fixedDt);
        fixedAccumulator_ -= fixedDt;
        ++steps;
    }
    // Drops the backlog after a stall: dt 1.0 with a step of 0.02 and a cap of 8 leaves 0.84 s,
    // cut to 0.02, so the next frame owes one step.
    if (steps == def_.maxFixedStepsPerFrame) fixedAccumulator_ = std::min(fixedAccumulator_, fixedDt);
    time_.deltaTime = dt;

    // 3. Start and Update
    size_t n = behaviours_.size();
    // Behaviours created during this pass lie beyond n and get their first Update next frame.
    // Indexing stays valid when the vector reallocates.
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (!b || !b->awoken_ || !Live(b)) continue;
        if (!b->started_) {
            b->started_ = true;
            b->Start();
            // Start may have disabled or destroyed the behaviour; the slot is tested first because
            // a null one must not be dereferenced.
            if (!behaviours_[i] || !Live(b)) continue;
        }
        b->Update();
    }

    // 4. routines and delayed calls
    routines_.ResumeFrameWaits(time_.frameCount, time_.time, time_.realtime);
    routines_.RunDueInvokes(time_.time);

    // 5. LateUpdate
    n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        // Behaviours created since the Update pass are in range here, but started_ holds them back
        // until Start has run.
        if (b && b->awoken_ && b->started_ && Live(b)) b->LateUpdate();
    }
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->PreRender();

    // 6. render
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Render();

    // 7. end of frame
    routines_.ResumeEndOfFrame(time_.frameCount);
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->EndOfFrame();

    // 8. destroys, scene change
    RunDestroys();
    // Comes last, when this frame has no pass over behaviours_ left to run.
    if (pendingScene_ >= 0) LoadSceneNow(pendingScene_);
}

}  // namespace engine
