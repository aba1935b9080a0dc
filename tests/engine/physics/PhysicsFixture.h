#pragma once
// A runtime with a physics world and helpers to build small scenes of bodies and triggers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace physics_test {

// Writes "enter <other object>" / "exit <other object>" into a shared log, prefixed by its own name.
class ContactLog : public engine::Behaviour {
  public:
    explicit ContactLog(std::vector<std::string>* log) : log_(log) {}
    void OnTriggerEnter(engine::Collider& other) override { Write("enter", other); }
    void OnTriggerExit(engine::Collider& other) override { Write("exit", other); }

  private:
    void Write(const char* what, engine::Collider& other) {
        log_->push_back(gameObject()->name() + " " + what + " " + other.gameObject()->name());
    }
    std::vector<std::string>* log_;
};

class PhysicsFixture : public ::testing::Test {
  protected:
    engine::Runtime rt;
    engine::PhysicsWorld& world = rt.AddSystem<engine::PhysicsWorld>();
    std::vector<std::string> log;

    engine::GameObject* Object(const std::string& name, engine::Vec2 at) {
        engine::GameObject* g = rt.CreateObject(name);
        g->SetPosition({at.x, at.y, 0});
        return g;
    }
    engine::BoxCollider* Box(engine::GameObject* g, engine::Vec2 size, bool trigger) {
        engine::BoxColliderDef d;
        d.size = size;
        d.isTrigger = trigger;
        return g->AddComponent<engine::BoxCollider>(d);
    }
    // A trigger without a body, logging its contacts.
    engine::GameObject* Item(const std::string& name, engine::Vec2 at, engine::Vec2 size = {1, 1}) {
        engine::GameObject* g = Object(name, at);
        Box(g, size, true);
        g->AddComponent<ContactLog>(&log);
        return g;
    }
    engine::GameObject* Wall(const std::string& name, engine::Vec2 at, engine::Vec2 size) {
        engine::GameObject* g = Object(name, at);
        Box(g, size, false);
        return g;
    }
    // A dynamic body with a trigger contact area and, when `solid`, a solid body of the same size.
    engine::Rigidbody* Cat(engine::Vec2 at, float size = 0.5f, bool solid = false,
                           engine::BodyType type = engine::BodyType::Dynamic) {
        engine::GameObject* g = Object("cat", at);
        engine::RigidbodyDef rd;
        rd.bodyType = type;
        auto* rb = g->AddComponent<engine::Rigidbody>(rd);
        Box(g, {size, size}, true);
        if (solid) Box(g, {size, size}, false);
        g->AddComponent<ContactLog>(&log);
        return rb;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) rt.Frame(1.0 / 50);
    }
    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }
};

}  // namespace physics_test
