/*
 * Restarts the world clock and then the cat, through the installed link when there is one and
 * directly otherwise; without a WorldManager, ResumeWorld does nothing.
 */
#include "game/dialogue/DialogueLink.h"

#include "game/player/Player.h"
#include "game/world/WorldManager.h"

namespace game {

DialogueLink* DialogueLink::instance = nullptr;

void DialogueLink::Resume() {
    if (instance) {
        instance->ResumePlay();
        return;
    }
    ResumeWorld();
}

void DialogueLink::ResumeWorld() {
    if (WorldManager* world = WorldManager::instance) {
        world->StartTime();
        if (game::Player* cat = world->Player()) cat->StartTime();
    }
}

}  // namespace game
