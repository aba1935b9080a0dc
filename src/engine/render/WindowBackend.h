#pragma once
// A resizable, high-DPI aware window with an accelerated renderer (a software one when none can be
// had). It never polls events: the platform layer owns the event queue.
#include <memory>
#include <string>

#include "engine/render/Backends.h"
#include "engine/render/SdlBackend.h"

struct SDL_Window;

namespace engine {

class WindowBackend : public SdlBackend {
  public:
    // Null with `error` set when no display or renderer can be had.
    static std::unique_ptr<WindowBackend> Create(const WindowDef& def, std::string* error);
    ~WindowBackend() override;

    // Drawable pixels (larger than the window's size on a high-DPI display).
    IntSize outputSize() const override;
    // The window's size in the units pointer events are reported in.
    IntSize windowSize() const;
    void EndFrame() override;  // presents
    // Reads the renderer's pixels of the frame drawn last.
    bool SavePng(const std::string& path, std::string* error) override;

    SDL_Window* window() const { return window_; }
    bool accelerated() const { return accelerated_; }

  private:
    WindowBackend() = default;
    SDL_Window* window_ = nullptr;
    bool videoInitialised_ = false;
    bool accelerated_ = false;
};

}  // namespace engine
