#pragma once
// Owns every content table and the picture, sound and animation-controller lookups for the whole run.
// Created once in the entry scene; on creation it starts LoadFiles, which files the assets of the data
// folder under their names and then reads the thirteen enciphered tables one after another, each in its
// own routine. IsReady() turns true when the last one is in and never changes again. A file that cannot
// be read, deciphered, parsed or filed stops the loading: IsReady() stays false and loadError() says
// which file and why, for start-up to show before it gives up.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Picture.h"
#include "game/core/SingleInstance.h"
#include "game/data/AchievementItem.h"
#include "game/data/CutSceneDialogueItem.h"
#include "game/data/CutSceneItem.h"
#include "game/data/DialogueItem.h"
#include "game/data/Dictionary.h"
#include "game/data/EndingItem.h"
#include "game/data/HiddenStoryNpcItem.h"
#include "game/data/ItemItem.h"
#include "game/data/ItemSupplierItem.h"
#include "game/data/NpcItem.h"
#include "game/data/QuestItem.h"
#include "game/data/SavePointUpgradeItem.h"
#include "game/data/SpecialItemItem.h"
#include "game/data/SystemItem.h"
#include "game/data/Util.h"

namespace game {

using SpritePtr = std::shared_ptr<engine::Picture>;
using AudioClipPtr = std::shared_ptr<engine::AudioClip>;
using AnimatorControllerPtr = std::shared_ptr<const engine::AnimatorController>;

struct GameDataDef {
    // Where the tables live: a folder, or a URL (anything containing "://") when the data can only be
    // fetched. Joined with each table's file name by '/'.
    std::string dataFolder;
    // Fill the asset lists from art/ (.svg, .png), sound/ (.wav, .ogg) and anim/ (.json) below a local
    // data folder, searched recursively. A URL folder cannot be listed: its assets come from the lists.
    bool scanAssetFolders = true;
    // Assets set up with the object, filed after the scanned ones (tests, generated pictures).
    std::vector<SpritePtr> sprites;
    std::vector<AudioClipPtr> audioClips;
    std::vector<AnimatorControllerPtr> runtimeAnimatorControllers;
};

class GameData : public SingleInstance<GameData, Survival::Always> {
  public:
    static constexpr const char* SYSTEM_ID = "SYSTEM";

    explicit GameData(GameDataDef def);

    // Starts LoadFiles.
    void AwakeInstance() override;
    void Start() override;

    bool IsReady() const { return isReady; }
    // Empty while loading and once ready; otherwise "<file>: <what is wrong>".
    const std::string& loadError() const { return loadError_; }
    bool IsFailed() const { return !loadError_.empty(); }
    // Seconds spent per stage of the last LoadFiles.
    const LoadTimings& timings() const { return timings_; }

    // The "SYSTEM" row. Only after IsReady(): loading fails when the row is missing.
    const SystemItem& GetSystem() const;

    // The loading routine; started once on creation.
    engine::Routine LoadFiles();

    // The assets found below `dataFolder` (see GameDataDef::scanAssetFolders), in path order. Pictures
    // are only opened for their size here, never decoded. Empty on success, else the file and reason.
    static std::string CollectAssets(const std::string& dataFolder, std::vector<SpritePtr>& sprites,
                                     std::vector<AudioClipPtr>& audioClips,
                                     std::vector<AnimatorControllerPtr>& controllers);

    // Read-only lookups, filled by LoadFiles.
    const Dictionary<std::string, SpritePtr>& SpriteFileDic() const { return spriteFileDic; }
    const Dictionary<std::string, AudioClipPtr>& AudioClipFileDic() const { return audioClipFileDic; }
    const Dictionary<std::string, AnimatorControllerPtr>& RuntimeAnimatorControllerDic() const {
        return runtimeAnimatorControllerDic;
    }
    const Dictionary<std::string, ItemItem>& ItemDic() const { return itemDic; }
    const Dictionary<std::string, SpecialItemItem>& SpecialItemDic() const { return specialItemDic; }
    const Dictionary<std::string, EndingItem>& EndingDic() const { return endingDic; }
    const Dictionary<std::string, DialogueItem>& DialogueDic() const { return dialogueDic; }
    const Dictionary<std::string, CutSceneDialogueItem>& CutSceneDialogueDic() const {
        return cutSceneDialogueDic;
    }
    const Dictionary<std::string, CutSceneItem>& CutSceneDic() const { return cutSceneDic; }
    const Dictionary<std::string, NpcItem>& NpcDic() const { return npcDic; }
    const Dictionary<std::string, QuestItem>& QuestDic() const { return questDic; }
    const Dictionary<std::string, ItemSupplierItem>& ItemSupplierDic() const { return itemSupplierDic; }
    const Dictionary<std::string, SavePointUpgradeItem>& SavePointUpgradeDic() const {
        return savePointUpgradeDic;
    }
    const Dictionary<std::string, AchievementItem>& AchievementDic() const { return achievementDic; }
    const Dictionary<std::string, HiddenStoryNpcItem>& HiddenStoryNpcDic() const { return hiddenStoryNpcDic; }

  private:
    bool FillAssetLookups();
    void Fail(std::string message);

    GameDataDef def_;
    bool isReady = false;
    bool loadingStarted_ = false;
    std::string loadError_;
    LoadTimings timings_;

    std::vector<SpritePtr> sprites;
    std::vector<AudioClipPtr> audioClips;
    std::vector<AnimatorControllerPtr> RuntimeAnimatorControllers;
    Dictionary<std::string, SpritePtr> spriteFileDic;
    Dictionary<std::string, AudioClipPtr> audioClipFileDic;
    Dictionary<std::string, AnimatorControllerPtr> runtimeAnimatorControllerDic;

    Dictionary<std::string, ItemItem> itemDic;
    Dictionary<std::string, SpecialItemItem> specialItemDic;
    Dictionary<std::string, EndingItem> endingDic;
    Dictionary<std::string, SystemItem> systemDic;
    Dictionary<std::string, DialogueItem> dialogueDic;
    Dictionary<std::string, CutSceneDialogueItem> cutSceneDialogueDic;
    Dictionary<std::string, CutSceneItem> cutSceneDic;
    Dictionary<std::string, NpcItem> npcDic;
    Dictionary<std::string, QuestItem> questDic;
    Dictionary<std::string, ItemSupplierItem> itemSupplierDic;
    Dictionary<std::string, SavePointUpgradeItem> savePointUpgradeDic;
    Dictionary<std::string, AchievementItem> achievementDic;
    Dictionary<std::string, HiddenStoryNpcItem> hiddenStoryNpcDic;
};

}  // namespace game
