#pragma once
// The cloud copy's window, opened by showing it (the title screen's cloud button, past the age check):
// an upload and a download button, a line saying which store is in use and where, and the status
// line of the last request. While a request runs the loading panel covers the buttons, so one runs
// at a time. Exit and the back key play the click and hide the window; a request still running then
// ends with its status in the hidden window (a download is discarded, and says so).
#include <string>

#include "engine/ui/UiBuilder.h"
#include "game/shell/ShellArt.h"
#include "game/shell/ShellWindow.h"

namespace game {

class SaveCloudUI : public ShellWindow {
  public:
    // Builds the hidden window "saveCloudUI" filling `container`.
    static engine::GameObject* Build(const engine::ui::UiBuilder& container, const ShellArt& art);

    SaveCloudUI() : ShellWindow(BackKeyRule::Dismiss) {}

    void UpdateStatusText(const std::string& text);  // already localised
    void SetActiveLoadingPanel(bool active);         // the window's panel and the shell's indicator
    void OnExitButton();
    void OnUploadButton();
    void OnDownloadButton();

    engine::ui::Text* contentsText = nullptr;
    engine::ui::Text* LoadingText = nullptr;
    engine::ui::Text* uploadButtonText = nullptr;
    engine::ui::Text* downloadButtonText = nullptr;
    engine::ui::Text* statusText = nullptr;
    engine::ui::Text* whereText = nullptr;  // "Kept in: folder /home/..."; never a password
    engine::GameObject* loadingPanel = nullptr;
    engine::ui::Button* exitButton = nullptr;
    engine::ui::Button* uploadButton = nullptr;
    engine::ui::Button* downloadButton = nullptr;

  protected:
    void SetUp() override;
    void ApplyTexts() override;
    Callback BackKeyAction() override {
        return [this] { OnExitButton(); };
    }
    void OnShown() override;
};

}  // namespace game
