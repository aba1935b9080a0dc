/*
 * Passes the day cycle's orders to the cat through a borrowed Player reference and keeps no state
 * of its own, so what is read back is whatever Player holds at that moment.
 */
#include "game/links/GameWorldCatLink.h"

#include "engine/core/GameObject.h"
#include "game/player/Player.h"

namespace game {

engine::GameObject* GameWorldCatLink::CatObject() {
    return player_.gameObject();
}
void GameWorldCatLink::LoadSaveData() {
    player_.LoadSaveData();
}
void GameWorldCatLink::GameStart(engine::Vec2 startPosition, bool rainy) {
    player_.GameStart(startPosition, rainy);
}
void GameWorldCatLink::Sleep(bool isNightOver) {
    player_.Sleep(isNightOver);
}
bool GameWorldCatLink::NightOverIsDead() {
    return player_.NightOverIsDead();
}
void GameWorldCatLink::StopTime() {
    player_.StopTime();
}
void GameWorldCatLink::StartTime() {
    player_.StartTime();
}
void GameWorldCatLink::TargetPositionToCurrentPosition() {
    player_.TargetPositionToCurrentPosition();
}
void GameWorldCatLink::SetControl(bool enabled) {
    player_.SetEnabled(enabled);
}
float GameWorldCatLink::Life() const {
    return player_.Life();
}

// Only x and y come from the caller; z is read from the cat first and written back. A cat at {1,
// 2, 5} sent to {3, 4} ends at {3, 4, 5}.
void GameWorldCatLink::SetPosition(engine::Vec2 position) {
    engine::GameObject* cat = player_.gameObject();
    cat->SetPosition({position.x, position.y, cat->position().z});
}

}  // namespace game
