/*
 * Carries the day cycle's progress steps to whichever manager handles them. The managers are
 * looked up through their static instances on each call and nothing is cached, so one that appears
 * or goes between two calls is noticed. Most steps simply do nothing without their manager. The
 * stage's conversation count, the save point's position and the end of a run have fallbacks
 * instead, because the world still needs an answer or a closing notice.
 */
#include "game/links/GameWorldProgressLink.h"

#include "game/data/GameData.h"
#include "game/ending/EndingManager.h"
#include "game/npc/NpcManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/upgrade/SavePointUpgradeManager.h"
#include "game/world/WorldManager.h"

namespace game {

namespace {

// May be null, so callers test the result before using it.
SavePointUpgradeManager* Upgrades() {
    return SavePointUpgradeManager::instance;
}

}  // namespace

// --- characters ------------------------------------------------------------------------------------

void GameWorldProgressLink::NpcLoadSaveData() {
    if (NpcManager::instance) NpcManager::instance->LoadSaveData();
}

void GameWorldProgressLink::NpcSave() {
    if (NpcManager::instance) NpcManager::instance->Save();
}

// The limit goes through unchanged: the world has already added DialogueCount() to it, and adding
// it here again would count the stage's conversations twice.
void GameWorldProgressLink::ActiveNpcs(int today, bool isMorning, int dialogueMaxCount) {
    if (NpcManager::instance) NpcManager::instance->ActiveNpcs(today, isMorning, dialogueMaxCount);
}

void GameWorldProgressLink::NpcLikeExpDec(int decLikeExp) {
    if (NpcManager::instance) NpcManager::instance->NpcLikeExpDec(decLikeExp);
}

// --- save point ------------------------------------------------------------------------------------

void GameWorldProgressLink::SavePointLoadSaveData() {
    if (auto* m = Upgrades()) m->LoadSaveData();
}

void GameWorldProgressLink::SavePointSave() {
    if (auto* m = Upgrades()) m->Save();
}

void GameWorldProgressLink::UpdateLevel() {
    if (auto* m = Upgrades()) m->UpdateLevel();
}

void GameWorldProgressLink::UpdateToast() {
    if (auto* m = Upgrades()) m->UpdateToast();
}

void GameWorldProgressLink::UpdateSavePoint() {
    if (auto* m = Upgrades()) m->UpdateSavePoint();
}

// Without the manager the answer is 0, which adds nothing to the day's conversations.
int GameWorldProgressLink::DialogueCount() const {
    const auto* m = Upgrades();
    return m ? m->GetSavePointUpgradeAbility().dialogueCount : 0;
}

engine::Vec2 GameWorldProgressLink::SavePointPosition() const {
    if (const auto* m = Upgrades()) return m->SavePointPosition();
    // No upgrades: the first stage's spot, as the world uses on its own.
    if (!GameData::instance) return {};
    // Same rule as PlayerPendingStoryLink uses for the bonuses: the first id in the list picks the
    // row. If the list starts with "a" and row "a" has x 3 and y 2, the result is {3, 2}. An empty
    // list must be caught before front(), and an id with no row gives the default position.
    const SystemItem& sys = GameData::instance->GetSystem();
    if (sys.savePointUpgradeList.empty()) return {};
    const auto* stage = GameData::instance->SavePointUpgradeDic().Find(sys.savePointUpgradeList.front());
    return stage ? engine::Vec2{stage->x, stage->y} : engine::Vec2{};
}

// --- tutorials ---------------------------------------------------------------------------------------

void GameWorldProgressLink::ShowTutorial() {
    if (TutorialManager::instance) TutorialManager::instance->ShowTutorial();
}

void GameWorldProgressLink::ClearSleepGuide() {
    if (TutorialManager::instance)
        TutorialManager::instance->ClearActiveTutorial(TutorialManager::QuestIndex::TUTORIAL_ACTIVE_GUIDE_7);
}

// --- endings ----------------------------------------------------------------------------------------

void GameWorldProgressLink::Ending(float life, bool isLastDay) {
    // A run that lived through its last day has met the survive goal, whichever ending it earns.
    if (isLastDay && life > 0 && TutorialManager::instance)
        TutorialManager::instance->ClearPassiveTutorial(
            TutorialManager::QuestIndex::TUTORIAL_PASSIVE_GUIDE_7);
    // The ending is asked for whatever the life and day, unlike the goal above: life 0 on the last
    // day clears no goal but still ends the run here. The world's notice is used only when there
    // is no ending manager, so the two never both run.
    if (EndingManager::instance)
        EndingManager::instance->Ending(life, isLastDay);
    else if (WorldManager::instance)
        WorldManager::instance->ShowRunEndNotice();  // a build without endings still tells the run is over
}

}  // namespace game
