/*
 * Lets the save-point upgrades reach the cat, the world clock, the windows, the sounds and the
 * managers for tutorial and achievements, each looked up when needed. ShowWindow and HideWindow
 * drive the conversation window, while the item calls read and then empty the cat's slot. Missing
 * partners are skipped, except that ShowWindow still runs its exit callback.
 */
#include "game/links/GameSavePointUpgradePlayLink.h"

#include "game/achievement/AchievementManager.h"
#include "game/player/Player.h"
#include "game/shell/CanvasManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/upgrade/SavePointUpgradeUI.h"
#include "game/world/WorldManager.h"
#include "game/world/WorldSound.h"

namespace game {

namespace {

// Null if either the world manager or its cat is missing.
game::Player* Cat() {
    return WorldManager::instance ? WorldManager::instance->Player() : nullptr;
}

SavePointUpgradeUI* Window() {
    return CanvasManager::instance ? CanvasManager::instance->savePointUpgradeUI : nullptr;
}

}  // namespace

std::optional<std::string> GameSavePointUpgradePlayLink::HeldItemId() const {
    game::Player* cat = Cat();
    return cat ? cat->GetItemId() : std::nullopt;
}

// The old id is not returned, so read HeldItemId before calling this.
void GameSavePointUpgradePlayLink::TakeHeldItem() {
    if (game::Player* cat = Cat()) cat->SetItemId(std::nullopt);
}

void GameSavePointUpgradePlayLink::ResumePlay() {
    if (WorldManager::instance) WorldManager::instance->ResumePlay();
}

void GameSavePointUpgradePlayLink::ShowWindow(std::vector<std::string> lines, bool isSelect, Callback exit,
                                              Callback give) {
    SavePointUpgradeUI* window = Window();
    if (!window) {
        // Without the window the conversation cannot be read; play must not stay suspended.
        RunCallback(exit);
        return;
    }
    window->Show();
    // An empty `give` is replaced by DoNothing(), so Init is handed a callback in its place;
    // `exit` is passed on unchanged.
    window->Init(std::move(lines), isSelect, std::move(exit), give ? std::move(give) : DoNothing());
}

void GameSavePointUpgradePlayLink::HideWindow() {
    if (SavePointUpgradeUI* window = Window()) window->Hide();
}

// Expects finished text: unlike GamePlayerScreenLink::ShowToast, it does no lookup of a text id.
void GameSavePointUpgradePlayLink::ShowToast(const std::string& text) {
    CanvasManager* shell = CanvasManager::instance;
    if (!shell || !shell->toastPopUpUI) return;
    shell->toastPopUpUI->Show();
    shell->toastPopUpUI->Init(text);
}

void GameSavePointUpgradePlayLink::PlaySound(const std::string& soundFileName) {
    WorldSound::PlaySingle(soundFileName);
}

void GameSavePointUpgradePlayLink::ClearActiveTutorial(const std::string& questIndex) {
    if (TutorialManager::instance) TutorialManager::instance->ClearActiveTutorial(questIndex);
}
void GameSavePointUpgradePlayLink::CheckAchievementSavePoint() {
    if (AchievementManager::instance) AchievementManager::instance->CheckAchievementSavePoint();
}

void GameSavePointUpgradePlayLink::CheckAchievementAllSavePoint() {
    if (AchievementManager::instance) AchievementManager::instance->CheckAchievementAllSavePoint();
}

}  // namespace game
