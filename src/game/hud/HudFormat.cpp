#include "game/hud/HudFormat.h"

#include <charconv>
#include <cmath>

namespace game {

std::string HudFormat::CurrentOfTotal(float current, float total) {
    if (!std::isfinite(current)) current = 0;
    if (!std::isfinite(total)) total = 0;
    // Truncation, not rounding: a bar at 0.6 life reads 0 just as the cat is about to give up.
    const long long whole = static_cast<long long>(std::trunc(current));
    char buffer[64];
    // Fixed notation in the fewest digits that read back as the same float: 100 -> "100", never
    // "1e+02" or "100.000000".
    auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, total == 0 ? 0.0f : total, std::chars_format::fixed);
    std::string totalText = ec == std::errc{} ? std::string(buffer, end) : "0";
    return std::to_string(whole) + "/" + totalText;
}

std::string HudFormat::Signed(int value) {
    if (value > 0) return "+" + std::to_string(value);
    return std::to_string(value);
}

std::string HudFormat::DayCounter(std::string_view day) {
    return "D-" + std::string(day);
}

std::string HudFormat::ReplaceAll(std::string text, std::string_view placeholder, std::string_view value) {
    if (placeholder.empty()) return text;
    for (size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

float HudFormat::Fraction(float current, float total) {
    if (!(total > 0) || !std::isfinite(current) || !std::isfinite(total)) return 0;
    float f = current / total;
    return f < 0 ? 0 : f > 1 ? 1 : f;
}

}  // namespace game
