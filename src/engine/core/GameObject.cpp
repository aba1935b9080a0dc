/*
 * Maintains the scene tree: owning child lists, local transforms, and two cached facts that have
 * to follow structural changes, the active-in-hierarchy flag and the watcher counts. World values
 * are not cached; they are worked out by walking up the parents on each call. The local transform
 * setters drop equal values and otherwise notify watchers down the subtree. Reparenting touches
 * ownership, scene, counts and active state together, so it belongs in SetParent, not in direct
 * edits of the lists.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
Vec2 Rotate(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
// World z: the parent's plus the local one, in one walk up the chain; asking the parent's position()
// for it would transform x and y again at every level.
float WorldZ(const GameObject& g) {
    const GameObject* p = g.parent();
    return p ? WorldZ(*p) + g.localPosition().z : g.localPosition().z;
}
}  // namespace

void GameObject::SetLocalPosition(Vec3 p) {
    if (p == localPosition_) return;
    localPosition_ = p;
    TransformChanged();
}

void GameObject::SetLocalScale(Vec2 s) {
    if (s == localScale_) return;
    localScale_ = s;
    TransformChanged();
}

void GameObject::SetLocalRotation(float degrees) {
    if (degrees == localRotation_) return;
    localRotation_ = degrees;
    TransformChanged();
}

void GameObject::AddWatchers(int delta, bool own) {
    if (own) ownWatchers_ += delta;
    // A watcher added on a grandchild raises this count by one on the grandchild, its parent and
    // the root, while ownWatchers_ changes on the grandchild alone.
    for (GameObject* g = this; g; g = g->parent_) g->subtreeWatchers_ += delta;
}

void GameObject::TransformChanged() {
    // Zero means nobody at or below this object watches, so the whole branch is skipped. The loops
    // below hold iterators, so callbacks must leave the component and child lists alone.
    if (subtreeWatchers_ == 0) return;
    if (ownWatchers_ > 0)
        for (auto& c : components_)
            if (c->watchesTransform_) c->OnTransformChanged();
    for (auto& ch : children_)
        if (ch->subtreeWatchers_ > 0) ch->TransformChanged();
}

GameObject::GameObject(Runtime& rt, Scene* scene, std::string name)
    : runtime_(&rt),
      scene_(scene),
      name_(std::move(name)),
      id_(rt.NextObjectId()),
      handleId_(HandleSlots::Take()) {}

GameObject::~GameObject() {
    HandleSlots::Release(handleId_);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    runtime_->OnComponentAttached(raw);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
    bool now = activeSelf_ && parentActive;
    if (now == activeInHierarchy_) return;
    // First settle the whole subtree's flags, then call back, so every callback sees the final state.
    std::vector<GameObject*> changed;
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        // A parent is popped before its children, so its flag is already settled here.
        bool pActive = g == this ? parentActive : g->parent_->activeInHierarchy_;
        bool v = g->activeSelf_ && pActive;
        // An unchanged flag ends the descent: what lies below depends on it and cannot change
        // either.
        if (v == g->activeInHierarchy_) continue;
        g->activeInHierarchy_ = v;
        changed.push_back(g);
        // Pushed in reverse so that siblings are popped, and later called back, in list order.
        for (auto it = g->children_.rbegin(); it != g->children_.rend(); ++it) stack.push_back(it->get());
    }
    for (GameObject* g : changed) {
        if (!g->activeInHierarchy_) {
            for (auto& c : g->components_)
                if (auto* b = ComponentCast<Behaviour>(c.get())) runtime_->routines().Stop(b, nullptr);
        }
        // Index loop: a callback may add components to this object.
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            // Reads the flags afresh, because an earlier callback may have switched something
            // again; SetLive ignores a state already reported.
            if (c->awoken_ && !c->destroyed_) c->SetLive(c->enabled_ && g->activeInHierarchy_);
        }
    }
}

int GameObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return int(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    int cur = siblingIndex();
    if (cur < 0) return;
    index = std::clamp(index, 0, int(list.size()) - 1);
    if (index == cur) return;
    auto self = std::move(list[cur]);
    list.erase(list.begin() + cur);
    // The index is the final position, counted after the erase: in A, B, C, moving A to 2 leaves
    // B, C and then gives B, C, A.
    list.insert(list.begin() + index, std::move(self));
}

void GameObject::SetAsLastSibling() {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    SetSiblingIndex(int(list.size()) - 1);
}

// Takes the first child matching each part and never backtracks to a later sibling of the same
// name. An empty path gives null, and a trailing slash is ignored.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& ch : cur->children_)
            if (ch->name_ == part) {
                next = ch.get();
                break;
            }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(cur == this ? nullptr : cur);
}

GameObject* GameObject::CreateChild(std::string name) {
    return runtime_->CreateObject(std::move(name), this);
}

std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    if (parent_ && subtreeWatchers_ != 0) parent_->AddWatchers(-subtreeWatchers_, false);
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == this) {
            // Ownership is taken out before the erase, which would otherwise destroy this object.
            // parent_ is left as it was for the caller to update.
            auto self = std::move(*it);
            list.erase(it);
            return self;
        }
    }
    return nullptr;
}

void GameObject::SetScene(Scene* s) {
    scene_ = s;
    for (auto& ch : children_) ch->SetScene(s);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    for (GameObject* g = newParent; g; g = g->parent_)
        if (g == this) return;  // would make a cycle
    // Must be read while the old parent is still linked. Only the position can be preserved; local
    // rotation and scale stay, so their world values follow the new parent.
    Vec3 world = position();
    auto self = DetachFromOwner();
    parent_ = newParent;
    if (newParent) {
        newParent->children_.push_back(std::move(self));
        SetScene(newParent->scene_);
        if (subtreeWatchers_ != 0) newParent->AddWatchers(subtreeWatchers_, false);
    } else {
        scene_->roots_.push_back(std::move(self));
    }
    if (worldPositionStays) SetPosition(world);
    // Needed even after SetPosition, which stays silent when the local position comes out equal
    // although the world transform changed.
    TransformChanged();
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

Vec2 GameObject::TransformPoint(Vec2 local) const {
    // Scale, then rotate, then translate: with scale 2, rotation 90 and position (5, 0), the point
    // (1, 0) becomes (2, 0), (0, 2) and finally (5, 2).
    Vec2 v = Rotate({local.x * localScale_.x, local.y * localScale_.y}, localRotation_) + localPosition_.xy();
    return parent_ ? parent_->TransformPoint(v) : v;
}

Vec2 GameObject::InverseTransformPoint(Vec2 world) const {
    // Undoes the outermost ancestor first, then each level down to this one. An axis with zero
    // scale cannot be inverted and yields 0.
    Vec2 v = parent_ ? parent_->InverseTransformPoint(world) : world;
    v = Rotate(v - localPosition_.xy(), -localRotation_);
    return {localScale_.x != 0 ? v.x / localScale_.x : 0, localScale_.y != 0 ? v.y / localScale_.y : 0};
}

Vec3 GameObject::position() const {
    if (!parent_) return localPosition_;
    Vec2 p = parent_->TransformPoint(localPosition_.xy());
    return {p.x, p.y, WorldZ(*parent_) + localPosition_.z};
}

void GameObject::SetPosition(Vec3 p) {
    if (!parent_) {
        SetLocalPosition(p);
        return;
    }
    Vec2 l = parent_->InverseTransformPoint(p.xy());
    SetLocalPosition({l.x, l.y, p.z - WorldZ(*parent_)});
}

Vec2 GameObject::lossyScale() const {
    Vec2 s = localScale_;
    // A plain per-axis product that ignores rotation between the levels.
    for (GameObject* g = parent_; g; g = g->parent_) s = {s.x * g->localScale_.x, s.y * g->localScale_.y};
    return s;
}

float GameObject::rotation() const {
    float r = localRotation_;
    // The sum is not wrapped: 350 under 20 gives 370.
    for (GameObject* g = parent_; g; g = g->parent_) r += g->localRotation_;
    return r;
}

}  // namespace engine
