#include "game/world/GameCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

namespace {

constexpr int OVERLAY_LAYER = GameCamera::OVERLAY_LAYER;
// Wide enough for a 2.2:1 phone and a little taller than the 10.8-unit view, so no edge shows.
constexpr float VIEW_W = 24.0f, VIEW_H = 11.0f;
constexpr float BLIND_BODY = 22.0f;  // the blind's opaque width: covers 16:9 halfway with a margin
// The view the overlays are drawn for (16:9, 10.8 units tall); a larger view scales the camera's
// object, and the overlays and their slides with it, so they still cover it.
constexpr float COVERED_W = 19.2f, COVERED_H = 10.8f;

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

// A flat picture of one colour, as large as it is drawn: drawn unscaled, the software renderer
// blends it on its fast path (a small picture stretched over the view blends several times slower).
engine::PicturePtr Flat(const std::string& name, const char* colour, float opacity, engine::Vec2 size) {
    const int w = int(size.x * 100), h = int(size.y * 100);
    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) +
                            "\" height=\"" + std::to_string(h) + "\" viewBox=\"0 0 " + std::to_string(w) +
                            " " + std::to_string(h) + "\"><rect width=\"" + std::to_string(w) +
                            "\" height=\"" + std::to_string(h) + "\" fill=\"" + colour +
                            "\" fill-opacity=\"" + std::to_string(opacity) + "\"/></svg>";
    auto p = engine::Picture::FromSvg(name, svg);
    p->pivot = {0.5f, 0.5f};
    return p;
}

// The injury vignette: clear in the middle, red-dark towards the edges; as large as it is drawn, too.
engine::PicturePtr Vignette(engine::Vec2 size) {
    const int w = int(size.x * 100), h = int(size.y * 100);
    const std::string W = std::to_string(w), H = std::to_string(h);
    const std::string svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + W + "\" height=\"" + H + "\" viewBox=\"0 0 " +
        W + " " + H +
        "\"><defs><radialGradient id=\"v\" cx=\"50%\" cy=\"50%\" r=\"75%\">"
        "<stop offset=\"0.45\" stop-color=\"#9a1f2e\" stop-opacity=\"0\"/>"
        "<stop offset=\"0.8\" stop-color=\"#9a1f2e\" stop-opacity=\"0.45\"/>"
        "<stop offset=\"1\" stop-color=\"#7a1424\" stop-opacity=\"0.9\"/></radialGradient></defs>"
        "<rect width=\"" +
        W + "\" height=\"" + H + "\" fill=\"url(#v)\"/></svg>";
    auto p = engine::Picture::FromSvg("injury_mask", svg);
    p->pivot = {0.5f, 0.5f};
    return p;
}

// The blind: the night sky that sweeps across while the town turns to night. Its body is `body`
// wide and opaque; ahead of it (on the left, the way it travels) a soft edge `edge` wide lets the
// dusk in gradually. The pivot is the body's centre, so the edge adds nothing to what covers the view.
engine::PicturePtr Blind(float body, float edge, float height) {
    const int e = int(edge * 100), w = int((body + edge) * 100), h = int(height * 100);
    const std::string W = std::to_string(w), H = std::to_string(h), E = std::to_string(e);
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + W + "\" height=\"" + H +
                      "\" viewBox=\"0 0 " + W + " " + H +
                      "\"><defs><linearGradient id=\"edge\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0\">"
                      "<stop offset=\"0\" stop-color=\"#1b2447\" stop-opacity=\"0\"/>"
                      "<stop offset=\"1\" stop-color=\"#1b2447\" stop-opacity=\"1\"/></linearGradient></defs>"
                      "<rect width=\"" +
                      E + "\" height=\"" + H + "\" fill=\"url(#edge)\"/><rect x=\"" + E + "\" width=\"" +
                      std::to_string(w - e) + "\" height=\"" + H + "\" fill=\"#1b2447\"/>";
    // Stars in a fixed scatter over the body (fractions of its width and height, radius in px), and a
    // crescent moon a little right of the middle, so that the covered screen reads as the night sky.
    static constexpr struct {
        float x, y, r, a;
    } STARS[] = {
        {0.06f, 0.18f, 5, 0.8f}, {0.14f, 0.62f, 4, 0.6f}, {0.21f, 0.33f, 6, 0.9f}, {0.27f, 0.81f, 4, 0.5f},
        {0.33f, 0.12f, 4, 0.7f}, {0.38f, 0.52f, 5, 0.8f}, {0.46f, 0.27f, 3, 0.6f}, {0.52f, 0.72f, 6, 0.9f},
        {0.57f, 0.42f, 4, 0.5f}, {0.63f, 0.15f, 5, 0.8f}, {0.69f, 0.88f, 4, 0.6f}, {0.74f, 0.58f, 5, 0.7f},
        {0.81f, 0.24f, 4, 0.9f}, {0.86f, 0.70f, 6, 0.6f}, {0.93f, 0.40f, 4, 0.8f}, {0.97f, 0.85f, 5, 0.5f}};
    const float bodyPx = float(w - e);
    for (const auto& star : STARS)
        svg += "<circle cx=\"" + std::to_string(int(float(e) + star.x * bodyPx)) + "\" cy=\"" +
               std::to_string(int(star.y * float(h))) + "\" r=\"" + std::to_string(int(star.r)) +
               "\" fill=\"#fff4e0\" fill-opacity=\"" + std::to_string(star.a) + "\"/>";
    const int moonX = e + int(bodyPx * 0.55f), moonY = int(float(h) * 0.3f);
    svg += "<circle cx=\"" + std::to_string(moonX) + "\" cy=\"" + std::to_string(moonY) +
           "\" r=\"90\" fill=\"#fff4e0\"/><circle cx=\"" + std::to_string(moonX + 42) + "\" cy=\"" +
           std::to_string(moonY - 24) + "\" r=\"80\" fill=\"#1b2447\"/></svg>";
    auto p = engine::Picture::FromSvg("night_blind", svg);
    p->pivot = {(edge + body * 0.5f) / (body + edge), 0.5f};
    return p;
}

