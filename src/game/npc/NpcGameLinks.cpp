/*
 * Connects characters to the running game by passing each request to the world, the cat, the
 * canvas or the sound player. It keeps no state here: the world and canvas are looked up through
 * their instance pointers on every call. While one is absent, commands to it do nothing and
 * queries give a neutral answer, such as 0, false or no item. StopPlay and ResumePlay are
 * counterparts and act on both the world clock and the cat.
 */
#include "game/npc/NpcGameLinks.h"

#include "game/hud/UnderAttackUI.h"
#include "game/player/Player.h"
#include "game/shell/CanvasManager.h"
#include "game/shell/PopUpUI.h"
#include "game/world/WorldManager.h"
#include "game/world/WorldSound.h"

namespace game {

namespace {

// Null when there is no world or the world has no cat, so callers test one pointer for both cases.
game::Player* Cat() {
    return WorldManager::instance ? WorldManager::instance->Player() : nullptr;
}

}  // namespace

void NpcGameLinks::StopPlay() {
    if (WorldManager::instance) WorldManager::instance->StopTime();
    if (game::Player* cat = Cat()) cat->StopTime();
}

void NpcGameLinks::ResumePlay() {
    if (WorldManager::instance) WorldManager::instance->StartTime();
    if (game::Player* cat = Cat()) cat->StartTime();
}

int NpcGameLinks::Day() const {
    return WorldManager::instance ? WorldManager::instance->Day() : 0;
}

std::optional<std::string> NpcGameLinks::HeldItemId() const {
    game::Player* cat = Cat();
    return cat ? cat->GetItemId() : std::nullopt;
}

void NpcGameLinks::TakeHeldItem() {
    if (game::Player* cat = Cat()) cat->SetItemId(std::nullopt);
}

void NpcGameLinks::DecLife(float life) {
    if (game::Player* cat = Cat()) cat->DecLife(life);
}

bool NpcGameLinks::IsInDialogueQuest(const std::string& npcId, std::optional<std::string>& questId) {
    game::Player* cat = Cat();
    // Without a cat the call is skipped and questId stays as the caller left it, so Npc::Collision
    // tests the result and the optional together.
    return cat && cat->IsInDialogueQuest(npcId, questId);
}

bool NpcGameLinks::IsInQuestCompleteList(const std::string& questId) const {
    game::Player* cat = Cat();
    return cat && cat->IsInQuestCompleteList(questId);
}

bool NpcGameLinks::IsInQuestList(const std::string& questId) const {
    game::Player* cat = Cat();
    // With no cat this and IsInQuestCompleteList both answer false, which Npc::Collision treats as
    // a quest not yet accepted.
    return cat && cat->IsInQuestList(questId);
}

void NpcGameLinks::AddQuestList(const std::string& questId) {
    if (game::Player* cat = Cat()) cat->AddQuestList(questId);
}

void NpcGameLinks::QuestClear(const std::string& questId) {
    if (game::Player* cat = Cat()) cat->QuestClear(questId);
}

bool NpcGameLinks::OtherNpcDialogue(const std::string& questId) const {
    game::Player* cat = Cat();
    return cat && cat->OtherNpcDialogue(questId);
}

void NpcGameLinks::AppearItem(const std::string& itemId, engine::Vec2 position) {
    if (WorldManager::instance) WorldManager::instance->AppearItem(itemId, position);
}

void NpcGameLinks::AppearSpecialItem(const std::string& specialItemId) {
    if (WorldManager::instance) WorldManager::instance->AppearSpecialItem(specialItemId);
}

// No tutorial or achievement manager in this build: nobody to tell.
void NpcGameLinks::ClearActiveTutorial(const std::string&) {}
void NpcGameLinks::CheckPassiveTutorial(int) {}
void NpcGameLinks::ClearAchievement(const std::string&, bool) {}

void NpcGameLinks::PlayUnderAttackAni() {
    if (CanvasManager::instance && CanvasManager::instance->underAttackUI)
        CanvasManager::instance->underAttackUI->PlayUnderAttackAni();
}

void NpcGameLinks::PlayUnderAttackIdleAni() {
    if (CanvasManager::instance && CanvasManager::instance->underAttackUI)
        CanvasManager::instance->underAttackUI->PlayUnderAttackIdleAni();
}

void NpcGameLinks::ShowPopUp(const std::string& contents, const std::string& okText, Callback exitCallback,
                             Callback okCallback) {
    PopUpUI* popUp = CanvasManager::instance ? CanvasManager::instance->popUpUI : nullptr;
    // With no pop-up neither callback runs, so a change that waits for confirmation, such as the
    // ending like level, does not happen.
    if (!popUp) return;
    popUp->Show();
    popUp->Init(contents, okText, std::move(exitCallback), std::move(okCallback));
}

void NpcGameLinks::PlaySound(const std::string& soundFileName) {
    WorldSound::PlaySingle(soundFileName);
}

}  // namespace game
