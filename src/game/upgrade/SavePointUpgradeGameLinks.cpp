/*
 * Connects the upgrade conversation to the running game: the cat's held item, the clock, the
 * conversation window, toasts and sounds. World and shell are looked up through their singletons
 * at each call and no pointer is kept, so a call that finds its target absent does nothing or
 * reports nothing held, except that ShowWindow then runs the exit callback.
 */
#include "game/upgrade/SavePointUpgradeGameLinks.h"

#include "game/player/Player.h"
#include "game/shell/CanvasManager.h"
#include "game/upgrade/SavePointUpgradeUI.h"
#include "game/world/WorldManager.h"
#include "game/world/WorldSound.h"

namespace game {

namespace {

game::Player* Cat() {
    return WorldManager::instance ? WorldManager::instance->Player() : nullptr;
}

SavePointUpgradeUI* Window() {
    return CanvasManager::instance ? CanvasManager::instance->savePointUpgradeUI : nullptr;
}

}  // namespace

std::optional<std::string> SavePointUpgradeGameLinks::HeldItemId() const {
    game::Player* cat = Cat();
    // No cat and a cat holding nothing read the same to the caller.
    return cat ? cat->GetItemId() : std::nullopt;
}

void SavePointUpgradeGameLinks::TakeHeldItem() {
    if (game::Player* cat = Cat()) cat->SetItemId(std::nullopt);
}

void SavePointUpgradeGameLinks::ResumePlay() {
    if (!WorldManager::instance) return;
    WorldManager::instance->StartTime();
    // The clock and the cat are started separately; a world without a cat still gets its clock
    // back.
    if (game::Player* cat = Cat()) cat->StartTime();
}

void SavePointUpgradeGameLinks::ShowWindow(std::vector<std::string> lines, bool isSelect, Callback exit,
                                           Callback give) {
    SavePointUpgradeUI* window = Window();
    if (!window) {
        // Without the window the conversation cannot be read; play must not stay suspended.
        RunCallback(exit);
        return;
    }
    window->Show();
    // Init comes after Show and hands over this conversation's callbacks; an empty give becomes a
    // no-op, while exit is passed on as it is.
    window->Init(std::move(lines), isSelect, std::move(exit), give ? std::move(give) : DoNothing());
}

void SavePointUpgradeGameLinks::HideWindow() {
    if (SavePointUpgradeUI* window = Window()) window->Hide();
}

void SavePointUpgradeGameLinks::ShowToast(const std::string& text) {
    CanvasManager* shell = CanvasManager::instance;
    // Without the shell or its toast window the text is dropped silently.
    if (!shell || !shell->toastPopUpUI) return;
    shell->toastPopUpUI->Show();
    shell->toastPopUpUI->Init(text);
}

void SavePointUpgradeGameLinks::PlaySound(const std::string& soundFileName) {
    WorldSound::PlaySingle(soundFileName);
}

// No tutorial or achievement manager in this build: nobody to tell.
void SavePointUpgradeGameLinks::ClearActiveTutorial(const std::string&) {}
void SavePointUpgradeGameLinks::CheckAchievementSavePoint() {}
void SavePointUpgradeGameLinks::CheckAchievementAllSavePoint() {}

}  // namespace game
