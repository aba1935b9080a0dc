#pragma once
// Runs the day of a run: counts the day, picks the rainy days, drives the day clock from morning into
// night, warns the cat to sleep, ends the day by sleep or by the end of the night, saves the world and
// starts the next morning. Owns the pooled suppliers, special items and dropped items, and runs or
// freezes the cars and traffic lights with the clock. One per application (singleton, survives scene
// loads), created by the game loader on an object of its own.
//
// Partners the day reaches that may not exist yet (the cat, the play camera, the windows, the
// characters, save-point upgrades, tutorials, endings) are reached through the small
// link interfaces below. A link left null means "that partner is not built": its calls are skipped,
// never faked; see each link's header for what is skipped.
#include <chrono>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "game/core/SingleInstance.h"
#include "game/data/Dictionary.h"
#include "game/data/ILocalizationObsever.h"
#include "game/world/ClockHolds.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

class Car;
class Item;
class ItemSupplier;
class Player;
class SpecialItem;
class WorldCameraLink;
class WorldCatLink;
class WorldProgressLink;
class WorldWindowsLink;

// Moments of the day are stored as instants; "now" is the device clock.
using WorldDateTime = std::chrono::system_clock::time_point;

struct WorldManagerDef {
    // Template objects of the pools; each must put its component (ItemSupplier, SpecialItem, Item) on
    // the clone's root. A null template makes an empty pool.
    engine::Prefab itemSupplierTemplate;
    engine::Prefab specialItemTemplate;
    engine::Prefab itemTemplate;
    int itemPoolSize = 10;  // dropped-item slots; below 0 counts as 0
    // Music clips (names in GameData's sound lookup).
    std::string backgroundFileName = "bgm_day";
    std::string rainBackgroundFileName = "bgm_rain";
    std::string catRainBackgroundFileName = "bgm_fixed_rain";
    std::string nightSoundFileName = "bgm_night";

    // The shipped templates of ItemSupplier, SpecialItem and Item, other values as above.
    static WorldManagerDef Town();
};

class WorldManager : public SingleInstance<WorldManager, Survival::WhenRoot>, public ILocalizationObsever {
  public:
    // Routine names (for StopRoutine / IsRoutineRunning).
    static constexpr const char* ROUTINE_SWITCH_NIGHT = "SwitchNight";
    static constexpr const char* ROUTINE_SLEEP_WARNING = "ShowSleepWarningToast";
    static constexpr int LANGUAGE_JAPANESE = 22;  // also the default when no language is stored
    // Text of the notice the run ends on while no ending manager is linked.
    static constexpr const char* RUN_END_NOTICE = "ALERT_UI_RUN_END";

    // The world record under OBJECT_WORLD_DATA.
    // The furthest day a stored record may hold; a record beyond it is damaged.
    static constexpr int MAX_STORED_DAY = 100000;
    struct SaveData {
        int day = 0;  // last day completed by sleeping (0 for a new run)
        WorldDateTime waitTime{};
        std::vector<int> rainyDays;
        std::vector<std::string> specialItemList;
    };

    // The manager's object ("WorldManager"); `setUp` fills the scene references and links before
    // Awake (the pools, the camera on the cat and the stored run are made there).
    static engine::Prefab Template(WorldManagerDef def, std::function<void(WorldManager&)> setUp = {});

    explicit WorldManager(WorldManagerDef def = {});
    ~WorldManager() override;

    // --- set up with the object (scene references; not owned) ---
    game::Player* player = nullptr;                  // the cat; read through Player()
    std::vector<engine::GameObject*> lightObjects;   // street lights: night and title screen
    engine::GameObject* BackgroundCamera = nullptr;  // title, sleep and ending view; may be null
    std::vector<Car*> cars;
    std::vector<engine::Animator*> TrafficLights;  // speed 1 while the clock runs, 0 otherwise
    std::string backgroundFileName;
    std::string rainBackgroundFileName;
    std::string catRainBackgroundFileName;
    std::string nightSoundFileName;
    std::vector<engine::GameObject*> localizedKrObjects;  // signs for every language but Japanese
    std::vector<engine::GameObject*> localizedjpObjects;  // signs for Japanese
    int itemPoolSize = 10;

    // Partners the day reaches (not owned; filled before Awake by whoever builds the manager, in the
    // game by the world's link set; a null one is a partner that does not exist, see its header).
    struct Links {
        WorldCatLink* cat = nullptr;
        WorldCameraLink* gameCamera = nullptr;
        WorldWindowsLink* windows = nullptr;
        WorldProgressLink* progress = nullptr;
    };
    Links links;

    // --- run-time state ---
    int day = 0;  // 1-based during play, 0 before the first day of a run
    std::vector<int> rainyDays;
    float totalTime = 0;    // seconds of one day
    float time = 0;         // seconds of the current day elapsed; passes totalTime by at most one frame
    float halfOfDay = 0;    // night falls here
    float halfOfNight = 0;  // the sleep warning shows here
    WorldDateTime waitTime{};
    engine::Vec2 playerSavePointInterval;  // the cat's start offset from the save point
    bool isDecTime = false;                // the clock runs
    ClockHolds clockHolds;                 // who keeps it stopped; cleared each morning
    bool isLoadedData = false;             // the stored run is loaded into the managers

