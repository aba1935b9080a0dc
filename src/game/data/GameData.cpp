#include "game/data/GameData.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"
#include "game/data/AchievementData.h"
#include "game/data/CutSceneData.h"
#include "game/data/CutSceneDialogueData.h"
#include "game/data/DialogueData.h"
#include "game/data/EndingData.h"
#include "game/data/HiddenStoryNpcData.h"
#include "game/data/ItemData.h"
#include "game/data/ItemSupplierData.h"
#include "game/data/NpcData.h"
#include "game/data/QuestData.h"
#include "game/data/SavePointUpgradeData.h"
#include "game/data/SecureStore.h"
#include "game/data/SpecialItemData.h"
#include "game/data/SystemData.h"

namespace game {

namespace fs = std::filesystem;

namespace {

double Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// Every regular file below `root` whose extension is one of `extensions`, sorted so the order (and the
// "first" of a duplicate) does not depend on the file system. A missing folder has no assets.
std::string FilesBelow(const fs::path& root, std::initializer_list<const char*> extensions,
                       std::vector<fs::path>& out) {
    std::error_code ec;
    if (!fs::exists(root, ec)) return {};
    if (!fs::is_directory(root, ec)) return root.string() + ": expected a folder";
    fs::recursive_directory_iterator it(root, fs::directory_options::none, ec), end;
    if (ec) return root.string() + ": cannot be listed: " + ec.message();
    for (; it != end; it.increment(ec)) {
        if (ec) return root.string() + ": cannot be listed: " + ec.message();
        if (!it->is_regular_file(ec)) continue;
        std::string ext = Lower(it->path().extension().string());
        for (const char* wanted : extensions) {
            if (ext == wanted) {
                out.push_back(it->path());
                break;
            }
        }
    }
    std::sort(out.begin(), out.end());
    return {};
}

}  // namespace

GameData::GameData(GameDataDef def) : def_(std::move(def)) {}

void GameData::AwakeInstance() {
    StartRoutine("LoadFiles", LoadFiles());
}

void GameData::Start() {
    // Built inactive, the object could not run the routine from Awake; it can now.
    if (instance == this && !loadingStarted_) StartRoutine("LoadFiles", LoadFiles());
}

const SystemItem& GameData::GetSystem() const {
    return *systemDic.Find(SYSTEM_ID);
}

void GameData::Fail(std::string message) {
    isReady = false;
    loadError_ = std::move(message);
}

std::string GameData::CollectAssets(const std::string& dataFolder, std::vector<SpritePtr>& sprites,
                                    std::vector<AudioClipPtr>& audioClips,
                                    std::vector<AnimatorControllerPtr>& controllers) {
    const fs::path root(dataFolder);
    std::vector<fs::path> files;
    if (auto e = FilesBelow(root / "art", {".svg", ".png"}, files); !e.empty()) return e;
    for (const fs::path& f : files) {
        std::string error;
        SpritePtr picture = engine::Picture::Load(f.string(), &error);
        if (!picture) return error.empty() ? f.string() + ": not a picture" : error;
        sprites.push_back(std::move(picture));
    }
    files.clear();
    if (auto e = FilesBelow(root / "sound", {".wav", ".ogg"}, files); !e.empty()) return e;
    for (const fs::path& f : files) {
        engine::AudioClipResult clip = engine::AudioClip::Load(f.string());
        if (!clip.clip) return clip.error.empty() ? f.string() + ": not a sound" : clip.error;
        audioClips.push_back(std::shared_ptr<engine::AudioClip>(std::move(clip.clip)));
    }
    files.clear();
    if (auto e = FilesBelow(root / "anim", {".json"}, files); !e.empty()) return e;
    for (const fs::path& f : files) {
        engine::AnimatorControllerResult controller = engine::AnimatorController::LoadFile(f.string());
        if (!controller)
            return controller.error.empty() ? f.string() + ": not an animation controller" : controller.error;
        controllers.push_back(std::move(controller.controller));
    }
    return {};
}

bool GameData::FillAssetLookups() {
    double start = Now();
    sprites.clear();
    audioClips.clear();
    RuntimeAnimatorControllers.clear();
    if (def_.scanAssetFolders && !Util::IsUrl(def_.dataFolder)) {
        std::string error = CollectAssets(def_.dataFolder, sprites, audioClips, RuntimeAnimatorControllers);
        if (!error.empty()) {
            Fail(error);
            return false;
        }
    }
    sprites.insert(sprites.end(), def_.sprites.begin(), def_.sprites.end());
    audioClips.insert(audioClips.end(), def_.audioClips.begin(), def_.audioClips.end());
    RuntimeAnimatorControllers.insert(RuntimeAnimatorControllers.end(),
                                      def_.runtimeAnimatorControllers.begin(),
                                      def_.runtimeAnimatorControllers.end());
    std::string error = Util::ArrayToDictionary(sprites, spriteFileDic);
    if (error.empty()) error = Util::ArrayToDictionary(audioClips, audioClipFileDic);
    if (error.empty())
        error = Util::ArrayToDictionary(RuntimeAnimatorControllers, runtimeAnimatorControllerDic);
    timings_.assets += Now() - start;
    if (!error.empty()) {
        Fail(def_.dataFolder + ": " + error);
        return false;
    }
    // Rasterised a few a frame from now on, long before the cat walks to where they stand.
    for (const SpritePtr& s : sprites) engine::RenderSystem::WarmUp(s);
    return true;
}

engine::Routine GameData::LoadFiles() {
    // Set by the routine itself: StartRoutine answers false for a routine that finished in its first
    // segment (every table read at once), which must not count as "never started".
    loadingStarted_ = true;
    isReady = false;
    loadError_.clear();
    timings_ = {};
    if (!FillAssetLookups()) co_return;

    // The key material is derived on the cipher's first use; doing it here keeps that cost apart from
    // the first table's figures.
    double start = Now();
    (void)SecureStore::Encrypt(std::string_view{});
    timings_.keyDerivation = Now() - start;

    const std::string& folder = def_.dataFolder;
    std::string error;
    // One routine per table, strictly in this order: later tables are read by code that expects the
    // earlier ones in place, and a failure must name the first broken file.
#define ALLEYPAW_LOAD_TABLE(Table, dic)                                                                   \
    co_await Util::LoadFileSecurity<Table>(folder, std::string(Table::FILE_NAME), dic, error, &timings_); \
    if (!error.empty()) {                                                                                 \
        Fail(error);                                                                                      \
        co_return;                                                                                        \
    }
    ALLEYPAW_LOAD_TABLE(ItemData, itemDic)
    ALLEYPAW_LOAD_TABLE(SpecialItemData, specialItemDic)
    ALLEYPAW_LOAD_TABLE(EndingData, endingDic)
    ALLEYPAW_LOAD_TABLE(SystemData, systemDic)
    ALLEYPAW_LOAD_TABLE(DialogueData, dialogueDic)
    ALLEYPAW_LOAD_TABLE(CutSceneDialogueData, cutSceneDialogueDic)
    ALLEYPAW_LOAD_TABLE(CutSceneData, cutSceneDic)
    ALLEYPAW_LOAD_TABLE(NpcData, npcDic)
    ALLEYPAW_LOAD_TABLE(QuestData, questDic)
    ALLEYPAW_LOAD_TABLE(ItemSupplierData, itemSupplierDic)
    ALLEYPAW_LOAD_TABLE(SavePointUpgradeData, savePointUpgradeDic)
    ALLEYPAW_LOAD_TABLE(AchievementData, achievementDic)
    ALLEYPAW_LOAD_TABLE(HiddenStoryNpcData, hiddenStoryNpcDic)
#undef ALLEYPAW_LOAD_TABLE

    // GetSystem() hands out a reference; a table without the row must stop here, not crash later.
    if (!systemDic.Find(SYSTEM_ID)) {
        Fail(Util::JoinDataPath(folder, SystemData::FILE_NAME) + ": no record \"" + SYSTEM_ID + "\"");
        co_return;
    }
    isReady = true;
}

}  // namespace game
