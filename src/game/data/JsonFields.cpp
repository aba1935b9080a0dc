/*
 * Turns single JSON values into C++ scalars and reports a mismatch by throwing FieldError with an
 * empty path. As the exception unwinds through the Member and list templates, each level puts its
 * own step in front, so the path grows from the innermost field outwards. Each scalar reader
 * checks type and range before it assigns, so a throw leaves the target as it was.
 */
#include "game/data/JsonFields.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace game {

void FieldError::WithinMember(std::string_view name) {
    // A dot goes only before a name, never before an index: "likeLevel" becomes "[1].likeLevel",
    // then "npcPortraitArrays[1].likeLevel".
    if (path.empty() || path.front() == '[') {
        path = std::string(name) + path;
    } else {
        path = std::string(name) + "." + path;
    }
}

void FieldError::WithinIndex(std::size_t index) {
    std::string step = "[" + std::to_string(index) + "]";
    path = (path.empty() || path.front() == '[') ? step + path : step + "." + path;
}

void ThrowFieldError(std::string problem) {
    throw FieldError{"", std::move(problem)};
}

void RequireObject(const nlohmann::json& value) {
    if (!value.is_object()) ThrowFieldError(std::string("expected an object, found ") + value.type_name());
}

void ReadValue(const nlohmann::json& value, int& out) {
    constexpr int64_t lo = std::numeric_limits<int32_t>::min();
    constexpr int64_t hi = std::numeric_limits<int32_t>::max();
    // Must come before the signed test, which is also true for unsigned numbers:
    // 18446744073709551615 read as int64_t would become -1 and pass the range check.
    if (value.is_number_unsigned()) {
        uint64_t v = value.get<uint64_t>();
        if (v > static_cast<uint64_t>(hi)) ThrowFieldError(value.dump() + " does not fit a 32-bit integer");
        out = static_cast<int>(v);
    } else if (value.is_number_integer()) {
        int64_t v = value.get<int64_t>();
        if (v < lo || v > hi) ThrowFieldError(value.dump() + " does not fit a 32-bit integer");
        out = static_cast<int>(v);
    } else if (value.is_number_float()) {
        double v = value.get<double>();
        // Infinity equals its own floor, so it needs the separate test; 2.0 passes and 2.5 does
        // not.
        if (!std::isfinite(v) || v != std::floor(v))
            ThrowFieldError("expected an integer, found " + value.dump());
        // Checked before the cast, because converting an out-of-range double to int is undefined
        // behaviour.
        if (v < static_cast<double>(lo) || v > static_cast<double>(hi)) {
            ThrowFieldError(value.dump() + " does not fit a 32-bit integer");
        }
        out = static_cast<int>(v);
    } else {
        ThrowFieldError(std::string("expected an integer, found ") + value.type_name());
    }
}

void ReadValue(const nlohmann::json& value, float& out) {
    if (!value.is_number()) ThrowFieldError(std::string("expected a number, found ") + value.type_name());
    double v = value.get<double>();
    if (std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max())) {
        ThrowFieldError(value.dump() + " does not fit a 32-bit float");
    }
    out = static_cast<float>(v);
}

void ReadValue(const nlohmann::json& value, bool& out) {
    if (!value.is_boolean())
        ThrowFieldError(std::string("expected true or false, found ") + value.type_name());
    out = value.get<bool>();
}

void ReadValue(const nlohmann::json& value, std::string& out) {
    if (!value.is_string()) ThrowFieldError(std::string("expected a string, found ") + value.type_name());
    out = value.get<std::string>();
}

}  // namespace game
