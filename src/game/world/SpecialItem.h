#pragma once
// A quest object of the town, one per special-item record, shown while a quest needs it. Tag
// "SpecialItem". The template carries, on its root: SpriteRenderer, Animator, two BoxColliders
// (bodyBox first, triggerBox second, both triggers) and this component.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class BoxCollider;
class SpriteRenderer;
}  // namespace engine

namespace game {

class SpecialItem : public engine::Behaviour {
  public:
    static constexpr const char* TAG = "SpecialItem";
    static constexpr const char* STATE_ENABLE = "enable";
    static constexpr const char* ROUTINE_SIZE = "UpdateBoxColliderSize";

    static engine::Prefab Template(std::string soundFileName = "pick_up");

    std::string soundFileName;  // played on pick-up
    engine::BoxCollider* bodyBox = nullptr;
    engine::BoxCollider* triggerBox = nullptr;

    // From record `id`: named after it, placed at its x, y, controller, "enable", shown or hidden.
    void Init(const std::string& id, bool active);
    // Picks it up: plays the sound, takes it out of the town (WorldManager::DisappearSpecialItem),
    // answers its id.
    std::string GetId();
    const std::string& id() const { return id_; }
    // At the end of the frame: body 1.5 and contact area 3 times the picture, or the body off when
    // there is no picture.
    engine::Routine UpdateBoxColliderSize();

    void Awake() override;
    void OnEnable() override;

  private:
    std::string id_;
    engine::SpriteRenderer* sprite_ = nullptr;
    engine::Animator* animator_ = nullptr;
};

}  // namespace game
