#pragma once
// The camera of play. It rides the cat (a child of its object) and carries the overlays drawn in front
// of the town: the night tint, the "blind" panel that sweeps across while night falls, the injury
// vignette and the rain (a darkening mask and falling streaks). One per application (singleton,
// survives scene loads); hidden except during play, when the title, sleep and ending screens show the
// town through the world manager's background camera instead.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "engine/render/RenderBackend.h"
#include "game/core/SingleInstance.h"
#include "game/world/WorldCameraLink.h"

namespace engine {
class GameObject;
class ParticleEmitter;
}  // namespace engine

namespace game {

class GameCamera : public SingleInstance<GameCamera, Survival::WhenRoot>, public WorldCameraLink {
  public:
    static constexpr const char* ROUTINE_SLIDE = "NightMove";
    static constexpr const char* INVOKE_BLIND = "BlindAction";
    // The overlays draw in this sorting layer, above everything in the town, in these orders. Street
    // light glows (ORDER_LIGHTS) sit above the night tint so they warm the dark instead of dimming.
    static constexpr int OVERLAY_LAYER = 1000;
    static constexpr int ORDER_RAIN_STREAKS = 0;
    static constexpr int ORDER_RAIN_MASK = 1;
    static constexpr int ORDER_NIGHT = 2;
    static constexpr int ORDER_LIGHTS = 3;
    static constexpr int ORDER_INJURY = 4;
    static constexpr int ORDER_BLIND = 5;
    // Width of the blind's soft leading edge (units), ahead of its opaque body; the body alone is
    // what covers the view halfway through the slide.
    static constexpr float BLIND_EDGE = 3.0f;

    // The camera object ("GameCamera") with its overlays as children: "night", "blind", "injuryMask",
    // "rainMask" and "rain" (the streaks), pictures drawn in code after the town's palette.
    static engine::Prefab Template();

    // --- set up with the object (children; not owned; any may be null) ---
    engine::GameObject* night = nullptr;
    engine::GameObject* blind = nullptr;
    engine::GameObject* injuryMask = nullptr;
    std::vector<engine::ParticleEmitter*> rainParticleSystems;
    engine::GameObject* rainMask = nullptr;
    float nightStartPosition = 30;                 // local x where the night tint starts its slide
    engine::Vec3 nightTargetPosition{0, 0, 11};    // where it stops
    float blindStartPosition = 15;                 // local x where the blind panel starts
    engine::Vec3 blindTargetPosition{-15, 0, 11};  // where it stops
    float nightMoveTime = 1.5f;                    // nominal seconds of the slide
    float vectorZ = -10;                           // the camera's depth when placed
    float viewShortSide = 10.8f;  // world units the view shows across its shorter side, at any aspect

    // --- computed at Awake: local units per second ---
    float nightMoveSpeed = 0;
    float blindMoveSpeed = 0;
    std::function<void()> blindAction;
    std::function<void()> nightAction;

    void InitPosition(float x, float y) override;         // at (x, y, vectorZ)
    void SetParent(engine::GameObject* parent) override;  // keeps its world position
    void ToNight(std::function<void()> blindAction, std::function<void()> nightAction) override;
    void ToMorning() override;
    void SetActiveRain(bool active) override;
    void SetActiveInjuryMask(bool active);
    void SetActive(bool shown) override;
    bool IsNight() const override;  // the night tint is shown

    // The slide speeds; then the camera hides until a day starts.
    void AwakeInstance() override;
    // Sizes the view for the output's aspect, and the overlays to cover it.
    void LateUpdate() override;
    // Half the view's height in world units for an output of `screen` pixels: its shorter side shows
    // `viewShortSide`, so a phone held upright sees as much of the town across as a wide screen does.
    float OrthographicSize(engine::IntSize screen) const;

  private:
    engine::Routine NightMove();
};

}  // namespace game
