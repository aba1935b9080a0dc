/*
 * Turns the town map data into a tree of game objects under one "Town" root and collects the ones
 * the world manager needs later. Build works through the map group by group, with Sprite placing
 * the pictures and LayWall turning outlines into obstacle boxes. A fault the builder detects is
 * thrown as a Faulty, caught in Build, and ends in an error message and the removal of the whole
 * tree, so a caller gets a complete town or none. InstallInto then hands the collected objects to
 * the world manager.
 */
#include "game/world/TownBuilder.h"

#include <algorithm>
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/GameData.h"
#include "game/world/Car.h"
#include "game/world/CarRoute.h"
#include "game/world/CarTraffic.h"
#include "game/world/GameCamera.h"
#include "game/world/WorldManager.h"
#include "game/world/WorldPictures.h"

namespace game {

namespace {

// Carries the message from the place of the fault to the catch in Build, which copies it into the
// caller's error string.
struct Faulty {
    std::string message;
};

// `sortY` (px above the picture's bottom) moves the picture's pivot up to the point that decides what is
// drawn in front, and the object with it, so the picture is drawn where it was while a building sorts by
// its footprint's centre instead of its front corner. The pivot belongs to the shared picture: every use
// of a town picture sorts the same way.
engine::GameObject* Sprite(engine::GameObject* parent, const std::string& name, const std::string& picture,
                           engine::Vec2 position, bool mirrored, int layer, int order, float sortY = 0) {
    engine::PicturePtr p = WorldPictures::Find(picture);
    if (!p) throw Faulty{name + ": picture \"" + picture + "\" is not among the game's pictures"};
    if (sortY > 0) {
        // Keeps the pivot within the picture: at most the full height, which gives a pivot y of 1.
        if (sortY > float(p->height()))
            throw Faulty{name + ": sortY " + std::to_string(sortY) + " px lies above the top of picture \"" +
                         picture + "\" (" + std::to_string(p->height()) + " px tall)"};
        // For a picture 200 px tall at 100 px per unit, a sortY of 50 sets pivot y to 0.25 and
        // raises the object by 0.5 units. The pivot is set outright, not added to, so using the
        // same picture again with the same sortY leaves it unchanged.
        p->pivot = {0.5f, sortY / float(p->height())};
        position.y += sortY / p->pixelsPerUnit;
    }
    engine::GameObject* o = parent->CreateChild(name);
    o->SetPosition({position.x, position.y, 0});
    auto* sprite = o->AddComponent<engine::SpriteRenderer>(p);
    sprite->flipX = mirrored;
    sprite->sortingLayer = layer;
    sprite->orderInLayer = order;
    return o;
}

// Kind "sign", index 3 and name "bakery" give: sign 3 "bakery". Without a name it is just: sign 3.
// The index lets an error message point to the entry in the map data.
std::string PieceName(const char* kind, size_t index, const TownPiece& piece) {
    return std::string(kind) + " " + std::to_string(index) +
           (piece.name.empty() ? "" : " \"" + piece.name + "\"");
}

// Horizontal strips that cover the outline: the physics and the path grid know only boxes.
void LayWall(engine::GameObject* parent, const TownWall& wall, size_t index) {
    // Starting from the opposite extremes lets the first corner replace both; with no corners yMin
    // stays above yMax and the strip loop does not run.
    float yMin = std::numeric_limits<float>::max(), yMax = std::numeric_limits<float>::lowest();
    for (engine::Vec2 c : wall.corners) {
        yMin = std::min(yMin, c.y);
        yMax = std::max(yMax, c.y);
    }
    engine::GameObject* o = parent->CreateChild("wall " + std::to_string(index));
    for (float y = yMin; y < yMax; y += TownBuilder::WALL_STRIP) {
        // The last strip is cut off at the top of the outline. If strips were 0.5 high, an outline
        // from y 0 to 1.2 would give strips 0 to 0.5, 0.5 to 1.0 and 1.0 to 1.2.
        const float top = std::min(y + TownBuilder::WALL_STRIP, yMax);
        const float mid = (y + top) * 0.5f;
        // The outline's widest extent over the strip: at its bottom, middle and top lines.
        float xMin = std::numeric_limits<float>::max(), xMax = std::numeric_limits<float>::lowest();
        // The outer two lines lie slightly inside the strip, so that an edge merely touching the
        // strip's border from the neighbouring strip does not widen this one.
        for (float line : {y + 1e-4f, mid, top - 1e-4f}) {
            for (size_t i = 0; i < wall.corners.size(); ++i) {
                // The modulo joins the last corner to the first, so the map data need not repeat
                // the first corner to close the outline.
                const engine::Vec2 a = wall.corners[i], b = wall.corners[(i + 1) % wall.corners.size()];
                // Level edges are skipped because the interpolation below would divide by zero;
                // the edges that meet their ends supply the extent instead.
                if (a.y == b.y || line < std::min(a.y, b.y) || line > std::max(a.y, b.y)) continue;
                // On an edge from (0, 0) to (2, 4), the line at y 1 is a quarter of the way up, so
                // x is 0.5.
                const float x = a.x + (line - a.y) / (b.y - a.y) * (b.x - a.x);
                xMin = std::min(xMin, x);
                xMax = std::max(xMax, x);
            }
        }
        // When no edge crosses the three lines, xMax is still below xMin and the strip gets no
        // box.
        if (xMax <= xMin) continue;
        engine::BoxColliderDef box;
        box.size = {xMax - xMin, top - y};
        // The wall object is not moved after its creation, so the offset carries the strip's whole
        // position, in the coordinates of the corners. A strip gets one box from its leftmost to
        // its rightmost crossing, which also covers a gap between them.
        box.offset = {(xMin + xMax) * 0.5f, mid};
        box.isObstacle = true;
        o->AddComponent<engine::BoxCollider>(box);
    }
}

}  // namespace

// Replaces the manager's lists with copies of these. The objects themselves stay in the tree under
// the root, so the copied pointers are good for as long as that tree lives.
void TownObjects::InstallInto(WorldManager& world) const {
    world.lightObjects = lightObjects;
    world.TrafficLights = trafficLights;
    world.cars = cars;
    world.localizedKrObjects = localizedKrObjects;
    world.localizedjpObjects = localizedjpObjects;
    world.BackgroundCamera = backgroundCamera;
}

// On failure the result is empty and `error` holds the message; on success `error` is cleared, so
// text from an earlier attempt does not linger.
std::optional<TownObjects> TownBuilder::Build(engine::Runtime& runtime, const TownMapData& map,
                                              std::string& error) {
    TownObjects town;
    // The root is created before the try block, so that the catch can destroy whatever has been
    // built under it so far.
    town.root = runtime.CreateObject("Town");
    try {
        engine::GameObject* ground = town.root->CreateChild("ground");
        for (size_t i = 0; i < map.tiles.size(); ++i) {
            const TownTile& t = map.tiles[i];
            // Ground tiles take their order from the map and ignore sortY; other tiles go to layer
            // 0 with order 0, where sortY sets the sorting point.
            engine::GameObject* o =
                Sprite(ground, "tile " + std::to_string(i), t.picture, t.position, t.mirrored,
                       t.ground ? GROUND_LAYER : 0, t.ground ? t.order : 0, t.ground ? 0 : t.sortY);
            // Flat ground never moves: the renderer may keep it as pixels instead of drawing every tile.
            o->GetComponent<engine::SpriteRenderer>()->isStatic = t.ground;
        }
        engine::GameObject* outskirts = town.root->CreateChild("outskirts");
        for (size_t i = 0; i < map.outskirts.size(); ++i) {
            const TownTile& t = map.outskirts[i];
            Sprite(outskirts, "tile " + std::to_string(i), t.picture, t.position, t.mirrored, GROUND_LAYER,
                   t.order)
                ->GetComponent<engine::SpriteRenderer>()
                ->isStatic = true;
        }
        engine::GameObject* scenery = town.root->CreateChild("scenery");
        for (size_t i = 0; i < map.scenery.size(); ++i) {
            const TownPiece& p = map.scenery[i];
            Sprite(scenery, PieceName("scenery", i, p), p.picture, p.position, p.mirrored, 0, 0, p.sortY);
        }
        engine::GameObject* lights = town.root->CreateChild("lights");
        for (size_t i = 0; i < map.lights.size(); ++i) {
            const TownPiece& p = map.lights[i];
            // Street-light glows warm the dark above the night tint; a building's lit windows
            // ("<building>_lit") sort with their building, so the cat in front of it hides them.
            const bool litWindows = p.picture.ends_with("_lit");
            engine::GameObject* o = Sprite(lights, PieceName("light", i, p), p.picture, p.position,
                                           p.mirrored, litWindows ? 0 : GameCamera::OVERLAY_LAYER,
                                           litWindows ? 0 : GameCamera::ORDER_LIGHTS, p.sortY);
            o->SetActive(false);  // the night shows them
            town.lightObjects.push_back(o);
        }
        engine::GameObject* traffic = town.root->CreateChild("trafficLights");
        for (size_t i = 0; i < map.trafficLights.size(); ++i) {
            const TownPiece& p = map.trafficLights[i];
            const std::string name = PieceName("traffic light", i, p);
            const AnimatorControllerPtr* controller =
                GameData::instance ? GameData::instance->RuntimeAnimatorControllerDic().Find(p.anim)
                                   : nullptr;
            // The check comes before the object is made, because the controller pointer is
            // dereferenced below.
            if (!controller)
                throw Faulty{name + ": animation controller \"" + p.anim + "\" is not among the game's"};
            engine::GameObject* o = Sprite(traffic, name, p.picture, p.position, p.mirrored, 0, 0);
            auto* animator = o->AddComponent<engine::Animator>();
            animator->SetPictureResolver(WorldPictures::Resolver());
            animator->SetController(*controller);
            animator->SetSpeed(0);  // frozen until a day runs the clock
            town.trafficLights.push_back(animator);
        }
        engine::GameObject* signs = town.root->CreateChild("signs");
        for (size_t i = 0; i < map.signs.size(); ++i) {
            const TownPiece& p = map.signs[i];
            // Signs marked "jp" go to one list; any other language value, an empty one included,
            // goes to the other.
            engine::GameObject* o =
                Sprite(signs, PieceName("sign", i, p), p.picture, p.position, p.mirrored, 0, 0);
            (p.lang == "jp" ? town.localizedjpObjects : town.localizedKrObjects).push_back(o);
        }
        engine::GameObject* seeThrough = town.root->CreateChild("seeThrough");
        for (size_t i = 0; i < map.seeThrough.size(); ++i) {
            const TownPiece& p = map.seeThrough[i];
            engine::GameObject* o = Sprite(seeThrough, PieceName("see-through", i, p), p.picture, p.position,
                                           p.mirrored, 0, 0, p.sortY);
            o->SetTag(TAG_ALPHA_OBJECT);
            // The area over the whole picture, wherever its pivot sits.
            const engine::Picture& picture = *o->GetComponent<engine::SpriteRenderer>()->picture();
            const engine::Vec2 size = picture.worldSize();
            engine::BoxColliderDef box;
            box.size = {size.x, size.y};
            // Moves the box from the pivot to the picture's middle. For a picture 4 units tall
            // with pivot y 0.25 the offset is 1.0, and with a centred pivot it is 0.
            box.offset = {0, size.y * (0.5f - picture.pivot.y)};
            box.isTrigger = true;
            o->AddComponent<engine::BoxCollider>(box);
        }
        engine::GameObject* walls = town.root->CreateChild("walls");
        for (size_t i = 0; i < map.walls.size(); ++i) LayWall(walls, map.walls[i], i);
        auto* carTraffic = town.root->AddComponent<CarTraffic>();
        for (const TownCarRoute& r : map.carRoutes) {
            std::string routeError;
            CarDef def;
            def.driving = CarRoute::Build(r.route, r.name, routeError);
            def.route = r.route;
            if (!def.driving) throw Faulty{routeError};
            // A car named "taxi" needs the pictures "taxi_left_bottom" and "taxi_right_top". Both
            // are checked before the car is created, so a missing one stops the build with the
            // route's name in the message.
            def.leftBottomSpriteFileName = r.car + "_left_bottom";
            def.rightTopSpriteFileName = r.car + "_right_top";
            for (const std::string& picture : {def.leftBottomSpriteFileName, def.rightTopSpriteFileName})
                if (!WorldPictures::Find(picture))
                    throw Faulty{"car route \"" + r.name + "\": picture \"" + picture +
                                 "\" is not among the game's pictures"};
            engine::GameObject* car = runtime.Instantiate(Car::Template(def), town.root);
            car->SetName(r.name);
            town.cars.push_back(car->GetComponent<Car>());
            // The traffic component is given the same car that the town's list holds, so the two
            // work on one object.
            carTraffic->Add(*town.cars.back());
        }
    } catch (const Faulty& fault) {
        error = fault.message;
        // Destroying the root takes the children built so far with it; the pointers already
        // collected in `town` are dropped on return and never reach the caller.
        runtime.Destroy(town.root);
        return std::nullopt;
    }
    town.savePoint = map.savePoint;
    town.backgroundCamera = town.root->CreateChild("BackgroundCamera");
    town.backgroundCamera->SetPosition({map.backgroundView.x, map.backgroundView.y, -10});
    town.backgroundCamera->AddComponent<engine::Camera>();
    error.clear();
    return town;
}

}  // namespace game
