#pragma once
// The cat's partners outside its own object, handed over when it is built. None is owned and all
// must outlive the cat. The cat needs every one of them; Player::Awake refuses to run its rules when
// one is missing (see Player::setupError()).
namespace game {

class PlayerScreenLink;
class PlayerStoryLink;
class PlayerWorldLink;

struct PlayerLinks {
    PlayerWorldLink* world = nullptr;
    PlayerScreenLink* screen = nullptr;
    PlayerStoryLink* story = nullptr;
};

}  // namespace game
