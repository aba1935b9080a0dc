#pragma once
// A hint that fades in above something the cat can use when it comes near, and out when it leaves.
// Tag "InteractionIcon". The visible picture is the child `icon`.
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

class InteractionIcon : public engine::Behaviour {
  public:
    static constexpr const char* TAG = "InteractionIcon";
    static constexpr const char* ROUTINE_HIDE = "HideRoutine";
    static constexpr const char* ROUTINE_FADE = "FadeTo";  // one fade at a time, in or out

    engine::GameObject* icon = nullptr;  // the visible child; must be set before Awake
    float showTime = 0.5f;               // seconds of each fade

    void Show();                    // icon shown, alpha 0 fading to 1
    void Hide();                    // starts HideRoutine
    engine::Routine HideRoutine();  // fades to 0, then hides the icon after showTime real seconds

    void Awake() override;     // hides the icon, remembers its picture
    void OnEnable() override;  // the icon's picture to white with alpha 0

  private:
    engine::SpriteRenderer* iconSprite_ = nullptr;
};

}  // namespace game
