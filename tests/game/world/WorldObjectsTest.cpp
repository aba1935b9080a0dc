// What each world object does by itself: contact areas sized from the picture, car turns, the icon.
#include "WorldFixture.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/Car.h"
#include "game/world/InteractionIcon.h"
#include "game/world/ItemToolTip.h"
#include "game/world/SavePoint.h"

namespace game::testing {
namespace {

// Follows one picture into both boxes: 0.5 x 0.4 units times 1.5 gives a body of 0.75 x 0.6, and
// times 3 a trigger of 1.5 x 1.2.
TEST_F(WorldTest, FoodBodyIsOneAndAHalfAndItsContactAreaThreeTimesThePicture) {
    MakeWorld();
    world->AppearItem("FISH", {2, 3});  // 50 x 40 px: 0.5 x 0.4 units
    Item* item = world->itemPool[0];
    EXPECT_NEAR(item->bodyBox->size().x, 0.75f, 1e-5);
    EXPECT_NEAR(item->bodyBox->size().y, 0.6f, 1e-5);
    EXPECT_NEAR(item->triggerBox->size().x, 1.5f, 1e-5);
    EXPECT_NEAR(item->triggerBox->size().y, 1.2f, 1e-5);
    EXPECT_EQ(item->gameObject()->tag(), "Item");
    world->AppearItem("BREAD", {0, 0});  // a reused or another slot takes the new picture's size
    // Slot 0 is still taken, so the bread lands in slot 1, where 0.88 x 3 = 2.64.
    EXPECT_NEAR(world->itemPool[1]->triggerBox->size().x, 2.64f, 1e-5);
}

TEST_F(WorldTest, SupplierCircleFollowsItsPictureAtTheEndOfTheFrame) {
    MakeWorld();
    ItemSupplier* bin = *world->itemSupplierPool.Find("BIN");
    auto* sprite = bin->gameObject()->GetComponent<engine::SpriteRenderer>();
    auto* circle = bin->gameObject()->GetComponent<engine::CircleCollider>();
    sprite->SetPicture(bread);  // what the "enable" clip would show: 0.88 units wide
    // Setting a picture alone does not resize the circle. Going off and on again requests a new
    // measurement, which is carried out by the next frame and not by this call.
    bin->gameObject()->SetActive(false);
    bin->gameObject()->SetActive(true);
    EXPECT_NE(circle->radius(), 0.4f);
    Frames(1);
    // The radius is the picture's width over 2.2, here 0.88 / 2.2 = 0.4, the value that the check
    // before the frame must not find yet.
    EXPECT_NEAR(circle->radius(), 0.88f / 2.2f, 1e-5);
    EXPECT_TRUE(circle->enabled());

    // An empty look without a picture loses the area; the morning restock does not bring it back.
    sprite->SetPicture(nullptr);
    // The single supply of BIN is used up here, so it changes to its empty look. With no picture
    // to measure, the frame that follows switches the circle off.
    bin->SupplyItem();
    Frames(1);
    EXPECT_FALSE(circle->enabled());
    sprite->SetPicture(bread);
    // Restocking leaves the circle off even though a picture is there again; it takes the switch
    // off and on below to bring it back.
    bin->InitSupplyCount();
    Frames(1);
    EXPECT_FALSE(circle->enabled());
    bin->gameObject()->SetActive(false);
    bin->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_TRUE(circle->enabled());
}

TEST_F(WorldTest, SpecialItemAreasAreSizedWhenShownOrSwitchedOffWithoutAPicture) {
    MakeWorld();
    SpecialItem* key = *world->specialItemPool.Find("KEY");
    EXPECT_EQ(key->gameObject()->position(), (engine::Vec3{-2, 5, 0}));
    auto* sprite = key->gameObject()->GetComponent<engine::SpriteRenderer>();
    // The picture has to be there before the item appears, because the areas are sized from it:
    // 0.5 x 1.5 = 0.75 for the body's width and 0.4 x 3 = 1.2 for the trigger's height.
    sprite->SetPicture(fish);
    world->AppearSpecialItem("KEY");
    Frames(1);
    EXPECT_TRUE(key->bodyBox->enabled());
    EXPECT_NEAR(key->bodyBox->size().x, 0.75f, 1e-5);
    EXPECT_NEAR(key->triggerBox->size().y, 1.2f, 1e-5);

    // LETTER gets no picture in this test, so its body box must be off after the frame instead of
    // keeping some earlier size.
    SpecialItem* letter = *world->specialItemPool.Find("LETTER");
    world->AppearSpecialItem("LETTER");
    Frames(1);
    EXPECT_FALSE(letter->bodyBox->enabled());
}

// Two pictures serve four directions. Mirroring turns the left-bottom picture into the
// right-bottom one and the right-top picture into the left-top one.
TEST_F(WorldTest, CarTurnsShowOnePictureAndOneHitAreaPerDirection) {
    engine::GameObject* root = runtime->CreateObject("Car");
    auto* sprite = root->AddComponent<engine::SpriteRenderer>();
    root->AddComponent<engine::Animator>();
    Car* car = root->AddComponent<Car>();
    engine::GameObject* areas[4];
    // The index of each child is the area number used in the table of turns, so the assignments
    // below must keep the same order.
    for (int i = 0; i < 4; ++i) areas[i] = root->CreateChild("hit" + std::to_string(i));
    car->leftBottomCollider = areas[0];
    car->leftTopCollider = areas[1];
    car->rightBottomCollider = areas[2];
    car->rightTopCollider = areas[3];
    car->leftBottomSprite = fish;
    car->rightTopSprite = bread;

    struct Turn {
        // A member pointer lets the four turns share one set of checks.
        void (Car::*call)();
        engine::PicturePtr picture;
        bool mirrored;
        int area;
    };
    const Turn turns[] = {{&Car::UpdateLeftBottom, fish, false, 0},
                          {&Car::UpdateLeftTop, bread, true, 1},
                          {&Car::UpdateRightBottom, fish, true, 2},
                          {&Car::UpdateRightTop, bread, false, 3}};
    for (const Turn& t : turns) {
        (car->*t.call)();
        EXPECT_EQ(sprite->picture(), t.picture) << t.area;
        EXPECT_EQ(sprite->flipX, t.mirrored) << t.area;
        // All turns run on the same car, so this also proves that the area of the turn before was
        // switched off again.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(areas[i]->activeSelf(), i == t.area) << t.area << " " << i;
    }
}

TEST_F(WorldTest, CarsAndTrafficLightsFreezeWithTheClock) {
    MakeWorld();
    engine::GameObject* carObject = runtime->CreateObject("Car");
    auto* carAnimator = carObject->AddComponent<engine::Animator>();
    // Both lists are filled by hand before GameStart, so that stopping and starting the world's
    // clock reaches these animators. A speed of 0 freezes them and 1 lets them run.
    world->cars = {carObject->AddComponent<Car>()};
    auto* light = runtime->CreateObject("TrafficLight")->AddComponent<engine::Animator>();
    world->TrafficLights = {light};
    world->GameStart();
    EXPECT_EQ(carAnimator->speed(), 1.0f);
    world->StopTime();
    EXPECT_EQ(carAnimator->speed(), 0.0f);
    EXPECT_EQ(light->speed(), 0.0f);
    world->StartTime();
    EXPECT_EQ(light->speed(), 1.0f);
}

TEST_F(WorldTest, InteractionIconGoesShowTimeAfterHideWhateverItsAlpha) {
    engine::GameObject* root = runtime->CreateObject("Bin");
    engine::GameObject* iconObject = root->CreateChild("icon");
    auto* iconSprite = iconObject->AddComponent<engine::SpriteRenderer>(fish);
    auto* icon = runtime
                     ->Instantiate([&](engine::GameObject*) {
                         // The icon is assigned inside the callback, so the component knows it by
                         // the time Instantiate returns, when the icon must already be hidden.
                         root->AddComponent<InteractionIcon>()->icon = iconObject;
                         return root;
                     })
                     ->GetComponent<InteractionIcon>();
    EXPECT_FALSE(iconObject->activeSelf());
    icon->Show();
    EXPECT_TRUE(iconObject->activeSelf());
    // Show switches the object on at alpha 0, and the alpha rises only as frames run.
    EXPECT_EQ(iconSprite->color.a, 0.0f);
    Frames(1, 0.1);
    EXPECT_GT(iconSprite->color.a, 0.0f);
    icon->Hide();  // halfway through the fade in
    // The icon is still on 0.4 seconds after Hide and gone by 0.6. Hide came during the fade in,
    // so a half-faded icon does not vanish any sooner.
    Frames(4, 0.1);
    EXPECT_TRUE(iconObject->activeSelf());
    Frames(2, 0.1);
    EXPECT_FALSE(iconObject->activeSelf());

    // Back within the fade-out: shown, and the fade in is not undone by the old fade out.
    icon->Show();
    Frames(6, 0.1);
    icon->Hide();
    Frames(2, 0.1);
    icon->Show();
    // Hide was called 0.2 seconds before this second Show. Eight more frames go well past the
    // moment that old Hide would have switched the icon off, so a leftover timer would show up
    // here.
    Frames(8, 0.1);
    EXPECT_TRUE(iconObject->activeSelf());
    EXPECT_GE(iconSprite->color.a, 0.79f);  // the fade stops one step short of its end
}

TEST_F(WorldTest, TablesReadInTheirFirstFrameStayLoaded) {
    // SetUp has already waited for the data to be ready, so these frames are extra and must change
    // nothing.
    Frames(3);  // game data once read its tables a second time here and failed on its own pictures
    EXPECT_TRUE(GameData::instance->IsReady());
    EXPECT_EQ(GameData::instance->loadError(), "");
}

TEST_F(WorldTest, SavePointAndBubbleTakeTheirPictures) {
    engine::GameObject* savePoint = runtime->Instantiate(SavePoint::Template());
    savePoint->GetComponent<SavePoint>()->SetSprite(bread);
    EXPECT_EQ(savePoint->GetComponent<engine::SpriteRenderer>()->picture(), bread);
    EXPECT_EQ(savePoint->tag(), "SavePoint");

    // Built on the stack without a game object, so itemSprite is unset and the call has no
    // renderer to write to.
    ItemToolTip tip;
    tip.SetItemSprite(fish);  // no slot yet: nothing to show it in, nothing breaks
    engine::GameObject* bubble = runtime->CreateObject("Bubble");
    auto* slot = bubble->AddComponent<engine::SpriteRenderer>();
    auto* toolTip = bubble->AddComponent<ItemToolTip>();
    toolTip->itemSprite = slot;
    toolTip->SetItemSprite(fish);
    EXPECT_EQ(slot->picture(), fish);
}

}  // namespace
}  // namespace game::testing
