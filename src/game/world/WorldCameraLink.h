#pragma once
// The play camera and its overlays as the day cycle uses them. Installed as WorldManager::gameCamera;
// an adapter over the game camera does the work. While none is linked there is no camera to switch:
// no night tint or rain is shown and the night transition completes at once (both callbacks run in
// order), so the clock still passes into the night.
#include <functional>

namespace engine {
class GameObject;
}

namespace game {

class WorldCameraLink {
  public:
    virtual ~WorldCameraLink() = default;
    virtual void SetActive(bool shown) = 0;                  // the play camera replaces the background one
    virtual void SetParent(engine::GameObject* parent) = 0;  // rides the cat, keeping its world place
    virtual void InitPosition(float x, float y) = 0;
    // Slides the night in; `blindAction` halfway (screen covered), `nightAction` on arrival.
    virtual void ToNight(std::function<void()> blindAction, std::function<void()> nightAction) = 0;
    virtual void ToMorning() = 0;  // hides the night overlays
    virtual void SetActiveRain(bool active) = 0;
    virtual bool IsNight() const = 0;  // the night tint is shown
};

}  // namespace game
