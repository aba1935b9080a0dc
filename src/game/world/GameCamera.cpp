#include "game/world/GameCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

GameCamera* GameCamera::instance = nullptr;

namespace {

constexpr int OVERLAY_LAYER = GameCamera::OVERLAY_LAYER;
// Wider and taller than a 16:9 view of 10.8 units, so no edge shows at any window shape we ship.
constexpr float VIEW_W = 24.0f, VIEW_H = 13.5f;

engine::Vec3 MoveTowards(engine::Vec3 from, engine::Vec3 to, float maxStep) {
    const engine::Vec3 d = to - from;
    const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (len <= maxStep || len == 0.0f) return to;
    return from + d * (maxStep / len);
}

// Same position as the engine's vector equality would call it, within a hundred-thousandth.
bool Arrived(engine::Vec3 a, engine::Vec3 b) {
    const engine::Vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

// A flat picture of one colour; the sprite's scale stretches it over the view.
engine::PicturePtr Flat(const std::string& name, engine::Color c) {
    engine::Image image{4, 4, std::vector<uint8_t>(64)};
    for (size_t i = 0; i < image.rgba.size(); i += 4) {
        image.rgba[i] = uint8_t(c.r * 255);
        image.rgba[i + 1] = uint8_t(c.g * 255);
        image.rgba[i + 2] = uint8_t(c.b * 255);
        image.rgba[i + 3] = uint8_t(c.a * 255);
    }
    auto p = engine::Picture::FromImage(name, std::move(image));
    p->pivot = {0.5f, 0.5f};
    p->pixelsPerUnit = 4;  // one unit per picture
    return p;
}

// The injury vignette: clear in the middle, red-dark towards the edges.
engine::PicturePtr Vignette() {
    const int w = 64, h = 36;
    engine::Image image{w, h, std::vector<uint8_t>(size_t(w) * h * 4)};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float dx = (x + 0.5f) / w * 2 - 1, dy = (y + 0.5f) / h * 2 - 1;
            const float r = std::sqrt(dx * dx + dy * dy) / std::sqrt(2.0f);
            const float a = std::clamp((r - 0.35f) / 0.65f, 0.0f, 1.0f);
            uint8_t* px = &image.rgba[(size_t(y) * w + x) * 4];
            px[0] = 0x9a;
            px[1] = 0x1f;
            px[2] = 0x2e;
            px[3] = uint8_t(std::sqrt(a) * a * 0.9f * 255);
        }
    }
    auto p = engine::Picture::FromImage("injury_mask", std::move(image));
    p->pivot = {0.5f, 0.5f};
    p->pixelsPerUnit = 64;
    return p;
}

engine::GameObject* Overlay(engine::GameObject* parent, const char* name, engine::PicturePtr picture,
                            int order, engine::Vec2 size) {
    engine::GameObject* o = parent->CreateChild(name);
    auto* sprite = o->AddComponent<engine::SpriteRenderer>(std::move(picture));
    sprite->sortingLayer = OVERLAY_LAYER;
    sprite->orderInLayer = order;
    const engine::Vec2 world = sprite->picture()->worldSize();
    o->SetLocalScale({size.x / world.x, size.y / world.y});
    o->SetActive(false);
    return o;
}

}  // namespace

