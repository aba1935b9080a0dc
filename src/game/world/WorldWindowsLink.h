#pragma once
// The windows the day cycle opens and feeds. Installed as WorldManager::windows; an adapter over the
// window registry does the work. While none is linked no window is shown: the time bar and day counter
// are not drawn, the sleep warning and steal toasts are not shown, the sleep fade is skipped and its
// cover step runs at once, and the sleep screen is not shown (the next morning then needs an explicit
// GameStart).
#include <functional>
#include <string>

#include "game/world/WorldManager.h"

namespace game {

class WorldWindowsLink {
  public:
    virtual ~WorldWindowsLink() = default;
    // The in-game display's two callbacks, run around its pause, character-list and settings windows.
    virtual void InitGameUI(std::function<void()> settingBeforeAction,
                            std::function<void()> settingAfterAction) = 0;
    virtual void UpdateTimeSlider(float fraction) = 0;         // 0 at morning .. 1 at the night's end
    virtual void UpdateDay(const std::string& remaining) = 0;  // shown as "D-{0}"
    virtual void ShowGameUI() = 0;
    virtual void ShowToast(const std::string& localizationId) = 0;
    // Shows the fade window, fades out and runs `atCover` once the screen is black.
    virtual void FadeOut(std::function<void()> atCover) = 0;
    // The sleep screen with the days left after the coming one and the moment the cat slept.
    virtual void ShowSleepUI(int day, WorldDateTime waitTime) = 0;
    // Hides every in-game window, in the registry's documented order.
    virtual void HideInterfaceUI() = 0;
    // Tells the player the end-of-day save failed and why (the store's message). A link without a
    // window for it tells nobody; the day goes on either way.
    virtual void ShowSaveFailed(const std::string& reason) { (void)reason; }
};

}  // namespace game
