// The one-per-game rule every manager inherits: a second one goes away without touching the first or
// its driver member, the instance takes its member with it when destroyed, and each Survival moves the
// object to the persistent root exactly when it says.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Automation.h"
#include "engine/core/Runtime.h"
#include "game/core/SingleInstance.h"

namespace game {
namespace {

template <Survival survival>
struct Probe : SingleInstance<Probe<survival>, survival> {
    int awoken = 0;
    std::function<void()> onTakeDown;

    void AwakeInstance() override {
        ++awoken;
        this->AddStateMember("probe", [this] { return nlohmann::json(awoken); });
    }
    void OnDestroyInstance() override {
        if (onTakeDown) onTakeDown();
    }
};
using Manager = Probe<Survival::WhenRoot>;

class SingleInstanceTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(Manager::instance, nullptr) << "an earlier runtime left its instance"; }

    std::unique_ptr<engine::Runtime> rt = std::make_unique<engine::Runtime>();
    engine::Automation& automation = rt->AddSystem<engine::Automation>();
};

TEST_F(SingleInstanceTest, ASecondOneGoesAwayAndLeavesTheFirstAndItsMemberStanding) {
    auto* first = rt->CreateObject("first")->AddComponent<Manager>();
    auto* second = rt->CreateObject("second")->AddComponent<Manager>();
    EXPECT_EQ(Manager::instance, first);
    EXPECT_EQ(second->awoken, 0) << "a duplicate sets nothing up";

    rt->Frame(1.0 / 60);
    EXPECT_EQ(rt->FindRootObject("second"), nullptr) << "the duplicate's object is destroyed";
    EXPECT_EQ(Manager::instance, first);
    EXPECT_EQ(automation.State().value("probe", -1), 1) << "the duplicate took the member down with it";
}

TEST_F(SingleInstanceTest, DestroyedItTakesItselfDownThenGivesUpItsMemberAndTheInstance) {
    auto* first = rt->CreateObject("first")->AddComponent<Manager>();
    int takeDowns = 0;
    bool stillInstance = false, memberStood = false;
    first->onTakeDown = [&] {
        ++takeDowns;
        stillInstance = Manager::instance == first;
        memberStood = automation.State().contains("probe");
    };

    rt->Destroy(first->gameObject());
    EXPECT_EQ(Manager::instance, first) << "destroying waits for the end of the frame";
    rt->Frame(1.0 / 60);
    EXPECT_EQ(takeDowns, 1);
    EXPECT_TRUE(stillInstance && memberStood) << "the hook runs before anything is given up";
    EXPECT_EQ(Manager::instance, nullptr);
    EXPECT_FALSE(automation.State().contains("probe"));

    // The place is free again, and a runtime torn down as a whole clears it too.
    auto* next = rt->CreateObject("next")->AddComponent<Manager>();
    EXPECT_EQ(Manager::instance, next);
    EXPECT_EQ(next->awoken, 1);
    rt.reset();
    EXPECT_EQ(Manager::instance, nullptr);
}

// Where the object ends up, built as a root or under a parent.
template <Survival survival>
std::pair<bool, bool> PersistentAndUnderParent(engine::Runtime& rt, bool underParent) {
    engine::GameObject* parent = underParent ? rt.CreateObject("parent") : nullptr;
    engine::GameObject* obj = rt.CreateObject("manager", parent);
    obj->AddComponent<Probe<survival>>();
    return {obj->scene() == &rt.persistentScene(), obj->parent() != nullptr};
}

TEST_F(SingleInstanceTest, EachSurvivalMovesTheObjectExactlyWhenItSays) {
    rt.reset();  // one runtime per case below, one at a time
    struct Case {
        const char* name;
        std::function<std::pair<bool, bool>(engine::Runtime&)> build;
        bool persistent, underParent;
    };
    const Case cases[] = {
        {"Always, as a root", [](auto& r) { return PersistentAndUnderParent<Survival::Always>(r, false); },
         true, false},
        {"Always, under a parent: re-rooted",
         [](auto& r) { return PersistentAndUnderParent<Survival::Always>(r, true); }, true, false},
        {"WhenRoot, as a root",
         [](auto& r) { return PersistentAndUnderParent<Survival::WhenRoot>(r, false); }, true, false},
        {"WhenRoot, under a parent: left there",
         [](auto& r) { return PersistentAndUnderParent<Survival::WhenRoot>(r, true); }, false, true},
        {"Never, as a root", [](auto& r) { return PersistentAndUnderParent<Survival::Never>(r, false); },
         false, false},
    };
    for (const Case& c : cases) {
        engine::Runtime own;  // its teardown frees the instance for the next case
        auto [persistent, underParent] = c.build(own);
        EXPECT_EQ(persistent, c.persistent) << c.name;
        EXPECT_EQ(underParent, c.underParent) << c.name;
    }
}

}  // namespace
}  // namespace game
