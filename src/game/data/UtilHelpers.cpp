#include "game/data/UtilHelpers.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/SecureStore.h"

namespace game {

int UtilHelpers::Choose(std::span<const int> probs) {
    return Choose(probs, engine::Random::Global().Value());
}

int UtilHelpers::Choose(std::span<const int> probs, double random01) {
    double sum = 0;
    for (int w : probs) sum += w;
    double r = sum * random01;
    for (size_t j = 0; j < probs.size(); ++j) {
        if (r < probs[j]) return static_cast<int>(j);
        r -= probs[j];
    }
    // Only a draw of exactly 1 gets here: every weight was used up.
    return static_cast<int>(probs.size()) - 1;
}

void UtilHelpers::Vibe() {
    if (!SecureStore::GetNonSecBool(SecureStore::Keys::IS_ENABLE_VIBE, true)) return;
    engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
    if (!runtime) return;
    if (auto* platform = runtime->GetSystem<engine::Platform>()) platform->Vibrate(VIBE_MILLISECONDS);
}

engine::Routine UtilHelpers::FadeTo(float aValue, float aTime, engine::SpriteRenderer* picture) {
    const float start = picture->color.a;
    double t = 0;
    do {
        picture->color = engine::Color::White().WithAlpha(engine::Lerp(start, aValue, static_cast<float>(t)));
        co_await engine::NextFrame{};
        // A zero length makes this infinite or NaN; either way the loop ends, as a too-short fade should.
        t += engine::Time::deltaTime() / static_cast<double>(aTime);
    } while (t < 1);
}

}  // namespace game
