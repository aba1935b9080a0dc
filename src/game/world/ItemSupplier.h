#pragma once
// A food source of the town (a bin, a stall), one per supplier record. Tag "ItemSupplier". Hands out
// a daily number of items chosen by weight; an empty one plays "disable" and hides its icon. Taking
// from one marked for stealing costs the marked characters liking and shows the steal toast.
// The template carries, on its root: SpriteRenderer, Animator, CircleCollider (trigger), this
// component; its interaction icon is a child.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class CircleCollider;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

struct ItemSupplierItem;

class ItemSupplier : public engine::Behaviour {
  public:
    static constexpr const char* TAG = "ItemSupplier";
    static constexpr const char* STATE_ENABLE = "enable";
    static constexpr const char* STATE_DISABLE = "disable";
    static constexpr const char* ROUTINE_SIZE = "UpdateBoxColliderSize";
    // The radius of the contact area is the picture's width divided by this.
    static constexpr float RADIUS_DIVISOR = 2.2f;

    // The supplier with its interaction icon as the child "InteractionIcon" (a trigger area and the
    // picture `iconFileName` above the supplier).
    static engine::Prefab Template(std::string itemSupplierSoundFileName = "supply",
                                   std::string iconFileName = "icon_interaction");

    engine::GameObject* interactionIcon = nullptr;  // shown while it has stock; may be null
    std::string itemSupplierSoundFileName;          // played on each supply

    // From record `id`: named after it, placed at its x, y, daily count, controller, "enable".
    void Init(const std::string& id, bool active);
    void InitSupplyCount();  // restock for a new morning (the contact area keeps its size)
    // One item id, or empty when the supplier is out of stock. Stealing also lowers the liking of the
    // characters marked for it and shows "TOAST_POP_UI_STEAL", through the world manager's links.
    std::string SupplyItem();
    bool GetIsSteal() const;
    int GetSupplyCout() const { return supplyCount; }
    const std::string& id() const { return id_; }
    // Waits for the end of the frame (the animation has set the picture), then sizes the circle from
    // it, or switches the circle off when there is no picture.
    engine::Routine UpdateBoxColliderSize();

    void Awake() override;
    void OnEnable() override;

  private:
    const ItemSupplierItem* Record() const;
    void StartSizing();

    std::string id_;
    int supplyCount = 0;
    engine::SpriteRenderer* sprite_ = nullptr;
    engine::Animator* animator_ = nullptr;
    engine::CircleCollider* circle_ = nullptr;
};

}  // namespace game
