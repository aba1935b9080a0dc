/*
 * Moves one current state of a shared controller forward in time, in pieces that end at pass
 * boundaries, fires the events on the way and writes the pose of the final time to the bound
 * objects. Binding turns child paths, picture names and handler names into arrays once, so that a
 * frame works with indices. bindDirty_ marks those arrays as stale and poseDirty_ a pose not yet
 * written; ApplyPose waits while the binding is stale. generation_ rises with each state entry or
 * controller swap, which tells the code that calls handlers when to stop.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {

const std::string kNoState;

// A long stall over a very short looping clip would otherwise fire its events hundreds of times in
// one frame; past this many passes the rest of the frame's time is skipped.
constexpr int kMaxPassesPerAdvance = 64;

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
    SetController(std::move(controller));
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // Built before controller_ is replaced, because the old values are found through the old
    // controller's names. With an old int "hp" at 3 and a new list of bool "open" and int "hp",
    // the result is the default of "open" followed by 3.
    std::vector<int> values;
    if (controller) {
        for (const AnimatorParameter& p : controller->parameters()) {
            int v = p.defaultValue;
            if (controller_) {
                int old = controller_->ParameterIndex(p.name);
                if (old >= 0 && controller_->parameters()[size_t(old)].type == p.type)
                    v = values_[size_t(old)];
            }
            values.push_back(v);
        }
    }
    controller_ = std::move(controller);
    values_ = std::move(values);
    bindDirty_ = true;
    restartOnEnable_ = false;
    if (controller_) {
        EnterState(controller_->defaultState());
        if (gameObject()) {
            Rebind();
            ApplyPose();
        }
    } else {
        state_ = -1;
        // Raised here too, since EnterState is skipped: a Fire in progress must notice that its
        // controller was taken away.
        ++generation_;
    }
}

void Animator::SetPictureResolver(PictureResolver resolver) {
    resolver_ = std::move(resolver);
    bindDirty_ = true;
    poseDirty_ = true;
}

const AnimationClip& Animator::clip() const {
    return controller_->clips()[size_t(controller_->states()[size_t(state_)].clip)];
}

// Entering the state that already runs counts as a change too: generation_ rises and the clip
// starts again.
void Animator::EnterState(int state) {
    state_ = state;
    time_ = 0;
    passes_ = 0;
    finished_ = false;
    poseDirty_ = true;
    ++generation_;
}

bool Animator::Play(std::string_view stateName) {
    return Play(StateIndex(stateName));
}

bool Animator::Play(int stateIndex) {
    if (!controller_ || stateIndex < 0 || size_t(stateIndex) >= controller_->states().size()) return false;
    EnterState(stateIndex);
    // Cancels the restart OnDisable asked for, so a state chosen while hidden survives OnEnable.
    restartOnEnable_ = false;
    // The caller often reads the result at once (a sprite's bounds for a contact area).
    if (gameObject()) {
        BindIfNeeded();
        ApplyPose();
    }
    return true;
}

int Animator::StateIndex(std::string_view stateName) const {
    return controller_ ? controller_->StateIndex(stateName) : -1;
}

const std::string& Animator::currentStateName() const {
    return controller_ && state_ >= 0 ? controller_->states()[size_t(state_)].name : kNoState;
}

float Animator::normalizedTime() const {
    if (!controller_ || state_ < 0) return 0;
    // At the end of a non-looping clip passes_ is 1 and time_ equals the length, so the sum below
    // would give 2. In a looping clip of 2 seconds, 0.5 seconds into the third pass gives 2 + 0.25
    // = 2.25.
    if (finished_) return 1;
    return float(passes_) + time_ / clip().length;
}

int Animator::ParameterIndex(std::string_view name) const {
    return controller_ ? controller_->ParameterIndex(name) : -1;
}

bool Animator::SetBool(std::string_view name, bool value) {
    return SetBool(ParameterIndex(name), value);
}
bool Animator::SetInteger(std::string_view name, int value) {
    return SetInteger(ParameterIndex(name), value);
}
bool Animator::GetBool(std::string_view name) const {
    return GetBool(ParameterIndex(name));
}
int Animator::GetInteger(std::string_view name) const {
    return GetInteger(ParameterIndex(name));
}

bool Animator::SetBool(int index, bool value) {
    // values_ is empty without a controller, so this range test also keeps the next line from
    // reading a null controller_.
    if (index < 0 || size_t(index) >= values_.size()) return false;
    if (controller_->parameters()[size_t(index)].type != ParameterType::Bool) return false;
    values_[size_t(index)] = value ? 1 : 0;
    return true;
}

bool Animator::SetInteger(int index, int value) {
    if (index < 0 || size_t(index) >= values_.size()) return false;
    if (controller_->parameters()[size_t(index)].type != ParameterType::Int) return false;
    values_[size_t(index)] = value;
    return true;
}

bool Animator::GetBool(int index) const {
    if (index < 0 || size_t(index) >= values_.size()) return false;
    return controller_->parameters()[size_t(index)].type == ParameterType::Bool &&
           values_[size_t(index)] != 0;
}

int Animator::GetInteger(int index) const {
    if (index < 0 || size_t(index) >= values_.size()) return 0;
    return controller_->parameters()[size_t(index)].type == ParameterType::Int ? values_[size_t(index)] : 0;
}

int Animator::RegisterEvent(std::string name, AnimationEventHandler handler) {
    int handle = nextHandle_++;
    registered_.push_back({std::move(name), Handler{handle, std::move(handler)}});
    BindHandlers();
    return handle;
}

void Animator::UnregisterEvent(int handle) {
    auto it = std::find_if(registered_.begin(), registered_.end(),
                           [&](const auto& r) { return r.second.handle == handle; });
    if (it == registered_.end()) return;
    registered_.erase(it);
    BindHandlers();
}

// Rebuilds the per-event lists from registered_, in its order. A name the present controller lacks
// gets no list but stays in registered_, ready for a later controller that has it.
void Animator::BindHandlers() {
    handlersByEvent_.clear();
    if (!controller_) return;
    handlersByEvent_.resize(controller_->eventNames().size());
    for (const auto& [name, h] : registered_) {
        int id = controller_->EventNameIndex(name);
        if (id >= 0) handlersByEvent_[size_t(id)].push_back(h.fn);
    }
}

void Animator::Rebind() {
    bindDirty_ = false;
    poseDirty_ = true;
    clipTargetStart_.clear();
    targets_.clear();
    pictures_.clear();
    unresolved_.clear();
    BindHandlers();
    if (!controller_ || !gameObject()) return;
    GameObject* self = gameObject();
    SpriteRenderer* selfRenderer = self->GetComponent<SpriteRenderer>();
    for (const AnimationClip& c : controller_->clips()) {
        // One flat array holds the targets of all clips. With clips of 2 and 3 tracks the starts
        // are 0 and 2, so track 1 of clip 1 is targets_[3].
        clipTargetStart_.push_back(targets_.size());
        for (const AnimationTrack& t : c.tracks) {
            TrackTarget target;
            target.object = t.path.empty() ? self : self->Find(t.path);
            if (!target.object) {
                if (std::find(unresolved_.begin(), unresolved_.end(), t.path) == unresolved_.end())
                    unresolved_.push_back(t.path);
            } else {
                target.renderer =
                    target.object == self ? selfRenderer : target.object->GetComponent<SpriteRenderer>();
            }
            // Pushed even when the path was not found, or the indices of the tracks after it would
            // shift.
            targets_.push_back(target);
        }
    }
    const auto& names = controller_->pictureNames();
    if (resolver_) {
        for (const std::string& n : names) {
            // A null result keeps its slot, because sprite keys store positions in pictureNames().
            pictures_.push_back(resolver_(n));
            if (!pictures_.back()) unresolved_.push_back(n);
        }
    } else if (controller_->pictures().size() == names.size()) {
        pictures_ = controller_->pictures();
    }
}

void Animator::Awake() {
    // The first pose is there before anything reads the object (a sprite's bounds, a child shown).
    Rebind();
    ApplyPose();
}

void Animator::Start() {
    if (!unresolved_.empty()) {
        Rebind();
        ApplyPose();
    }
}

void Animator::OnEnable() {
    if (restartOnEnable_ && controller_) EnterState(controller_->defaultState());
    restartOnEnable_ = false;
}

void Animator::OnDisable() {
    restartOnEnable_ = true;
}

void Animator::Update() {
    Advance(Time::deltaTime());
}

// All conditions must hold; an empty list gives true, which lets a transition with just onClipEnd
// through.
bool Animator::Conditions(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        int v = values_[size_t(c.parameter)];
        switch (c.op) {
            case AnimatorCondition::Op::Equals:
                if (v != c.value) return false;
                break;
            case AnimatorCondition::Op::Greater:
                if (!(v > c.value)) return false;
                break;
            case AnimatorCondition::Op::Less:
                if (!(v < c.value)) return false;
                break;
        }
    }
    return true;
}

// Takes the first transition from the current state that passes the tests. onClipEnd and
// conditions add up: with both, the clip must have ended and the values must match.
bool Animator::TryTransition(bool clipEnded) {
    const auto& all = controller_->transitions();
    for (int i : controller_->TransitionsFrom(state_)) {
        const AnimatorTransition& t = all[size_t(i)];
        if (t.onClipEnd && !clipEnded) continue;
        // An any-state transition whose condition stays true would otherwise restart its target
        // every frame; a cut-scene section chosen by "index" must play through.
        if (t.from == AnimatorTransition::kAnyState && t.to == state_) continue;
        if (!Conditions(t)) continue;
        EnterState(t.to);
        return true;
    }
    return false;
}

bool Animator::Fire(const AnimationEvent& ev) {
    // A nameId of -1 turns into a huge size_t and ends here as well. An event nobody handles
    // counts as success, so the advance goes on.
    if (size_t(ev.nameId) >= handlersByEvent_.size() || handlersByEvent_[size_t(ev.nameId)].empty())
        return true;
    const uint64_t gen = generation_;
    // A handler may replace the controller, which owns `ev`.
    std::shared_ptr<const AnimatorController> keep = controller_;
    // A copy: a handler may register or unregister handlers while we walk the list.
    std::vector<AnimationEventHandler> handlers = handlersByEvent_[size_t(ev.nameId)];
    for (auto& h : handlers) {
        h(ev);
        if (generation_ != gen) return false;
    }
    return true;
}

bool Animator::FireBetween(float from, float to, bool includeEnd) {
    // Events at `from` belong to this advance, those at `to` to the next one (or to this one at the
    // end of a pass), so an event on a frame boundary fires exactly once.
    for (const AnimationEvent& ev : clip().events) {
        if (ev.time < from) continue;
        // Leaving the loop here relies on the events being sorted by time. For an event at 0.5, an
        // advance from 0.4 to 0.5 stops short of it and the next one, from 0.5, fires it.
        if (ev.time > to || (ev.time == to && !includeEnd)) break;
        // The controller behind clip() may be gone after a false answer, so the loop must not go
        // on to the next event.
        if (!Fire(ev)) return false;
    }
    return true;
}

void Animator::Advance(float seconds) {
    if (!controller_ || state_ < 0) return;
    BindIfNeeded();
    // A clip that has stopped still counts as ended, so an onClipEnd transition can fire frames
    // later, once its conditions hold. The step is computed afterwards and so uses the speed of a
    // state just entered.
    TryTransition(finished_);
    float step = seconds * speed_ * controller_->states()[size_t(state_)].speed;
    if (step > 0 && !finished_) {
        float from = time_, to = time_ + step;
        // Each round ends at a pass boundary or at the target time. For a looping clip of length 1
        // at time 0.8, a step of 2.5 makes `to` 3.3: the rounds cover 0.8 to 1, 0 to 1, 0 to 1 and
        // 0 to 0.3, and passes_ rises by 3.
        for (int pass = 0;; ++pass) {
            const AnimationClip& c = clip();
            if (to < c.length) {
                // On false the handler has already set up another state; writing time_ here would
                // overwrite its start.
                if (!FireBetween(from, to, false)) return;
                time_ = to;
                break;
            }
            if (!FireBetween(from, c.length, true)) return;
            if (c.endEvent && !Fire(*c.endEvent)) return;
            ++passes_;
            time_ = c.length;
            poseDirty_ = true;
            if (TryTransition(true)) break;  // the rest of the frame is dropped: the new state starts at 0
            if (!c.loop) {
                finished_ = true;
                break;
            }
            from = 0;
            to -= c.length;
            time_ = 0;
            // With `to` at 0 the next round fires no events, lands on time 0 and leaves the loop.
            if (pass + 1 >= kMaxPassesPerAdvance) to = 0;
        }
        poseDirty_ = true;
    }
    ApplyPose();
}

// Touches just the properties the current clip has tracks for; what an earlier state wrote to
// others stays as it is.
void Animator::ApplyPose() {
    if (!poseDirty_ || !controller_ || state_ < 0 || bindDirty_) return;
    poseDirty_ = false;
    const AnimationClip& c = clip();
    const size_t start = clipTargetStart_[size_t(controller_->states()[size_t(state_)].clip)];
    for (size_t i = 0; i < c.tracks.size(); ++i) {
        const AnimationTrack& track = c.tracks[i];
        const TrackTarget& target = targets_[start + i];
        if (!target.object) continue;
        KeyValue v = track.Sample(time_);
        GameObject* go = target.object;
        switch (track.property) {
            case TrackProperty::Sprite:
                if (target.renderer) {
                    int pic = int(v[0]);
                    // Most frames of a sprite track show the picture already there; skipping the
                    // shared_ptr copy then saves the reference-count traffic.
                    if (pic < 0) {
                        if (target.renderer->picture()) target.renderer->SetPicture(nullptr);
                    } else if (size_t(pic) < pictures_.size() &&
                               target.renderer->picture() != pictures_[size_t(pic)]) {
                        target.renderer->SetPicture(pictures_[size_t(pic)]);
                    }
                }
                break;
            case TrackProperty::Position: {
                Vec3 p = go->localPosition();
                go->SetLocalPosition({v[0], v[1], track.components >= 3 ? v[2] : p.z});
                break;
            }
            case TrackProperty::Scale:
                go->SetLocalScale({v[0], v[1]});
                break;
            case TrackProperty::Rotation:
                go->SetLocalRotation(v[0]);
                break;
            case TrackProperty::Color:
                if (target.renderer) target.renderer->color = Color{v[0], v[1], v[2], v[3]};
                break;
            case TrackProperty::Alpha:
                if (target.renderer) target.renderer->color.a = v[0];
                break;
            case TrackProperty::Active: {
                bool on = v[0] > 0.5f;
                if (go->activeSelf() != on) go->SetActive(on);
                break;
            }
        }
    }
}

}  // namespace engine
