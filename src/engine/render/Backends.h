#pragma once
// The three render backends. The window one needs a display; the other two never do.
#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"

namespace engine {

struct WindowDef {
    std::string title = "Alleypaw";
    IntSize size{1280, 720};  // logical size; the window is high-DPI aware and resizable
    bool vsync = true;
};

// No pixels, same calls: counts draws so tests can check what would be drawn.
std::unique_ptr<RenderBackend> CreateHeadlessBackend(IntSize size = {1920, 1080});
// Software rendering into memory; SavePng writes the last frame.
std::unique_ptr<RenderBackend> CreateOffscreenBackend(IntSize size = {1920, 1080});
// A real window. Null with `error` set when no display or renderer can be had.
std::unique_ptr<RenderBackend> CreateWindowBackend(const WindowDef& def, std::string* error);

}  // namespace engine
