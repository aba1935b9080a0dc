/*
 * Moves a save point through a list of stage records held in GameData, with upgradeLevel as the
 * index of the stage in effect. A talk with the upgrade character opens a window through
 * links.play, whose give button leads to GiveAction; that counts upgradeItemDic down and sets
 * isLevelUp once nothing is owed. UpdateLevel later turns the flag into the next index and re-arms
 * the toast, so UpdateToast and UpdateSavePoint must run after it to see the new stage. The same
 * fields travel through SecureStore as SaveData, so a saved payment still counts after a load.
 */
#include "game/upgrade/SavePointUpgradeManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/GameData.h"
#include "game/data/SecureStore.h"
#include "game/shell/ShellWindow.h"
#include "game/upgrade/SavePointUpgradePlayLink.h"
#include "game/world/SavePoint.h"
#include "game/world/WorldPictures.h"

namespace game {

namespace {

// A trigger box over the lower half of the picture: the cat reaches the spot on the ground, not the
// top of a tall picture.
void FitFootArea(engine::GameObject& object) {
    auto* sprite = object.GetComponent<engine::SpriteRenderer>();
    auto* box = object.GetComponent<engine::BoxCollider>();
    if (!sprite || !box || !sprite->picture()) return;
    const engine::Vec2 size = sprite->picture()->worldSize();
    // The offset places the box's centre above the object's position: a picture 4 units high gets
    // a box 2 high centred at 1, which spans 0 to 2.
    box->SetSize({size.x, size.y * 0.5f});
    box->SetOffset({0, size.y * 0.25f});
}

}  // namespace

// Checks the picture name alone; an empty itemVariable or npcSound passes.
std::string SavePointUpgradeManagerDef::Validate() const {
    if (npcSpriteFileName.empty()) return "savePointUpgradeManager.npcSpriteFileName: empty";
    return {};
}

engine::Prefab SavePointUpgradeManager::Template(SavePointUpgradeManagerDef def,
                                                 std::function<void(SavePointUpgradeManager&)> setUp) {
    // The prefab keeps its own def and setUp, so it can be instantiated after the caller's
    // arguments are gone. Without a parent it builds in the current runtime.
    return [def = std::move(def), setUp = std::move(setUp)](engine::GameObject* parent) {
        engine::Runtime& rt = parent ? parent->runtime() : engine::Runtime::Current();
        engine::GameObject* root = rt.CreateObject("SavePointUpgradeManager", parent);
        engine::GameObject* point = rt.Instantiate(SavePoint::Template(), root);

        engine::GameObject* npc = rt.CreateObject("SavePointUpgradeNpc", root);
        npc->SetTag(TAG_SAVE_POINT_UPGRADE_NPC);
        auto* sprite = npc->AddComponent<engine::SpriteRenderer>();
        sprite->SetPicture(WorldPictures::Find(def.npcSpriteFileName));
        engine::BoxColliderDef box;
        box.isTrigger = true;
        npc->AddComponent<engine::BoxCollider>(box);
        // Like the town's characters, the whole figure is the area the cat touches.
        if (const engine::PicturePtr& picture = sprite->picture()) {
            const engine::Vec2 size = picture->worldSize();
            auto* area = npc->GetComponent<engine::BoxCollider>();
            area->SetSize(size);
            area->SetOffset({0, size.y * 0.5f});
        }

        // Added once both children exist, so setUp receives a manager whose savePoint and
        // savePointUpgradeNpc are already filled in.
        auto* manager = root->AddComponent<SavePointUpgradeManager>(def);
        manager->savePoint = point->GetComponent<SavePoint>();
        manager->savePointUpgradeNpc = npc;
        if (setUp) setUp(*manager);
        return root;
    };
}

// Members are initialised in declaration order and def_ is declared last, so the two strings are
// copied before def is moved from. Declaring def_ ahead of them would leave them reading a
// moved-from object.
SavePointUpgradeManager::SavePointUpgradeManager(SavePointUpgradeManagerDef def)
    : itemVariable(def.itemVariable), npcSound(def.npcSound), def_(std::move(def)) {}

SavePointUpgradeManager::~SavePointUpgradeManager() = default;

// Init has to come before LoadSaveData: it clears isLevelUp, and the load then restores the stored
// value. The other way round, a stage paid before the save would be forgotten.
void SavePointUpgradeManager::AwakeInstance() {
    Init();
    LoadSaveData();
    AddStateMember(STATE_MEMBER, [this] { return AutomationState(); });
}

// --- stages ---------------------------------------------------------------------------------------

int SavePointUpgradeManager::TopLevel() const {
    if (!GameData::instance) return -1;
    // The size becomes an int before the subtraction, so an empty list gives -1 instead of
    // wrapping around as an unsigned value. Three stages give 2.
    return int(GameData::instance->GetSystem().savePointUpgradeList.size()) - 1;
}

const SavePointUpgradeItem* SavePointUpgradeManager::StageAt(int level) const {
    // With no GameData or an empty list TopLevel is -1, so every level is refused here. A level
    // within range can still give null when the dictionary has no record for the listed id, so
    // callers check the result.
    if (!GameData::instance || level < 0 || level > TopLevel()) return nullptr;
    const auto& list = GameData::instance->GetSystem().savePointUpgradeList;
    return GameData::instance->SavePointUpgradeDic().Find(list[size_t(level)]);
}

const SavePointUpgradeItem* SavePointUpgradeManager::CurrentStage() const {
    return StageAt(upgradeLevel);
}

SavePointUpgradeManager::UpgradeItemDic SavePointUpgradeManager::ItemsOf(const SavePointUpgradeItem* stage) {
    UpgradeItemDic items;
    if (!stage) return items;
    // Copies the counts, so paying items off changes the manager's list and leaves the content
    // record as it was.
    for (const auto& owed : stage->savePointUpgradeItemArrays) items.push_back({owed.itemId, owed.count});
    return items;
}

SavePointUpgradeAbility SavePointUpgradeManager::GetSavePointUpgradeAbility() const {
    const SavePointUpgradeItem* stage = CurrentStage();
    return stage ? stage->savePointUpgradeAbility : SavePointUpgradeAbility{};
}

engine::Vec2 SavePointUpgradeManager::SavePointPosition() const {
    // Reads the place from the stage record, not from the object, which UpdateSavePoint moves
    // separately.
    const SavePointUpgradeItem* stage = CurrentStage();
    return stage ? engine::Vec2{stage->x, stage->y} : engine::Vec2{};
}

// --- persistence ----------------------------------------------------------------------------------

void SavePointUpgradeManager::Init() {
    isLevelUp = false;
    if (savePointUpgradeNpc && GameData::instance) {
        const SystemItem& sys = GameData::instance->GetSystem();
        savePointUpgradeNpc->SetPosition({sys.savePointUpgradeNpcX, sys.savePointUpgradeNpcY, 0});
    }
}

SavePointUpgradeManager::SaveData SavePointUpgradeManager::MakeSaveData() const {
    // Filled by position: the order must match the fields of SaveData. The last three are all
    // bools, so a swap would compile and mix up the flags.
    return {upgradeLevel, upgradeItemDic, isShowToast, isStartUpgrade, isLevelUp};
}

engine::StoreStatus SavePointUpgradeManager::Save() {
    return SecureStore::SetObject(SecureStore::Keys::OBJECT_SAVE_POINT_UPGRADE_DATA, MakeSaveData());
}

// The level is clamped to the present list: a stored 5 with three stages becomes 2. The inner max
// keeps the upper bound at 0 when the list is empty, since std::clamp needs a low bound no greater
// than the high one.
void SavePointUpgradeManager::LoadSaveData() {
    std::optional<SaveData> stored =
        SecureStore::GetObject<SaveData>(SecureStore::Keys::OBJECT_SAVE_POINT_UPGRADE_DATA);
    SaveData data = stored ? std::move(*stored) : SaveData{0, ItemsOf(StageAt(0)), true, false, false};
    // A record written before stages were removed from the content keeps the best stage there is.
    upgradeLevel = std::clamp(data.upgradeLevel, 0, std::max(TopLevel(), 0));
    upgradeItemDic = std::move(data.upgradeItemDic);
    isShowToast = data.isShowToast;
    isStartUpgrade = data.isStartUpgrade;
    isLevelUp = data.isLevelUp;
}

// --- morning --------------------------------------------------------------------------------------

void SavePointUpgradeManager::UpdateLevel() {
    // The flag is what carries a finished payment over to the morning. Clearing isShowToast lets
    // UpdateToast announce the new stage, and clearing isStartUpgrade brings back the opening
    // lines for it.
    if (isLevelUp) {
        isStartUpgrade = false;
        isLevelUp = false;
        isShowToast = false;
        // Stops at the last entry: with three stages, 1 becomes 2 and 2 stays 2.
        upgradeLevel = std::min(upgradeLevel + 1, std::max(TopLevel(), 0));
        if (links.play) links.play->CheckAchievementSavePoint();
    }
    // Checked on every call, whether or not a stage was gained.
    if (links.play) links.play->CheckAchievementAllSavePoint();
}

void SavePointUpgradeManager::UpdateToast() {
    if (isShowToast) return;
    // Marked before the stage is looked up, so a stage with no notice also uses up its turn and
    // later mornings return at once.
    isShowToast = true;
    const SavePointUpgradeItem* stage = CurrentStage();
    // A stage without a notice (the first one) shows no empty toast.
    if (stage && !stage->toastLocalizationId.empty() && links.play)
        links.play->ShowToast(ShellWindow::Localized(stage->toastLocalizationId));
}

// The picture is set first because FitFootArea measures the one the sprite holds; the other order
// would size the box to the previous stage's picture. The depth (z) is kept, as the record gives
// only x and y. Without a stage or a save point nothing changes.
void SavePointUpgradeManager::UpdateSavePoint() {
    const SavePointUpgradeItem* stage = CurrentStage();
    if (!stage || !savePoint) return;
    savePoint->SetSprite(WorldPictures::Find(stage->spriteFileName));
    engine::GameObject* object = savePoint->gameObject();
    object->SetPosition({stage->x, stage->y, object->position().z});
    FitFootArea(*object);
}

// --- talking --------------------------------------------------------------------------------------

std::string SavePointUpgradeManager::OwedItemsText() const {
    std::string text;
    for (const UpgradeItemCount& owed : upgradeItemDic) {
        const ItemItem* item = GameData::instance ? GameData::instance->ItemDic().Find(owed.itemId) : nullptr;
        // An id the item table lost still shows, so the player sees what is asked.
        const std::string name = item ? ShellWindow::Localized(item->nameLocalizationId) : owed.itemId;
        // Paid entries are listed too, with their 0. Owing two of A and none of B gives "A x 2", a
        // line break, then "B x 0".
        text += name + " x " + std::to_string(owed.count) + "\n";
    }
    // Drops the line break after the last entry; pop_back on an empty string is undefined, hence
    // the test.
    if (!text.empty()) text.pop_back();
    return text;
}

// Needs links.play, which CollisionSavePointUpgardeNpc has checked before any window can lead
// here. There is no give step, so leaving the line ends the conversation.
void SavePointUpgradeManager::ShowSingleLine(const char* localizationId) {
    links.play->ShowWindow({ShellWindow::Localized(localizationId)}, false,
                           engine::Guarded(this, [this] { SavePointUpgradeExitAction(); }), {});
}

// Play is already suspended on entry, so past the first check each path must end in
// SavePointUpgradeExitAction, directly or as a window's exit callback; a path without it would
// leave the game paused.
void SavePointUpgradeManager::CollisionSavePointUpgardeNpc() {
    if (!links.play) return;  // nobody to hand items over or to resume play: not a conversation
    links.play->ClearActiveTutorial(TUTORIAL_ACTIVE_GUIDE_3);
    links.play->PlaySound(npcSound);
    // An empty list also ends here, since level 0 is above a TopLevel of -1.
    if (upgradeLevel >= TopLevel()) {
        ShowSingleLine(MAX_LEVEL_TEXT);
        return;
    }
    const SavePointUpgradeItem* stage = CurrentStage();
    if (!stage) {  // the list names a record that is not there: nothing to ask for
        SavePointUpgradeExitAction();
        return;
    }
    // Must be asked before the owed items are read: GiveAction has by then loaded the next stage's
    // list, and the character would start asking for it the same day.
    if (isLevelUp) {
        ShowSingleLine(COMPLETE_TEXT);
        return;
    }
    if (upgradeItemDic.empty()) {
        // A stage that asks for nothing is paid by the first visit; the next morning brings the next.
        isLevelUp = true;
        SavePointUpgradeExitAction();
        return;
    }
    // Chosen before the flag is set below, so the first talk at a stage uses the opening lines and
    // later ones the reminder.
    const std::vector<std::string>& ids =
        isStartUpgrade ? stage->incompleteLocalizaitonIds : stage->startLocalizationIds;
    isStartUpgrade = true;
    std::vector<std::string> lines;
    for (const std::string& id : ids) lines.push_back(ShellWindow::Localized(id));
    // Goes last because a select conversation keeps its last line on screen beside the give and
    // exit buttons.
    lines.push_back(OwedItemsText());
    links.play->ShowWindow(std::move(lines), true,
                           engine::Guarded(this, [this] { SavePointUpgradeExitAction(); }),
                           engine::Guarded(this, [this] { GiveAction(); }));
}

// Takes one unit per press. Owing two of A and one of B takes three gifts; the first two close the
// window, and the third shows the completion lines.
void SavePointUpgradeManager::GiveAction() {
    const std::optional<std::string> id = links.play->HeldItemId();
    auto owed = id ? std::find_if(upgradeItemDic.begin(), upgradeItemDic.end(),
                                  [&](const UpgradeItemCount& e) { return e.itemId == *id; })
                   : upgradeItemDic.end();
    // The end test comes first, as owed may only be dereferenced when an entry was found. An entry
    // already at 0 is refused like an item that was never asked for, and the cat keeps it.
    if (owed == upgradeItemDic.end() || owed->count <= 0) {
        NoItemAction();
        return;
    }
    owed->count -= 1;
    links.play->TakeHeldItem();
    const bool stillOwed = std::any_of(upgradeItemDic.begin(), upgradeItemDic.end(),
                                       [](const UpgradeItemCount& e) { return e.count > 0; });
    if (stillOwed) {
        SavePointUpgradeExitAction();
        return;
    }
    const SavePointUpgradeItem* stage = CurrentStage();
    // Loads the next stage's items while upgradeLevel stays put until UpdateLevel, so stage above
    // is still the one just paid and supplies the completion lines.
    upgradeItemDic = ItemsOf(StageAt(upgradeLevel + 1));
    isLevelUp = true;
    std::vector<std::string> lines;
    if (stage)
        for (const std::string& line : stage->completeLocalizaitonIds)
            lines.push_back(ShellWindow::Localized(line));
    links.play->ShowWindow(std::move(lines), false,
                           engine::Guarded(this, [this] { SavePointUpgradeExitAction(); }), {});
}

void SavePointUpgradeManager::NoItemAction() {
    ShowSingleLine(NO_ITEM_TEXT);
}

// The shared end of a conversation: both calls are needed, since the talk began with play
// suspended and a window may be open.
void SavePointUpgradeManager::SavePointUpgradeExitAction() {
    links.play->HideWindow();
    links.play->ResumePlay();
}

// --- driver ---------------------------------------------------------------------------------------

nlohmann::json SavePointUpgradeManager::AutomationState() const {
    // Keyed by item id for direct lookup, so the stage's order is not kept here, unlike in the
    // saved record.
    nlohmann::json owed = nlohmann::json::object();
    for (const UpgradeItemCount& e : upgradeItemDic) owed[e.itemId] = e.count;
    engine::Vec2 p = SavePointPosition();
    // The object's real position wins over the record's: the two can differ between a level change
    // and the next UpdateSavePoint.
    if (savePoint) {
        const engine::Vec3 at = savePoint->gameObject()->position();
        p = {at.x, at.y};
    }
    return {{"upgradeLevel", upgradeLevel},
            {"isLevelUp", isLevelUp},
            {"upgradeItemDic", owed},
            {"x", p.x},
            {"y", p.y}};
}

// --- record ---------------------------------------------------------------------------------------

void to_json(nlohmann::json& j, const SavePointUpgradeManager::SaveData& s) {
    // The owed items as a list of pairs: an object would come back sorted by name, not in the stage's order.
    nlohmann::json owed = nlohmann::json::array();
    // The nested braces become one object per entry, because each inner pair starts with a string
    // key.
    for (const auto& e : s.upgradeItemDic) owed.push_back({{"itemId", e.itemId}, {"count", e.count}});
    j = {{"upgradeLevel", s.upgradeLevel},
         {"upgradeItemDic", owed},
         {"isShowToast", s.isShowToast},
         {"isStartUpgrade", s.isStartUpgrade},
         {"isLevelUp", s.isLevelUp}};
}

// at() throws when a field is missing, so an incomplete record fails instead of quietly taking
// SaveData's defaults. The list is cleared first because entries are appended to whatever s
// already holds.
void from_json(const nlohmann::json& j, SavePointUpgradeManager::SaveData& s) {
    j.at("upgradeLevel").get_to(s.upgradeLevel);
    s.upgradeItemDic.clear();
    for (const auto& e : j.at("upgradeItemDic")) s.upgradeItemDic.push_back({e.at("itemId"), e.at("count")});
    j.at("isShowToast").get_to(s.isShowToast);
    j.at("isStartUpgrade").get_to(s.isStartUpgrade);
    j.at("isLevelUp").get_to(s.isLevelUp);
}

}  // namespace game