    // Pools, owned for the life of the application (objects are children of this object).
    Dictionary<std::string, ItemSupplier*> itemSupplierPool;  // one per supplier record, table order
    Dictionary<std::string, SpecialItem*> specialItemPool;    // one per special-item record
    std::vector<std::string> specialItemList;                 // special items in the town, in order
    std::vector<Item*> itemPool;                              // dropped-item slots "ITEM_0".. in order

    // --- properties ---
    int Day() const { return day; }
    WorldDateTime WaitTime() const { return waitTime; }
    game::Player* Player() const { return player; }
    void IsLoadedData(bool value) { isLoadedData = value; }

    // --- the day ---
    // Starts the next morning (thirteen steps: load, cameras, day count and rain, music, pools, save
    // point, cat, clock, night and warning routines, characters, path grid, day counter, display).
    void GameStart();
    // Ends the day: false when the cat lay down at the save point, true when the night ran out. On the
    // last day it ends the run instead. A save that fails is told through the windows link.
    void Sleep(bool isNightOver);
    // Ends the run (death or the last day).
    void Ending();
    // The run's end while `progress` is not linked: the alert window with RUN_END_NOTICE.
    void ShowRunEndNotice();
    // The town's hold on the clock (see ClockHolds): StopTime stops the clock, the cars and the traffic
    // lights; StartTime lets go and runs them again, unless a display window still holds them.
    void StartTime();
    void StopTime();
    // Play as a window pauses it: the clock, then the cat (may be unlinked); and back the same way,
    // the cat going on only once nothing holds the clock.
    void StopPlay();
    void ResumePlay();
    // Night transition callbacks: halfway (screen covered) and at arrival.
    void BlindAction();
    void NightAction();
    // The clock ran out with the cat still out: the penalty, then death or a forced sleep.
    void NightOver();
    void PlayerMoveStartPosition();
    // Play left for the title: today's gains dropped (the next start reloads the stored run), the clock
    // and the cat stopped, the cat back at the save point, the play windows and camera hidden.
    void LeaveToTitle();     // the cat to the save point offset, and its walk target there
    void HideInterfaceUI();  // hides every in-game window
    void SetActiveAnimatorCars(bool active);

    // --- persistence (OBJECT_WORLD_DATA; no flush here) ---
    void Load();          // once per run: world, cat, characters, upgrades
    void LoadSaveData();  // the stored record, or day 0 with fresh rainy days
    void NewGame();       // rewrites the record for day 0 with fresh rainy days, and flushes
    void Save();
    SaveData MakeSaveData() const;

    // --- pools ---
    void AppearSpecialItem(const std::string& itemId);  // once per id; unknown ids are ignored
    void DisappearSpecialItem(const std::string& itemId);
    // Drops an item into the first hidden slot; lost without notice when every slot is in use.
    void AppearItem(const std::string& itemId, engine::Vec2 position);

    // --- the rainy days ---
    // The fixed rainy days first (day order), then `rainyDayCount` minus the fixed count drawn from
    // the days that are neither fixed nor excluded, from the runtime's random source.
    void InitRainyDay();
    bool IsRainyDay() const;  // today is in rainyDays

    // Where the save point stands: the upgrade stage's place, or the first stage's record while
    // upgrades are not linked. The cat starts at this plus playerSavePointInterval.
    engine::Vec2 SavePointPosition() const;

    // The text GameUI shows in "D-{0}": days left after today, or "DAY" on the last day.
    std::string RemainingDayText() const;

    void Notify() override;  // language change: the matching set of signs

    // The automation driver's `world`, `suppliers` and `items` members.
    nlohmann::json WorldState() const;
    nlohmann::json SuppliersState() const;
    nlohmann::json ItemsState() const;
    nlohmann::json CarsState() const;  // where each car is, world units: a bot waits at the kerb by it

    // Lifecycle.
    void AwakeInstance() override;  // Init, pools, camera on the cat, LoadSaveData, Notify, driver members
    void OnDestroyInstance() override;  // leaves the localization manager
    void Start() override;              // first frame: display callbacks, save point, cat placement
    void Update() override;             // DecTime

  private:
    void Init();
    void InitItemSupplier();
    void InitSpecialItem();
    void InitItem();
    void DecTime();
    void RunClock(bool run);  // the clock, the cars and the traffic lights, holds aside
    void ResetWorldObjects();
    void PlayBackgroundMusic(const std::string& fileName);
    engine::Routine SwitchNight();
    engine::Routine ShowSleepWarningToast();
    engine::Vec2 StartPosition() const;
    int DialogueMaxCount() const;
    void RegisterAutomation();

    WorldManagerDef def_;
};

void to_json(nlohmann::json& j, const WorldManager::SaveData& s);
void from_json(const nlohmann::json& j, WorldManager::SaveData& s);

}  // namespace game
