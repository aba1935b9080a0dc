#pragma once
// What the device's back key (Escape, the phone's back key) does right now. Windows set their close
// handler as the current action when they are shown and restore the one before when they are hidden;
// the earlier actions wait on a stack. The action runs once, in this manager's Update, in the frame in
// which the key is released; a press alone does nothing. While the manager is disabled (the whole of a
// screen fade) the key is not watched at all, and a release in that time is lost, not queued.
//
// One per application (singleton, survives scene loads), created by the game-scene loader with
// Template(). The automation driver's `state` gets `backAction`: the depth of the stack.
#include <vector>

#include "engine/core/Prefab.h"
#include "game/core/SingleInstance.h"
#include "game/shell/Callback.h"

namespace game {

class BackButtonManager : public SingleInstance<BackButtonManager, Survival::WhenRoot> {
  public:
    // Builds "BackButtonManager" with this component.
    static engine::Prefab Template();

    // The current action; empty (no action) until the first one is set.
    const Callback& BackButtonAction() const { return backbButtonAction; }
    // Pushes the current action (also when there is none) and makes `action` current.
    void BackButtonAction(Callback action);
    // Makes the most recent earlier action current again; with an empty stack, a do-nothing action.
    void SetPreviousAction();

    size_t StackDepth() const { return backButtonActionStack.size(); }

    // The driver's state member.
    void AwakeInstance() override;
    void Update() override;

    // Earlier actions, most recent at the back. Never cleared: one entry per action set, one fewer per
    // SetPreviousAction with a non-empty stack.
    std::vector<Callback> backButtonActionStack;
    Callback backbButtonAction;
};

}  // namespace game