engine::Prefab GameCamera::Template() {
    return [](engine::GameObject* parent) {
        engine::Runtime& rt = parent ? parent->runtime() : engine::Runtime::Current();
        engine::GameObject* root = rt.CreateObject("GameCamera", parent);
        root->AddComponent<engine::Camera>()->depth = 1;
        auto* cam = root->AddComponent<GameCamera>();
        cam->rainMask = Overlay(root, "rainMask", Flat("rain_mask", engine::Color::FromHex("#4a5a784d")),
                                GameCamera::ORDER_RAIN_MASK, {VIEW_W, VIEW_H});
        cam->night = Overlay(root, "night", Flat("night_tint", engine::Color::FromHex("#1b24478c")),
                             GameCamera::ORDER_NIGHT, {VIEW_W, VIEW_H});
        cam->injuryMask = Overlay(root, "injuryMask", Vignette(), GameCamera::ORDER_INJURY, {VIEW_W, VIEW_H});
        // The blind is a little wider than the view so that halfway through its sweep it covers it.
        cam->blind = Overlay(root, "blind", Flat("night_blind", engine::Color::FromHex("#1b2447")),
                             GameCamera::ORDER_BLIND, {21, VIEW_H});
        engine::GameObject* rain = root->CreateChild("rain");
        rain->SetLocalPosition({0, VIEW_H * 0.5f, 0});
        engine::ParticleEmitterDef streaks;
        streaks.rate = 260;
        streaks.lifetimeMin = 0.7f;
        streaks.lifetimeMax = 0.9f;
        streaks.velocityMin = {-2.6f, -16};
        streaks.velocityMax = {-2.0f, -14};
        streaks.startSize = streaks.endSize = 0.55f;
        streaks.aspect = 0.05f;
        streaks.startColor = engine::Color::FromHex("#e6eef8cc");
        streaks.endColor = engine::Color::FromHex("#dfe8f54d");
        streaks.area = {VIEW_W + 4, 0.2f};
        streaks.worldSpace = false;  // the streaks fall in the view, wherever the cat walks
        streaks.playOnStart = false;
        streaks.sortingLayer = OVERLAY_LAYER;
        streaks.orderInLayer = GameCamera::ORDER_RAIN_STREAKS;
        cam->rainParticleSystems.push_back(rain->AddComponent<engine::ParticleEmitter>(streaks));
        return root;
    };
}

void GameCamera::Awake() {
    if (instance && instance != this) {
        runtime().Destroy(gameObject());
        return;
    }
    instance = this;
    if (!gameObject()->parent()) runtime().DontDestroyOnLoad(gameObject());
    nightMoveSpeed = (std::fabs(nightStartPosition) + std::fabs(nightTargetPosition.x)) / nightMoveTime;
    blindMoveSpeed = (std::fabs(blindStartPosition) + std::fabs(blindTargetPosition.x)) / nightMoveTime;
    gameObject()->SetActive(false);
}

void GameCamera::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void GameCamera::InitPosition(float x, float y) {
    gameObject()->SetPosition({x, y, vectorZ});
}

void GameCamera::SetParent(engine::GameObject* parent) {
    gameObject()->SetParent(parent, true);
}

void GameCamera::SetActive(bool shown) {
    gameObject()->SetActive(shown);
}

bool GameCamera::IsNight() const {
    return night && night->activeSelf();
}

void GameCamera::ToNight(std::function<void()> blindAction_, std::function<void()> nightAction_) {
    blindAction = std::move(blindAction_);
    nightAction = std::move(nightAction_);
    if (blind) {
        blind->SetLocalPosition({blindStartPosition, 0, 0});
        blind->SetActive(true);
    }
    if (night) {
        night->SetLocalPosition({nightStartPosition, 0, 0});
        night->SetActive(true);
    }
    StopRoutine(ROUTINE_SLIDE);
    CancelInvoke(INVOKE_BLIND);
    StartRoutine(ROUTINE_SLIDE, NightMove());
    Invoke(
        nightMoveTime * 0.5,
        [this] {
            if (blindAction) blindAction();
        },
        INVOKE_BLIND);
}

engine::Routine GameCamera::NightMove() {
    for (;;) {
        // Without a blind panel there is nothing to wait for: the night arrives at once.
        if (!blind || Arrived(blind->localPosition(), blindTargetPosition)) {
            if (nightAction) nightAction();
            if (blind) blind->SetActive(false);
            co_return;
        }
        const float dt = engine::Time::deltaTime();
        if (night)
            night->SetLocalPosition(
                MoveTowards(night->localPosition(), nightTargetPosition, nightMoveSpeed * dt));
        blind->SetLocalPosition(
            MoveTowards(blind->localPosition(), blindTargetPosition, blindMoveSpeed * dt));
        co_await engine::NextFrame{};
    }
}

void GameCamera::ToMorning() {
    if (night) night->SetActive(false);
    if (blind) blind->SetActive(false);
}

void GameCamera::SetActiveRain(bool active) {
    if (rainMask) rainMask->SetActive(active);
    for (engine::ParticleEmitter* rain : rainParticleSystems) {
        if (!rain) continue;
        if (active && !rain->isPlaying())
            rain->Play();
        else if (!active && rain->isPlaying())
            rain->Stop();
    }
}

void GameCamera::SetActiveInjuryMask(bool active) {
    if (injuryMask) injuryMask->SetActive(active);
}

}  // namespace game
