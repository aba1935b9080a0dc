/*
 * Hands out food item ids from a limited stock, as described by a record in the game data. The
 * template builds the object, Awake finds its parts, Init ties it to a record, and SupplyItem then
 * draws items until the count reaches zero; InitSupplyCount fills it again. The contact circle
 * follows the picture through a routine started when the object is enabled and again when the
 * stock runs out. Init has to come before supplying, since the id it stores is the key for the
 * later record lookups.
 */
#include "game/world/ItemSupplier.h"

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/GameData.h"
#include "game/data/Util.h"
#include "game/world/InteractionIcon.h"
#include "game/world/WorldManager.h"
#include "game/world/WorldPictures.h"
#include "game/world/WorldProgressLink.h"
#include "game/world/WorldSound.h"
#include "game/world/WorldWindowsLink.h"

namespace game {

namespace {
constexpr float ICON_AREA_RADIUS = 1.5f;  // world units: the cat sees the hint a step or two away
constexpr float ICON_HEIGHT = 1.3f;       // above the supplier's base
}  // namespace

engine::Prefab ItemSupplier::Template(std::string itemSupplierSoundFileName, std::string iconFileName) {
    // The names are captured by value, because the prefab runs after this call has returned.
    return [itemSupplierSoundFileName, iconFileName](engine::GameObject* parent) {
        engine::Runtime& rt = parent ? parent->runtime() : engine::Runtime::Current();
        engine::GameObject* root = rt.CreateObject("ItemSupplier", parent);
        root->SetTag(TAG);
        root->AddComponent<engine::SpriteRenderer>();
        root->AddComponent<engine::Animator>();
        engine::CircleColliderDef circle;
        circle.isTrigger = true;
        root->AddComponent<engine::CircleCollider>(circle);
        auto* supplier = root->AddComponent<ItemSupplier>();
        supplier->itemSupplierSoundFileName = itemSupplierSoundFileName;
        engine::GameObject* icon = root->CreateChild("InteractionIcon");
        icon->SetTag(InteractionIcon::TAG);
        engine::CircleColliderDef area;
        area.radius = ICON_AREA_RADIUS;
        area.isTrigger = true;
        icon->AddComponent<engine::CircleCollider>(area);
        engine::GameObject* picture = icon->CreateChild("icon");
        picture->SetLocalPosition({0, ICON_HEIGHT, 0});
        picture->AddComponent<engine::SpriteRenderer>(WorldPictures::Find(iconFileName))->orderInLayer = 10;
        icon->AddComponent<InteractionIcon>()->icon = picture;
        supplier->interactionIcon = icon;
        return root;
    };
}

void ItemSupplier::Awake() {
    sprite_ = gameObject()->GetComponent<engine::SpriteRenderer>();
    animator_ = gameObject()->GetComponent<engine::Animator>();
    if (animator_) animator_->SetPictureResolver(WorldPictures::Resolver());
    circle_ = gameObject()->GetComponent<engine::CircleCollider>();
}

void ItemSupplier::OnEnable() {
    StartSizing();
}

// Looked up afresh on each call and null when the game data is absent or has no such id, so
// callers have to check.
const ItemSupplierItem* ItemSupplier::Record() const {
    return GameData::instance ? GameData::instance->ItemSupplierDic().Find(id_) : nullptr;
}

// An unknown id still names the object and sets its active state, but position, count and
// controller stay as they were.
void ItemSupplier::Init(const std::string& id, bool active) {
    id_ = id;
    gameObject()->SetName(id);
    const ItemSupplierItem* record = Record();
    if (record) {
        gameObject()->SetPosition({record->x, record->y, 0.0f});
        supplyCount = record->itemSupplierSupplyCount;
        if (animator_) {
            const AnimatorControllerPtr* controller =
                GameData::instance->RuntimeAnimatorControllerDic().Find(record->runtimeAnimatorFileName);
            animator_->SetController(controller ? *controller : nullptr);
        }
    }
    // The controller goes in before this, so that "enable" plays on the record's own controller.
    if (animator_) animator_->Play(STATE_ENABLE);
    gameObject()->SetActive(active);
}

void ItemSupplier::InitSupplyCount() {
    const ItemSupplierItem* record = Record();
    supplyCount = record ? record->itemSupplierSupplyCount : 0;
    if (animator_) animator_->Play(STATE_ENABLE);
    if (interactionIcon) interactionIcon->SetActive(true);
}

bool ItemSupplier::GetIsSteal() const {
    const ItemSupplierItem* record = Record();
    return record && record->isSteal;
}

// With a count of 1 the call lowers it to 0, plays "disable", hides the icon and can still return
// an item; the next call returns empty without a sound.
std::string ItemSupplier::SupplyItem() {
    if (supplyCount <= 0) return {};
    WorldSound::PlaySingle(itemSupplierSoundFileName);
    --supplyCount;
    if (supplyCount == 0) {
        if (animator_) animator_->Play(STATE_DISABLE);
        // The "disable" state may bring another picture, so the circle is measured again at the
        // end of the frame.
        StartSizing();
        if (interactionIcon) interactionIcon->SetActive(false);
    }
    const ItemSupplierItem* record = Record();
    if (!record) return {};
    if (record->isSteal) {
        if (WorldManager* world = WorldManager::instance) {
            if (world->links.progress && GameData::instance && GameData::instance->IsReady())
                world->links.progress->NpcLikeExpDec(GameData::instance->GetSystem().stealDecLikeExp);
            if (world->links.windows) world->links.windows->ShowToast("TOAST_POP_UI_STEAL");
        }
    }
    std::vector<int> weights;
    weights.reserve(record->supplyItemArrays.size());
    for (const SupplyItemDictionaryItem& entry : record->supplyItemArrays)
        weights.push_back(entry.probability);
    // The weights are in the order of the record's entries, so the chosen index points straight
    // back into them; a negative index yields no item.
    const int chosen = Util::Choose(weights);
    if (chosen < 0) return {};
    return record->supplyItemArrays[size_t(chosen)].itemId;
}

void ItemSupplier::StartSizing() {
    // Dropping a pending run first keeps two sizing requests in one frame from both running.
    StopRoutine(ROUTINE_SIZE);
    StartRoutine(ROUTINE_SIZE, UpdateBoxColliderSize());
}

engine::Routine ItemSupplier::UpdateBoxColliderSize() {
    co_await engine::EndOfFrame{};
    if (!circle_) co_return;
    if (sprite_ && sprite_->picture()) {
        circle_->SetEnabled(true);
        // A picture 2.2 world units wide gives a radius of 1.0.
        circle_->SetRadius(sprite_->bounds().w / RADIUS_DIVISOR);
    } else {
        circle_->SetEnabled(false);
    }
}

}  // namespace game
