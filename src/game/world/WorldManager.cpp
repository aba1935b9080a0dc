/*
 * Runs the town's day: a clock counts from morning to the end of the night, and the day closes in
 * sleep, which saves, or in an ending. GameStart loads the run if needed, advances the day and
 * starts two routines that wait on the clock, while Update moves the clock until NightOver chooses
 * how the day ends. The cat, camera, windows and progress are reached through links that may be
 * null, and the cycle goes on without them. The town and the display's windows can both hold the
 * clock, and it resumes only when neither does. AwakeInstance has to run first, since it sets the
 * day's lengths and fills the pools.
 */
#include "game/world/WorldManager.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/data/GameData.h"
#include "game/data/LocalizationManager.h"
#include "game/data/RunRecords.h"
#include "game/data/SecureStore.h"
#include "game/data/Util.h"
#include "game/shell/AlertUI.h"
#include "game/shell/CanvasManager.h"
#include "game/world/AStarManager.h"
#include "game/world/Car.h"
#include "game/world/Item.h"
#include "game/world/ItemSupplier.h"
#include "game/world/SpecialItem.h"
#include "game/world/WorldCameraLink.h"
#include "game/world/WorldCatLink.h"
#include "game/world/WorldProgressLink.h"
#include "game/world/WorldSound.h"
#include "game/world/WorldWindowsLink.h"

