#pragma once
// Hooks by which the automation driver (the app) reaches subsystems it does not know: each subsystem
// adds its members to the `state` answer and the interface layer answers widget look-ups. Added to the
// Runtime by the app as a System; subsystems find it with runtime.GetSystem<Automation>() (may be null).
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/System.h"

namespace engine {

// A widget as the driver sees it ("window/widget").
struct AutomationWidget {
    bool visible = false;
    bool interactable = false;
    std::function<void()> press;  // acts as a finger's press and release would
    // A slider: its range and whether it takes whole numbers only; setValue moves it as a drag would
    // (its handler runs). Null for anything else.
    std::function<void(float)> setValue = nullptr;
    float minValue = 0, maxValue = 0;
    bool wholeNumbers = false;
    // A list: its entries' labels, in order; pick chooses one as a tap on it would (its handler runs).
    // Null for anything else.
    std::vector<std::string> options = {};
    std::function<void(int)> pick = nullptr;
};

class Automation : public System {
  public:
    // Adds or replaces a top-level member of the `state` answer.
    void SetStateMember(std::string name, std::function<nlohmann::json()> fn) {
        members_[std::move(name)] = std::move(fn);
    }
    void RemoveStateMember(const std::string& name) { members_.erase(name); }
    nlohmann::json State() const {
        nlohmann::json j = nlohmann::json::object();
        for (auto& [k, fn] : members_) j[k] = fn();
        return j;
    }
    // The interface layer answers "window/widget" look-ups; false when there is no such widget.
    std::function<bool(std::string_view path, AutomationWidget& out)> findWidget;

  private:
    std::map<std::string, std::function<nlohmann::json()>> members_;
};

}  // namespace engine
