#pragma once
// The day cycle's windows over the window shell (CanvasManager's registry). Every call finds its
// window through the registry when it is made, so windows built later are picked up.
//
// The sleep screen's start button begins the next morning (WorldManager::GameStart) in the dark
// middle of its fade. Of the hide list, only the windows that exist are hidden.
// Without the shell at all, toasts show nothing and the fade's cover step runs at once.
#include <functional>
#include <string>

#include "game/world/WorldWindowsLink.h"

namespace game {

class GameWorldWindowsLink : public WorldWindowsLink {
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
    // The alert window, over the sleep screen, with SAVE_FAILED_NOTICE and the reason.
    void ShowSaveFailed(const std::string& reason) override;

    static constexpr const char* SAVE_FAILED_NOTICE = "ALERT_UI_SAVE_FAILED";  // "{0}" is the reason

    // The callbacks last handed over for the display to run around its windows, kept with or without
    // the display.
    std::function<void()> settingBeforeAction;
    std::function<void()> settingAfterAction;
};

}  // namespace game