namespace game {

namespace {

using Keys = SecureStore::Keys;

// Before the tables are in (a creator's fault) every tuning value reads as its zero default.
const SystemItem& System() {
    // Static, because the function returns a reference that must stay valid after the call.
    static const SystemItem none;
    return GameData::instance && GameData::instance->IsReady() ? GameData::instance->GetSystem() : none;
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

void SetActiveAll(const std::vector<engine::GameObject*>& objects, bool active) {
    for (engine::GameObject* o : objects)
        if (o) o->SetActive(active);
}

// The stored moment as an ISO 8601 instant ("2026-12-23T01:10:55Z"): readable in a dump, exact to the
// second, and free of the device's time zone.
std::string FormatDateTime(WorldDateTime t) {
    using namespace std::chrono;
    // Rounds down rather than towards zero, so a moment before 1970 still gets a time of day that
    // is not negative.
    const auto secs = floor<seconds>(t);
    const auto dayPoint = floor<days>(secs);
    const year_month_day ymd{dayPoint};
    const hh_mm_ss<seconds> hms{secs - dayPoint};
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02d:%02d:%02dZ", int(ymd.year()), unsigned(ymd.month()),
                  unsigned(ymd.day()), int(hms.hours().count()), int(hms.minutes().count()),
                  int(hms.seconds().count()));
    return buf;
}

// The years a stored moment may fall in; the system clock's nanoseconds reach to 2262.
constexpr int STORED_YEAR_MIN = 1970;
// Stays well below the clock's limit, so converting an accepted date cannot overflow.
constexpr int STORED_YEAR_MAX = 2200;

// Reads what FormatDateTime writes and leaves `out` untouched on failure.
bool ParseDateTime(const std::string& text, WorldDateTime& out) {
    using namespace std::chrono;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char z = 0;
    // All seven fields must be read and the last must be Z. Fractions of a second fail, because
    // the character after 55 in "55.5Z" is a point.
    if (std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d%c", &y, &mo, &d, &h, &mi, &s, &z) != 7 || z != 'Z')
        return false;
    // The clock counts nanoseconds from 1970: a year beyond its reach would overflow, not just be odd.
    if (y < STORED_YEAR_MIN || y > STORED_YEAR_MAX) return false;
    const year_month_day ymd{year{y}, month{unsigned(mo)}, day{unsigned(d)}};
    // ok() refuses dates the calendar lacks, such as 30 February. Second 60 is let through and
    // rolls into the next minute.
    if (!ymd.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 60) return false;
    out = sys_days{ymd} + hours{h} + minutes{mi} + seconds{s};
    return true;
}

// A stored day: a whole number from 0 to MAX_STORED_DAY (far beyond any run, so the day arithmetic
// never overflows); anything else is a damaged record.
int StoredDay(const nlohmann::json& v, const char* field) {
    // Throws instead of returning a default, so one bad day makes the whole record unreadable. A
    // day written as 3.0 counts as bad.
    if (!v.is_number_integer()) throw std::invalid_argument(std::string(field) + ": not a whole number");
    const long long n = v.get<long long>();
    // Compared as long long, before the conversion to int could change the value.
    if (n < 0 || n > WorldManager::MAX_STORED_DAY)
        throw std::out_of_range(std::string(field) + ": out of range");
    return int(n);
}

// True when `text` names a year the stored moment may not hold (checked before any clock arithmetic).
bool StoredYearOutOfRange(const std::string& text) {
    // Text that does not begin with a number gives false here: it is unreadable rather than out of
    // range, and from_json treats the two differently.
    int y = 0;
    return std::sscanf(text.c_str(), "%d-", &y) == 1 && (y < STORED_YEAR_MIN || y > STORED_YEAR_MAX);
}

// The world's part of a run: of its shape, and no further on than the run's days go.
const RunRecordRegistration worldRecord{
    SecureStore::Keys::OBJECT_WORLD_DATA, [](const nlohmann::json& record) {
        // Reading runs from_json, whose exceptions mean the record has the wrong shape.
        try {
            const auto data = record.get<WorldManager::SaveData>();
            // The last day itself still passes. Until the tables are ready only the shape can be
            // judged.
            if (GameData::instance && GameData::instance->IsReady())
                return data.day <= GameData::instance->GetSystem().totalDay;
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }};

}  // namespace

void to_json(nlohmann::json& j, const WorldManager::SaveData& s) {
    j = nlohmann::json{{"day", s.day},
                       {"waitTime", FormatDateTime(s.waitTime)},
                       {"rainyDays", s.rainyDays},
                       {"specialItemList", s.specialItemList}};
}

void from_json(const nlohmann::json& j, WorldManager::SaveData& s) {
    // at() throws when a field is missing, so day, rainyDays and specialItemList are required,
    // while waitTime is not. After a throw `s` may be partly filled and must not be used.
    s.day = StoredDay(j.at("day"), "day");
    s.rainyDays.clear();
    for (const nlohmann::json& rainy : j.at("rainyDays"))
        s.rainyDays.push_back(StoredDay(rainy, "rainyDays"));
    j.at("specialItemList").get_to(s.specialItemList);
    // No behaviour depends on the moment, so a record with an unreadable one still continues the run;
    // one that reads as a moment the clock arithmetic cannot hold is damage, like any value out of range.
    WorldDateTime t{};
    // Has to come before the parse, which returns false for both cases: "2500-01-01T00:00:00Z"
    // must throw here, while "yesterday" falls through and gets the current time.
    if (j.contains("waitTime") && j["waitTime"].is_string() &&
        StoredYearOutOfRange(j["waitTime"].get<std::string>()))
        throw std::out_of_range("waitTime: out of range");
    if (j.contains("waitTime") && j["waitTime"].is_string() &&
        ParseDateTime(j["waitTime"].get<std::string>(), t)) {
        s.waitTime = t;
    } else {
        s.waitTime = std::chrono::system_clock::now();
    }
}

WorldManagerDef WorldManagerDef::Town() {
    WorldManagerDef def;
    def.itemSupplierTemplate = ItemSupplier::Template();
    def.specialItemTemplate = SpecialItem::Template();
    def.itemTemplate = Item::Template();
    return def;
}

// The prefab holds its own copies of def and setUp, so it can be run more than once and after the
// caller's are gone. Without a parent the object is made in the current runtime.
engine::Prefab WorldManager::Template(WorldManagerDef def, std::function<void(WorldManager&)> setUp) {
    return [def, setUp](engine::GameObject* parent) {
        engine::Runtime& rt = parent ? parent->runtime() : engine::Runtime::Current();
        engine::GameObject* root = rt.CreateObject("WorldManager", parent);
        auto* world = root->AddComponent<WorldManager>(def);
        if (setUp) setUp(*world);
        return root;
    };
}

// Members are initialised in the order the class declares them, not the order listed here. def_
// moves from def, so it has to be declared after the members that still read def.
WorldManager::WorldManager(WorldManagerDef def)
    : backgroundFileName(def.backgroundFileName),
      rainBackgroundFileName(def.rainBackgroundFileName),
      catRainBackgroundFileName(def.catRainBackgroundFileName),
      nightSoundFileName(def.nightSoundFileName),
      itemPoolSize(std::max(0, def.itemPoolSize)),
      def_(std::move(def)) {}

WorldManager::~WorldManager() = default;

// --- creation -----------------------------------------------------------------------------------

void WorldManager::AwakeInstance() {
    Init();
    InitItemSupplier();
    InitSpecialItem();
    InitItem();
    // Without both links there is nothing to attach; the camera then keeps the parent it has.
    if (links.gameCamera && links.cat) links.gameCamera->SetParent(links.cat->CatObject());
    // Called directly rather than through Load, so isLoadedData stays false and the first
    // GameStart reads the store again.
    LoadSaveData();
    if (LocalizationManager::instance) LocalizationManager::instance->registerObserver(this);
    // Applies the current language once, without waiting for the player to change it.
    Notify();
    RegisterAutomation();
}

void WorldManager::OnDestroyInstance() {
    // The manager was given a bare pointer to this object, which must not stay registered once the
    // object is gone.
    if (LocalizationManager::instance) LocalizationManager::instance->RemoveObserver(this);
}

void WorldManager::Init() {
    const SystemItem& sys = System();
    totalTime = float(sys.totalTime);
    // The moment night begins, with morningOfTimePercent used as a fraction: 300 seconds and 0.6
    // give 180.
    halfOfDay = totalTime * sys.morningOfTimePercent;
    // The midpoint between nightfall and the end of the night: with 300 and 180 it is 300 - 120 /
    // 2 = 240. The sleep warning waits for it.
    halfOfNight = totalTime + (totalTime - halfOfDay) * -0.5f;
    playerSavePointInterval = {sys.playerSavePointIntervalX, sys.playerSavePointIntervalY};
    isLoadedData = false;
}

void WorldManager::InitItemSupplier() {
    // Without a template or tables the pool stays empty, and the loops and lookups that use it
    // find nothing.
    if (!def_.itemSupplierTemplate || !GameData::instance) return;
    itemSupplierPool = Util::CreatePool<ItemSupplier>(def_.itemSupplierTemplate,
                                                      GameData::instance->ItemSupplierDic(), gameObject());
    for (const auto& [id, supplier] : itemSupplierPool)
        if (supplier) supplier->Init(id, true);
}

void WorldManager::InitSpecialItem() {
    if (!def_.specialItemTemplate || !GameData::instance) return;
    specialItemPool = Util::CreatePool<SpecialItem>(def_.specialItemTemplate,
                                                    GameData::instance->SpecialItemDic(), gameObject());
    for (const auto& [id, special] : specialItemPool)
        if (special) special->Init(id, false);
}

void WorldManager::InitItem() {
    if (!def_.itemTemplate) return;
    // The pool has a fixed size. An inactive item is a free one, which is how AppearItem finds its
    // next item.
    itemPool = Util::CreatePool<Item>(def_.itemTemplate, itemPoolSize, gameObject());
    for (size_t i = 0; i < itemPool.size(); ++i) {
        if (!itemPool[i]) continue;
        itemPool[i]->gameObject()->SetName("ITEM_" + std::to_string(i));
        itemPool[i]->gameObject()->SetActive(false);  // nothing lies in the town before it is dropped
    }
}

void WorldManager::Start() {
    if (links.windows) {
        // The display's windows hold the clock on their own account: closing one gives it back only
        // when nothing else holds it.
        links.windows->InitGameUI(engine::Guarded(this,
                                                  [this] {
                                                      // The cat gives up its walk target when a window
                                                      // opens, so it does not walk on once the window
                                                      // closes.
                                                      if (links.cat)
                                                          links.cat->TargetPositionToCurrentPosition();
                                                      clockHolds.Hold(ClockHolds::Holder::Display);
                                                      RunClock(false);
                                                      if (links.cat) links.cat->StopTime();
                                                  }),
                                  engine::Guarded(this, [this] {
                                      clockHolds.Release(ClockHolds::Holder::Display);
                                      // The town may hold the clock as well, while night is
                                      // falling. Clock and cat then stay stopped, and NightAction
                                      // starts them.
                                      if (clockHolds.IsHeld()) return;
                                      RunClock(true);
                                      if (links.cat) links.cat->StartTime();
                                  }));
    }
    // The cat's place is measured from the save point, so the save point is brought up to date
    // first.
    if (links.progress) links.progress->UpdateSavePoint();
    PlayerMoveStartPosition();
}

// --- the clock ----------------------------------------------------------------------------------

void WorldManager::Update() {
    DecTime();
}

// Despite its name it counts upwards. The frame that passes totalTime only moves the clock; the
// night ends on the next one.
void WorldManager::DecTime() {
    if (!isDecTime) return;
    if (time < totalTime) {
        time += engine::Time::deltaTime();
        if (links.windows) links.windows->UpdateTimeSlider(totalTime > 0 ? time / totalTime : 1.0f);
    } else {
        // Cleared before the call, so NightOver runs once and not again on the following frames.
        isDecTime = false;
        NightOver();
    }
}

// Gives up only the town's own hold. With a window open the clock stays stopped until that window
// closes.
void WorldManager::StartTime() {
    clockHolds.Release(ClockHolds::Holder::Town);
    if (!clockHolds.IsHeld()) RunClock(true);
}

void WorldManager::StopTime() {
    clockHolds.Hold(ClockHolds::Holder::Town);
    RunClock(false);
}

// Does not look at the holds, so a caller must check them before it passes true. Cars and traffic
// lights follow the clock, which keeps the street still while time stands.
void WorldManager::RunClock(bool run) {
    isDecTime = run;
    SetActiveAnimatorCars(run);
}

// Stops the cat's timers along with the clock. ResumePlay is its counterpart.
void WorldManager::StopPlay() {
    StopTime();
    if (links.cat) links.cat->StopTime();
}

void WorldManager::ResumePlay() {
    StartTime();
    if (clockHolds.IsHeld()) return;  // the window still holding it resumes the cat when it closes
    if (links.cat) links.cat->StartTime();
}

void WorldManager::SetActiveAnimatorCars(bool active) {
    for (Car* car : cars)
        if (car) car->SetActiveAniamtor(active);
    // The lights stay in the scene; only the speed of their animation changes.
    for (engine::Animator* light : TrafficLights)
        if (light) light->SetSpeed(active ? 1.0f : 0.0f);
}

// --- the day ------------------------------------------------------------------------------------

void WorldManager::GameStart() {
    // 1. The run as stored at the last sleep (a save that failed then is tried again first).
    if (!SecureStore::SaveError().empty()) SecureStore::Save();
    // Reads the store only when isLoadedData is false. After an ordinary sleep the values in
    // memory carry on; NewGame and Ending clear the flag so that the next start reads afresh.
    Load();
    // 2. Play view, morning.
    if (BackgroundCamera) BackgroundCamera->SetActive(false);
    if (links.gameCamera) links.gameCamera->SetActive(true);
    SetActiveAll(lightObjects, false);
    if (links.gameCamera) links.gameCamera->ToMorning();
    // 3. The day and its weather.
    ++day;
    // Looks at the day just advanced. The stored day is the last one slept through, so a record
    // with day 4 wakes on day 5 and a new run, stored as 0, on day 1.
    const bool rainy = IsRainyDay();
    if (links.gameCamera) links.gameCamera->SetActiveRain(rainy);
    // 4. Music.
    if (rainy)
        PlayBackgroundMusic(Contains(System().rainyDayList, day) ? catRainBackgroundFileName
                                                                 : rainBackgroundFileName);
    else
        PlayBackgroundMusic(backgroundFileName);
    // 5. Suppliers restocked, special items as listed, yesterday's dropped food gone.
    ResetWorldObjects();
    // 6. Save point.
    if (links.progress) {
        links.progress->UpdateLevel();
        links.progress->UpdateToast();
        links.progress->UpdateSavePoint();
    }
    // 7. The cat wakes beside it, with the camera on it.
    const engine::Vec2 start = StartPosition();
    // The start position was taken after the progress calls above, so the cat wakes by the save
    // point as it stands today.
    if (links.cat) links.cat->GameStart(start, rainy);
    if (links.gameCamera) links.gameCamera->InitPosition(start.x, start.y);
    // 8. The clock.
    clockHolds.Clear();
    isDecTime = true;
    // Must be back at 0 before the routines below start. They compare it with their moments at
    // once, and yesterday's time would bring the night and the warning in the morning.
    time = 0;
    SetActiveAnimatorCars(true);
    // 9. Fresh routines, so nothing of yesterday fires today.
    StopRoutine(ROUTINE_SWITCH_NIGHT);
    StopRoutine(ROUTINE_SLEEP_WARNING);
    StartRoutine(ROUTINE_SWITCH_NIGHT, SwitchNight());
    StartRoutine(ROUTINE_SLEEP_WARNING, ShowSleepWarningToast());
    // 10. Morning characters; 11. the grid they changed.
    if (links.progress) links.progress->ActiveNpcs(day, true, DialogueMaxCount());
    if (AStarManager::instance) AStarManager::instance->AStarScan();
    // 12. Day counter; 13. the display and the tutorial guide.
    if (links.windows) {
        links.windows->UpdateDay(RemainingDayText());
        links.windows->ShowGameUI();
    }
    if (links.progress) links.progress->ShowTutorial();
}

// Waits frame by frame for nightfall, then takes control from the cat and stops the clock until
// the camera's transition ends. BlindAction changes the town while the screen is covered, and
// NightAction hands clock and cat back.
engine::Routine WorldManager::SwitchNight() {
    while (time < halfOfDay) co_await engine::NextFrame{};
    if (links.cat) links.cat->SetControl(false);
    StopTime();  // the town holds the clock while night falls
    if (links.cat) links.cat->StopTime();
    if (links.gameCamera) {
        links.gameCamera->ToNight(engine::Guarded(this, [this] { BlindAction(); }),
                                  engine::Guarded(this, [this] { NightAction(); }));
    } else {
        // Keeps the order of the camera's callbacks. NightAction has to come last, because it
        // releases the hold taken above.
        BlindAction();
        NightAction();
    }
}

// Waits on the town's clock rather than on real time, so pauses and the fall of night put the
// warning off by as long as they last.
engine::Routine WorldManager::ShowSleepWarningToast() {
    while (time < halfOfNight) co_await engine::NextFrame{};
    if (links.windows) links.windows->ShowToast("TOAST_POP_UI_SLEEP_WARNING");
}

// The night half of what GameStart does in the morning: the flag false asks for the night's
// characters, and the street lights come on. The grid is scanned last, so that it sees the
// characters now in place.
void WorldManager::BlindAction() {
    if (links.progress) links.progress->ActiveNpcs(day, false, DialogueMaxCount());
    SetActiveAll(lightObjects, true);
    if (AStarManager::instance) AStarManager::instance->AStarScan();
}

void WorldManager::NightAction() {
    // May leave the clock stopped, because a window can still hold it; the check below depends on
    // that result.
    StartTime();
    // A display window open over the arrival gives the cat back itself, when it closes.
    if (clockHolds.IsHeld() || !links.cat) return;
    links.cat->SetControl(true);
    links.cat->StartTime();
}

void WorldManager::NightOver() {
    // The call applies the penalty as well as answering, so it must be made only once a night.
    // Without a cat the night ends in sleep.
    const bool dead = links.cat && links.cat->NightOverIsDead();
    if (dead)
        Ending();
    else
        Sleep(true);
}

// Closes the day: the records are gathered, the cat lies down, the store is written once, and the
// view changes under the fade. It is also the way a missed night ends, with isNightOver true.
void WorldManager::Sleep(bool isNightOver) {
    // Tested before anything is stored, so the last day goes to the ending without a save from
    // here.
    if (day >= System().totalDay) {
        Ending();
        return;
    }
    // Set before Save, which copies it into the record.
    waitTime = std::chrono::system_clock::now();
    // Only puts the record into the store. The characters, the save point and the cat get their
    // turn below before SecureStore::Save writes, so the parts of the run reach the disk together.
    Save();
    if (links.progress) {
        links.progress->NpcSave();
        links.progress->SavePointSave();
    }
    isDecTime = false;
    SetActiveAnimatorCars(false);
    if (links.cat) links.cat->Sleep(isNightOver);
    // A save that did not reach the disk is said, over the sleep screen; the old save stays as it was
    // and the store tries the writes again at its next save (the next morning at the latest).
    const engine::StoreStatus saved = SecureStore::Save();
    // Runs once the fade covers the screen, or at once without windows. The save's result is
    // captured by value, because this function may have returned by then.
    auto atCover = engine::Guarded(this, [this, isNightOver, saved] {
        if (!isNightOver && links.progress) links.progress->ClearSleepGuide();
        // Done under cover, so the cat's jump back to the save point is not seen.
        PlayerMoveStartPosition();
        PlayBackgroundMusic(nightSoundFileName);
        HideInterfaceUI();
        // The days left after the coming one: sleeping on day 3 of 10 gives 6, the number the
        // counter shows the next morning.
        if (links.windows) links.windows->ShowSleepUI(System().totalDay - day - 1, waitTime);
        if (!saved.ok() && links.windows) links.windows->ShowSaveFailed(saved.error);
        if (BackgroundCamera) BackgroundCamera->SetActive(true);
        if (links.gameCamera) links.gameCamera->SetActive(false);
    });
    if (links.windows)
        links.windows->FadeOut(atCover);
    else
        atCover();
}

void WorldManager::Ending() {
    isDecTime = false;
    // Makes the next GameStart read the store instead of going on with this finished run.
    isLoadedData = false;
    SetActiveAnimatorCars(false);
    if (links.cat) {
        links.cat->StopTime();
        links.cat->SetControl(false);
    }
    HideInterfaceUI();
    // Progress gets the cat's life, 0 without a cat, and whether today is the last day, which
    // tells a full run from an early death.
    if (links.progress)
        links.progress->Ending(links.cat ? links.cat->Life() : 0.0f, day == System().totalDay);
    else
        ShowRunEndNotice();
}

void WorldManager::ShowRunEndNotice() {
    // Without an ending manager the run closes on a plain notice over the stopped town.
    CanvasManager* shell = CanvasManager::instance;
    // Without a shell or its alert the run simply stays stopped, with no message.
    if (!shell || !shell->alertUI) return;
    shell->alertUI->Show();
    shell->alertUI->Init(LocalizationManager::instance
                             ? LocalizationManager::instance->GetLocalizedValue(RUN_END_NOTICE)
                             : std::string(RUN_END_NOTICE),
                         DoNothing());
}

// Nothing is saved here, so the day under way is dropped. The town's hold on the clock that
// StopPlay takes stays until GameStart clears the holds.
void WorldManager::LeaveToTitle() {
    IsLoadedData(false);
    StopPlay();
    PlayerMoveStartPosition();
    HideInterfaceUI();
    gameObject()->SetActive(true);
    if (links.gameCamera) links.gameCamera->SetActive(false);
}

void WorldManager::PlayerMoveStartPosition() {
    if (!links.cat) return;
    links.cat->SetPosition(StartPosition());
    // Comes after the move. The other way round, the cat would walk back to where it stood before.
    links.cat->TargetPositionToCurrentPosition();
}

void WorldManager::HideInterfaceUI() {
    if (links.windows) links.windows->HideInterfaceUI();
}

// The cat stands a fixed distance from the save point. Placing, sleep and morning use this one sum
// and so agree.
engine::Vec2 WorldManager::StartPosition() const {
    return SavePointPosition() + playerSavePointInterval;
}

engine::Vec2 WorldManager::SavePointPosition() const {
    engine::Vec2 savePoint;
    if (links.progress) {
        // The progress link knows the current stage, so its answer is preferred to the table's
        // first entry.
        savePoint = links.progress->SavePointPosition();
    } else if (GameData::instance && !System().savePointUpgradeList.empty()) {
        // Without upgrades the save point stands where the first stage puts it.
        if (const auto* stage =
                GameData::instance->SavePointUpgradeDic().Find(System().savePointUpgradeList.front()))
            savePoint = {stage->x, stage->y};
    }
    return savePoint;
}

int WorldManager::DialogueMaxCount() const {
    return System().npcDialogueMaxCount + (links.progress ? links.progress->DialogueCount() : 0);
}

void WorldManager::PlayBackgroundMusic(const std::string& fileName) {
    WorldSound::PlayBackground(fileName);
}

// On day 3 of 10 the counter reads "7". On the last day the difference would be 0, so the word
// takes its place.
std::string WorldManager::RemainingDayText() const {
    const int totalDay = System().totalDay;
    return day < totalDay ? std::to_string(totalDay - day) : std::string("DAY");
}

bool WorldManager::IsRainyDay() const {
    return Contains(rainyDays, day);
}

// --- rainy days -----------------------------------------------------------------------------------

void WorldManager::InitRainyDay() {
    const SystemItem& sys = System();
    rainyDays.clear();
    std::vector<int> candidates;
    // Sorts days 1 to totalDay three ways: listed days rain for certain, excluded days are
    // dropped, and the others become candidates. A day in both lists rains, because the rainy list
    // is asked first.
    for (int d = 1; d <= sys.totalDay; ++d) {
        if (Contains(sys.rainyDayList, d))
            rainyDays.push_back(d);
        else if (!Contains(sys.noRainyDayList, d))
            candidates.push_back(d);
    }
    // Fixed days count towards the total: 5 rainy days with 2 listed leave 3 draws. With more
    // listed than the total the number is negative and the loop does not run.
    const int draws = sys.rainyDayCount - int(sys.rainyDayList.size());
    // More draws than candidates is a content fault; the days run out instead of reading past the list.
    for (int i = 0; i < draws && !candidates.empty(); ++i) {
        const int index = runtime().random().Range(0, int(candidates.size()));
        rainyDays.push_back(candidates[size_t(index)]);
        // A drawn day leaves the candidates, so it cannot be drawn twice. rainyDays ends up
        // unsorted, which is fine for IsRainyDay, as it searches the whole list.
        candidates.erase(candidates.begin() + index);
    }
}

// --- persistence ----------------------------------------------------------------------------------

void WorldManager::Load() {
    // Keeps later mornings from reading the store again over the values in memory.
    if (isLoadedData) return;
    isLoadedData = true;
    // The world goes first because it sets a damaged run aside; the cat and the characters read
    // only after that.
    LoadSaveData();
    if (links.cat) links.cat->LoadSaveData();
    if (links.progress) {
        links.progress->NpcLoadSaveData();
        links.progress->SavePointLoadSaveData();
    }
}

void WorldManager::LoadSaveData() {
    // One damaged record of the run (the world's, the cat's, the characters') sets the whole run
    // aside, so what follows reads a new run and never a mix.
    RunRecords::SetAsideIfDamaged();
    std::optional<SaveData> stored = SecureStore::GetObject<SaveData>(Keys::OBJECT_WORLD_DATA);
    // A day beyond the run's length cannot be continued, so the record is treated as absent and a
    // new run begins.
    if (stored && stored->day > System().totalDay) stored.reset();
    if (stored) {
        day = stored->day;
        rainyDays = stored->rainyDays;
        specialItemList = stored->specialItemList;
        waitTime = stored->waitTime;
    } else {
        day = 0;
        specialItemList.clear();
        // The draw lives only in memory until Sleep or NewGame stores it, so another load before
        // that draws different days.
        InitRainyDay();
        waitTime = std::chrono::system_clock::now();
    }
}

// Writes a fresh world record but leaves the day in memory alone; the next GameStart loads it.
// From a stored record only waitTime is carried over.
void WorldManager::NewGame() {
    SaveData record;
    if (std::optional<SaveData> stored = SecureStore::GetObject<SaveData>(Keys::OBJECT_WORLD_DATA))
        record = *stored;
    else
        record.waitTime = std::chrono::system_clock::now();
    record.day = 0;
    record.specialItemList.clear();
    InitRainyDay();
    record.rainyDays = rainyDays;
    // Without this GameStart would skip the load and go on with the old run's day.
    isLoadedData = false;
    SecureStore::SetObject(Keys::OBJECT_WORLD_DATA, record);
    // The new run is on the disk before anything else happens: no write waits for a later step.
    SecureStore::Save();
}

WorldManager::SaveData WorldManager::MakeSaveData() const {
    SaveData s;
    s.day = day;
    s.waitTime = waitTime;
    s.rainyDays = rainyDays;
    s.specialItemList = specialItemList;
    return s;
}

// The record is only handed to the store here; Sleep follows with SecureStore::Save once the other
// parts have added theirs.
void WorldManager::Save() {
    SecureStore::SetObject(Keys::OBJECT_WORLD_DATA, MakeSaveData());
}

// --- pools ----------------------------------------------------------------------------------------

void WorldManager::ResetWorldObjects() {
    for (const auto& [id, supplier] : itemSupplierPool)
        if (supplier) supplier->InitSupplyCount();
    // All special items go off before the listed ones come on, so the list alone decides and
    // nothing of an earlier run stays in the town.
    for (const auto& [id, special] : specialItemPool)
        if (special) special->gameObject()->SetActive(false);
    // A stored id may have no object in the pool; it is skipped and stays in the list.
    for (const std::string& id : specialItemList)
        if (SpecialItem* const* special = specialItemPool.Find(id); special && *special)
            (*special)->gameObject()->SetActive(true);
    // Also makes the whole pool free again for AppearItem.
    for (Item* item : itemPool)
        if (item) item->gameObject()->SetActive(false);
}

void WorldManager::AppearSpecialItem(const std::string& itemId) {
    SpecialItem* const* special = specialItemPool.Find(itemId);
    // An id without an object is turned away before it reaches the list, which is saved with the
    // run.
    if (!special || !*special) return;
    // Keeps the ids in the list unique, so a repeated call changes nothing.
    if (std::find(specialItemList.begin(), specialItemList.end(), itemId) != specialItemList.end()) return;
    specialItemList.push_back(itemId);
    (*special)->gameObject()->SetActive(true);
}

void WorldManager::DisappearSpecialItem(const std::string& itemId) {
    // Removed from the list even when the pool has no such object, so an unknown id from an old
    // record can still be cleared.
    specialItemList.erase(std::remove(specialItemList.begin(), specialItemList.end(), itemId),
                          specialItemList.end());
    if (SpecialItem* const* special = specialItemPool.Find(itemId); special && *special)
        (*special)->gameObject()->SetActive(false);
}

// Takes the first inactive item. When all are lying in the town, nothing is dropped and the caller
// is not told.
void WorldManager::AppearItem(const std::string& itemId, engine::Vec2 position) {
    for (Item* item : itemPool) {
        if (item && !item->gameObject()->activeSelf()) {
            item->Init(itemId, position, true);
            return;
        }
    }
}

// --- language -------------------------------------------------------------------------------------

void WorldManager::Notify() {
    // Both sets go off first, so a change of language never leaves the two showing together.
    SetActiveAll(localizedKrObjects, false);
    SetActiveAll(localizedjpObjects, false);
    const int code = SecureStore::GetNonSecInt(Keys::INT_LANGUAGE, LANGUAGE_JAPANESE);
    // Japanese has its own signs; all other language codes share the second set.
    SetActiveAll(code == LANGUAGE_JAPANESE ? localizedjpObjects : localizedKrObjects, true);
}

// --- automation -----------------------------------------------------------------------------------

void WorldManager::RegisterAutomation() {
    // Members are registered as functions, so the state is put together when it is asked for and
    // shows the values of that moment.
    AddStateMember("world", [this] { return WorldState(); });
    AddStateMember("suppliers", [this] { return SuppliersState(); });
    AddStateMember("items", [this] { return ItemsState(); });
    AddStateMember("cars", [this] { return CarsState(); });
}

nlohmann::json WorldManager::WorldState() const {
    // Before the first morning the day is 0, which is not a day of the run, so rain is reported
    // only from day 1.
    return nlohmann::json{{"day", day},
                          {"time", time},
                          {"isDecTime", isDecTime},
                          {"rainyDays", rainyDays},
                          {"rainy", day > 0 && IsRainyDay()},
                          {"night", links.gameCamera ? links.gameCamera->IsNight() : false},
                          {"specialItemList", specialItemList}};
}

// Keyed by supplier id; empty slots in the pool are left out.
nlohmann::json WorldManager::SuppliersState() const {
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [id, supplier] : itemSupplierPool)
        if (supplier) {
            const engine::Vec3 p = supplier->gameObject()->position();
            j[id] = nlohmann::json{{"supplyCount", supplier->GetSupplyCout()}, {"x", p.x}, {"y", p.y}};
        }
    return j;
}

nlohmann::json WorldManager::CarsState() const {
    nlohmann::json j = nlohmann::json::array();
    for (const Car* car : cars) {
        // Asks about the whole hierarchy, so cars under a switched-off parent are left out too.
        // Positions in the result therefore need not match those in `cars`.
        if (!car || !car->gameObject()->activeInHierarchy()) continue;
        const engine::Vec3 p = car->gameObject()->position();
        j.push_back({{"x", p.x}, {"y", p.y}});
    }
    return j;
}

nlohmann::json WorldManager::ItemsState() const {
    nlohmann::json j = nlohmann::json::array();
    for (const Item* item : itemPool) {
        // Uses the same flag as AppearItem, so the items listed are exactly those that are not
        // free.
        if (!item || !item->gameObject()->activeSelf()) continue;
        const engine::Vec3 p = item->gameObject()->position();
        j.push_back({{"name", item->gameObject()->name()}, {"id", item->id()}, {"x", p.x}, {"y", p.y}});
    }
    return j;
}

}  // namespace game
