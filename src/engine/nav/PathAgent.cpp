#include "engine/nav/PathAgent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavGrid.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void PathAgent::SetTarget(GameObject* target) {
    target_ = target;
    hasDestination_ = false;
    needPlan_ = true;
}

void PathAgent::SetDestination(Vec2 p) {
    target_ = nullptr;
    destination_ = p;
    hasDestination_ = true;
    needPlan_ = true;
}

Vec2 PathAgent::Destination() const {
    if (target_) return target_->position().xy();
    if (hasDestination_) return destination_;
    return gameObject()->position().xy();  // nothing to walk to: stay
}

bool PathAgent::PlanStale(Vec2 dest) const {
    if (needPlan_ || path_.points.empty()) return true;
    if (NavGrid* grid = runtime().GetSystem<NavGrid>())
        return grid->version() != planVersion_ || grid->CellIndexOf(dest) != planTargetCell_;
    return dest != planDestination_;
}

bool PathAgent::reachedEndOfPath() const {
    return reached_ && !PlanStale(Destination());
}

void PathAgent::OnEnable() {
    // Whatever happened while switched off (a joystick walk), the old path no longer starts here.
    needPlan_ = true;
    reached_ = false;
}

void PathAgent::OnDisable() {
    Halt();
}

void PathAgent::Halt() {
    velocity_ = {};
    if (halted_) return;
    halted_ = true;
    // A dynamic body keeps its velocity from step to step; leaving it set would let the object
    // drift on after the agent let go.
    if (auto* rb = gameObject()->GetComponent<Rigidbody>()) rb->SetVelocity({});
}

void PathAgent::Plan(Vec2 from, Vec2 dest) {
    NavGrid* grid = runtime().GetSystem<NavGrid>();
    if (grid) {
        path_ = grid->FindPath(from, dest);
        planTargetCell_ = grid->CellIndexOf(dest);
        planVersion_ = grid->version();
    } else {
        path_.points = {from, dest};
        path_.complete = true;
        planTargetCell_ = -1;
    }
    planDestination_ = dest;
    next_ = path_.points.size() > 1 ? 1 : 0;
    needPlan_ = false;
    reached_ = false;
}

void PathAgent::FixedUpdate() {
    if (isStopped) {
        Halt();
        return;
    }
    GameObject& self = *gameObject();
    const Vec2 pos = self.position().xy();
    const Vec2 dest = Destination();
    if (PlanStale(dest)) Plan(pos, dest);
    if (path_.points.empty()) {
        Halt();
        return;
    }

    const float dt = static_cast<float>(runtime().time().fixedDeltaTime);
    const size_t last = path_.points.size() - 1;
    if (next_ >= last && Vec2::Distance(pos, path_.points[last]) <= endReachedDistance) {
        reached_ = true;
        Halt();
        return;
    }
    // Spend this step's distance along the path, turning corners within the step, so the agent
    // keeps its speed through bends and stops exactly on the end.
    float budget = std::max(0.0f, maxSpeed) * dt;
    Vec2 at = pos;
    while (budget > 0 && next_ <= last) {
        Vec2 to = path_.points[next_];
        float d = Vec2::Distance(at, to);
        if (d <= budget) {
            at = to;
            budget -= d;
            if (next_ == last) break;
            ++next_;
        } else {
            at = at + (to - at) * (budget / d);
            budget = 0;
        }
    }
    Vec2 step = at - pos;
    velocity_ = dt > 0 ? step / dt : Vec2{};
    halted_ = false;
    if (auto* rb = self.GetComponent<Rigidbody>();
        rb && rb->inWorld() && rb->bodyType() != BodyType::Static) {
        rb->SetVelocity(velocity_);
    } else {
        Vec3 p = self.position();
        self.SetPosition({at.x, at.y, p.z});
    }
    if (next_ >= last && Vec2::Distance(at, path_.points[last]) <= endReachedDistance) reached_ = true;
}

}  // namespace engine
