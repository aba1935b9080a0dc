/*
 * Makes the mode's characters from a template and plays a character's story as a chain of
 * callbacks. ShowCutScene fades out and starts the cut-scene, whose end calls ShowTitleCard; that
 * fades again and calls BackToTheMap under its cover. The first step switches the cat off and sets
 * the manager's engagedNpcId, and the last one undoes both, so the chain has to reach its end
 * before the cat can walk again.
 */
#include "game/hiddenstory/HiddenStoryNpc.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"
#include "game/cutscene/CutSceneManager.h"
#include "game/data/GameData.h"
#include "game/hiddenstory/HiddenStoryGameUI.h"
#include "game/hiddenstory/HiddenStoryManager.h"
#include "game/hiddenstory/HiddenStoryPlayer.h"
#include "game/hud/JoystickUI.h"
#include "game/shell/CanvasManager.h"
#include "game/shell/FadeInFadeOutUI.h"
#include "game/world/WorldPictures.h"
#include "game/world/WorldSound.h"

namespace game {

namespace {
// A fade that covers the screen, runs `atCover`, and clears; without a fade window it runs at once.
void Fade(Callback atCover, const std::string* title = nullptr) {
    FadeInFadeOutUI* fade = CanvasManager::instance ? CanvasManager::instance->fadeInFadeOutUI : nullptr;
    if (!fade) return RunCallback(atCover);
    fade->Show();
    if (title)
        fade->Init(std::move(atCover), *title);
    else
        fade->Init(std::move(atCover));
}
}  // namespace

engine::Prefab HiddenStoryNpc::Template() {
    return [](engine::GameObject* parent) {
        // A clone made without a parent has no object to ask for the runtime, so the current one
        // is used.
        engine::Runtime& rt = parent ? parent->runtime() : engine::Runtime::Current();
        engine::GameObject* root = rt.CreateObject("HiddenStoryNpc", parent);
        root->SetTag(TAG_NPC);
        root->AddComponent<engine::SpriteRenderer>()->sortingLayer = 0;
        engine::CircleColliderDef circle;
        // As a trigger the circle reports the cat's touch without blocking its way.
        circle.isTrigger = true;
        root->AddComponent<engine::CircleCollider>(circle);
        // Starts without a controller; Init supplies the one named in the record.
        root->AddComponent<engine::Animator>(nullptr)->SetPictureResolver(WorldPictures::Resolver());
        root->AddComponent<HiddenStoryNpc>();
        return root;
    };
}

void HiddenStoryNpc::Awake() {
    // Init uses animator_ straight after cloning and skips the animation when it is null, so the
    // components have to be found by then.
    sprite_ = gameObject()->GetComponent<engine::SpriteRenderer>();
    collider_ = gameObject()->GetComponent<engine::CircleCollider>();
    animator_ = gameObject()->GetComponent<engine::Animator>();
}

const HiddenStoryNpcItem* HiddenStoryNpc::Item() const {
    return GameData::instance ? GameData::instance->HiddenStoryNpcDic().Find(id) : nullptr;
}

void HiddenStoryNpc::Init(const std::string& npcId) {
    id = npcId;
    gameObject()->SetName(id);
    const HiddenStoryNpcItem* item = Item();
    // An id the table lacks still names the object, but it gets neither a place nor an animation.
    if (!item) return;
    gameObject()->SetLocalPosition({item->x, item->y, 0});
    const AnimatorControllerPtr* controller =
        GameData::instance->RuntimeAnimatorControllerDic().Find(item->runtimeAnimatorFileName);
    if (animator_ && controller) animator_->SetController(*controller);
}

void HiddenStoryNpc::OnEnable() {
    StartRoutine(ROUTINE_COLLIDER_SIZE, UpdateCircleColliderSize());
}

engine::Routine HiddenStoryNpc::UpdateCircleColliderSize() {
    // A fresh clone has no picture until its animation has run. Measured in OnEnable, it would
    // lose its contact area.
    co_await engine::EndOfFrame{};
    if (!collider_) co_return;
    if (sprite_ && sprite_->picture()) {
        collider_->SetEnabled(true);
        // A picture 1.1 units wide gives a radius of 0.5, so the circle is slightly narrower than
        // the picture.
        collider_->SetRadius(sprite_->bounds().w / RADIUS_DIVISOR);
    } else {
        collider_->SetEnabled(false);
    }
}

void HiddenStoryNpc::ShowCutScene() {
    HiddenStoryManager* manager = HiddenStoryManager::instance;
    const HiddenStoryNpcItem* item = Item();
    if (!manager || !item) return;
    // Off before the fade begins, so the cat can neither walk on nor engage a second character
    // while the screen darkens.
    if (manager->hiddenStoryPlayer) manager->hiddenStoryPlayer->SwitchOff();
    manager->engagedNpcId = id;
    Fade(engine::Guarded(this, [this] {
        HiddenStoryManager* m = HiddenStoryManager::instance;
        if (m && m->BackgroundCamera) m->BackgroundCamera->SetActive(false);
        if (CanvasManager* shell = CanvasManager::instance) {
            if (shell->hiddenStoryGameUI) shell->hiddenStoryGameUI->Hide();
            if (shell->joystickUI) shell->joystickUI->Hide();
        }
        // Looked up again, as this runs later than ShowCutScene, once the fade covers the screen.
        const HiddenStoryNpcItem* row = Item();
        Callback end = engine::Guarded(this, [this] { ShowTitleCard(); });
        // With no cut-scene to play, the chain goes on to the title card, so the cat and the
        // display still come back.
        if (!CutSceneManager::instance || !row) return RunCallback(end);
        CutSceneManager::instance->LoadCutScene(row->cutSceneId, std::move(end));
    }));
}

void HiddenStoryNpc::ShowTitleCard() {
    const HiddenStoryNpcItem* item = Item();
    const std::string title = item ? ShellWindow::Localized(item->titleLocalizationId) : std::string();
    Fade(engine::Guarded(this, [this] { BackToTheMap(); }), &title);
}

void HiddenStoryNpc::BackToTheMap() {
    if (CutSceneManager::instance) CutSceneManager::instance->SetActiveScene(false);
    HiddenStoryManager* manager = HiddenStoryManager::instance;
    if (!manager) return;
    manager->engagedNpcId.clear();
    if (HiddenStoryPlayer* cat = manager->hiddenStoryPlayer) {
        // SwitchOn also puts the cat back at its start. The joystick hidden in ShowCutScene
        // returns only if joystick control is on.
        cat->SwitchOn();
        cat->ShowJoystickUI();
    }
    if (manager->BackgroundCamera) manager->BackgroundCamera->SetActive(true);
    if (CanvasManager::instance && CanvasManager::instance->hiddenStoryGameUI)
        CanvasManager::instance->hiddenStoryGameUI->Show();
    WorldSound::PlayBackground(manager->backgroundFileName);
}

}  // namespace game
