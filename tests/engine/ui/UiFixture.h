#pragma once
// A runtime with one canvas at a chosen output size and a pointer driven by hand (no Input system).
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiSystem.h"

namespace uitest {

using namespace engine;
using namespace engine::ui;

class UiFixture : public ::testing::Test {
  protected:
    void SetUp() override { Make({1920, 1080}); }

    void Make(IntSize screen) {
        canvas = nullptr;
        rt.reset();
        rt = std::make_unique<Runtime>();
        canvas = CreateCanvas(*rt);
        canvas->SetScreenSize(screen);
        theme = Theme::Plain();
    }
    UiSystem& ui() { return *rt->GetSystem<UiSystem>(); }
    UiBuilder root() { return Build(canvas->gameObject(), theme); }
    void Layout() { canvas->Layout(); }

    // One frame of pointer input at `p` (screen pixels).
    void Down(Vec2 p) { ui().HandlePointer({true, false, true, p, 0}); }
    void Move(Vec2 p) { ui().HandlePointer({false, false, true, p, 0}); }
    void Up(Vec2 p) { ui().HandlePointer({false, true, false, p, 0}); }
    void Tap(Vec2 p) {
        Down(p);
        Up(p);
    }
    void Wheel(Vec2 p, float amount) { ui().HandlePointer({false, false, false, p, amount}); }
    // The frame's LateUpdate and the rest, for state-driven looks and deferred destroys.
    void Step() { rt->Frame(1.0 / 60); }

    static Vec2 Centre(UiBuilder& b) { return b.rect()->screenRect().center(); }

    std::unique_ptr<Runtime> rt;
    Canvas* canvas = nullptr;
    Theme theme;
};

}  // namespace uitest
