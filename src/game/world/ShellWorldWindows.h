#pragma once
// The day cycle's windows over the window shell (CanvasManager's registry). Every call finds its
// window through the registry when it is made, so windows built later are picked up.
//
// Windows this build does not have yet, and what happens meanwhile (each goes when its window lands):
//   - the in-game display (gameUI): its callbacks are kept (settingBeforeAction / settingAfterAction)
//     but nothing shows the time bar, the day counter or the display;
//   - the sleep screen (sleepUI): the night ends on the covered screen; the next morning needs an
//     explicit WorldManager::GameStart (the driver or a later screen);
//   - the other in-game windows of the hide list: only those that exist are hidden.
// Without the shell at all, toasts show nothing and the fade's cover step runs at once.
#include <functional>
#include <string>

#include "game/world/WorldWindows.h"

namespace game {

class ShellWorldWindows : public WorldWindows {
  public:
    void InitGameUI(std::function<void()> settingBeforeAction,
                    std::function<void()> settingAfterAction) override;
    void UpdateTimeSlider(float fraction) override;
    void UpdateDay(const std::string& remaining) override;
    void ShowGameUI() override;
    void ShowToast(const std::string& localizationId) override;  // the text in the current language
    void FadeOut(std::function<void()> atCover) override;
    void ShowSleepUI(int day, WorldDateTime waitTime) override;
    void HideInterfaceUI() override;

    // What the display will run around its windows, for when it exists.
    std::function<void()> settingBeforeAction;
    std::function<void()> settingAfterAction;
};

}  // namespace game
