/*
 * Checks Util's weighted draw, its pools of cloned objects, the vibration switch and the sprite
 * alpha fade. Each test that touches the engine creates its own engine::Runtime first, because the
 * helpers are handed no runtime and the pool builder looks up the current one. Objects, components
 * and platform are held as raw pointers into that runtime, so it has to outlive them. The
 * vibration tests also go through SecureStore, which is static state and is therefore reset around
 * each of them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/platform/NullPlatform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/SecureStore.h"
#include "game/data/Util.h"

namespace game {
namespace {

TEST(UtilChoose, WeightsAndEdgesOfTheDraw) {
    const struct {
        std::vector<int> weights;
        double random01;
        int expected;
    } cases[] = {
        {{0, 5, 5}, 0.0, 1},                        // a zero weight is skipped even by the smallest draw
        {{0, 5, 5}, 0.49, 1}, {{0, 5, 5}, 0.5, 2},  // the boundary belongs to the next index
        {{0, 5, 5}, 1.0, 2},                        // every weight used up: the last index
        {{7}, 0.0, 0},        {{7}, 0.5, 0},       {{7}, 1.0, 0},
        {{3, 0, 0}, 0.99, 0}, {{3, 0, 0}, 1.0, 2},  // the only way a trailing zero weight is drawn
        {{0, 0}, 0.3, 1},                           // nothing to weigh: the last index
        {{}, 0.5, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Util::Choose(c.weights, c.random01), c.expected)
            << "draw " << c.random01 << " over " << c.weights.size() << " weights";
    }
}

TEST(UtilChoose, DrawsFromTheRuntimeRandomInProportion) {
    // The fixed seed makes the 4000 draws repeat from run to run, so the tolerances below cannot
    // fail now and then.
    engine::Runtime runtime(engine::RuntimeDef{.seed = 42});
    const std::vector<int> weights = {0, 1, 3};
    int counts[3] = {};
    // The result is used directly as an index, which holds only because the weights are not empty:
    // an empty list gives -1.
    for (int i = 0; i < 4000; ++i) ++counts[Util::Choose(weights)];
    EXPECT_EQ(counts[0], 0);
    // Weight 1 of 4 gives 4000 / 4 = 1000. The standard deviation is about 27, so 120 leaves more
    // than four of them either way.
    EXPECT_NEAR(counts[1], 1000, 120);
    EXPECT_NEAR(counts[2], 3000, 120);
}

// A template with a marker on its root, placed away from the origin.
struct Marker : engine::Behaviour {
    bool awoken = false;
    void Awake() override { awoken = true; }
};

// Passed to CreatePool as the template's builder. The position is set locally, so a clone under a
// parent at (10, 0, 0) should stand at (11, 2, 0), and one without a parent at (1, 2, 0).
engine::GameObject* BuildMarked(engine::GameObject* parent) {
    engine::Runtime& rt = engine::Runtime::Current();
    engine::GameObject* root = rt.CreateObject("Pooled", parent);
    root->SetLocalPosition({1, 2, 0});
    root->AddComponent<Marker>();
    root->CreateChild("Shadow");
    return root;
}

TEST(UtilCreatePool, ClonesAreBuiltAndKeepTheirLocalPlacement) {
    engine::Runtime runtime;
    engine::GameObject* parent = runtime.CreateObject("Parent");
    // A parent off the origin makes local and world positions differ, so a clone that kept the
    // wrong one would show.
    parent->SetPosition({10, 0, 0});

    std::vector<Marker*> roots = Util::CreatePool<Marker>(BuildMarked, 2);
    ASSERT_EQ(roots.size(), 2u);
    for (Marker* m : roots) {
        ASSERT_NE(m, nullptr);
        EXPECT_TRUE(m->awoken);
        EXPECT_EQ(m->gameObject()->parent(), nullptr);
        EXPECT_EQ(m->gameObject()->position(), (engine::Vec3{1, 2, 0}));
    }
    EXPECT_NE(roots[0], roots[1]);

    std::vector<Marker*> children = Util::CreatePool<Marker>(BuildMarked, 3, parent);
    ASSERT_EQ(children.size(), 3u);
    // Exactly three children also means that the template itself was not left behind under the
    // parent.
    ASSERT_EQ(parent->childCount(), 3u);
    for (size_t i = 0; i < children.size(); ++i) {
        EXPECT_EQ(parent->GetChild(i), children[i]->gameObject()) << "creation order";
        EXPECT_TRUE(children[i]->awoken);
        EXPECT_EQ(children[i]->gameObject()->localPosition(), (engine::Vec3{1, 2, 0}));
        EXPECT_EQ(children[i]->gameObject()->position(), (engine::Vec3{11, 2, 0}));
    }

    EXPECT_TRUE(Util::CreatePool<Marker>(BuildMarked, 0, parent).empty());
    // A kind the template does not carry is answered as null, one per clone.
    std::vector<engine::SpriteRenderer*> none = Util::CreatePool<engine::SpriteRenderer>(BuildMarked, 1);
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0], nullptr);
}

TEST(UtilCreatePool, OneClonePerRecordInTheRecordsOrder) {
    engine::Runtime runtime;
    engine::GameObject* parent = runtime.CreateObject("Parent");
    parent->SetPosition({0, -5, 0});
    // The ids go in neither ascending nor descending, so a pool that sorted its keys would fail
    // the order check below.
    Dictionary<std::string, int> records;
    records.Add("NPC_3", 3);
    records.Add("NPC_1", 1);
    records.Add("NPC_2", 2);

    Dictionary<std::string, Marker*> pool = Util::CreatePool<Marker>(BuildMarked, records, parent);
    ASSERT_EQ(pool.Count(), 3);
    const char* order[] = {"NPC_3", "NPC_1", "NPC_2"};
    for (int i = 0; i < 3; ++i) {
        const auto& [id, marker] = pool.Entries()[size_t(i)];
        EXPECT_EQ(id, order[i]);
        EXPECT_EQ(marker->gameObject(), parent->GetChild(size_t(i)));
        // The parent's (0, -5, 0) plus the template's local (1, 2, 0).
        EXPECT_EQ(marker->gameObject()->position(), (engine::Vec3{1, -3, 0}));
    }
}

class UtilVibe : public ::testing::Test {
  protected:
    void SetUp() override {
        SecureStore::Reset();
        ASSERT_EQ(SecureStore::Open(":memory:"), "");
        // Registered under the engine::Platform type, while the returned reference keeps the
        // NullPlatform type that lets the tests read the recorded vibrations. The runtime owns the
        // object.
        platform_ = &runtime_.AddSystemAs<engine::Platform>(std::make_unique<engine::NullPlatform>());
    }
    void TearDown() override { SecureStore::Reset(); }
    engine::Runtime runtime_;
    engine::NullPlatform* platform_ = nullptr;
};

TEST_F(UtilVibe, FollowsTheSettingOnByDefault) {
    Util::Vibe();
    EXPECT_EQ(platform_->vibrations().size(), 1u) << "nothing stored means on";

    SecureStore::SetNonSecBool(SecureStore::Keys::IS_ENABLE_VIBE, false);
    Util::Vibe();
    // Still the one vibration from the first call: the disabled call recorded nothing, not even an
    // entry of zero length.
    EXPECT_EQ(platform_->vibrations().size(), 1u);

    SecureStore::SetNonSecBool(SecureStore::Keys::IS_ENABLE_VIBE, true);
    Util::Vibe();
    ASSERT_EQ(platform_->vibrations().size(), 2u);
    EXPECT_GT(platform_->vibrations()[1], 0);
}

class UtilFadeTo : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::GameObject* obj = runtime_.CreateObject("Icon");
        sprite_ = obj->AddComponent<engine::SpriteRenderer>();
        owner_ = obj->AddComponent<engine::Behaviour>();
        sprite_->color = engine::Color{1, 0, 0, 1};  // a red tint the fade must drop
    }
    // Looks the routine up by name, so it must match the name given to StartRoutine.
    bool Running() const { return owner_->IsRoutineRunning("fade"); }
    engine::Runtime runtime_;
    engine::SpriteRenderer* sprite_ = nullptr;
    engine::Behaviour* owner_ = nullptr;
};

TEST_F(UtilFadeTo, StepsOncePerFrameAndNeverAppliesTheEnd) {
    ASSERT_TRUE(owner_->StartRoutine("fade", Util::FadeTo(0.0f, 1.0f, sprite_)));
    // Already white before any frame has run: StartRoutine carries the fade through its first
    // step, which takes the starting alpha from the sprite.
    EXPECT_EQ(sprite_->color, (engine::Color{1, 1, 1, 1}));
    // Fading from 1 to 0 over one second, each frame of 0.25 takes off 0.25. That step is exact in
    // binary, so the fourth frame lands on 1 with no rounding.
    const float expected[] = {0.75f, 0.5f, 0.25f};
    for (float alpha : expected) {
        runtime_.Frame(0.25);
        EXPECT_TRUE(Running());
        EXPECT_FLOAT_EQ(sprite_->color.a, alpha);
    }
    runtime_.Frame(0.25);  // t reaches 1: the routine ends without setting 0
    EXPECT_FALSE(Running());
    EXPECT_FLOAT_EQ(sprite_->color.a, 0.25f);
}

TEST_F(UtilFadeTo, ShorterThanAFrameSetsTheStartOnceAndEndsNextFrame) {
    sprite_->color.a = 0.4f;
    ASSERT_TRUE(owner_->StartRoutine("fade", Util::FadeTo(1.0f, 0.001f, sprite_)));
    EXPECT_EQ(sprite_->color, (engine::Color{1, 1, 1, 0.4f}));
    // One frame of about 0.0167 s is far longer than the 0.001 s fade, so no step between start
    // and end is ever shown.
    runtime_.Frame(1.0 / 60);
    EXPECT_FALSE(Running());
    EXPECT_FLOAT_EQ(sprite_->color.a, 0.4f);

    // No length at all behaves the same rather than dividing its way into a stuck routine.
    ASSERT_TRUE(owner_->StartRoutine("fade", Util::FadeTo(1.0f, 0.0f, sprite_)));
    runtime_.Frame(1.0 / 60);
    EXPECT_FALSE(Running());
    EXPECT_FLOAT_EQ(sprite_->color.a, 0.4f);
}

}  // namespace
}  // namespace game
