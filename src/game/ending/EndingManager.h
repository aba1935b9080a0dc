#pragma once
// The end of a run and the memory of it. When the cat dies or the last day is over, the manager picks
// one ending from the ending table, records it as reached, deletes the run's records so the next run
// starts fresh, and plays it behind three fades: the ending's cut-scene, the ending's scene with the
// scrolling text (EndingUI), and what follows the sequence (a new run from its first morning). Reached
// endings stay across runs; the collection (EndingCollectionUI) replays any of them, recording nothing.
// One per application (singleton, survives scene loads), created by the game loader after the
// characters. It owns the ending scenes (children of its object, hidden until played).
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/store/StoreStatus.h"
#include "game/core/SingleInstance.h"
#include "game/data/EndingItem.h"
#include "game/data/ILocalizationObsever.h"
#include "game/shell/Callback.h"

namespace engine {
class GameObject;
}

namespace game {

class EndingCutSceneLink;

struct EndingManagerDef {
    std::string endingBackgroundFileName = "bgm_ending";         // music under the scroll
    std::string endingSadBackgroundFileName = "bgm_ending_sad";  // the same, for DEATH_ENDING_ID
    bool buildScenes = true;                                     // one staged scene per ending row
};

class EndingManager : public SingleInstance<EndingManager, Survival::WhenRoot>, public ILocalizationObsever {
  public:
    static constexpr const char* SURVIVAL_ENDING_ID = "ENDING_5";
    static constexpr const char* DEATH_ENDING_ID = "ENDING_6";
    static constexpr const char* STATE_MEMBER = "endings";  // the automation driver's member
    static constexpr const char* ROUTINE_AFTER_FADE = "AfterFade";
    static constexpr int LANGUAGE_JAPANESE = 22;  // also the default when no language is stored

    // The record under OBJECT_ENDING_DATA.
    struct SaveData {
        std::vector<std::string> clearEndingList;
    };

    // The manager's object with a staged scene per ending row as hidden children (named after each
    // row's objectFileName); `setUp` fills `links` and `sequenceEnd` before Awake.
    static engine::Prefab Template(EndingManagerDef def = {}, std::function<void(EndingManager&)> setUp = {});

    explicit EndingManager(EndingManagerDef def = {});
    ~EndingManager() override;

    // --- set up with the object (scene objects not owned) ---
    std::vector<engine::GameObject*> endings;  // the ending scenes, looked up by name
    std::string endingBackgroundFileName;
    std::string endingSadBackgroundFileName;
    std::vector<engine::GameObject*> localizedKrObjects;  // scene parts for every language but Japanese
    std::vector<engine::GameObject*> localizedjpObjects;  // scene parts for Japanese
    // Partners (not owned; see EndingCutSceneLink for a null one).
    struct Links {
        EndingCutSceneLink* cutScene = nullptr;
    };
    Links links;
    // What follows a run's ending sequence, with the screen covered and the ending put away. In the game:
    // a new run from its first morning. Empty: nothing (the screen the world left stays).
    Callback sequenceEnd;

    // --- state ---
    std::map<std::string, engine::GameObject*> endingDic;  // `endings` by object name, built at Awake
    std::vector<std::string> clearEndingList;              // reached, first-reached order, no duplicates
    engine::GameObject* activeEnding = nullptr;            // the scene shown now; may be null

    const std::vector<std::string>& ClearEndingIdList() const { return clearEndingList; }
    const std::map<std::string, engine::GameObject*>& EndingDic() const { return endingDic; }
    bool IsPlaying() const { return playing_; }  // a sequence runs, from its first fade to its last

    // The rows of the ending table in table order (a copy); empty without the tables.
    static std::vector<EndingItem> EndingTable();
    // The ending a run earns: DEATH_ENDING_ID at life 0 or less, else SURVIVAL_ENDING_ID on the last day
    // (DEATH_ENDING_ID otherwise); then the first row, in table order, whose character `likeLevelOf`
    // knows at `likeLevel` or above replaces either. `likeLevelOf` answers nothing for a character that
    // is not in the town's pool.
    static std::string ChooseEnding(const std::vector<EndingItem>& table, float life, bool isLastDay,
                                    const std::function<std::optional<int>(const std::string&)>& likeLevelOf);

    // The run is over (the world has stopped play): choose, record, play. Ignored while a sequence runs.
    void Ending(float life, bool isLastDay);
    // Replays a reached ending from the collection; `disableUIAction` runs once the screen is covered,
    // to put away what the caller showed. The sequence ends on the collection again. Records nothing;
    // ignored for an id the table lacks or while a sequence runs.
    void Ending(const std::string& endingId, Callback disableUIAction);
    // Diagnostics: the ending's scene and scroll at once, no fade, no cut-scene, nothing recorded; the
    // scroll's end puts them away and shows the town behind the screens.
    void EndingTest(const std::string& EndingId);

    // --- persistence ---
    void LoadSaveData();         // the stored list replaces the current one; none stored: unchanged
    engine::StoreStatus Save();  // writes the record and flushes the store
    SaveData MakeSaveData() const;

    void Notify() override;  // the Japanese scene parts for Japanese, the others for every other language

    nlohmann::json AutomationState() const;  // the driver's `endings`: {"clearEndingList": [...]}

    void AwakeInstance() override;  // endingDic, language parts, LoadSaveData, driver member
    void OnDestroyInstance() override;

  private:
    // The steps of a play, each run by the fade with the screen covered.
    void PlayCutScene(const EndingItem& row, bool replay);
    void ShowEndingScene(const EndingItem& row, bool replay);
    void FinishSequence(bool replay);
    // Shows the fade window and runs `atCover` when the screen is covered; at once without one.
    void Fade(Callback atCover);
    // Runs `next` once no fade is running (a cut-scene may end inside the fade that started it).
    void AfterFade(Callback next);
    const EndingItem* Row(const std::string& endingId) const;
    std::string MusicFor(const std::string& endingId) const;
    void RecordEnding(const std::string& endingId);

    EndingManagerDef def_;
    bool playing_ = false;
    int play_ = 0;  // counts plays, so a late callback of an earlier one does nothing
};

void to_json(nlohmann::json& j, const EndingManager::SaveData& s);
void from_json(const nlohmann::json& j, EndingManager::SaveData& s);

}  // namespace game
