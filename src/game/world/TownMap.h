#pragma once
// The town as drawn in the map editor: a Tiled isometric map saved as JSON (.tmj), read into plain
// records in world units (1 unit = 100 px, y up). Reading never builds objects (TownBuilder does).
//
// What the reader expects of the file (anything else is refused with the file, layer, object and
// field named):
//   - "orientation": "isometric"; tile size from "tilewidth" / "tileheight" (200 × 100 in our art);
//   - tilesets embedded in the map (collections of images); a tile's picture is its image's file
//     name without folder and extension, the name the game files pictures under;
//   - tile layers: drawn in file order; flat ground unless the layer's bool property "ground" is
//     false, in which case its tiles (buildings, trees) sort with the town by their foot;
//   - object layers, by name:
//       "walls"         rectangles or polygons the cat cannot cross (the path grid avoids them too);
//       "lights"        tile objects: street lights, shown at night and on the title screen;
//       "trafficLights" tile objects with a string property "anim": the animation controller;
//       "signs"         tile objects with a string property "lang": "jp" for the Japanese set,
//                       "kr" for the set every other language shows;
//       "seeThrough"    tile objects (roofs, tree tops) that turn see-through when the cat is behind;
//       "carRoutes"     polylines a car drives, with a float property "speed" (units per second,
//                       default 3), a bool "closed" and a string "car" (picture prefix, default
//                       "car_red": pictures <car>_left_bottom and <car>_right_top);
//       "savePoint"     one point: where the save point stands before any upgrade;
//       "camera"        one point: the centre of the view behind the title, sleep and ending
//                       screens (the middle of the map when there is none);
//     tile objects on any other object layer are plain scenery.
// Tile flips: a horizontally flipped tile or tile object is drawn mirrored; other flips are refused.
// A tileset picture may carry a float property "sortY": px from the picture's bottom up to the point
// whose height decides what is drawn in front of it (a building's footprint centre), 0 … image height.
// A lit-windows overlay "<picture>_lit" on the "lights" layer without its own sorts just in front of
// <picture>'s point, so it stays over its building and under whatever stands in front of the building.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "game/world/CarRoute.h"

namespace game {

struct TownTile {
    std::string picture;
    engine::Vec2 position;  // world position of the picture's bottom centre
    bool ground = true;
    bool mirrored = false;
    int order = 0;    // draw order among the ground: later in front
    float sortY = 0;  // px above the bottom centre where the picture sorts (0: the bottom itself)
};

struct TownPiece {
    std::string name;  // the object's name in the editor (may be empty)
    std::string picture;
    engine::Vec2 position;  // bottom centre
    bool mirrored = false;
    float sortY = 0;   // px above the bottom centre where the picture sorts (0: the bottom itself)
    std::string lang;  // signs
    std::string anim;  // traffic lights
};

struct TownWall {
    std::vector<engine::Vec2> corners;  // world units, in order around the outline
};

struct TownCarRoute {
    std::string name;
    CarRouteDef route;
    std::string car = "car_red";
};

struct TownMapData {
    int width = 0, height = 0;          // tiles
    int tileWidth = 0, tileHeight = 0;  // pixels
    std::vector<TownTile> tiles;
    // Flat ground beyond the map's edge, OUTSKIRTS cells deep: each a copy of the nearest edge cell
    // of the ground layers, so that no view of the town, at any aspect, shows the dark around it.
    std::vector<TownTile> outskirts;
    std::vector<TownWall> walls;
    std::vector<TownPiece> lights, trafficLights, signs, seeThrough, scenery;
    std::vector<TownCarRoute> carRoutes;
    std::optional<engine::Vec2> savePoint;
    engine::Vec2 backgroundView;  // centre of the background camera's view
};

class TownMap {
  public:
    // Cells of outskirts laid around the ground: a view 11.9 units wide and 10.8 tall (2.2:1), or 10.8
    // wide and 23.4 tall (a phone held upright), centred anywhere on the map stays on the ground.
    static constexpr int OUTSKIRTS = 15;
    // The map in `json` (read from `fileName`, used in messages). On failure nothing, with `error`
    // "<fileName>: <where>: <what is wrong>".
    static std::optional<TownMapData> Parse(std::string_view json, const std::string& fileName,
                                            std::string& error);
    // Reads and parses a file.
    static std::optional<TownMapData> Load(const std::string& path, std::string& error);

    // World position of a point given in the map's object coordinates (pixels along the tile axes).
    static engine::Vec2 IsoToWorld(engine::Vec2 iso, int tileWidth, int tileHeight, int mapHeight);
};

}  // namespace game
