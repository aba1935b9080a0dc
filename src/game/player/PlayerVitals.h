#pragma once
// The cat's hunger (a fullness running down toward 0) and life, with the rules that move them. Values
// are in the tuning's own units; rates are per second of game time. Plain numbers: the cat's behaviour
// refreshes the bars and ends the run from what these operations report.
namespace game {

struct PlayerVitals {
    float hungry = 0.0f;
    float life = 0.0f;
    float maxHungry = 0.0f;  // today's capacity, upgrades included
    float maxLife = 0.0f;
    float decHungry = 0.0f;   // hunger lost per second today
    float decLife = 0.0f;     // life lost per second while starving today
    float injuryLife = 0.0f;  // below this the injury overlay shows; a third of the base maximum

    enum class Drained {
        Hunger,         // only hunger moved
        HungerAndLife,  // the cat is starving: life moved too
        Dead,           // life was already 0 or less: the run ends now (life is set to 0)
    };
    // One frame of `seconds`. Hunger under 1 snaps to 0 and life drains in the same frame; life that
    // falls under 1 snaps to 0, and death is reported on the next call.
    Drained Drain(float seconds);

    // Take `amount` away, never below 0 (a negative amount adds, without a cap).
    void DecLife(float amount);
    void DecHungry(float amount);
    // Add `amount`, capped at the maximum (a negative amount may go below 0: bad food can kill).
    void AddLife(float amount);
    void AddHungry(float amount);

    bool IsInjured() const { return life < injuryLife; }
};

}  // namespace game
