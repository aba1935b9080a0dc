/*
 * Writes a car's drive as an animation document and has AnimatorController load it. Build checks
 * the settings, then walks the legs once, giving each a position key and a direction event at its
 * start time. A failure returns null with `error` filled in; success clears it.
 */
#include "game/world/CarRoute.h"

#include <nlohmann/json.hpp>

namespace game {

const char* CarRoute::DirectionEvent(engine::Vec2 from, engine::Vec2 to) {
    const engine::Vec2 d = to - from;
    if (d.x < 0) return d.y < 0 ? "UpdateLeftBottom" : "UpdateLeftTop";
    return d.y < 0 ? "UpdateRightBottom" : "UpdateRightTop";
}

std::shared_ptr<const engine::AnimatorController> CarRoute::Build(const CarRouteDef& def,
                                                                  const std::string& name,
                                                                  std::string& error) {
    const std::string prefix = "car route \"" + name + "\": ";
    if (def.points.size() < 2) {
        error = prefix + "needs at least two points, has " + std::to_string(def.points.size());
        return nullptr;
    }
    // Written as a negated test so that NaN is refused as well; the same goes for waitAtEnd.
    if (!(def.speed > 0)) {
        error = prefix + "speed must be above 0";
        return nullptr;
    }
    if (!(def.waitAtEnd >= 0)) {
        error = prefix + "waitAtEnd must be 0 or more";
        return nullptr;
    }
    std::vector<engine::Vec2> points = def.points;
    if (def.closed) points.push_back(points.front());

    nlohmann::json keys = nlohmann::json::array();
    nlohmann::json events = nlohmann::json::array();
    double t = 0;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const float length = engine::Vec2::Distance(points[i], points[i + 1]);
        // A closed route must not list its first point again at the end: the copy added above
        // would then make a leg without length and be refused here.
        if (length <= 1e-4f) {
            error = prefix + "point " + std::to_string(i + 1) + " repeats the one before it";
            return nullptr;
        }
        keys.push_back({t, {points[i].x, points[i].y}});
        events.push_back({{"time", t}, {"name", DirectionEvent(points[i], points[i + 1])}});
        // A leg of 6 units at speed 3 takes 2 s, so the next key and event come 2 s later.
        t += length / def.speed;
    }
    // The last point gets a key but no event, as no leg starts there. With legs ending at 3 s and
    // waitAtEnd 0.5, the clip lasts 3.5 s and the car stands for the remainder.
    keys.push_back({t, {points.back().x, points.back().y}});
    const double length = t + def.waitAtEnd;
    nlohmann::json doc = {{"defaultState", STATE_DRIVE},
                          {"states", {{{"name", STATE_DRIVE}, {"clip", "route"}}}},
                          {"clips",
                           {{"route",
                             {{"length", length},
                              {"loop", true},
                              {"tracks", {{{"property", "position"}, {"keys", keys}}}},
                              {"events", events}}}}}};
    engine::AnimatorControllerResult result = engine::AnimatorController::LoadText(doc.dump(), name);
    if (!result) {
        error = prefix + result.error;
        return nullptr;
    }
    error.clear();
    return result.controller;
}

}  // namespace game
