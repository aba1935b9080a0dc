/*
 * Keeps one current back-key action with the earlier ones stacked beneath it, and runs the current
 * one from Update when the key is released.
 */
#include "game/shell/BackButtonManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"

namespace game {

engine::Prefab BackButtonManager::Template() {
    return [](engine::GameObject* parent) {
        engine::GameObject* obj = engine::Runtime::Current().CreateObject("BackButtonManager", parent);
        obj->AddComponent<BackButtonManager>();
        return obj;
    };
}

void BackButtonManager::BackButtonAction(Callback action) {
    // From a fresh start, setting A then B leaves B current over [empty, A]. One SetPreviousAction
    // makes A current, a second the empty action, and a third finds the stack empty and installs
    // the do-nothing one.
    backButtonActionStack.push_back(std::move(backbButtonAction));
    backbButtonAction = std::move(action);
}

void BackButtonManager::SetPreviousAction() {
    if (backButtonActionStack.empty()) {
        backbButtonAction = DoNothing();
        return;
    }
    backbButtonAction = std::move(backButtonActionStack.back());
    backButtonActionStack.pop_back();
}

void BackButtonManager::AwakeInstance() {
    AddStateMember("backAction", [this] { return nlohmann::json(backButtonActionStack.size()); });
}

void BackButtonManager::Update() {
    auto* input = runtime().GetSystem<engine::Input>();
    if (!input || !input->backReleased()) return;
    // The action may set or pop actions itself (a window closing); RunCallback runs a copy.
    RunCallback(backbButtonAction);
}

}  // namespace game