engine::GameObject* Overlay(engine::GameObject* parent, const char* name, engine::PicturePtr picture,
                            int order, engine::Vec2 size) {
    engine::GameObject* o = parent->CreateChild(name);
    engine::RenderSystem::WarmUp(picture);  // shown first at nightfall, in the rain or when hurt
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
        cam->rainMask = Overlay(root, "rainMask", Flat("rain_mask", "#4a5a78", 0.3f, {VIEW_W, VIEW_H}),
                                GameCamera::ORDER_RAIN_MASK, {VIEW_W, VIEW_H});
        cam->night = Overlay(root, "night", Flat("night_tint", "#1b2447", 0.55f, {VIEW_W, VIEW_H}),
                             GameCamera::ORDER_NIGHT, {VIEW_W, VIEW_H});
        cam->injuryMask = Overlay(root, "injuryMask", Vignette({VIEW_W, VIEW_H}), GameCamera::ORDER_INJURY,
                                  {VIEW_W, VIEW_H});
        // The blind's body is a little wider than the view so that halfway through its sweep, when the
        // town switches to night behind it, it covers the view; its soft edge is ahead of it.
        cam->blind = Overlay(root, "blind", Blind(BLIND_BODY, GameCamera::BLIND_EDGE, VIEW_H),
                             GameCamera::ORDER_BLIND, {BLIND_BODY + GameCamera::BLIND_EDGE, VIEW_H});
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

void GameCamera::AwakeInstance() {
    nightMoveSpeed = (std::fabs(nightStartPosition) + std::fabs(nightTargetPosition.x)) / nightMoveTime;
    blindMoveSpeed = (std::fabs(blindStartPosition) + std::fabs(blindTargetPosition.x)) / nightMoveTime;
    gameObject()->SetActive(false);
}

float GameCamera::OrthographicSize(engine::IntSize screen) const {
    const float size = viewShortSide * 0.5f;
    if (screen.w <= 0 || screen.h <= 0 || screen.w >= screen.h) return size;
    return size * float(screen.h) / float(screen.w);
}

void GameCamera::LateUpdate() {
    auto* render = runtime().GetSystem<engine::RenderSystem>();
    auto* camera = gameObject()->GetComponent<engine::Camera>();
    if (!render || !camera) return;
    const engine::IntSize screen = render->screenSize();
    camera->orthographicSize = OrthographicSize(screen);
    const float aspect = screen.h > 0 ? float(screen.w) / float(screen.h) : 1.0f;
    const float cover = std::max(
        {1.0f, camera->orthographicSize * 2 / COVERED_H, camera->orthographicSize * 2 * aspect / COVERED_W});
    gameObject()->SetLocalScale({cover, cover});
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
