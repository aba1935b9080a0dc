/*
 * Gathers the tables and lookups the cat reads into one struct of borrowed pointers. FromGameData
 * stores the addresses of tables reached through the GameData it is given, Check names the first
 * required table that is absent, and the picture, sound and controller lookups answer null both
 * for an absent table and for an unknown name.
 */
#include "game/player/PlayerContent.h"

#include "game/data/LocalizationManager.h"

namespace game {

PlayerContent PlayerContent::FromGameData(const GameData& data) {
    PlayerContent c;
    c.system = &data.GetSystem();
    c.itemDic = &data.ItemDic();
    c.specialItemDic = &data.SpecialItemDic();
    c.questDic = &data.QuestDic();
    c.spriteFileDic = &data.SpriteFileDic();
    c.audioClipFileDic = &data.AudioClipFileDic();
    c.runtimeAnimatorControllerDic = &data.RuntimeAnimatorControllerDic();
    // With no LocalizationManager instance the identifier itself comes back as the text.
    c.localize = [](const std::string& id) -> std::string {
        // Looked up at each call: the language may change while the game runs.
        if (LocalizationManager* l = LocalizationManager::instance) return l->GetLocalizedValue(id);
        return id;
    };
    return c;
}

std::string PlayerContent::Check() const {
    // The three file dictionaries are not tested here because Sprite, Clip and Controller accept
    // null ones, while FindItem and FindSpecialItem dereference their tables unchecked.
    if (!system) return "PlayerContent: system is missing";
    if (!itemDic) return "PlayerContent: itemDic is missing";
    if (!specialItemDic) return "PlayerContent: specialItemDic is missing";
    if (!questDic) return "PlayerContent: questDic is missing";
    return {};
}

SpritePtr PlayerContent::Sprite(const std::string& fileName) const {
    if (!spriteFileDic) return nullptr;
    const SpritePtr* p = spriteFileDic->Find(fileName);
    return p ? *p : nullptr;
}

AudioClipPtr PlayerContent::Clip(const std::string& fileName) const {
    if (!audioClipFileDic) return nullptr;
    const AudioClipPtr* p = audioClipFileDic->Find(fileName);
    return p ? *p : nullptr;
}

AnimatorControllerPtr PlayerContent::Controller(const std::string& fileName) const {
    if (!runtimeAnimatorControllerDic) return nullptr;
    const AnimatorControllerPtr* p = runtimeAnimatorControllerDic->Find(fileName);
    return p ? *p : nullptr;
}

}  // namespace game
