/*
 * Serves the cat's dealings with the world in two ways. Clock, ending and special-item calls go
 * straight to the WorldManager given at construction, held by reference, so it must outlive this
 * link. Calls about a touched object look for its component with GetComponentInParent, which lets
 * the component sit on a parent of the object that was touched.
 */
#include "game/links/GamePlayerWorldLink.h"

#include "engine/core/GameObject.h"
#include "game/world/Car.h"
#include "game/world/CarTraffic.h"
#include "game/world/InteractionIcon.h"
#include "game/world/Item.h"
#include "game/world/ItemSupplier.h"
#include "game/world/SpecialItem.h"
#include "game/world/WorldManager.h"

namespace game {

void GamePlayerWorldLink::StopTime() {
    world_.StopTime();
}
void GamePlayerWorldLink::StartTime() {
    world_.StartTime();
}
void GamePlayerWorldLink::Sleep(bool isNightOver) {
    world_.Sleep(isNightOver);
}
void GamePlayerWorldLink::Ending() {
    world_.Ending();
}
int GamePlayerWorldLink::Day() const {
    return world_.Day();
}
void GamePlayerWorldLink::DisappearSpecialItem(const std::string& itemId) {
    world_.DisappearSpecialItem(itemId);
}
void GamePlayerWorldLink::AppearSpecialItem(const std::string& itemId) {
    world_.AppearSpecialItem(itemId);
}

// Only reads the item's id; nothing here removes the item from the world.
std::optional<std::string> GamePlayerWorldLink::TakeItem(engine::GameObject& item) {
    Item* food = item.GetComponentInParent<Item>();
    if (!food) return std::nullopt;
    return food->GetId();
}

std::optional<std::string> GamePlayerWorldLink::TakeSpecialItem(engine::GameObject& specialItem) {
    SpecialItem* special = specialItem.GetComponentInParent<SpecialItem>();
    if (!special) return std::nullopt;
    return special->GetId();
}

// 0 also stands for an object that has no supplier.
int GamePlayerWorldLink::SupplyCount(engine::GameObject& supplier) {
    ItemSupplier* s = supplier.GetComponentInParent<ItemSupplier>();
    return s ? s->GetSupplyCout() : 0;
}

bool GamePlayerWorldLink::IsSteal(engine::GameObject& supplier) {
    ItemSupplier* s = supplier.GetComponentInParent<ItemSupplier>();
    return s && s->GetIsSteal();
}

std::optional<std::string> GamePlayerWorldLink::SupplyItem(engine::GameObject& supplier) {
    ItemSupplier* s = supplier.GetComponentInParent<ItemSupplier>();
    if (!s) return std::nullopt;
    std::string id = s->SupplyItem();
    // An empty id from the supplier becomes nullopt, so callers have one "got nothing" case to
    // test, whether the supplier is missing or gave no item.
    if (id.empty()) return std::nullopt;
    return id;
}

void GamePlayerWorldLink::ShowInteractionIcon(engine::GameObject& icon) {
    if (InteractionIcon* i = icon.GetComponentInParent<InteractionIcon>()) i->Show();
}

void GamePlayerWorldLink::HideInteractionIcon(engine::GameObject& icon) {
    if (InteractionIcon* i = icon.GetComponentInParent<InteractionIcon>()) i->Hide();
}

// `cat` is the position handed to the car's traffic, which works out the point. No answer comes
// back if the object belongs to no car or the car has no traffic set.
std::optional<engine::Vec2> GamePlayerWorldLink::KerbOutOfLanes(engine::GameObject& carArea,
                                                                engine::Vec2 cat) {
    const Car* car = carArea.GetComponentInParent<Car>();
    if (!car || !car->traffic) return std::nullopt;
    return car->traffic->KerbOutOfLanes(car, cat);
}

}  // namespace game
