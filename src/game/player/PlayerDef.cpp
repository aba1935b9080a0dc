/*
 * Validates the cat's numeric scene settings, returning a message for the first one that fails and
 * an empty string when they all pass.
 */
#include "game/player/PlayerDef.h"

#include <cmath>

namespace game {

namespace {
bool Positive(float v) {
    return std::isfinite(v) && v > 0.0f;
}
}  // namespace

std::string PlayerDef::Check() const {
    if (!Positive(targetDistance)) return "PlayerDef: targetDistance must be > 0";
    if (!Positive(touchModeColliderSize)) return "PlayerDef: touchModeColliderSize must be > 0";
    if (!Positive(joystickModeColliderSize)) return "PlayerDef: joystickModeColliderSize must be > 0";
    if (!std::isfinite(itemToolTipY)) return "PlayerDef: itemToolTipY must be a number";
    if (!Positive(blinkInterval)) return "PlayerDef: blinkInterval must be > 0";
    // The negated range test also rejects NaN, for which both comparisons are false; exactly 0 and
    // exactly 1 pass.
    if (!(alphaObjectAlpha >= 0.0f && alphaObjectAlpha <= 1.0f))
        return "PlayerDef: alphaObjectAlpha must be in [0, 1]";
    if (!(alphaObjectFadeTime >= 0.0f)) return "PlayerDef: alphaObjectFadeTime must be >= 0";
    return {};
}

}  // namespace game
