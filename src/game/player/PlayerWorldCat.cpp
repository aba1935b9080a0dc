/*
 * Passes the day cycle's calls on to the Player it was built with and keeps no state of its own,
 * so the Player must outlive it. Two calls do more than forward: SetControl and SetPosition.
 */
#include "game/player/PlayerWorldCat.h"

#include "engine/core/GameObject.h"
#include "game/player/Player.h"

namespace game {

engine::GameObject* PlayerWorldCat::CatObject() {
    return player_.gameObject();
}
void PlayerWorldCat::LoadSaveData() {
    player_.LoadSaveData();
}
void PlayerWorldCat::GameStart(engine::Vec2 startPosition, bool rainy) {
    player_.GameStart(startPosition, rainy);
}
void PlayerWorldCat::Sleep(bool isNightOver) {
    player_.Sleep(isNightOver);
}
bool PlayerWorldCat::NightOverIsDead() {
    return player_.NightOverIsDead();
}
void PlayerWorldCat::StopTime() {
    player_.StopTime();
}
void PlayerWorldCat::StartTime() {
    player_.StartTime();
}
void PlayerWorldCat::TargetPositionToCurrentPosition() {
    player_.TargetPositionToCurrentPosition();
}

void PlayerWorldCat::SetControl(bool enabled) {
    // Enabling does nothing here; the cat moves again only after StartTime.
    if (!enabled) player_.StopTime();
}

void PlayerWorldCat::SetPosition(engine::Vec2 position) {
    engine::GameObject* cat = player_.gameObject();
    // The z the cat already has is kept, as callers give only x and y.
    cat->SetPosition({position, cat->position().z});
}

float PlayerWorldCat::Life() const {
    return player_.Life();
}

}  // namespace game
