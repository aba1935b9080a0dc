#pragma once
// The drawing order a window made from a template asks for (see CanvasManager::InitChild). No window
// of the game implements it: the shell's fixed build order decides what draws on top.
namespace game {

class ICanvasOrder {
  public:
    virtual ~ICanvasOrder() = default;
    virtual int GetCanvasOrder() = 0;
};

}  // namespace game
