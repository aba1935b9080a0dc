/*
 * Runs an ending as a chain of callbacks: each step hands the next one to a fade, the cut-scene or
 * the scroll, and returns. Both Ending overloads meet in PlayCutScene; from there the `replay`
 * flag is carried along until FinishSequence uses it to pick the collection or `sequenceEnd`.
 * `playing_` shuts out a second sequence until the last fade has covered the screen, while `play_`
 * lets a late callback see that its play is over. Scenes and language parts have to be filled in
 * before AwakeInstance, which indexes and hides the scenes and sets the parts for the stored
 * language.
 */
#include "game/ending/EndingManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"
#include "game/data/GameData.h"
#include "game/data/LocalizationManager.h"
#include "game/data/SecureStore.h"
#include "game/ending/EndingCollectionUI.h"
#include "game/ending/EndingCutSceneLink.h"
#include "game/ending/EndingScenes.h"
#include "game/ending/EndingUI.h"
#include "game/npc/NpcManager.h"
#include "game/shell/CanvasManager.h"
#include "game/shell/FadeInFadeOutUI.h"
#include "game/shell/ShellWindow.h"
#include "game/upgrade/SavePointUpgradeManager.h"
#include "game/world/WorldCameraLink.h"
#include "game/world/WorldManager.h"
#include "game/world/WorldSound.h"

