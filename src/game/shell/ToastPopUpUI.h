#pragma once
// A short notice near the top of the screen that hides itself. Showing it (hidden -> shown) plays the
// sound named toastPopUpSound; every Init sets the text at once and schedules its own hide appearTime
// game seconds later, so a second toast within that time replaces the text and disappears when the
// first one's time is up. It never touches the back key and never takes the pointer.
#include <string>

#include "engine/ui/UiBuilder.h"
#include "game/shell/ShellArt.h"
#include "game/shell/ShellWindow.h"

namespace game {

struct ToastPopUpUIDef {
    float appearTime = 2.5f;                // seconds on screen, >= 0
    std::string toastPopUpSound = "toast";  // a clip name in GameData's sound lookup
    // Empty when the values can be used, else "toastPopUpUI.<field>: <what is wrong>".
    std::string Validate() const;
};

class ToastPopUpUI : public ShellWindow {
  public:
    static engine::GameObject* Build(const engine::ui::UiBuilder& container, const ShellArt& art,
                                     const ToastPopUpUIDef& def);

    ToastPopUpUI() : ShellWindow(BackKeyRule::Leave) {}

    void Init(std::string contents);  // contents already localised
    void Disappear();                 // the scheduled hide

    engine::ui::Text* contentsText = nullptr;
    float appearTime = 2.5f;
    std::string toastPopUpSound = "toast";

  protected:
    void OnShown() override;
};

}  // namespace game
