#pragma once
// Values set with the cat's scene object (not content), with their defaults.
#include <string>

namespace game {

struct PlayerDef {
    float targetDistance = 0.1f;         // arrival: squared distance to the walk target below this
    float touchModeColliderSize = 0.5f;  // contact area width and height, world units
    float joystickModeColliderSize = 0.75f;
    float itemToolTipY = 0.9f;         // the bubble's height above the cat, world units
    float blinkInterval = 0.2f;        // real seconds per half blink after a car hit
    float alphaObjectAlpha = 0.5f;     // opacity of what the cat walks behind
    float alphaObjectFadeTime = 0.5f;  // seconds of that fade, both ways
    std::string carCollisionSoundFileName = "car_hit";
    std::string runtimeAnimatorFileName = "player";  // the cat's animation controller
    std::string targetSpriteFileName = "target_marker";
    std::string itemToolTipSpriteFileName = "item_bubble";

    // Empty when usable, else the field and what is wrong ("PlayerDef: blinkInterval must be > 0").
    std::string Check() const;
};

}  // namespace game