namespace game {

namespace {

using Keys = SecureStore::Keys;

void SetActiveAll(const std::vector<engine::GameObject*>& objects, bool active) {
    for (engine::GameObject* o : objects)
        if (o) o->SetActive(active);
}

// Looked up afresh at each use, because the steps run at different times; null when there is no
// canvas or no window, and callers must handle that.
EndingUI* Scroll() {
    return CanvasManager::instance ? CanvasManager::instance->endingUI : nullptr;
}

void HideGameCamera() {
    if (WorldManager::instance && WorldManager::instance->links.gameCamera)
        WorldManager::instance->links.gameCamera->SetActive(false);
}

}  // namespace

void to_json(nlohmann::json& j, const EndingManager::SaveData& s) {
    j = nlohmann::json{{"clearEndingList", s.clearEndingList}};
}

// `at` throws when the key is missing, so a record without the list is an error here and not an
// empty list.
void from_json(const nlohmann::json& j, EndingManager::SaveData& s) {
    j.at("clearEndingList").get_to(s.clearEndingList);
}

engine::Prefab EndingManager::Template(EndingManagerDef def, std::function<void(EndingManager&)> setUp) {
    return [def = std::move(def), setUp = std::move(setUp)](engine::GameObject* parent) {
        engine::Runtime& rt = parent ? parent->runtime() : engine::Runtime::Current();
        engine::GameObject* root = rt.CreateObject("EndingManager", parent);
        auto* manager = root->AddComponent<EndingManager>(def);
        // EndingTable is empty until the game data is ready, so the tables must be loaded before
        // this prefab is instantiated; otherwise the manager has no scenes to show.
        if (def.buildScenes)
            for (const EndingItem& row : EndingTable()) {
                EndingScenes::Built built = EndingScenes::Build(root, row);
                manager->endings.push_back(built.scene);
                for (engine::GameObject* o : built.krParts) manager->localizedKrObjects.push_back(o);
                for (engine::GameObject* o : built.jpParts) manager->localizedjpObjects.push_back(o);
            }
        // Runs last, so `setUp` finds the scenes and the language part lists already filled.
        if (setUp) setUp(*manager);
        return root;
    };
}

// Members initialize in declaration order, and def_ is declared after the two file names, so they
// copy from `def` before it is moved away. Declaring def_ ahead of them would leave them reading
// moved-from strings.
EndingManager::EndingManager(EndingManagerDef def)
    : endingBackgroundFileName(def.endingBackgroundFileName),
      endingSadBackgroundFileName(def.endingSadBackgroundFileName),
      def_(std::move(def)) {}

EndingManager::~EndingManager() = default;

void EndingManager::AwakeInstance() {
    endingDic.clear();
    for (engine::GameObject* scene : endings)
        if (scene) {
            // The key is the object's name, which EndingScenes::Build takes from objectFileName.
            // With two scenes of one name, emplace keeps the first; the second is still hidden
            // below but cannot be looked up.
            endingDic.emplace(scene->name(), scene);
            scene->SetActive(false);
        }
    if (LocalizationManager::instance) LocalizationManager::instance->registerObserver(this);
    // Called by hand to set the parts for the current language now, without waiting for a language
    // change.
    Notify();
    LoadSaveData();
    AddStateMember(STATE_MEMBER, [this] { return AutomationState(); });
}

// Undoes the registration made in AwakeInstance, which handed out a bare `this`.
void EndingManager::OnDestroyInstance() {
    if (LocalizationManager::instance) LocalizationManager::instance->RemoveObserver(this);
}

// --- the table ------------------------------------------------------------------------------------

std::vector<EndingItem> EndingManager::EndingTable() {
    std::vector<EndingItem> rows;
    if (!GameData::instance || !GameData::instance->IsReady()) return rows;
    for (const auto& [id, row] : GameData::instance->EndingDic()) rows.push_back(row);
    return rows;
}

const EndingItem* EndingManager::Row(const std::string& endingId) const {
    return GameData::instance ? GameData::instance->EndingDic().Find(endingId) : nullptr;
}

std::string EndingManager::ChooseEnding(
    const std::vector<EndingItem>& table, float life, bool isLastDay,
    const std::function<std::optional<int>(const std::string&)>& likeLevelOf) {
    // The default comes first: life 3 on the last day gives ENDING_5, life 0 on the same day is
    // turned into ENDING_6 by the next line.
    std::string result = isLastDay ? SURVIVAL_ENDING_ID : DEATH_ENDING_ID;
    if (life <= 0) result = DEATH_ENDING_ID;
    // A matching character beats both defaults, even at life 0. Row order is the priority: if two
    // rows qualify, the earlier wins, although the later may ask for a higher level.
    for (const EndingItem& row : table) {
        // No level is not the same as level 0: an unknown character skips the row, while level 0
        // satisfies a row asking for 0. The bound is inclusive, so level 4 meets a likeLevel of 4.
        const std::optional<int> level = likeLevelOf ? likeLevelOf(row.npcId) : std::nullopt;
        if (level && *level >= row.likeLevel) return row.id;
    }
    return result;
}

std::string EndingManager::MusicFor(const std::string& endingId) const {
    return endingId == DEATH_ENDING_ID && !endingSadBackgroundFileName.empty() ? endingSadBackgroundFileName
                                                                               : endingBackgroundFileName;
}

// --- a run's end ----------------------------------------------------------------------------------

void EndingManager::Ending(float life, bool isLastDay) {
    // Checked before anything is chosen or recorded, so a repeated call cannot delete records or
    // add an ending.
    if (playing_) return;
    const std::string result =
        ChooseEnding(EndingTable(), life, isLastDay, [](const std::string& npcId) -> std::optional<int> {
            const Npc* npc = NpcManager::instance ? NpcManager::instance->Find(npcId) : nullptr;
            return npc ? std::optional<int>(npc->LikeLevel) : std::nullopt;
        });
    // Recorded before the first fade, so quitting in the middle of the sequence does not lose the
    // ending.
    RecordEnding(result);
    const EndingItem* row = Row(result);
    if (!row) {
        // A table without the chosen row still ends the run: the sequence's end comes at once.
        RunCallback(sequenceEnd);
        return;
    }
    // Set only after the row is found; the early return above must not leave the manager marked as
    // playing, or later endings would be ignored.
    playing_ = true;
    ++play_;
    // The callbacks may run many frames later, so they carry their own copy of the row and not a
    // pointer into the table.
    const EndingItem copy = *row;
    Fade(engine::Guarded(this, [this, copy] {
        if (WorldManager::instance) WorldManager::instance->PlayerMoveStartPosition();
        HideGameCamera();
        PlayCutScene(copy, false);
    }));
}

void EndingManager::RecordEnding(const std::string& endingId) {
    // Upgrades made since the last sleep carry over, except after a death.
    if (endingId != DEATH_ENDING_ID && SavePointUpgradeManager::instance)
        SavePointUpgradeManager::instance->Save();
    SecureStore::DeleteKey(Keys::OBJECT_WORLD_DATA);
    SecureStore::DeleteKey(Keys::OBJECT_PLAYER_DATA);
    SecureStore::DeleteKey(Keys::OBJECT_NPC_MANAGER_DATA);
    if (std::find(clearEndingList.begin(), clearEndingList.end(), endingId) == clearEndingList.end())
        clearEndingList.push_back(endingId);
    // Also flushes the store, after the deletions above, so they are written out along with the
    // list.
    Save();
}

void EndingManager::Ending(const std::string& endingId, Callback disableUIAction) {
    const EndingItem* row = Row(endingId);
    // When refused, `disableUIAction` is not run either, so the caller's window stays as it was.
    if (playing_ || !row) return;
    playing_ = true;
    ++play_;
    const EndingItem copy = *row;
    Fade(engine::Guarded(this, [this, copy, disableUIAction = std::move(disableUIAction)] {
        RunCallback(disableUIAction);
        PlayCutScene(copy, true);
    }));
}

void EndingManager::PlayCutScene(const EndingItem& row, bool replay) {
    const int play = play_;
    // Shared on the heap because the callback is copied when passed on; copies must see one flag,
    // or each could report the end once.
    auto ended = std::make_shared<bool>(false);
    // Once per play, however often the cut-scene reports its end, and only for the play that asked.
    Callback onEnd = engine::Guarded(this, [this, row, replay, play, ended] {
        // Example: a callback made in play 1 holds 1; once play 2 has begun, play_ is 2 and the
        // late report is dropped.
        if (*ended || play != play_) return;
        *ended = true;
        // Without a linked cut-scene this runs inside the cover callback of the current fade, so
        // the next fade has to wait.
        AfterFade(engine::Guarded(this, [this, row, replay] { ShowEndingScene(row, replay); }));
    });
    if (links.cutScene)
        links.cutScene->LoadCutScene(row.cutSceneId, onEnd);
    else
        onEnd();
}

void EndingManager::ShowEndingScene(const EndingItem& row, bool replay) {
    const auto found = endingDic.find(row.objectFileName);
    // Without a scene of that name the sequence goes on with music and text alone.
    activeEnding = found != endingDic.end() ? found->second : nullptr;
    if (activeEnding) activeEnding->SetPosition({row.x, row.y, 0});
    const int play = play_;
    Fade(engine::Guarded(this, [this, row, replay, play] {
        if (links.cutScene) links.cutScene->SetActiveScene(false);
        WorldSound::PlayBackground(MusicFor(row.id));
        if (activeEnding) activeEnding->SetActive(true);
        Callback scrollEnd = engine::Guarded(this, [this, replay, play] {
            if (play != play_) return;
            AfterFade(engine::Guarded(this, [this, replay] { FinishSequence(replay); }));
        });
        EndingUI* scroll = Scroll();
        if (!scroll) {
            scrollEnd();
            return;
        }
        scroll->Show();
        // Init takes over the end action; the scroll clears it before running it, so a skip and a
        // natural end cannot both fire it.
        scroll->Init(ShellWindow::Localized(row.endingLocalizationId), scrollEnd);
    }));
}

void EndingManager::FinishSequence(bool replay) {
    Fade(engine::Guarded(this, [this, replay] {
        if (EndingUI* scroll = Scroll()) scroll->Hide();
        if (activeEnding) activeEnding->SetActive(false);
        activeEnding = nullptr;
        // Cleared before the collection or `sequenceEnd` runs, so that either may start another
        // ending straight away.
        playing_ = false;
        if (replay) {
            // Back where the replay was asked for: the town behind the screens, the collection open.
            if (WorldManager::instance && WorldManager::instance->BackgroundCamera)
                WorldManager::instance->BackgroundCamera->SetActive(true);
            if (CanvasManager::instance && CanvasManager::instance->endingCollectionUI)
                CanvasManager::instance->endingCollectionUI->Show();
        } else {
            RunCallback(sequenceEnd);
        }
    }));
}

void EndingManager::EndingTest(const std::string& EndingId) {
    const EndingItem* row = Row(EndingId);
    // Refused during a sequence, since both use activeEnding and the same scroll window.
    if (!row || playing_) return;
    WorldSound::PlayBackground(MusicFor(row->id));
    const auto found = endingDic.find(row->objectFileName);
    activeEnding = found != endingDic.end() ? found->second : nullptr;
    if (activeEnding) activeEnding->SetActive(true);
    HideGameCamera();
    EndingUI* scroll = Scroll();
    // Built before the scroll is checked, so the path without a window cleans up in the same way.
    Callback end = engine::Guarded(this, [this] {
        if (EndingUI* s = Scroll()) s->Hide();
        if (activeEnding) activeEnding->SetActive(false);
        activeEnding = nullptr;
        if (WorldManager::instance && WorldManager::instance->BackgroundCamera)
            WorldManager::instance->BackgroundCamera->SetActive(true);
    });
    if (!scroll) {
        end();
        return;
    }
    scroll->Show();
    scroll->Init(ShellWindow::Localized(row->endingLocalizationId), end);
}

// --- fades ----------------------------------------------------------------------------------------

void EndingManager::Fade(Callback atCover) {
    FadeInFadeOutUI* fade = CanvasManager::instance ? CanvasManager::instance->fadeInFadeOutUI : nullptr;
    // Without a fade window the step runs synchronously. With no canvas and no cut-scene, a whole
    // sequence completes inside the call to Ending, and playing_ is false again on return.
    if (!fade) {
        RunCallback(atCover);
        return;
    }
    fade->Show();
    fade->Init(std::move(atCover));
}

void EndingManager::AfterFade(Callback next) {
    FadeInFadeOutUI* fade = CanvasManager::instance ? CanvasManager::instance->fadeInFadeOutUI : nullptr;
    if (!fade || !fade->IsFading()) {
        RunCallback(next);
        return;
    }
    // A new fade started inside a running one would drop it; wait until it has cleared.
    engine::Handle<FadeInFadeOutUI> handle(fade);
    // The lambda captures nothing on purpose: its closure is gone after the first suspension,
    // whereas parameters are copied into the coroutine's frame. The handle lets the loop end if
    // the fade window is destroyed, and `then` still runs.
    StartRoutine([](engine::Handle<FadeInFadeOutUI> f, Callback then) -> engine::Routine {
        while (f && f->IsFading()) co_await engine::NextFrame{};
        RunCallback(then);
    }(handle, std::move(next)));
}

// --- persistence ----------------------------------------------------------------------------------

EndingManager::SaveData EndingManager::MakeSaveData() const {
    return {clearEndingList};
}

void EndingManager::LoadSaveData() {
    if (std::optional<SaveData> stored = SecureStore::GetObject<SaveData>(Keys::OBJECT_ENDING_DATA))
        clearEndingList = std::move(stored->clearEndingList);
}

engine::StoreStatus EndingManager::Save() {
    engine::StoreStatus status = SecureStore::SetObject(Keys::OBJECT_ENDING_DATA, MakeSaveData());
    // Flushed even if storing the record failed, so other pending changes are still written; the
    // first failure is the one returned.
    engine::StoreStatus flushed = SecureStore::Save();
    return status.ok() ? flushed : status;
}

void EndingManager::Notify() {
    // Both sets go off before one comes on, so the result does not depend on the previous
    // language. Only parts are switched, never the scenes, so a hidden scene stays hidden.
    SetActiveAll(localizedKrObjects, false);
    SetActiveAll(localizedjpObjects, false);
    const int code = SecureStore::GetNonSecInt(Keys::INT_LANGUAGE, LANGUAGE_JAPANESE);
    SetActiveAll(code == LANGUAGE_JAPANESE ? localizedjpObjects : localizedKrObjects, true);
}

nlohmann::json EndingManager::AutomationState() const {
    return {{"clearEndingList", clearEndingList}};
}

}  // namespace game
