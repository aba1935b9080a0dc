/*
 * Drains hunger and then life frame by frame, and applies single gains and losses to either.
 */
#include "game/player/PlayerVitals.h"

#include <algorithm>

namespace game {

PlayerVitals::Drained PlayerVitals::Drain(float seconds) {
    if (life <= 0.0f) {
        life = 0.0f;
        return Drained::Dead;
    }
    hungry -= decHungry * seconds;
    // With 1.2 left and 0.5 due, the remaining 0.7 counts as empty, and life pays for the whole
    // frame too.
    if (hungry >= 1.0f) return Drained::Hunger;
    hungry = 0.0f;
    life -= decLife * seconds;
    if (life < 1.0f) life = 0.0f;
    return Drained::HungerAndLife;
}

void PlayerVitals::DecLife(float amount) {
    life = std::max(life - amount, 0.0f);
}

void PlayerVitals::DecHungry(float amount) {
    hungry = std::max(hungry - amount, 0.0f);
}

void PlayerVitals::AddLife(float amount) {
    life += amount;
    if (life >= maxLife) life = maxLife;
}

void PlayerVitals::AddHungry(float amount) {
    hungry += amount;
    if (hungry >= maxHungry) hungry = maxHungry;
}

}  // namespace game
