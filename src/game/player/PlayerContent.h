#pragma once
// The content the cat reads: the tuning row, the food, special-item and quest tables, the picture and
// sound lookups, and the current language's texts. Pointers into tables owned elsewhere (GameData in
// the game, the test in tests); they must outlive the cat.
#include <functional>
#include <string>

#include "game/data/GameData.h"

namespace game {

struct PlayerContent {
    const SystemItem* system = nullptr;
    const Dictionary<std::string, ItemItem>* itemDic = nullptr;
    const Dictionary<std::string, SpecialItemItem>* specialItemDic = nullptr;
    const Dictionary<std::string, QuestItem>* questDic = nullptr;
    const Dictionary<std::string, SpritePtr>* spriteFileDic = nullptr;        // may be null: no pictures
    const Dictionary<std::string, AudioClipPtr>* audioClipFileDic = nullptr;  // may be null: no sounds
    const Dictionary<std::string, AnimatorControllerPtr>* runtimeAnimatorControllerDic =
        nullptr;  // may be null
    // The text of a localization identifier in the current language; null shows identifiers as they are.
    std::function<std::string(const std::string& id)> localize;

    // Everything from a loaded GameData and, when there is one, the LocalizationManager.
    static PlayerContent FromGameData(const GameData& data);
    // Empty when usable, else which member is missing ("PlayerContent: itemDic is missing").
    std::string Check() const;

    const ItemItem* FindItem(const std::string& id) const { return itemDic->Find(id); }
    const SpecialItemItem* FindSpecialItem(const std::string& id) const { return specialItemDic->Find(id); }
    SpritePtr Sprite(const std::string& fileName) const;                  // null when unknown
    AudioClipPtr Clip(const std::string& fileName) const;                 // null when unknown
    AnimatorControllerPtr Controller(const std::string& fileName) const;  // null when unknown
    std::string Text(const std::string& id) const { return localize ? localize(id) : id; }
};

}  // namespace game
