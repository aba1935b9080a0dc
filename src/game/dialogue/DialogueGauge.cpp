#include "game/dialogue/DialogueGauge.h"

#include <cmath>

namespace game {

float DialogueGauge::Value(int likeExp, int likeMaxExp) {
    if (likeMaxExp <= 0) return 0;
    // Each step stays in float: in double, 0.35 * 10 lands just under 3.5 and would round down.
    const float quotient = static_cast<float>(likeExp) / static_cast<float>(likeMaxExp);
    const float tenths = quotient * 10.0f;
    return std::nearbyint(tenths) / 10.0f;  // the default rounding mode: halves to even
}

}  // namespace game
