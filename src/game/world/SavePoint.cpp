#include "game/world/SavePoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/GameData.h"
#include "game/world/WorldPictures.h"

namespace game {

engine::Prefab SavePoint::Template() {
    return [](engine::GameObject* parent) {
        engine::Runtime& rt = parent ? parent->runtime() : engine::Runtime::Current();
        engine::GameObject* root = rt.CreateObject("SavePoint", parent);
        root->SetTag(TAG);
        root->AddComponent<engine::SpriteRenderer>();
        engine::BoxColliderDef box;
        box.isTrigger = true;
        root->AddComponent<engine::BoxCollider>(box);
        root->AddComponent<SavePoint>();
        return root;
    };
}

SavePoint* SavePoint::CreateFirstStage(engine::Runtime& runtime) {
    if (!GameData::instance || !GameData::instance->IsReady()) return nullptr;
    const SystemItem& sys = GameData::instance->GetSystem();
    if (sys.savePointUpgradeList.empty()) return nullptr;
    const SavePointUpgradeItem* stage =
        GameData::instance->SavePointUpgradeDic().Find(sys.savePointUpgradeList.front());
    if (!stage) return nullptr;
    engine::GameObject* root = runtime.Instantiate(Template());
    root->SetPosition({stage->x, stage->y, 0});
    auto* savePoint = root->GetComponent<SavePoint>();
    savePoint->SetSprite(WorldPictures::Find(stage->spriteFileName));
    if (const engine::SpriteRenderer* sprite = savePoint->sprite_; sprite && sprite->picture()) {
        // The cat lies down on the spot itself, not on the top of the picture.
        const engine::Vec2 size = sprite->picture()->worldSize();
        auto* box = root->GetComponent<engine::BoxCollider>();
        box->SetSize({size.x, size.y * 0.5f});
        box->SetOffset({0, size.y * 0.25f});
    }
    return savePoint;
}

void SavePoint::Awake() {
    sprite_ = gameObject()->GetComponent<engine::SpriteRenderer>();
}

void SavePoint::SetSprite(std::shared_ptr<engine::Picture> sprite) {
    if (sprite_) sprite_->SetPicture(std::move(sprite));
}

}  // namespace game
