#include "game/loader/StartupScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "game/data/GameData.h"
#include "game/data/LocalizationManager.h"
#include "game/data/SecureStore.h"
#include "game/data/Util.h"
#include "game/dialogue/DialogueNpcHookup.h"
#include "game/loader/AStarManager.h"
#include "game/loader/EntryLoader.h"
#include "game/loader/GameLoader.h"
#include "game/loader/WorldManagerTemplate.h"
#include "game/npc/NpcManager.h"
#include "game/shell/BackButtonManager.h"
#include "game/shell/CanvasManager.h"
#include "game/ui/SoundManager.h"
#include "game/upgrade/SavePointUpgradeManager.h"
#include "game/world/GameCamera.h"
#include "game/world/WorldManager.h"

namespace game {

namespace {

// Without a trailing '/', so every reader's own join gives clean paths in its messages.
std::string DataFolderOf(engine::Runtime& runtime, const std::string& given) {
    std::string folder = given;
    if (folder.empty()) {
        const auto* platform = runtime.GetSystem<engine::Platform>();
        if (platform) folder = platform->dataPath();
    }
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

// The entry scene's backdrop while it waits: the town's morning sky, nothing else.
void AddBackdrop(engine::Runtime& runtime) {
    engine::GameObject* cameraObject = runtime.CreateObject("entryCamera");
    cameraObject->SetLocalPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->clearColor = engine::Color::FromHex("#9fd3e6");
}

}  // namespace

bool BuildEntryScene(engine::Runtime& runtime, const StartupDef& def) {
    AddBackdrop(runtime);

    const std::string data = DataFolderOf(runtime, def.dataFolder);
    EntryLoaderDef loader;
    loader.cipherConfigPath =
        def.cipherConfigPath.empty() ? Util::JoinDataPath(data, "cipher.json") : def.cipherConfigPath;
    if (SecureStore::IsConfigured()) loader.cipherConfigPath.clear();
    loader.onFailure = def.onFailure;
    loader.gameSceneNumber = GAME_SCENE;
    runtime.RegisterScene(GAME_SCENE, [data, onFailure = def.onFailure](engine::Runtime& rt) {
        BuildGameScene(rt, data, onFailure);
    });

    loader.localizationManager = TemplateOf<LocalizationManager>([data](engine::GameObject* parent) {
        engine::Runtime& rt = parent ? parent->runtime() : engine::Runtime::Current();
        engine::GameObject* obj = rt.CreateObject("LocalizationManager", parent);
        LocalizationManagerDef d;
        d.dataFolder = data;
        obj->AddComponent<LocalizationManager>(d);
        return obj;
    });
    loader.canvasManager = CreatedBy<CanvasManager>([data](engine::Runtime& rt) -> std::string {
        CanvasManagerDef shell;
        if (std::string error = CanvasManagerDef::LoadArt(data, shell); !error.empty()) return error;
        std::string error;
        if (!CanvasManager::Create(rt, shell, &error))
            return error.empty() ? "the window shell could not be built" : error;
        return {};
    });
    loader.soundManager = TemplateOf<SoundManager>(SoundManager::Template());
    loader.gameCamera = TemplateOf<GameCamera>(GameCamera::Template());
    loader.gameData = TemplateOf<GameData>([data](engine::GameObject* parent) {
        engine::Runtime& rt = parent ? parent->runtime() : engine::Runtime::Current();
        engine::GameObject* obj = rt.CreateObject("GameData", parent);
        GameDataDef d;
        d.dataFolder = data;
        obj->AddComponent<GameData>(std::move(d));
        return obj;
    });

    runtime.CreateObject("EntryLoader")->AddComponent<EntryLoader>(std::move(loader));
    return true;
}

void BuildGameScene(engine::Runtime& runtime, const std::string& dataFolder,
                    std::function<void(const std::string&)> onFailure) {
    GameLoaderDef loader;
    loader.onFailure = std::move(onFailure);
    // Each manager of the game fills its template here as it joins; GameLoader keeps the order.
    loader.worldManager = WorldManagerTemplate(dataFolder);
    // The characters drive the dialogue windows and the windows reach the characters, both ways.
    loader.npcManager =
        TemplateOf<NpcManager>(NpcManager::Template([](NpcManager& m) { DialogueNpcHookup::Install(m); }));
    loader.savePointUpgradeManager = TemplateOf<SavePointUpgradeManager>(SavePointUpgradeManager::Template());
    loader.backButtonManager = TemplateOf<BackButtonManager>(BackButtonManager::Template());
    loader.aStarManager = TemplateOf<AStarManager>(AStarManager::Template());
    // The shell has no title window: the run's day starts once every manager stands, continuing a stored
    // run from its last sleep as a title's continue would. A day under way (the scene loaded again) goes on.
    loader.showTitle = [] {
        if (WorldManager::instance && !WorldManager::instance->isLoadedData)
            WorldManager::instance->GameStart();
    };
    runtime.CreateObject("GameLoader")->AddComponent<GameLoader>(std::move(loader));
}

}  // namespace game
