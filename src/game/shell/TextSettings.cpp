/*
 * Turns the stored speed and size settings into values the interface can use, and types lines out
 * at the chosen pace. Values read from SecureStore are forced into range on each read, so the
 * table lookups cannot run past their ends. TypeOut is a coroutine that goes back to the store,
 * through TypingInterval, before each code point.
 */
#include "game/shell/TextSettings.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Utf8.h"
#include "game/data/SecureStore.h"

namespace game {

namespace {
// Multiples of a window's own typing pause, slowest first; the last step types nothing at all.
constexpr float kSpeedFactor[TextSettings::SPEED_STEPS] = {2.0f, 1.4f, 1.0f, 0.45f, 0.0f};
}  // namespace

int TextSettings::Speed() {
    return std::clamp(SecureStore::GetNonSecInt(SecureStore::Keys::INT_TEXT_SPEED, SPEED_NORMAL), 0,
                      SPEED_STEPS - 1);
}

float TextSettings::TypingInterval(float normalInterval) {
    // A window that pauses 0.05 s waits 0.1 s at step 0 and not at all at step 4.
    return normalInterval * kSpeedFactor[Speed()];
}

int TextSettings::SizeIndex(int percent) {
    for (int i = 0; i < SIZE_COUNT; ++i)
        if (SIZES[i] == percent) return i;
    return 0;
}

int TextSettings::SizePercent() {
    return SIZES[SizeIndex(SecureStore::GetNonSecInt(SecureStore::Keys::INT_TEXT_SIZE, SIZES[0]))];
}

void TextSettings::ApplySize(engine::Runtime& runtime) {
    if (auto* ui = runtime.GetSystem<engine::ui::UiSystem>()) ui->SetTextScale(float(SizePercent()) / 100.0f);
}

engine::Routine TextSettings::TypeOut(engine::ui::Text& text, std::string whole, float normalInterval) {
    text.fitText = whole;
    size_t pos = 0;
    while (pos < whole.size()) {
        // Read at every character, so a new speed shows at once.
        const float interval = TypingInterval(normalInterval);
        if (interval <= 0) {
            text.SetText(whole);
            co_return;
        }
        const size_t start = pos;
        // Next moves pos past a whole code point, so a two-byte character is appended in one piece
        // and never shows half-encoded.
        engine::ui::Utf8::Next(whole, pos);
        text.SetText(text.text() + whole.substr(start, pos - start));
        co_await engine::RealSeconds(interval);
    }
}

}  // namespace game
