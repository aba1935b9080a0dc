#pragma once
// Food lying in the town: one slot of the world's dropped-item pool. Tag "Item". The template object
// carries, on its root, a SpriteRenderer, this Item and two BoxColliders: the first (bodyBox, the
// tappable body) and the second (triggerBox, the wider contact area).
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"

namespace engine {
class BoxCollider;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Item : public engine::Behaviour {
  public:
    static constexpr const char* TAG = "Item";

    // A slot template: sprite, Item, bodyBox and triggerBox (both triggers), tagged "Item", hidden.
    static engine::Prefab Template(std::string soundFileName = "pick_up");

    engine::BoxCollider* bodyBox = nullptr;     // taken from the object at Awake (its first box)
    engine::BoxCollider* triggerBox = nullptr;  // set on the template (its second box)
    std::string soundFileName;                  // played on pick-up

    // Shows item `itemId` at `position` (world units, depth 0), shown or hidden as `active` says. The
    // body is 1.5 times the picture in each direction, the contact area 3 times.
    void Init(const std::string& itemId, engine::Vec2 position, bool active);
    // Picks the item up: plays the sound, hides the object, answers its id.
    std::string GetId();
    const std::string& id() const { return id_; }  // the shown record, without picking it up

    void Awake() override;

  private:
    engine::SpriteRenderer* sprite_ = nullptr;
    std::string id_;
};

}  // namespace game
