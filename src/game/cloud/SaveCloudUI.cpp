/*
 * Builds the cloud window and passes its buttons on to GPGSManager. Build creates the widgets and
 * stores pointers to them in the component; SetUp connects the buttons, and ApplyTexts and OnShown
 * fill in the texts. The manager answers through UpdateStatusText and SetActiveLoadingPanel, so
 * the window keeps no request state of its own.
 */
#include "game/cloud/SaveCloudUI.h"

#include "engine/cloud/SavedGames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/cloud/GPGSManager.h"
#include "game/shell/CanvasManager.h"
#include "game/shell/WindowLook.h"

namespace game {

using engine::ui::UiBuilder;
namespace anchor = engine::ui::anchor;

engine::GameObject* SaveCloudUI::Build(const UiBuilder& container, const ShellArt& art) {
    UiBuilder root = WindowLook::ModalRoot(container, "saveCloudUI");
    UiBuilder panel = WindowLook::MessagePanel(root, art, 1280, 760);
    UiBuilder contents = WindowLook::Message(panel, "contentsText", 90, 430);
    UiBuilder where = panel.Label("whereText", "");
    where.Anchor(anchor::Top).Size(1080, 80).Pos(0, -350);
    UiBuilder status = panel.Label("statusText", "");
    status.Anchor(anchor::Top).Size(1080, 90).Pos(0, -450);
    UiBuilder upload = WindowLook::RowButton(panel, "uploadButton", engine::ui::ButtonStyle::Primary, -260);
    UiBuilder download =
        WindowLook::RowButton(panel, "downloadButton", engine::ui::ButtonStyle::Secondary, 260);
    UiBuilder exit = WindowLook::CloseButton(panel, "exitButton", art);
    // Over everything in the panel, close button included, so nothing is pressed while a request runs.
    UiBuilder loading = panel.Image("loadingPanel");
    // Partly transparent, so the panel stays visible but dimmed behind the loading text.
    loading.Stretch().Tint(root.theme().ink.WithAlpha(0.55f));
    UiBuilder loadingText = loading.Label("LoadingText", "");
    loadingText.Stretch().Tint(root.theme().cream);

    auto* ui = root.object()->AddComponent<SaveCloudUI>();
    ui->contentsText = contents.Get<engine::ui::Text>();
    ui->whereText = where.Get<engine::ui::Text>();
    ui->statusText = status.Get<engine::ui::Text>();
    ui->LoadingText = loadingText.Get<engine::ui::Text>();
    ui->loadingPanel = loading.object();
    ui->uploadButton = upload.Get<engine::ui::Button>();
    ui->downloadButton = download.Get<engine::ui::Button>();
    ui->exitButton = exit.Get<engine::ui::Button>();
    // The captions are found by child name, the button's name plus "Text", and the result is used
    // unchecked; renaming a button means changing its lookup too.
    ui->uploadButtonText = upload.object()->Find("uploadButtonText")->GetComponent<engine::ui::Text>();
    ui->downloadButtonText = download.object()->Find("downloadButtonText")->GetComponent<engine::ui::Text>();
    loading.object()->SetActive(false);
    return root.object();
}

void SaveCloudUI::SetUp() {
    Hook(exitButton, [this] { OnExitButton(); });
    Hook(uploadButton, [this] { OnUploadButton(); });
    Hook(downloadButton, [this] { OnDownloadButton(); });
    // Also switches off the shell's indicator, which Build does not touch.
    SetActiveLoadingPanel(false);
}

void SaveCloudUI::ApplyTexts() {
    contentsText->SetText(Localized("SAVE_CLOUD_UI_CONTENTS"));
    LoadingText->SetText(Localized("SAVE_CLOUD_UI_LOADING"));
    uploadButtonText->SetText(Localized("SAVE_CLOUD_UI_UPLOAD"));
    downloadButtonText->SetText(Localized("SAVE_CLOUD_UI_DOWNLOAD"));
    // The line naming the store contains localised text as well, so it is rebuilt here. The status
    // line is left as it was last set.
    OnShown();
}

// Refreshes only the store line, so the outcome of a request that ended while the window was
// hidden can still be read.
void SaveCloudUI::OnShown() {
    const engine::SavedGames* store = runtime().GetSystem<engine::SavedGames>();
    std::string text = Localized("SAVE_CLOUD_UI_WHERE");
    const std::string where = store ? store->where() : std::string("none");
    // The 3 is the length of "{0}". With "none" as the place, "Kept in: {0}" becomes "Kept in:
    // none"; a text without the marker gets a space and the place at its end.
    if (const size_t at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, where);
    else
        text += " " + where;
    whereText->SetText(text);
}

void SaveCloudUI::UpdateStatusText(const std::string& text) {
    statusText->SetText(text);
}

void SaveCloudUI::SetActiveLoadingPanel(bool active) {
    loadingPanel->SetActive(active);
    // The window can exist without a CanvasManager or its indicator, so both are tested.
    if (CanvasManager::instance && CanvasManager::instance->loading)
        CanvasManager::instance->loading->SetActive(active);
}

void SaveCloudUI::OnExitButton() {
    PlayButtonSound();
    // Hiding does not cancel a request; DownloadData checks IsShown when its read ends.
    Hide();
}

void SaveCloudUI::OnUploadButton() {
    PlayButtonSound();
    // A press during a running request needs no test here, as the manager ignores it while busy.
    // Without a manager only the click is heard.
    if (GPGSManager::instance) GPGSManager::instance->UploadData();
}

void SaveCloudUI::OnDownloadButton() {
    PlayButtonSound();
    if (GPGSManager::instance) GPGSManager::instance->DownloadData();
}

}  // namespace game
