#pragma once
// One character of the hidden story, standing on the mode's map where its record puts it. Touching it
// and tapping it (or the interaction button) plays its story: behind a fade its cut-scene, then the
// title card that names the story, and back to the map with the cat at its start and the mode's music.
// Nothing is recorded; a character can be engaged again and again.
//
// Each time its object is shown it sizes its contact circle at the end of that frame, from the picture
// its animation shows; a character without a picture has no contact area and cannot be engaged.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class CircleCollider;
class SpriteRenderer;
}  // namespace engine

namespace game {

struct HiddenStoryNpcItem;

class HiddenStoryNpc : public engine::Behaviour {
  public:
    static constexpr const char* TAG_NPC = "Npc";
    static constexpr const char* ROUTINE_COLLIDER_SIZE = "UpdateCircleColliderSize";
    static constexpr float RADIUS_DIVISOR = 2.2f;  // contact radius = picture width / this

    // The character template: "HiddenStoryNpc" (tag "Npc": sprite, a trigger circle, an animator, this
    // behaviour), cloned once per record.
    static engine::Prefab Template();

    // Sets the character up from its record: named after its id, placed at (x, y) on the map (local to
    // its parent), animated by the record's animation set.
    void Init(const std::string& id);
    // Engages the character: see above. The cat is off from the first step to the title card's cover.
    void ShowCutScene();

    std::string id;
    // The record of `id`; null for an id the table lacks.
    const HiddenStoryNpcItem* Item() const;

    void Awake() override;
    void OnEnable() override;

  private:
    engine::Routine UpdateCircleColliderSize();
    void ShowTitleCard();
    void BackToTheMap();

    engine::SpriteRenderer* sprite_ = nullptr;
    engine::CircleCollider* collider_ = nullptr;
    engine::Animator* animator_ = nullptr;
};

}  // namespace game
