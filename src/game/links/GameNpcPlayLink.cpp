/*
 * Answers the characters' requests by looking up the world, cat, shell, tutorial or achievement
 * instance at the moment of each call and forwarding to it. Questions about the cat all go through
 * one helper and have a neutral answer when there is no cat: no item, or false. Commands simply do
 * nothing when their target is missing. The link keeps no state of its own, so two calls in a row
 * can see different managers.
 */
#include "game/links/GameNpcPlayLink.h"

#include "game/achievement/AchievementManager.h"
#include "game/hud/UnderAttackUI.h"
#include "game/player/Player.h"
#include "game/shell/CanvasManager.h"
#include "game/shell/PopUpUI.h"
#include "game/tutorial/TutorialManager.h"
#include "game/world/WorldManager.h"
#include "game/world/WorldSound.h"

namespace game {

namespace {

// Null without a world manager, and also when the manager has no cat to give, so every caller
// tests the result.
game::Player* Cat() {
    return WorldManager::instance ? WorldManager::instance->Player() : nullptr;
}

}  // namespace

void GameNpcPlayLink::StopPlay() {
    if (WorldManager::instance) WorldManager::instance->StopPlay();
}

void GameNpcPlayLink::ResumePlay() {
    if (WorldManager::instance) WorldManager::instance->ResumePlay();
}

// Day 0 is the answer while no world manager exists.
int GameNpcPlayLink::Day() const {
    return WorldManager::instance ? WorldManager::instance->Day() : 0;
}

// An empty result can mean that there is no cat as well as that the cat holds nothing.
std::optional<std::string> GameNpcPlayLink::HeldItemId() const {
    game::Player* cat = Cat();
    return cat ? cat->GetItemId() : std::nullopt;
}

// Empties the cat's item slot without returning what was there; call HeldItemId first if the id is
// still needed.
void GameNpcPlayLink::TakeHeldItem() {
    if (game::Player* cat = Cat()) cat->SetItemId(std::nullopt);
}

void GameNpcPlayLink::DecLife(float life) {
    if (game::Player* cat = Cat()) cat->DecLife(life);
}

// `&&` stops at a missing cat, so `questId` is then left exactly as the caller passed it. Read it
// only after a true result.
bool GameNpcPlayLink::IsInDialogueQuest(const std::string& npcId, std::optional<std::string>& questId) {
    game::Player* cat = Cat();
    return cat && cat->IsInDialogueQuest(npcId, questId);
}

bool GameNpcPlayLink::IsInQuestCompleteList(const std::string& questId) const {
    game::Player* cat = Cat();
    return cat && cat->IsInQuestCompleteList(questId);
}

bool GameNpcPlayLink::IsInQuestList(const std::string& questId) const {
    game::Player* cat = Cat();
    return cat && cat->IsInQuestList(questId);
}

void GameNpcPlayLink::AddQuestList(const std::string& questId) {
    if (game::Player* cat = Cat()) cat->AddQuestList(questId);
}

void GameNpcPlayLink::QuestClear(const std::string& questId) {
    if (game::Player* cat = Cat()) cat->QuestClear(questId);
}

// As with the other quest questions, false also covers a missing cat.
bool GameNpcPlayLink::OtherNpcDialogue(const std::string& questId) const {
    game::Player* cat = Cat();
    return cat && cat->OtherNpcDialogue(questId);
}

void GameNpcPlayLink::AppearItem(const std::string& itemId, engine::Vec2 position) {
    if (WorldManager::instance) WorldManager::instance->AppearItem(itemId, position);
}

void GameNpcPlayLink::AppearSpecialItem(const std::string& specialItemId) {
    if (WorldManager::instance) WorldManager::instance->AppearSpecialItem(specialItemId);
}

void GameNpcPlayLink::ClearActiveTutorial(const std::string& questIndex) {
    if (TutorialManager::instance) TutorialManager::instance->ClearActiveTutorial(questIndex);
}

void GameNpcPlayLink::CheckPassiveTutorial(int likeLevel) {
    if (TutorialManager::instance) TutorialManager::instance->CheckPassiveTutorial(likeLevel);
}

void GameNpcPlayLink::ClearAchievement(const std::string& achievementId, bool isToastShow) {
    if (AchievementManager::instance)
        AchievementManager::instance->ClearAchievement(achievementId, isToastShow);
}

void GameNpcPlayLink::PlayUnderAttackAni() {
    if (CanvasManager::instance && CanvasManager::instance->underAttackUI)
        CanvasManager::instance->underAttackUI->PlayUnderAttackAni();
}

void GameNpcPlayLink::PlayUnderAttackIdleAni() {
    if (CanvasManager::instance && CanvasManager::instance->underAttackUI)
        CanvasManager::instance->underAttackUI->PlayUnderAttackIdleAni();
}

// The exit callback comes before the OK one, the same order PopUpUI::Init takes. Both have the
// same type, so swapping them would still compile. The texts go to the window as given, with no
// localisation lookup.
void GameNpcPlayLink::ShowPopUp(const std::string& contents, const std::string& okText, Callback exitCallback,
                                Callback okCallback) {
    PopUpUI* popUp = CanvasManager::instance ? CanvasManager::instance->popUpUI : nullptr;
    // With no window to press, neither callback is run.
    if (!popUp) return;
    popUp->Show();
    popUp->Init(contents, okText, std::move(exitCallback), std::move(okCallback));
}

void GameNpcPlayLink::PlaySound(const std::string& soundFileName) {
    WorldSound::PlaySingle(soundFileName);
}

}  // namespace game
