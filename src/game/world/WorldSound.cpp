/*
 * Turns a clip name into the clip held by GameData and, for the two play calls, hands it to
 * SoundManager; both singletons are looked up anew on each call.
 */
#include "game/world/WorldSound.h"

#include "game/data/GameData.h"
#include "game/sound/SoundManager.h"

namespace game {

namespace {
// Borrowed from the smart pointer in the dictionary, so the result is good only while something
// still owns the clip.
const engine::AudioClip* Find(const std::string& name) {
    if (!GameData::instance || name.empty()) return nullptr;
    const AudioClipPtr* clip = GameData::instance->AudioClipFileDic().Find(name);
    return clip ? clip->get() : nullptr;
}
}  // namespace

void WorldSound::PlaySingle(const std::string& soundFileName) {
    if (!SoundManager::instance) return;
    if (const engine::AudioClip* clip = Find(soundFileName)) SoundManager::instance->PlaySingle(clip);
}

void WorldSound::PlayBackground(const std::string& soundFileName) {
    if (!SoundManager::instance) return;
    if (const engine::AudioClip* clip = Find(soundFileName)) SoundManager::instance->PlayBackground(clip);
}

const engine::AudioClip* WorldSound::Clip(const std::string& soundFileName) {
    return Find(soundFileName);
}

}  // namespace game
