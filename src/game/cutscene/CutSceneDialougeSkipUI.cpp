/*
 * Lays one skip button over the cut-scene and leads both the button and the back key to Skip,
 * which passes the end on to the cut-scene manager and then unbinds the key.
 */
#include "game/cutscene/CutSceneDialougeSkipUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/cutscene/CutSceneManager.h"
#include "game/shell/BackButtonManager.h"
#include "game/shell/WindowLook.h"

namespace game {

using engine::ui::UiBuilder;
namespace anchor = engine::ui::anchor;

engine::GameObject* CutSceneDialougeSkipUI::Build(const UiBuilder& container, const ShellArt&) {
    UiBuilder root = container.Empty("cutSceneDialougeSkipUI");
    root.Stretch().Hidden();
    UiBuilder skip = root.Button("skipButton", "", engine::ui::ButtonStyle::Secondary);
    skip.Anchor(anchor::TopRight).Pivot({1, 1}).Size(300, 110).Pos(-64, -48);
    WindowLook::RenameLabel(skip, "skipText");

    auto* ui = root.object()->AddComponent<CutSceneDialougeSkipUI>();
    ui->skipButton = skip.Get<engine::ui::Button>();
    // Finds the label by the name RenameLabel has just given it, so the rename must come first and
    // the two strings must match.
    ui->skipText = skip.object()->Find("skipText")->GetComponent<engine::ui::Text>();
    return root.object();
}

void CutSceneDialougeSkipUI::SetUp() {
    Hook(skipButton, [this] { Skip(); });
}

void CutSceneDialougeSkipUI::ApplyTexts() {
    skipText->SetText(Localized(SKIP_TEXT));
}

Callback CutSceneDialougeSkipUI::BackKeyAction() {
    return [this] { Skip(); };
}

void CutSceneDialougeSkipUI::Skip() {
    PlayButtonSound();
    if (CutSceneManager::instance) CutSceneManager::instance->EndCutScene();
    // Takes the place of the action from BackKeyAction, so pressing the key again neither clicks
    // nor asks for the end a second time.
    if (BackButtonManager::instance) BackButtonManager::instance->BackButtonAction(DoNothing());
}

}  // namespace game
