#pragma once
// Small particle effects: falling rain streaks, a heart pop, a puff of dust. Each particle is a
// picture (or a plain rectangle) that moves, grows or shrinks and fades over its life; the emitter
// sorts with the sprites as one drawable at its object's y.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderSystem.h"

namespace engine {

struct ParticleEmitterDef {
    float rate = 10.0f;                            // particles per second while playing
    int burst = 0;                                 // particles emitted at once by Play()
    float lifetimeMin = 1.0f, lifetimeMax = 1.0f;  // seconds
    Vec2 velocityMin{0, 0}, velocityMax{0, 0};     // world units per second, each axis uniform
    Vec2 acceleration{0, 0};                       // world units per second²; there is no gravity of its own
    float startSize = 0.1f, endSize = 0.1f;        // world units: the particle's height
    // Width over height of a particle; 0 takes the picture's shape (a square without one).
    float aspect = 0.0f;
    Color startColor = Color::White(), endColor = Color::White();
    PicturePtr picture;  // may be null: a plain rectangle of the colour
    Vec2 area{0, 0};     // world size of the emission rectangle centred on the object
    // World: particles stay where they were born when the object moves. Local: they move with it.
    bool worldSpace = true;
    int maxParticles = 200;
    bool playOnStart = true;
    int sortingLayer = 0;
    int orderInLayer = 0;
};

class ParticleEmitter : public Behaviour, public WorldDrawable {
  public:
    explicit ParticleEmitter(const ParticleEmitterDef& def = {}) : def(def) {}
    ParticleEmitterDef def;  // may be changed at any time; new particles follow it

    // Starts emitting (and emits the burst). Playing again while playing emits another burst.
    void Play();
    // Stops emitting; `clear` also removes the live particles at once.
    void Stop(bool clear = false);
    // True while emitting, and after Stop(false) until the last particle has died.
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return int(particles_.size()); }
    // Emits `n` particles now, playing or not (up to maxParticles).
    void Emit(int n);

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    // WorldDrawable
    int sortingLayer() const override { return def.sortingLayer; }
    int orderInLayer() const override { return def.orderInLayer; }
    float sortY() const override;
    bool visible() const override;
    void DrawWorld(RenderBackend& backend, const std::function<Vec2(Vec2)>& worldToScreen,
                   float pixelsPerUnit) override;

  private:
    struct Particle {
        Vec2 pos;  // world, or relative to the object when simulated locally
        Vec2 vel;
        float age, life;
    };
    void Step(float dt);
    bool registered_ = false;
    bool emitting_ = false;
    double carry_ = 0;  // fractional particles owed by the rate
    std::vector<Particle> particles_;
};

}  // namespace engine
