#pragma once
// A node of the scene tree: name, tag, active flag, transform and components. Owned by its parent, or
// by its scene when it is a root. Create objects through Runtime::CreateObject or CreateChild; destroy
// them with Runtime::Destroy (takes effect at the end of the frame).
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HandleSlots.h"
#include "engine/core/Math.h"

namespace engine {

class Runtime;
class Scene;

class GameObject {
  public:
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    uint64_t id() const { return id_; }
    // What a Handle to this object is made from; the empty id once the runtime has destroyed it.
    HandleId handleId() const { return handleId_; }

    // Showing and hiding. Hiding stops the routines of the object's behaviours and of its children's.
    void SetActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    bool destroyPending() const { return destroyPending_; }

    // Hierarchy. Sibling order is draw order for interface widgets.
    GameObject* parent() const { return parent_; }
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    size_t childCount() const { return children_.size(); }
    GameObject* GetChild(size_t i) const { return children_[i].get(); }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // A direct child by name, or a path of names ("panel/okButton"); inactive ones included.
    GameObject* Find(std::string_view path) const;
    GameObject* CreateChild(std::string name);
    Scene* scene() const { return scene_; }
    Runtime& runtime() const { return *runtime_; }

    // Transform. Positions in world units; rotation in degrees about z, counter-clockwise.
    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    Vec2 localScale() const { return localScale_; }
    void SetLocalScale(Vec2 s);
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees);
    Vec3 position() const;
    void SetPosition(Vec3 p);
    Vec2 lossyScale() const;
    float rotation() const;
    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        raw->typeIndex_ = ComponentTypeIndex<T>();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyed_) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (auto& ch : children_) ch->GetComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  private:
    friend class Runtime;
    friend class Scene;
    friend class Component;
    GameObject(Runtime& rt, Scene* scene, std::string name);
    void Attach(std::unique_ptr<Component> c);
    void RefreshActive(bool parentActive);
    void SetScene(Scene* s);
    std::unique_ptr<GameObject> DetachFromOwner();
    // Watchers (Component::WatchTransform) on this object (own) and in its subtree, kept up the chain.
    void AddWatchers(int delta, bool own);
    void TransformChanged();

    Runtime* runtime_;
    Scene* scene_;
    std::string name_;
    std::string tag_;
    uint64_t id_;
    HandleId handleId_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 localPosition_{};
    Vec2 localScale_{1, 1};
    float localRotation_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    int ownWatchers_ = 0;
    int subtreeWatchers_ = 0;
};

}  // namespace engine
