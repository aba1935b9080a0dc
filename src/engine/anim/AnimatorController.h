#pragma once
// An animation controller asset: parameters, states with their clips, transitions between states and
// the clips themselves, loaded from JSON (docs/animation-format.md) and checked completely at load.
// Immutable once loaded; many Animators share one through a shared_ptr. Everything the Animator needs
// per frame is an index: names are turned into indices here.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/render/Picture.h"

namespace engine {

// Turns a picture name of a sprite track into a picture; null when there is none by that name.
using PictureResolver = std::function<PicturePtr(const std::string& name)>;

enum class ParameterType : uint8_t { Bool, Int };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Bool;
    int defaultValue = 0;  // bools as 0/1
};

struct AnimatorCondition {
    enum class Op : uint8_t { Equals, Greater, Less };
    int parameter = 0;  // index into parameters()
    Op op = Op::Equals;
    int value = 0;  // bools as 0/1
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;    // state index, or kAnyState
    int to = 0;              // state index
    bool onClipEnd = false;  // only when a pass of the current clip has just ended (or the clip is done)
    std::vector<AnimatorCondition> conditions;  // all must hold; none = always
};

struct AnimatorState {
    std::string name;
    int clip = 0;     // index into clips()
    float speed = 1;  // multiplies the Animator's speed, >= 0
};

class AnimatorController;

struct AnimatorControllerResult {
    std::shared_ptr<const AnimatorController> controller;  // null on failure
    std::string error;  // names the file, then the state, clip, track or field, then what is wrong
    explicit operator bool() const { return controller != nullptr; }
};

class AnimatorController {
  public:
    // Reads and checks a controller file. The controller's name is the file name without extension.
    // With a resolver, every picture a sprite track names is resolved now and a name it does not know
    // is a load error; without one, the Animator resolves them when it binds (or ignores sprite keys).
    static AnimatorControllerResult LoadFile(const std::string& path, const PictureResolver& resolver = {});
    // The same from text already in memory; `sourceName` stands for the file in messages and names
    // the controller (its extension, if any, is dropped).
    static AnimatorControllerResult LoadText(std::string_view json, const std::string& sourceName,
                                             const PictureResolver& resolver = {});

    const std::string& name() const { return name_; }
    // The file it was read from (the source name for LoadText), for messages.
    const std::string& path() const { return path_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimationClip>& clips() const { return clips_; }
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
    int defaultState() const { return defaultState_; }
    // Transition indices to try from a state, in file order (its own and the any-state ones mixed).
    const std::vector<int>& TransitionsFrom(int state) const { return transitionsFrom_[size_t(state)]; }

    // Name → index, -1 when unknown. For set-up: cache the index, do not call per frame.
    int StateIndex(std::string_view name) const;
    int ParameterIndex(std::string_view name) const;
    int EventNameIndex(std::string_view name) const;

    // Distinct event names (AnimationEvent::nameId indexes this).
    const std::vector<std::string>& eventNames() const { return eventNames_; }
    // Distinct picture names of the sprite tracks (a sprite key's value is an index into this).
    const std::vector<std::string>& pictureNames() const { return pictureNames_; }
    // The pictures resolved at load, parallel to pictureNames(); empty when loaded without a resolver.
    const std::vector<PicturePtr>& pictures() const { return pictures_; }

  private:
    friend class AnimatorControllerParser;
    AnimatorController() = default;

    std::string name_;
    std::string path_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<AnimationClip> clips_;
    std::vector<AnimatorTransition> transitions_;
    std::vector<std::vector<int>> transitionsFrom_;
    int defaultState_ = 0;
    std::vector<std::string> eventNames_;
    std::vector<std::string> pictureNames_;
    std::vector<PicturePtr> pictures_;
};

}  // namespace engine
