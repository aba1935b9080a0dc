/*
 * Places a quest object from its record, sizes its two boxes to its picture and removes it from
 * the town when it is picked up. The template adds the parts, Awake finds them, and Init applies
 * the record and switches the object on or off. Enabling starts a routine that measures the
 * picture at the end of the frame. Pick-up goes through the world manager when there is one, using
 * the id stored by Init.
 */
#include "game/world/SpecialItem.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/GameData.h"
#include "game/world/WorldManager.h"
#include "game/world/WorldPictures.h"
#include "game/world/WorldSound.h"

namespace game {

namespace {
constexpr float BODY_SCALE = 1.5f;
constexpr float TRIGGER_SCALE = 3.0f;
}  // namespace

engine::Prefab SpecialItem::Template(std::string soundFileName) {
    return [soundFileName](engine::GameObject* parent) {
        engine::Runtime& rt = parent ? parent->runtime() : engine::Runtime::Current();
        engine::GameObject* root = rt.CreateObject("SpecialItem", parent);
        root->SetTag(TAG);
        root->AddComponent<engine::SpriteRenderer>();
        root->AddComponent<engine::Animator>();
        engine::BoxColliderDef box;
        box.isTrigger = true;
        root->AddComponent<engine::BoxCollider>(box);
        root->AddComponent<engine::BoxCollider>(box);
        root->AddComponent<SpecialItem>()->soundFileName = soundFileName;
        root->SetActive(false);
        return root;
    };
}

void SpecialItem::Awake() {
    sprite_ = gameObject()->GetComponent<engine::SpriteRenderer>();
    animator_ = gameObject()->GetComponent<engine::Animator>();
    if (animator_) animator_->SetPictureResolver(WorldPictures::Resolver());
    auto boxes = gameObject()->GetComponents<engine::BoxCollider>();
    // The two boxes start out identical, so the order in which the template adds them decides
    // which is which; a box assigned before Awake is kept.
    if (!bodyBox && !boxes.empty()) bodyBox = boxes[0];
    if (!triggerBox && boxes.size() > 1) triggerBox = boxes[1];
}

void SpecialItem::OnEnable() {
    // A run left over from an earlier enabling is dropped, so that one measurement is pending.
    StopRoutine(ROUTINE_SIZE);
    StartRoutine(ROUTINE_SIZE, UpdateBoxColliderSize());
}

// With an unknown id the object keeps its position and controller, yet is still renamed, played
// and switched on or off.
void SpecialItem::Init(const std::string& id, bool active) {
    id_ = id;
    gameObject()->SetName(id);
    if (GameData::instance) {
        if (const SpecialItemItem* record = GameData::instance->SpecialItemDic().Find(id)) {
            gameObject()->SetPosition({record->x, record->y, 0.0f});
            if (animator_) {
                const AnimatorControllerPtr* controller =
                    GameData::instance->RuntimeAnimatorControllerDic().Find(record->runtimeAnimatorFileName);
                animator_->SetController(controller ? *controller : nullptr);
            }
        }
    }
    if (animator_) animator_->Play(STATE_ENABLE);
    gameObject()->SetActive(active);
}

std::string SpecialItem::GetId() {
    WorldSound::PlaySingle(soundFileName);
    // Without a world manager the object hides itself, so a pick-up still takes it out of sight.
    if (WorldManager::instance)
        WorldManager::instance->DisappearSpecialItem(id_);
    else
        gameObject()->SetActive(false);
    return id_;
}

engine::Routine SpecialItem::UpdateBoxColliderSize() {
    co_await engine::EndOfFrame{};
    if (!bodyBox) co_return;
    if (sprite_ && sprite_->picture()) {
        const engine::Rect b = sprite_->bounds();
        bodyBox->SetEnabled(true);
        // A picture of 2 by 1 world units gives a body of 3 by 1.5 and a contact area of 6 by 3.
        bodyBox->SetSize({BODY_SCALE * b.w, BODY_SCALE * b.h});
        if (triggerBox) triggerBox->SetSize({TRIGGER_SCALE * b.w, TRIGGER_SCALE * b.h});
    } else {
        bodyBox->SetEnabled(false);
    }
}

}  // namespace game
