/*
 * Keeps a list of live particles that Step ages, moves and tops up each Update, and DrawWorld
 * paints as pictures or plain rectangles. Emission by rate, by burst and by direct call all pass
 * through Emit, which enforces the particle limit. Size and colour are not stored per particle but
 * worked out from its age when drawn, so a change to those settings also shows on particles
 * already alive.
 */
#include "engine/render/ParticleEmitter.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

void ParticleEmitter::Play() {
    emitting_ = true;
    if (def.burst > 0) Emit(def.burst);
}

void ParticleEmitter::Stop(bool clear) {
    emitting_ = false;
    // Without this, a later Play would start with a fraction owed from before the stop.
    carry_ = 0;
    if (clear) particles_.clear();
}

void ParticleEmitter::Emit(int n) {
    Random& rnd = runtime().random();
    // `maxParticles` may have been lowered below the number alive, so the room is held at zero or
    // above.
    int room = std::max(0, def.maxParticles - int(particles_.size()));
    n = std::min(n, room);
    // A maximum below the minimum wins: 3 and 1 give every particle a life of 1. Negative
    // lifetimes become 0.
    float lifeMin = std::max(0.0f, std::min(def.lifetimeMin, def.lifetimeMax));
    float lifeMax = std::max(lifeMin, def.lifetimeMax);
    for (int i = 0; i < n; ++i) {
        Vec2 off{def.area.x > 0 ? rnd.Range(-0.5f, 0.5f) * def.area.x : 0.0f,
                 def.area.y > 0 ? rnd.Range(-0.5f, 0.5f) * def.area.y : 0.0f};
        Particle p;
        p.pos = def.worldSpace ? gameObject()->position().xy() + off : off;
        p.vel = {rnd.Range(def.velocityMin.x, def.velocityMax.x),
                 rnd.Range(def.velocityMin.y, def.velocityMax.y)};
        p.age = 0;
        p.life = lifeMin == lifeMax ? lifeMin : rnd.Range(lifeMin, lifeMax);
        particles_.push_back(p);
    }
}

void ParticleEmitter::Start() {
    if (def.playOnStart) Play();
}

void ParticleEmitter::Update() {
    Step(float(runtime().time().deltaTime));
}

void ParticleEmitter::Step(float dt) {
    if (dt > 0) {
        for (size_t i = 0; i < particles_.size();) {
            Particle& p = particles_[i];
            p.age += dt;
            if (p.age >= p.life) {
                // The last particle takes the dead one's place, which avoids shifting the rest.
                // `i` stays put so that the moved one is also stepped this frame.
                p = particles_.back();
                particles_.pop_back();
                continue;
            }
            // Velocity changes first and the new value moves the particle: from rest, an
            // acceleration of -10 over 0.1 s gives velocity -1 and a move of -0.1.
            p.vel += def.acceleration * dt;
            p.pos += p.vel * dt;
            ++i;
        }
    }
    // Emission comes after the loop, so new particles are drawn once at their birthplace before
    // they first move.
    if (!emitting_ || def.rate <= 0 || dt <= 0) return;
    carry_ += double(def.rate) * dt;
    // The small slack keeps a rate of 10 at 60 frames a second at exactly 10 a second, not 9.
    int n = int(std::floor(carry_ + 1e-6));
    if (n <= 0) return;
    // A rate of 90 at 60 frames a second adds 1.5 a frame: one particle and 0.5 carried, then two
    // and nothing carried. The slack can make `n` slightly more than `carry_`, hence the floor at
    // zero.
    carry_ = std::max(0.0, carry_ - n);
    Emit(n);  // what does not fit under maxParticles is dropped, not owed
}

void ParticleEmitter::OnEnable() {
    if (auto* rs = runtime().GetSystem<RenderSystem>()) {
        rs->Add(static_cast<WorldDrawable*>(this));
        registered_ = true;
    }
}

void ParticleEmitter::OnDisable() {
    // Nothing to remove if OnEnable found no RenderSystem.
    if (!registered_) return;
    registered_ = false;
    if (auto* rs = runtime().GetSystem<RenderSystem>()) rs->Remove(static_cast<WorldDrawable*>(this));
}

float ParticleEmitter::sortY() const {
    return gameObject()->position().y;
}

bool ParticleEmitter::visible() const {
    return isActiveAndEnabled() && !particles_.empty();
}

void ParticleEmitter::DrawWorld(RenderBackend& backend, const std::function<Vec2(Vec2)>& worldToScreen,
                                float pixelsPerUnit) {
    IntSize out = backend.outputSize();
    const Picture* pic = def.picture.get();
    // A picture without a size would make the aspect below divide by zero, so it is drawn as a
    // plain rectangle.
    if (pic && (pic->width() <= 0 || pic->height() <= 0)) pic = nullptr;
    float aspect = def.aspect > 0 ? def.aspect : pic ? float(pic->width()) / float(pic->height()) : 1.0f;
    Vec2 origin = gameObject()->position().xy();
    for (const Particle& p : particles_) {
        // A particle with no lifetime counts as being at its end.
        float t = p.life > 0 ? Clamp01(p.age / p.life) : 1.0f;
        float size = Lerp(def.startSize, def.endSize, t);
        if (size <= 0) continue;
        Color c{Lerp(def.startColor.r, def.endColor.r, t), Lerp(def.startColor.g, def.endColor.g, t),
                Lerp(def.startColor.b, def.endColor.b, t), Lerp(def.startColor.a, def.endColor.a, t)};
        if (c.a <= 0) continue;
        Vec2 s = worldToScreen(def.worldSpace ? p.pos : origin + p.pos);
        float h = size * pixelsPerUnit, w = h * aspect;
        Rect dst{s.x - w * 0.5f, s.y - h * 0.5f, w, h};
        // Skips particles wholly outside the output, in screen pixels.
        if (dst.xMax() < 0 || dst.yMax() < 0 || dst.x > out.w || dst.y > out.h) continue;
        if (pic)
            backend.Draw(*pic, {0, 0, float(pic->width()), float(pic->height())}, dst, 0, false, c);
        else
            backend.FillRect(dst, c);
    }
}

}  // namespace engine
