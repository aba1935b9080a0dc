/*
 * Turns one parsed stage file into a tree of engine objects under the given parent. Build creates
 * the hidden root and its camera, then the pictured objects recursively, then the CutScene
 * component with its sound sources, and last the Animator. Language-tagged objects are also
 * collected in the returned stage, from which CutSceneManager fills the two sets it switches
 * between. A picture and the camera meet through CutSceneManager::SORTING_LAYER, so both sides
 * must keep using that constant.
 */
#include "game/cutscene/CutSceneStage.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioChannel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/cutscene/CutScene.h"
#include "game/cutscene/CutSceneManager.h"
#include "game/data/GameData.h"
#include "game/world/WorldPictures.h"

namespace game {

namespace {

void BuildObject(const CutSceneObjectDef& def, engine::GameObject* parent, CutSceneStage& stage) {
    engine::GameObject* obj = parent->runtime().CreateObject(def.name, parent);
    obj->SetLocalPosition({def.position.x, def.position.y, 0});
    obj->SetLocalScale(def.scale);
    // An object without a picture becomes a plain node that only positions and scales its
    // children; its order, flip and alpha then go unused.
    if (!def.picture.empty()) {
        auto* sprite = obj->AddComponent<engine::SpriteRenderer>(WorldPictures::Find(def.picture));
        sprite->sortingLayer = CutSceneManager::SORTING_LAYER;
        sprite->orderInLayer = def.order;
        sprite->flipX = def.flipX;
        sprite->color.a = def.alpha;
    }
    // Objects listed here get their visibility from CutSceneManager::Notify, which overrides the
    // active flag set below. Children are tagged by their own language, not by their parent's.
    if (def.language == CutSceneLanguage::Japanese) stage.japaneseObjects.push_back(obj);
    if (def.language == CutSceneLanguage::NotJapanese) stage.notJapaneseObjects.push_back(obj);
    for (const CutSceneObjectDef& child : def.children) BuildObject(child, obj, stage);
    obj->SetActive(def.active);
}

std::vector<engine::AudioChannel*> BuildSources(const std::vector<CutSceneSoundDef>& defs,
                                                engine::GameObject* root) {
    std::vector<engine::AudioChannel*> out;
    for (const CutSceneSoundDef& def : defs) {
        auto* source = root->runtime().CreateObject(def.name, root)->AddComponent<engine::AudioChannel>();
        // A clip that is not found still leaves a silent source in the list, so the result has one
        // entry per definition, in file order.
        if (GameData::instance)
            if (const AudioClipPtr* clip = GameData::instance->AudioClipFileDic().Find(def.clip))
                source->SetClip(clip->get());
        source->SetVolume(def.volume);
        source->SetLoop(def.loop);
        out.push_back(source);
    }
    return out;
}

}  // namespace

CutSceneStage CutSceneStage::Build(const CutSceneFile& file, engine::GameObject* parent) {
    CutSceneStage stage;
    engine::Runtime& rt = parent->runtime();
    stage.root = rt.CreateObject(file.name, parent);
    // Hidden before anything is added, so no half-built scene is on show while the rest is
    // created.
    stage.root->SetActive(false);

    auto* camera = rt.CreateObject("camera", stage.root)->AddComponent<engine::Camera>();
    camera->orthographicSize = file.view;
    camera->depth = CutSceneManager::CAMERA_DEPTH;
    // Equal bounds narrow the camera to the single layer that BuildObject gives every picture.
    camera->minLayer = camera->maxLayer = CutSceneManager::SORTING_LAYER;
    camera->gameObject()->SetLocalPosition({0, 0, -10});

    for (const CutSceneObjectDef& def : file.objects) BuildObject(def, stage.root, stage);
    auto* scene = stage.root->AddComponent<CutScene>();
    scene->bgmSources = BuildSources(file.music, stage.root);
    scene->sfxSources = BuildSources(file.effects, stage.root);

    // The animator after the children, so its tracks bind to them at once.
    const AnimatorControllerPtr* controller =
        GameData::instance ? GameData::instance->RuntimeAnimatorControllerDic().Find(file.timeline) : nullptr;
    auto* animator = stage.root->AddComponent<engine::Animator>(controller ? *controller : nullptr);
    animator->SetPictureResolver(WorldPictures::Resolver());
    return stage;
}

}  // namespace game
