#pragma once
// The demo's cat: walks toward a tapped point, or along the keys and the stick, and stays on the
// ground patch. Its picture faces left; it is mirrored while walking right.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class Input;
class RenderSystem;
class SpriteRenderer;
class Automation;
}  // namespace engine

namespace game {

class DemoCat : public engine::Behaviour {
  public:
    float moveSpeed = 3.0f;  // world units per second
    int groundRadius = 7;    // in tiles; positions are kept on the patch

    // Where a tap last sent the cat; meaningful while hasTarget().
    engine::Vec2 target() const { return target_; }
    bool hasTarget() const { return hasTarget_; }
    bool facingRight() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The nearest point of the diamond patch to `p` (tile centres at (i - j, (i + j) / 2)).
    static engine::Vec2 ClampToGround(engine::Vec2 p, int radius);

  private:
    engine::Input* input_ = nullptr;
    engine::RenderSystem* render_ = nullptr;
    engine::Automation* automation_ = nullptr;
    engine::SpriteRenderer* sprite_ = nullptr;
    engine::Vec2 target_;
    bool hasTarget_ = false;
};

}  // namespace game
