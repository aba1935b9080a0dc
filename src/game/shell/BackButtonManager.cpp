#include "game/shell/BackButtonManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Automation.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"

namespace game {

BackButtonManager* BackButtonManager::instance = nullptr;

engine::Prefab BackButtonManager::Template() {
    return [](engine::GameObject* parent) {
        engine::GameObject* obj = engine::Runtime::Current().CreateObject("BackButtonManager", parent);
        obj->AddComponent<BackButtonManager>();
        return obj;
    };
}

void BackButtonManager::BackButtonAction(Callback action) {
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

void BackButtonManager::Awake() {
    if (instance && instance != this) {
        runtime().Destroy(gameObject());
        return;
    }
    instance = this;
    if (!gameObject()->parent()) runtime().DontDestroyOnLoad(gameObject());
    if (auto* automation = runtime().GetSystem<engine::Automation>()) {
        automation->SetStateMember("backAction",
                                   [this] { return nlohmann::json(backButtonActionStack.size()); });
        registeredState_ = true;
    }
}

void BackButtonManager::Update() {
    auto* input = runtime().GetSystem<engine::Input>();
    if (!input || !input->backReleased()) return;
    // The action may set or pop actions itself (a window closing); RunCallback runs a copy.
    RunCallback(backbButtonAction);
}

void BackButtonManager::OnDestroy() {
    if (instance != this) return;
    instance = nullptr;
    if (registeredState_)
        if (auto* automation = runtime().GetSystem<engine::Automation>())
            automation->RemoveStateMember("backAction");
}

}  // namespace game
