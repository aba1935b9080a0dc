/*
 * Drives one character's conversations and turns their outcome into liking, quest progress, gifts
 * and window calls. Collision picks the dialogue ids for a contact, logs them and hands them to
 * Dialogue, which spends one of the day's conversations and opens the window; FavorDialogue and
 * PresentDialogue carry on from the player's choice there. Everything outside the character is
 * reached through manager->links, where play must be set once a conversation runs, while dialogue
 * may be null. Play stopped by Collision has to be resumed on every route out, either by the
 * window or here. LikeLevel is the shared key: it selects lines, quests, portrait and animator, so
 * a change of level is followed by SetNpcAnimator.
 */
#include "game/npc/Npc.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/GameData.h"
#include "game/data/LevelKeyedChoice.h"
#include "game/data/LocalizationManager.h"
#include "game/data/PresentLikeType.h"
#include "game/npc/NpcDialogueLink.h"
#include "game/npc/NpcManager.h"
#include "game/npc/NpcPlayLink.h"
#include "game/world/WorldPictures.h"

namespace game {

namespace {

// Without a LocalizationManager the id itself is returned, so callers still get a printable text.
std::string Text(const std::string& id) {
    return LocalizationManager::instance ? LocalizationManager::instance->GetLocalizedValue(id) : id;
}

// Replaces left to right and resumes the search after the inserted text, never inside it. That
// ends the loop even when `to` contains `from`, and it makes "{{{{" become "{{" rather than "{".
// An empty `from` would match at every position, hence the early return.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The texts are written for a formatter, so a literal brace is doubled in them.
std::string UnescapeBraces(std::string text) {
    ReplaceAll(text, "{{", "{");
    ReplaceAll(text, "}}", "}");
    return text;
}

}  // namespace

// The returned factory owns its copy of the sound name, so it can be run any number of times after
// this call has ended. With no parent the object is created in the current runtime.
engine::Prefab Npc::Template(std::string punchSoundFileName) {
    return [punchSoundFileName = std::move(punchSoundFileName)](engine::GameObject* parent) {
        engine::Runtime& rt = parent ? parent->runtime() : engine::Runtime::Current();
        engine::GameObject* root = rt.CreateObject("Npc", parent);
        root->SetTag(TAG_NPC);
        root->AddComponent<engine::SpriteRenderer>();
        engine::CapsuleColliderDef capsule;
        capsule.isTrigger = true;
        root->AddComponent<engine::CapsuleCollider>(capsule);
        root->AddComponent<engine::Animator>(nullptr);
        engine::GameObject* tip = rt.CreateObject("ToolTip", root);
        engine::GameObject* icon = rt.CreateObject("InteractionIcon", root);
        // Added after the sprite, capsule and animator, so that they exist whenever Awake looks
        // them up. The two markers are assigned only after construction, so Awake must not depend
        // on them.
        auto* npc = root->AddComponent<Npc>(punchSoundFileName);
        npc->toolTip = tip;
        npc->interactionIcon = icon;
        root->SetActive(false);
        return root;
    };
}

Npc::Npc(std::string punchSound) : punchSoundFileName(std::move(punchSound)) {}

void Npc::Awake() {
    sprite_ = gameObject()->GetComponent<engine::SpriteRenderer>();
    collider_ = gameObject()->GetComponent<engine::CapsuleCollider>();
    animator_ = gameObject()->GetComponent<engine::Animator>();
    // The controllers name their frames; without this the sprite tracks draw nothing.
    if (animator_) animator_->SetPictureResolver(WorldPictures::Resolver());
}

// Id must name a record in NpcDic, because the result of Find is dereferenced directly. Call it
// only after Init has set Id.
const NpcItem& Npc::Item() const {
    return *GameData::instance->NpcDic().Find(Id);
}

const SystemItem& Npc::System() const {
    return GameData::instance->GetSystem();
}

// --- set-up and display ---------------------------------------------------------------------------

void Npc::Init(const std::string& id) {
    // Id comes first because Item() looks the record up by it. The record supplies only x and y;
    // the depth the object already has is kept.
    Id = id;
    gameObject()->SetName(id);
    const NpcItem& item = Item();
    const engine::Vec3 at = gameObject()->position();
    gameObject()->SetPosition({item.x, item.y, at.z});
}

// The trigger is measured only for a shown character. The look is chosen before that, since the
// trigger size is taken from the sprite's picture.
void Npc::UpdateNpc(bool active) {
    SetNpcAnimator();
    gameObject()->SetActive(active);
    if (active) StartRoutine(ROUTINE_COLLIDER_SIZE, UpdateBoxColliderSize());
}

void Npc::SetNpcAnimator() {
    const std::string name = GetCharactorAnimation();
    // No entry for this level leaves the current look in place.
    if (name.empty()) return;
    const AnimatorControllerPtr* controller = GameData::instance->RuntimeAnimatorControllerDic().Find(name);
    if (controller && animator_) {
        animator_->SetController(*controller);
        return;
    }
    // Content without a controller for this look shows the picture of that name as a still.
    if (sprite_) {
        if (auto picture = WorldPictures::Find(name)) sprite_->SetPicture(std::move(picture));
    }
}

void Npc::SetMarkersActive(bool active) {
    if (toolTip) toolTip->SetActive(active);
    if (interactionIcon) interactionIcon->SetActive(active);
}

engine::Routine Npc::UpdateBoxColliderSize() {
    // Waiting for the end of the frame lets a picture assigned during this frame be the one that
    // is measured.
    co_await engine::EndOfFrame{};
    if (!collider_) co_return;
    if (sprite_ && sprite_->picture()) {
        const engine::Vec2 size = sprite_->picture()->worldSize();
        collider_->SetEnabled(true);
        collider_->SetSize(size);
        if (toolTip) {
            engine::Vec3 p = toolTip->localPosition();
            // Places the tooltip at two thirds of the picture's height above the object's origin:
            // a picture 3 units high puts it at y = 2.
            p.y = size.y / 1.5f;
            toolTip->SetLocalPosition(p);
        }
    } else {
        // With no picture there is no size to take, so the trigger is switched off; the branch
        // above switches it on again once a picture exists.
        collider_->SetEnabled(false);
    }
}

Npc::SaveData Npc::ToSaveData() const {
    // The values follow the member order of SaveData, so reordering that struct would swap level
    // and experience without a compile error.
    return {LikeLevel, LikeExp, ShowedDialogueDictionary};
}

bool Npc::LoadSaveData(const std::map<std::string, SaveData>& saved) {
    // Restores liking and log only. The day's counters stay as they are and the look is not
    // refreshed, so the caller has to run UpdateNpc or SetNpcAnimator afterwards.
    auto it = saved.find(Id);
    if (it == saved.end()) return false;
    LikeLevel = it->second.likeLevel;
    LikeExp = it->second.likeExp;
    ShowedDialogueDictionary = it->second.showedDialogueDictionary;
    return true;
}

// --- liking ---------------------------------------------------------------------------------------

void Npc::LikeIncExp(int argExp) {
    const SystemItem& system = System();
    // Experience carries over between levels. With npcLikeMaxExp 100, LikeExp 80 and a gain of 150
    // the total is 230, which is 2 levels and 30 left over. A limit of 0 or less gives no levels
    // and avoids dividing by zero.
    const int total = LikeExp + argExp;
    const int levels = system.npcLikeMaxExp > 0 ? total / system.npcLikeMaxExp : 0;
    const int rest = system.npcLikeMaxExp > 0 ? total % system.npcLikeMaxExp : total;
    // Reaching the maximum exactly counts as the cap too: with a maximum of 5, level 3 plus 2
    // levels ends at 5 with the leftover experience dropped.
    if (LikeLevel + levels < system.npcLikeMaxLevel) {
        LikeLevel += levels;
        LikeExp = rest;
    } else {
        LikeLevel = system.npcLikeMaxLevel;
        LikeExp = 0;
    }
}

void Npc::LikeDecExp(int argExp) {
    // Losing 5 from 3 gives 0, and losing 5 from 8 gives 3.
    if (LikeExp < argExp)
        LikeExp = 0;
    else
        LikeExp -= argExp < 0 ? -argExp : argExp;
}

std::string Npc::GetPortraitSpriteId() const {
    const NpcPortraitDictionaryItem* entry = LevelKeyedChoice(Item().npcPortraitDictionary, LikeLevel);
    return entry ? entry->spriteFileName : std::string{};
}

std::string Npc::GetCharactorAnimation() const {
    const RuntimeAnimatorfileNameDictionaryItem* entry =
        LevelKeyedChoice(Item().runtimeAnimatorfileNameDictionary, LikeLevel);
    return entry ? entry->runtimeAnimatorFileName : std::string{};
}

void Npc::RecordDialogue(int likeLevel, const std::vector<std::string>& ids) {
    // Indexing creates the level's entry even when `ids` is empty. Each id is compared with the
    // list as it grows, so a repeat inside `ids` is also stored once.
    std::vector<std::string>& shown = ShowedDialogueDictionary[likeLevel];
    for (const std::string& id : ids) {
        bool present = false;
        for (const std::string& had : shown) present = present || had == id;
        if (!present) shown.push_back(id);
    }
}

std::string Npc::GetDialogue() const {
    std::string text;
    const auto& dialogues = GameData::instance->DialogueDic();
    // The map is ordered by level, so the text runs from the lowest level up. Ids without a
    // dialogue record are skipped, which lets the log hold ids that are not lines.
    for (const auto& [level, ids] : ShowedDialogueDictionary) {
        for (const std::string& id : ids) {
            const DialogueItem* line = dialogues.Find(id);
            if (!line) continue;
            text += Text(line->speakerLocalizationId) + " : " + Text(line->contentLocalizationId) + "\n";
        }
    }
    return text;
}

// --- conversation ---------------------------------------------------------------------------------

void Npc::Collision() {
    if (!manager->links.play) return;  // nobody to pause play for: not a conversation
    // Starts as true, and the branches below or CheckLikeMaxLevel clear it when this conversation
    // must not lead to the select window. The final value is passed to Dialogue at the end.
    IsSelectDialogue = true;
    NpcPlayLink& links = *manager->links.play;
    if (DialogueMaxCount <= 0) {
        // The caller has already stopped the world clock, so a contact with no conversations left
        // must start it again or the game would stay frozen.
        links.ResumePlay();
        return;
    }
    links.StopPlay();
    const NpcItem& item = Item();
    links.PlaySound(item.dialogueSoundFileName);
    const auto& quests = GameData::instance->QuestDic();

    std::vector<std::string> lines;
    std::optional<std::string> questId;
    // A quest that needs a talk with this character comes before the character's own level quest.
    // The quest must list lines under this Id.
    if (links.IsInDialogueQuest(Id, questId) && questId) {
        const QuestItem& quest = *quests.Find(*questId);
        lines = quest.questDialogueDictionary.Find(Id)->dialogueList;
        IsSelectDialogue = false;
        // The line belongs to the story of the character who gave the quest.
        Npc* owner = manager->Find(quest.npcId);
        if (!owner) owner = this;
        // Logged under the owner's level, which can differ from the level of the character
        // speaking.
        owner->RecordDialogue(owner->LikeLevel, lines);
    } else if (const NpcQuestDictionaryItem* levelQuest = item.questDictionary.Find(LikeLevel)) {
        const std::string& id = levelQuest->questId;
        const QuestItem& quest = *quests.Find(id);
        // The level's quest is in one of three states. Completed: an ordinary random conversation.
        // Accepted: QuestComplete tests it now and picks the closing or the reminder lines.
        // Neither: it is accepted on this contact.
        if (links.IsInQuestCompleteList(id)) {
            const auto& list = item.npcDialogueDictionary.Find(LikeLevel)->npcDialogueList;
            lines = list[size_t(runtime().random().Range(0, int(list.size())))].dialogueIdList;
            CheckLikeMaxLevel();
        } else if (links.IsInQuestList(id)) {
            IsSelectDialogue = false;
            if (QuestComplete(id)) {
                lines = quest.completeDialogueList;
                links.ClearAchievement(quest.achievementId, true);
            } else {
                lines = quest.incompleteDialogueList;
                DialogueMaxCount += 1;  // a reminder costs no conversation
            }
        } else {
            lines = quest.acceptDialogueList;
            links.AddQuestList(id);
            IsSelectDialogue = false;
            if (!quest.specialItemId.empty()) links.AppearSpecialItem(quest.specialItemId);
        }
        RecordDialogue(LikeLevel, lines);
    } else {
        CheckLikeMaxLevel();
        const auto& list = item.npcDialogueDictionary.Find(LikeLevel)->npcDialogueList;
        if (LikeLevel == System().npcEndingLikeLevel) {
            // The ending level has a fixed conversation, the last in the list, where other levels
            // draw one at random. The list must not be empty in either case.
            lines = list.back().dialogueIdList;
            IsSelectDialogue = false;
        } else {
            lines = list[size_t(runtime().random().Range(0, int(list.size())))].dialogueIdList;
        }
        RecordDialogue(LikeLevel, lines);
    }
    Dialogue(IsSelectDialogue, lines);
}

// Tests the ways to finish a quest in order and stops at the first that holds: the wanted item in
// the cat's possession, the special item, the like-level condition, then the talk with other
// characters. Only the item routes take the held item. When one holds, the reward appears and the
// quest is cleared; otherwise nothing changes and the result is false.
bool Npc::QuestComplete(const std::string& questId) {
    const QuestItem& quest = *GameData::instance->QuestDic().Find(questId);
    NpcPlayLink& links = *manager->links.play;
    const std::optional<std::string> held = links.HeldItemId();
    bool done = false;
    if (held && !quest.recivedItemId.empty() && *held == quest.recivedItemId) {
        links.TakeHeldItem();
        done = true;
    } else if (held && !quest.specialItemId.empty() && *held == quest.specialItemId) {
        links.TakeHeldItem();
        done = true;
    } else if (quest.isLikeLevelAll ? manager->NpcLikeLevelAndCheck(questId)
                                    : manager->NpcLikeLevelOrCheck(questId)) {
        done = true;
    } else if (links.OtherNpcDialogue(questId)) {
        done = true;
    }
    if (!done) return false;
    QuestReword(questId);
    links.QuestClear(questId);
    return true;
}

void Npc::QuestReword(const std::string& questId) {
    const QuestItem& quest = *GameData::instance->QuestDic().Find(questId);
    if (!quest.rewordItemId.empty()) manager->links.play->AppearItem(quest.rewordItemId, {quest.x, quest.y});
}

void Npc::Dialogue(bool isSelectDialogue, const std::vector<std::string>& dialogueList) {
    // Spent before the marker test: with 1 left the count becomes 0 and the markers go. A quest
    // reminder has raised that 1 to 2 beforehand, so it falls back to 1 and the markers stay.
    DialogueMaxCount -= 1;
    if (DialogueMaxCount <= 0) SetMarkersActive(false);
    manager->DialogueNpcAdd(Id);
    if (manager->links.dialogue)
        manager->links.dialogue->ShowDialogue(dialogueList, Id, LikeLevel, LikeExp, isSelectDialogue);
    else
        manager->links.play->ResumePlay();
    SetNpcAnimator();
    const NpcLikeGiveItem& give = Item().npcLikeGiveItem;
    // One gift appears per conversation until the day's supply is used up; an empty itemId means
    // this character gives nothing.
    if (!give.itemId.empty() && SupplyCount > 0) {
        SupplyCount -= 1;
        manager->links.play->AppearItem(give.itemId, {give.x, give.y});
    }
}

void Npc::CheckLikeMaxLevel() {
    const SystemItem& system = System();
    // Applies only at exactly the maximum level, and not while the manager reports an ending level
    // already taken.
    if (LikeLevel != system.npcLikeMaxLevel || manager->HasEndingLikeLevel()) return;
    // Collision reads this flag after the call, so a conversation that raises the offer does not
    // go on to the select window.
    IsSelectDialogue = false;
    std::string contents = Text(POP_UP_MAX_LIKE_LEVEL);
    // The name goes in before the braces are unescaped, so doubled braces in the name collapse as
    // well.
    ReplaceAll(contents, manager->npcVariableName, Text(Id));
    const int endingLevel = system.npcEndingLikeLevel;
    NpcPlayLink* links = manager->links.play;
    // The level changes only in the confirm callback. Declining runs an empty callback and leaves
    // the maximum level, so a later contact can make the offer again. The callback keeps the raw
    // links pointer, which must still be valid when the button is pressed.
    links->ShowPopUp(
        UnescapeBraces(contents), Text(POP_UP_OK), [] {}, engine::Guarded(this, [this, endingLevel, links] {
            LikeLevel = endingLevel;
            links->CheckPassiveTutorial(endingLevel);
        }));
}

void Npc::FavorDialogue() {
    const NpcItem& item = Item();
    const SystemItem& system = System();
    NpcPlayLink& links = *manager->links.play;
    NpcDialogueLink* windows = manager->links.dialogue;
    const std::vector<std::string> lines = item.npcFavorDialogueDictionary.Find(LikeLevel)->dialogueIdList;
    // Logged before the liking changes, so the lines are filed under the level they were chosen
    // for even if the favour raises it.
    RecordDialogue(LikeLevel, lines);
    if (item.isLikeDialogue) {
        // The experience is changed before ShowFavor, because the window displays the values it is
        // handed.
        LikeIncExp(system.npcIncLikeExp);
        if (windows) windows->ShowFavor(lines, Id, LikeLevel, LikeExp);
        links.ClearActiveTutorial(TUTORIAL_ACTIVE_GUIDE_4);
        links.CheckPassiveTutorial(LikeLevel);
        // With a window open, resuming is left to the window; without one nobody else would do it.
        if (!windows) links.ResumePlay();
    } else {
        LikeDecExp(system.badPresentLikeExp);
        if (windows) {
            windows->ShowFavor(lines, Id, LikeLevel, LikeExp);
        }
        links.PlaySound(punchSoundFileName);
        if (windows) {
            windows->PlayFistUpAni();
            windows->PlayPortraitShakeAni();
        }
        links.PlayUnderAttackAni();
        StartRoutine(FavorFistIdle());
        links.DecLife(FAVOR_FIST_DEC_LIFE);
        // The cat is chased off: play goes on under the still open favour window.
        links.ResumePlay();
    }
    SetNpcAnimator();
}

void Npc::PresentDialogue() {
    NpcPlayLink& links = *manager->links.play;
    NpcDialogueLink* windows = manager->links.dialogue;
    // Runs `end` after the last line when there is a window, and immediately when there is none.
    // In the second case the held item may be gone before the rest of PresentDialogue runs, which
    // is why the item id is copied into `held` first.
    const auto show = [&](const std::vector<std::string>& lines, void (Npc::*end)()) {
        if (windows)
            windows->ShowPresent(lines, Id, LikeLevel, LikeExp,
                                 engine::Guarded(this, [this, end] { (this->*end)(); }));
        else
            (this->*end)();
    };
    const std::optional<std::string> held = links.HeldItemId();
    std::vector<std::string> lines;
    if (!held) {
        lines = {PLAYER_NON_ITEM};
        // Nothing was offered, so the liking is untouched and the end action goes back to the
        // choice instead of closing the conversation.
        show(lines, &Npc::NoItemPresentDialogueEndAction);
        RecordDialogue(LikeLevel, lines);
        return;
    }
    const NpcItem& item = Item();
    const SystemItem& system = System();
    const NpcPresentDialogueItem answers =
        item.npcPresentDialogueDictionary.Find(LikeLevel)->npcPresentDialogue;
    switch (PresentLikeTypeOf(item, *held)) {
        case PresentLikeType::GOOD:
        case PresentLikeType::NORMAL: {
            const bool good = PresentLikeTypeOf(item, *held) == PresentLikeType::GOOD;
            lines = good ? answers.goodDialogueIds : answers.normalDialogueIds;
            // Applied before show() so that the window receives the new level and experience. The
            // answer lines were taken before this, from the old level.
            LikeIncExp(good ? system.goodPresentLikeExp : system.normalPresentLikeExp);
            show(lines, &Npc::PresentDialogueEndAction);
            if (windows) windows->PlayHeartUpAni();
            StartRoutine(HeartIdle());
            SetNpcAnimator();
            links.ClearActiveTutorial(TUTORIAL_ACTIVE_GUIDE_5);
            links.CheckPassiveTutorial(LikeLevel);
            break;
        }
        case PresentLikeType::BAD:
            lines = answers.badDialogueIds;
            LikeDecExp(system.badPresentLikeExp);
            show(lines, &Npc::PresentDialogueEndAction);
            if (windows) windows->PlayBadUpAni();
            StartRoutine(BadIdle());
            SetNpcAnimator();
            links.ClearActiveTutorial(TUTORIAL_ACTIVE_GUIDE_5);
            break;
        case PresentLikeType::FIST:
            lines = answers.badDialogueIds;
            LikeDecExp(system.badPresentLikeExp);
            show(lines, &Npc::PresentDialogueEndAction);
            links.PlaySound(punchSoundFileName);
            if (windows) {
                windows->PlayFistUpAni();
                windows->PlayPortraitShakeAni();
            }
            links.PlayUnderAttackAni();
            StartRoutine(PresentFistIdle());
            links.DecLife(float(system.fistDecLife));
            links.ClearActiveTutorial(TUTORIAL_ACTIVE_GUIDE_5);
            break;
        case PresentLikeType::NONE:
            lines = answers.nonDialogueIds;
            // An item with no listed reaction costs experience only with characters whose
            // isLikeDialogue is false. The end action used here leaves the item with the cat.
            if (!item.isLikeDialogue) LikeDecExp(system.badPresentLikeExp);
            show(lines, &Npc::NonePresentDialogueEndAction);
            SetNpcAnimator();
            break;
    }
    RecordDialogue(LikeLevel, lines);
}

// Used for good, normal, bad and fist presents alike: even a disliked item is consumed.
void Npc::PresentDialogueEndAction() {
    manager->links.play->TakeHeldItem();
    if (manager->links.dialogue) manager->links.dialogue->ClosePresent();
    manager->links.play->ResumePlay();
}

void Npc::NonePresentDialogueEndAction() {
    if (manager->links.dialogue) manager->links.dialogue->ClosePresent();
    manager->links.play->ResumePlay();
}

void Npc::NoItemPresentDialogueEndAction() {
    if (manager->links.dialogue)
        manager->links.dialogue->ReturnToSelect(Id, LikeLevel);
    else
        manager->links.play->ResumePlay();
}

// --- effect routines ------------------------------------------------------------------------------

engine::Routine Npc::HeartIdle() {
    // The wait is in real time, so it does not depend on the world clock, which is stopped during
    // a conversation. The dialogue link is read after the wait, not kept from before it. The other
    // effect routines follow the same pattern.
    co_await engine::RealSeconds(EFFECT_SECONDS);
    if (manager->links.dialogue) manager->links.dialogue->HideHeart();
}

engine::Routine Npc::BadIdle() {
    co_await engine::RealSeconds(EFFECT_SECONDS);
    if (manager->links.dialogue) manager->links.dialogue->HideBad();
}

// Differs from FavorFistIdle only in the window it returns to idle, so a change to one usually
// belongs in the other. The hit animation on the play side is reset even with no dialogue windows.
engine::Routine Npc::PresentFistIdle() {
    co_await engine::RealSeconds(EFFECT_SECONDS);
    if (manager->links.dialogue) {
        manager->links.dialogue->PlayPortraitIdleAni();
        manager->links.dialogue->PlayPresentWindowIdleAni();
    }
    manager->links.play->PlayUnderAttackIdleAni();
    if (manager->links.dialogue) manager->links.dialogue->HideFist();
}

engine::Routine Npc::FavorFistIdle() {
    co_await engine::RealSeconds(EFFECT_SECONDS);
    if (manager->links.dialogue) {
        manager->links.dialogue->PlayPortraitIdleAni();
        manager->links.dialogue->PlayFavorWindowIdleAni();
    }
    manager->links.play->PlayUnderAttackIdleAni();
    if (manager->links.dialogue) manager->links.dialogue->HideFist();
}

nlohmann::json Npc::AutomationState() const {
    // Member names are the driver's documented ones: the fields' own names.
    const engine::Vec3 at = gameObject()->position();
    return {{"active", gameObject()->activeSelf()},
            {"x", at.x},
            {"y", at.y},
            {"LikeLevel", LikeLevel},
            {"LikeExp", LikeExp},
            {"DialogueMaxCount", DialogueMaxCount},
            {"SupplyCount", SupplyCount}};
}

void to_json(nlohmann::json& j, const Npc::SaveData& s) {
    nlohmann::json dictionary = nlohmann::json::object();
    // JSON object keys are strings, so level 3 is written as "3". Their text order, with "10"
    // before "2", does no harm because from_json rebuilds a map ordered by number.
    for (const auto& [level, ids] : s.showedDialogueDictionary) dictionary[std::to_string(level)] = ids;
    j = {{"likeLevel", s.likeLevel}, {"likeExp", s.likeExp}, {"showedDialogueDictionary", dictionary}};
}

void from_json(const nlohmann::json& j, Npc::SaveData& s) {
    // A missing member makes at() throw, and a level key that does not start with a number makes
    // std::stoi throw. The fields are filled one by one, so after an exception `s` may be partly
    // overwritten.
    s.likeLevel = j.at("likeLevel").get<int>();
    s.likeExp = j.at("likeExp").get<int>();
    // Cleared first so that levels already in a reused object do not survive the load.
    s.showedDialogueDictionary.clear();
    for (const auto& [level, ids] : j.at("showedDialogueDictionary").items())
        s.showedDialogueDictionary[std::stoi(level)] = ids.get<std::vector<std::string>>();
}

}  // namespace game
