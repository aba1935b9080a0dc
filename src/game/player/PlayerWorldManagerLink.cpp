/*
 * Carries the cat's requests to the WorldManager and to the components of touched objects. Clock
 * and special item calls go straight to the manager. For a touched object the wanted component is
 * looked up from that object through its parents, since the contact may be with a child; when it
 * is not found, the call answers with a neutral result.
 */
#include "game/player/PlayerWorldManagerLink.h"

#include "engine/core/GameObject.h"
#include "game/world/InteractionIcon.h"
#include "game/world/Item.h"
#include "game/world/ItemSupplier.h"
#include "game/world/SpecialItem.h"
#include "game/world/WorldManager.h"

namespace game {

void PlayerWorldManagerLink::StopTime() {
    world_.StopTime();
}
void PlayerWorldManagerLink::StartTime() {
    world_.StartTime();
}
void PlayerWorldManagerLink::Sleep(bool isNightOver) {
    world_.Sleep(isNightOver);
}
void PlayerWorldManagerLink::Ending() {
    world_.Ending();
}
int PlayerWorldManagerLink::Day() const {
    return world_.Day();
}
void PlayerWorldManagerLink::DisappearSpecialItem(const std::string& itemId) {
    world_.DisappearSpecialItem(itemId);
}
void PlayerWorldManagerLink::AppearSpecialItem(const std::string& itemId) {
    world_.AppearSpecialItem(itemId);
}

std::optional<std::string> PlayerWorldManagerLink::TakeItem(engine::GameObject& item) {
    Item* food = item.GetComponentInParent<Item>();
    if (!food) return std::nullopt;
    return food->GetId();
}

std::optional<std::string> PlayerWorldManagerLink::TakeSpecialItem(engine::GameObject& specialItem) {
    SpecialItem* special = specialItem.GetComponentInParent<SpecialItem>();
    if (!special) return std::nullopt;
    return special->GetId();
}

int PlayerWorldManagerLink::SupplyCount(engine::GameObject& supplier) {
    ItemSupplier* s = supplier.GetComponentInParent<ItemSupplier>();
    // An object without a supplier reads as an empty one, so the caller needs no separate check.
    return s ? s->GetSupplyCout() : 0;
}

bool PlayerWorldManagerLink::IsSteal(engine::GameObject& supplier) {
    ItemSupplier* s = supplier.GetComponentInParent<ItemSupplier>();
    // Without a supplier the answer is false: taking does not count as stealing.
    return s && s->GetIsSteal();
}

std::optional<std::string> PlayerWorldManagerLink::SupplyItem(engine::GameObject& supplier) {
    ItemSupplier* s = supplier.GetComponentInParent<ItemSupplier>();
    if (!s) return std::nullopt;
    std::string id = s->SupplyItem();
    // The supplier reports having nothing as an empty id; it is turned into nullopt here so that
    // callers have one test for "nothing taken".
    if (id.empty()) return std::nullopt;
    return id;
}

void PlayerWorldManagerLink::ShowInteractionIcon(engine::GameObject& icon) {
    if (InteractionIcon* i = icon.GetComponentInParent<InteractionIcon>()) i->Show();
}

void PlayerWorldManagerLink::HideInteractionIcon(engine::GameObject& icon) {
    if (InteractionIcon* i = icon.GetComponentInParent<InteractionIcon>()) i->Hide();
}

}  // namespace game
