#include "game/dialogue/DialogueNpcLink.h"

#include "game/player/Player.h"
#include "game/world/WorldManager.h"

namespace game {

DialogueNpcLink* DialogueNpcLink::instance = nullptr;

void DialogueNpcLink::Resume() {
    if (instance) {
        instance->ResumePlay();
        return;
    }
    ResumeWorld();
}

void DialogueNpcLink::ResumeWorld() {
    if (WorldManager* world = WorldManager::instance) {
        world->StartTime();
        if (game::Player* cat = world->Player()) cat->StartTime();
    }
}

}  // namespace game
