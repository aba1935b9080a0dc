#pragma once
// The names the cat's rules compare with: tags of the objects it meets and its animator's states and
// parameters. Content (templates, animation controllers) must use them letter for letter.
namespace game {

struct PlayerTags {
    static constexpr const char* IS_TOP = "isTop";
    static constexpr const char* IS_WALK = "isWalk";
    static constexpr const char* TAG_WALL_TILE = "WallTile";
    static constexpr const char* TAG_SAVE_POINT = "SavePoint";
    static constexpr const char* TAG_NPC = "Npc";
    static constexpr const char* TAG_ITEM_SUPPLIER = "ItemSupplier";
    static constexpr const char* TAG_ITEM = "Item";
    static constexpr const char* TAG_SPECIAL_ITEM = "SpecialItem";
    static constexpr const char* TAG_ALPHA_OBJECT = "AlphaObject";
    static constexpr const char* TAG_PLAYER_ITEM = "PlayerItem";
    static constexpr const char* TAG_CAR = "Car";
    static constexpr const char* TAG_SAVE_POINT_UPGRADE_NPC = "SavePointUpgradeNpc";
    static constexpr const char* TAG_INTERACTION_ICON = "InteractionIcon";
    static constexpr const char* TAG_PLAYER = "Player";
    static constexpr const char* STATE_PLAYER_AWAKE = "player_awake";
    static constexpr const char* STATE_PLAYER_SLEEP = "player_sleep";
    static constexpr const char* STATE_PLAYER_GET_ITEM = "player_get_item";
    static constexpr const char* STATE_PLAYER_LEFT_BOTTOM = "player_left_bottom_idle";
    // The animation event at the end of "player_awake".
    static constexpr const char* EVENT_STOP_AWAKE_ANI = "StopAwakeAni";
};

}  // namespace game
