#include "game/loader/EntryLoader.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Platform.h"
#include "game/data/GameData.h"
#include "game/data/LocalizationManager.h"
#include "game/data/SecureStore.h"
#include "game/loader/StartupErrorScreen.h"
#include "game/loader/StoreState.h"

namespace game {

EntryLoader::EntryLoader(EntryLoaderDef def)
    : localizationManager(std::move(def.localizationManager)),
      canvasManager(std::move(def.canvasManager)),
      gameData(std::move(def.gameData)),
      soundManager(std::move(def.soundManager)),
      gameCamera(std::move(def.gameCamera)),
      cipherConfigPath_(std::move(def.cipherConfigPath)),
      gameSceneNumber_(def.gameSceneNumber),
      onFailure_(std::move(def.onFailure)) {}

void EntryLoader::AwakeInstance() {
    AddStateMember("store", [] { return StoreState(); });
    AddStateMember("storeSave", [] { return StoreSaveState(); });
}

void EntryLoader::Start() {
    if (instance != this || stage_ != Stage::NotStarted) return;
    StartRoutine(ROUTINE, StartUp());
}

void EntryLoader::Fail(std::string message) {
    if (message.empty()) message = "start-up stopped without saying why";
    stage_ = Stage::Failed;
    failure_ = std::move(message);
    StartupErrorScreen::Show(runtime(), failure_);
    if (onFailure_) onFailure_(failure_);
}

engine::Routine EntryLoader::StartUp() {
    stage_ = Stage::WaitingForText;
    // The store's hashed names and every content table need the cipher; its settings come first so a
    // broken settings file is named as such rather than as the first table that fails to decipher.
    if (!cipherConfigPath_.empty()) {
        std::string error = SecureStore::Configure(cipherConfigPath_);
        if (!error.empty()) {
            Fail(std::move(error));
            co_return;
        }
    }

    if (auto* platform = runtime().GetSystem<engine::Platform>())
        platform->SetTargetFrameRate(TARGET_FRAME_RATE);

    if (std::string error = localizationManager.CreateIfAbsent(runtime()); !error.empty()) {
        Fail(std::move(error));
        co_return;
    }
    // Every window reads its texts when it is built, so no window may exist before the text is in.
    if (LocalizationManager::instance) {
        co_await engine::Until([] {
            const LocalizationManager* l = LocalizationManager::instance;
            return !l || l->IsReady() || !l->loadError().empty();
        });
        if (const LocalizationManager* l = LocalizationManager::instance; l && !l->IsReady()) {
            Fail(l->loadError());
            co_return;
        }
    }

    stage_ = Stage::WaitingForContent;
    for (const ManagerTemplate* manager : {&canvasManager, &soundManager, &gameCamera, &gameData}) {
        if (std::string error = manager->CreateIfAbsent(runtime()); !error.empty()) {
            Fail(std::move(error));
            co_return;
        }
    }
    // Every game manager reads the tables when it is created, so the game scene waits for all of them.
    if (GameData::instance) {
        co_await engine::Until([] {
            const GameData* d = GameData::instance;
            return !d || d->IsReady() || d->IsFailed();
        });
        if (const GameData* d = GameData::instance; d && !d->IsReady()) {
            Fail(d->loadError());
            co_return;
        }
    }

    stage_ = Stage::Done;
    runtime().LoadScene(gameSceneNumber_);
}

}  // namespace game
