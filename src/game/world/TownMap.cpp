/*
 * Turns the JSON text of an isometric map into tiles, pieces, walls and routes placed in world
 * units. Load hands a file's text to Parse, which runs one Reader over the parsed document. The
 * Reader checks the map header, fills a picture table from the tilesets, then walks the layers in
 * file order and looks tile ids up in that table. The order is fixed, because layers need the
 * pictures and both need the tile size. A breach throws a MapFault or a JSON exception, and Parse
 * turns either into the error text, so a caller gets a whole map or nothing.
 */
#include "game/world/TownMap.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

namespace game {

namespace {

using nlohmann::json;

// The top four bits of a tile id are flags and the lower 28 are the id itself: 0x80000005 is tile
// 5 mirrored.
constexpr uint32_t FLIP_H = 0x80000000u;
constexpr uint32_t FLIP_V = 0x40000000u;
constexpr uint32_t FLIP_D = 0x20000000u;
constexpr uint32_t FLIP_HEX = 0x10000000u;
constexpr float PIXELS_PER_UNIT = 100.0f;

// Thrown inside the reader only; Parse turns it into the message.
struct MapFault {
    // Holds the place and the complaint together, such as: map: "width" is missing. Parse only
    // puts the file name in front.
    std::string where;
};

// What a tile id resolves to. The width centres the picture over its cell, and the height is the
// upper bound for sortY.
struct TileImage {
    std::string picture;
    int width = 0, height = 0;
    float sortY = 0;
};

constexpr const char* LIT_SUFFIX = "_lit";

// A key that is present but null counts as missing. The result refers into the document, so it is
// valid only as long as the document is.
const json& Need(const json& j, const char* key, const std::string& where) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) throw MapFault{where + ": \"" + key + "\" is missing"};
    return *it;
}

int NeedInt(const json& j, const char* key, const std::string& where) {
    const json& v = Need(j, key, where);
    // A size written as 200.0 parses as a floating number and is refused here, even though its
    // value is whole.
    if (!v.is_number_integer()) throw MapFault{where + ": \"" + key + "\" must be a whole number"};
    return v.get<int>();
}

// Only an absent key gives the fallback. A key with another type, null included, is a fault, so a
// damaged number never turns into a default unnoticed.
float NumberOr(const json& j, const char* key, float fallback, const std::string& where) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_number()) throw MapFault{where + ": \"" + key + "\" must be a number"};
    return it->get<float>();
}

// Tiled keeps custom properties as [{name, type, value}].
const json* Property(const json& object, const std::string& name) {
    // Searches the list in order and returns the first entry with this name that has a value. The
    // pointer leads into the document; null means the property is not set.
    auto it = object.find("properties");
    if (it == object.end() || !it->is_array()) return nullptr;
    for (const json& p : *it)
        if (p.is_object() && p.value("name", "") == name && p.contains("value")) return &p["value"];
    return nullptr;
}

// The fallback covers only a property that is not set. One of another type is a fault, and an
// empty text that is set comes back empty, which callers must check themselves.
std::string StringProperty(const json& object, const std::string& name, const std::string& fallback,
                           const std::string& where) {
    const json* v = Property(object, name);
    if (!v) return fallback;
    if (!v->is_string()) throw MapFault{where + ": property \"" + name + "\" must be text"};
    return v->get<std::string>();
}

bool BoolProperty(const json& object, const std::string& name, bool fallback, const std::string& where) {
    const json* v = Property(object, name);
    if (!v) return fallback;
    if (!v->is_boolean()) throw MapFault{where + ": property \"" + name + "\" must be true or false"};
    return v->get<bool>();
}

float FloatProperty(const json& object, const std::string& name, float fallback, const std::string& where) {
    const json* v = Property(object, name);
    if (!v) return fallback;
    if (!v->is_number()) throw MapFault{where + ": property \"" + name + "\" must be a number"};
    return v->get<float>();
}

// Reads one document once. Methods add their results to data_ and report trouble only by throwing,
// so a half-filled data_ never leaves the class.
class Reader {
  public:
    // Keeps a reference, so the document must outlive the reader.
    explicit Reader(const json& doc) : doc_(doc) {}

    TownMapData Read() {
        if (!doc_.is_object()) throw MapFault{"expected a map object"};
        const std::string orientation = doc_.value("orientation", "");
        if (orientation != "isometric")
            throw MapFault{"orientation must be \"isometric\", is \"" + orientation + "\""};
        if (doc_.value("infinite", false))
            throw MapFault{"map: infinite maps are not read; give the map a fixed size"};
        data_.width = NeedInt(doc_, "width", "map");
        data_.height = NeedInt(doc_, "height", "map");
        data_.tileWidth = NeedInt(doc_, "tilewidth", "map");
        data_.tileHeight = NeedInt(doc_, "tileheight", "map");
        // IsoToWorld divides by the tile height, so a zero has to be stopped before the first
        // conversion below.
        if (data_.width <= 0 || data_.height <= 0 || data_.tileWidth <= 0 || data_.tileHeight <= 0)
            throw MapFault{"map: width, height and tile size must be above 0"};
        ReadTilesets();
        // Object coordinates step by the tile height along both axes, so the width is multiplied
        // by it too. With 20 × 20 tiles of 200 × 100 the middle is (1000, 1000), which becomes
        // (20, -10) in world units. It is set before the layers are read so that a camera point
        // can replace it.
        data_.backgroundView =
            Iso(data_.width * data_.tileHeight * 0.5f, data_.height * data_.tileHeight * 0.5f);
        const json& layers = Need(doc_, "layers", "map");
        if (!layers.is_array()) throw MapFault{"map: \"layers\" must be an array"};
        for (const json& layer : layers) ReadLayer(layer);
        // A member is not moved out by a plain return, so the move saves copying all the lists.
        // The reader is empty afterwards.
        return std::move(data_);
    }

  private:
    engine::Vec2 Iso(float x, float y) const {
        return TownMap::IsoToWorld({x, y}, data_.tileWidth, data_.tileHeight, data_.height);
    }

    // A map without tilesets is accepted, but then a cell or object that names a tile fails in
    // Image.
    void ReadTilesets() {
        auto it = doc_.find("tilesets");
        if (it == doc_.end()) return;
        if (!it->is_array()) throw MapFault{"map: \"tilesets\" must be an array"};
        for (size_t i = 0; i < it->size(); ++i) {
            const json& set = (*it)[i];
            const std::string where = "tileset " + std::to_string(i);
            if (set.contains("source"))
                throw MapFault{where + ": external tileset \"" + set.value("source", "") +
                               "\" is not read; embed it in the map"};
            const int first = NeedInt(set, "firstgid", where);
            const json& tiles = Need(set, "tiles", where + " (a collection of images)");
            for (const json& tile : tiles) {
                const std::string tileWhere = where + ": tile " + std::to_string(tile.value("id", -1));
                const int id = NeedInt(tile, "id", tileWhere);
                const json& image = Need(tile, "image", tileWhere);
                if (!image.is_string()) throw MapFault{tileWhere + ": \"image\" must be text"};
                TileImage t;
                // Keeps only the file name without its last extension: "../art/house.png" becomes
                // "house".
                t.picture = std::filesystem::path(image.get<std::string>()).stem().string();
                t.width = tile.value("imagewidth", data_.tileWidth);
                t.height = tile.value("imageheight", data_.tileHeight);
                t.sortY = FloatProperty(tile, "sortY", 0, tileWhere);
                // The point must lie on the picture: for an image 300 px high, 0 and 300 pass and
                // 301 is refused.
                if (!(t.sortY >= 0 && t.sortY <= float(t.height)))
                    throw MapFault{tileWhere +
                                   ": property \"sortY\" must lie between 0 and the image height " +
                                   std::to_string(t.height)};
                // Only pictures with a point of their own are entered, so a failed lookup in
                // LitSortY means that the picture sorts by its bottom.
                if (t.sortY > 0) sortYByPicture_[t.picture] = t.sortY;
                // Ids in a set count from its firstgid: firstgid 101 and id 4 are stored as 105,
                // the number the layers use.
                images_[uint32_t(first + id)] = t;
            }
        }
    }

    // The picture of a gid and whether it is mirrored.
    const TileImage& Image(uint32_t gid, bool& mirrored, const std::string& where) const {
        // Checked before the lookup, because drawing knows only the mirrored flag and a rotated
        // tile would come out wrong.
        if (gid & (FLIP_V | FLIP_D | FLIP_HEX))
            throw MapFault{where + ": only horizontal flips can be drawn"};
        mirrored = (gid & FLIP_H) != 0;
        // All flags must go before the lookup, since the table is keyed by plain ids.
        const uint32_t id = gid & ~(FLIP_H | FLIP_V | FLIP_D | FLIP_HEX);
        auto it = images_.find(id);
        if (it == images_.end()) throw MapFault{where + ": tile " + std::to_string(id) + " is in no tileset"};
        return it->second;
    }

    // The type picks the reader. A type not named here is passed over without a fault.
    void ReadLayer(const json& layer) {
        const std::string type = layer.value("type", "");
        const std::string name = layer.value("name", "");
        const std::string where = "layer \"" + name + "\"";
        if (type == "tilelayer")
            ReadTileLayer(layer, where);
        else if (type == "objectgroup")
            ReadObjectLayer(layer, name, where);
        else if (type == "group")
            throw MapFault{where + ": layer groups are not read; keep layers at the top level"};
        // Image layers carry nothing the town needs.
    }

    // Places the layer's filled cells row by row, then, for a ground layer, surrounds them with
    // copies of its edge cells.
    void ReadTileLayer(const json& layer, const std::string& where) {
        const bool ground = BoolProperty(layer, "ground", true, where);
        const int w = NeedInt(layer, "width", where), h = NeedInt(layer, "height", where);
        const json& cells = Need(layer, "data", where);
        if (!cells.is_array()) throw MapFault{where + ": \"data\" must be an array (CSV layer format)"};
        // gidAt computes its index without a bounds check, so the number of cells has to match the
        // layer's size first.
        if (cells.size() != size_t(w) * size_t(h))
            throw MapFault{where + ": \"data\" holds " + std::to_string(cells.size()) + " cells, expected " +
                           std::to_string(w * h)};
        const float halfW = data_.tileWidth * 0.5f, tileH = float(data_.tileHeight);
        // Moves the map right so that its leftmost corner, on the cell at column 0 of the last
        // row, lies at x = 0. IsoToWorld adds the same shift, which keeps tiles and objects
        // aligned.
        const float originX = data_.height * halfW;
        auto gidAt = [&](int col, int row) {
            const json& cell = cells[size_t(row) * size_t(w) + size_t(col)];
            if (!cell.is_number_unsigned() && !cell.is_number_integer())
                throw MapFault{where + ": cell " + std::to_string(col) + "," + std::to_string(row) +
                               " is not a tile id"};
            // Must be read unsigned, because a mirrored tile sets the top bit.
            return cell.get<uint32_t>();
        };
        // The picture stands on the bottom corner of its cell, as the editor draws it.
        auto place = [&](TownTile& tile, const TileImage& image, int col, int row) {
            // The picture's left edge sits on the cell's left corner, and px is its middle. With
            // 200 × 100 tiles, a map 20 high and a picture 200 wide, column 3, row 1 gives a cell
            // top of (2200, 200), so px = 2200, py = 300 and the position is (22, -3).
            const float cellTopX = (col - row) * halfW + originX;
            const float cellTopY = (col + row) * tileH * 0.5f;
            const float px = cellTopX - halfW + image.width * 0.5f;
            const float py = cellTopY + tileH;
            tile.position = {px / PIXELS_PER_UNIT, -py / PIXELS_PER_UNIT};
            // Cells on one screen row share an order, and rows further down get a higher one:
            // column 3, row 1 has order 4.
            tile.order = row + col;
        };
        for (int row = 0; row < h; ++row) {
            for (int col = 0; col < w; ++col) {
                const uint32_t gid = gidAt(col, row);
                // Id 0 marks an empty cell, which leaves no tile.
                if (gid == 0) continue;
                TownTile tile;
                const TileImage& image = Image(
                    gid, tile.mirrored, where + ": cell " + std::to_string(col) + "," + std::to_string(row));
                tile.picture = image.picture;
                tile.ground = ground;
                tile.sortY = image.sortY;
                place(tile, image, col, row);
                data_.tiles.push_back(tile);
            }
        }
        // An empty layer has to leave here: std::clamp below would get -1 as its upper limit,
        // under its lower limit of 0.
        if (!ground || w == 0 || h == 0) return;
        // Beyond the edge the ground goes on as its edge cells do: the grass, the roads and the river
        // run out of sight instead of ending in the dark.
        const int m = TownMap::OUTSKIRTS;
        for (int row = -m; row < h + m; ++row) {
            for (int col = -m; col < w + m; ++col) {
                if (row >= 0 && row < h && col >= 0 && col < w) continue;
                // Finds the nearest edge cell: column -4, row 7 copies column 0, row 7, and a cell
                // off two sides at once copies the corner.
                const int fromCol = std::clamp(col, 0, w - 1), fromRow = std::clamp(row, 0, h - 1);
                const uint32_t gid = gidAt(fromCol, fromRow);
                if (gid == 0) continue;
                TownTile tile;
                const TileImage& image =
                    Image(gid, tile.mirrored,
                          where + ": cell " + std::to_string(fromCol) + "," + std::to_string(fromRow));
                tile.picture = image.picture;
                // Uses the tile's own column and row, not those of the copied cell. The order may
                // be negative, down to -30 at the top corner.
                place(tile, image, col, row);
                data_.outskirts.push_back(tile);
            }
        }
    }

    // The layer's name picks the reader by exact match, so a misspelled or differently capitalised
    // name makes its objects scenery.
    void ReadObjectLayer(const json& layer, const std::string& name, const std::string& where) {
        const json& objects = Need(layer, "objects", where);
        for (const json& object : objects) {
            const std::string objectWhere =
                where + ": object " + std::to_string(object.value("id", 0)) +
                (object.value("name", "").empty() ? "" : " \"" + object.value("name", "") + "\"");
            if (name == "walls")
                ReadWall(object, objectWhere);
            else if (name == "carRoutes")
                ReadRoute(object, objectWhere);
            else if (name == "savePoint")
                ReadSavePoint(object, objectWhere);
            else if (name == "camera")
                ReadCamera(object, objectWhere);
            else
                ReadPiece(object, name, objectWhere);
        }
    }

    engine::Vec2 Origin(const json& object, const std::string& where) const {
        return {NumberOr(object, "x", 0, where), NumberOr(object, "y", 0, where)};
    }

    // Points are stored relative to their object, so its origin is added before the projection: a
    // point (100, 0) on an object at (100, 100) is converted as (200, 100).
    std::vector<engine::Vec2> Points(const json& object, const char* key, const std::string& where) const {
        const engine::Vec2 o = Origin(object, where);
        std::vector<engine::Vec2> out;
        for (const json& p : Need(object, key, where)) {
            out.push_back(Iso(o.x + NumberOr(p, "x", 0, where), o.y + NumberOr(p, "y", 0, where)));
        }
        return out;
    }

    void ReadWall(const json& object, const std::string& where) {
        TownWall wall;
        if (object.contains("polygon")) {
            wall.corners = Points(object, "polygon", where);
            if (wall.corners.size() < 3)
                throw MapFault{where + ": a wall polygon needs three points or more"};
        } else {
            const engine::Vec2 o = Origin(object, where);
            const float w = NumberOr(object, "width", 0, where), h = NumberOr(object, "height", 0, where);
            if (!(w > 0 && h > 0)) throw MapFault{where + ": a wall needs a width and a height above 0"};
            // The sides run along the tile axes, so in the world the rectangle is a slanted shape
            // and needs all four corners converted. With 200 × 100 tiles and a map 20 high, 100 ×
            // 100 px at the origin becomes (20, 0), (21, -0.5), (20, -1), (19, -0.5).
            wall.corners = {Iso(o.x, o.y), Iso(o.x + w, o.y), Iso(o.x + w, o.y + h), Iso(o.x, o.y + h)};
        }
        data_.walls.push_back(std::move(wall));
    }

    void ReadRoute(const json& object, const std::string& where) {
        if (!object.contains("polyline")) throw MapFault{where + ": a car route must be a polyline"};
        TownCarRoute route;
        route.name = object.value("name", "");
        // Falls back to the object's id, so an unnamed route still has a name to go by.
        if (route.name.empty()) route.name = "route " + std::to_string(object.value("id", 0));
        route.route.points = Points(object, "polyline", where);
        route.route.speed = FloatProperty(object, "speed", 3.0f, where);
        route.route.closed = BoolProperty(object, "closed", false, where);
        route.car = StringProperty(object, "car", "car_red", where);
        data_.carRoutes.push_back(std::move(route));
    }

    void ReadSavePoint(const json& object, const std::string& where) {
        if (data_.savePoint) throw MapFault{where + ": a second save point; the town has one"};
        const engine::Vec2 o = Origin(object, where);
        data_.savePoint = Iso(o.x, o.y);
    }

    void ReadCamera(const json& object, const std::string& where) {
        // A flag is needed because backgroundView already holds the middle of the map, so its
        // value does not tell whether a camera point was read.
        if (cameraSet_) throw MapFault{where + ": a second camera point; the background has one view"};
        cameraSet_ = true;
        const engine::Vec2 o = Origin(object, where);
        data_.backgroundView = Iso(o.x, o.y);
    }

    // Builds one piece from a tile object, then lets the layer's name decide which extra property
    // it needs and which list it joins.
    void ReadPiece(const json& object, const std::string& layer, const std::string& where) {
        if (!object.contains("gid")) {
            if (layer == "lights" || layer == "trafficLights" || layer == "signs" || layer == "seeThrough")
                throw MapFault{where + ": needs a picture (place it as a tile object)"};
            return;  // notes and shapes on scenery layers draw nothing
        }
        TownPiece piece;
        piece.name = object.value("name", "");
        // Reading a const object with [] requires the key to exist, which the check above has made
        // sure of.
        const json& gid = object["gid"];
        if (!gid.is_number()) throw MapFault{where + ": \"gid\" must be a tile id"};
        const TileImage& image = Image(gid.get<uint32_t>(), piece.mirrored, where);
        piece.picture = image.picture;
        piece.sortY = image.sortY;
        const engine::Vec2 o = Origin(object, where);
        // The object's point is taken as the picture's bottom centre, so no half width is added as
        // it is for tile cells.
        piece.position = Iso(o.x, o.y);
        if (layer == "lights") {
            // A point set on the overlay itself wins; 0 counts as not set.
            if (piece.sortY == 0) piece.sortY = LitSortY(piece.picture);
            data_.lights.push_back(std::move(piece));
        } else if (layer == "trafficLights") {
            piece.anim = StringProperty(object, "anim", "", where);
            // A missing property and an empty one end here alike, because both read as empty text.
            if (piece.anim.empty())
                throw MapFault{where + ": property \"anim\" names no animation controller"};
            data_.trafficLights.push_back(std::move(piece));
        } else if (layer == "signs") {
            piece.lang = StringProperty(object, "lang", "", where);
            if (piece.lang != "jp" && piece.lang != "kr")
                throw MapFault{where + ": property \"lang\" must be \"jp\" or \"kr\", is \"" + piece.lang +
                               "\""};
            data_.signs.push_back(std::move(piece));
        } else if (layer == "seeThrough") {
            data_.seeThrough.push_back(std::move(piece));
        } else {
            data_.scenery.push_back(std::move(piece));
        }
    }

    // One px in front of the building's own point: drawn over the building (the same height would leave
    // it to creation order), under anything standing in front of the building.
    float LitSortY(const std::string& picture) const {
        // Cuts the suffix off and looks up the rest: "house_lit" takes the point of "house", so
        // 120 gives 119. A name that is only the suffix, or a building without a point, gives 0.
        // The tilesets are all read by now, so their order does not matter.
        const size_t n = std::char_traits<char>::length(LIT_SUFFIX);
        if (picture.size() <= n || picture.compare(picture.size() - n, n, LIT_SUFFIX) != 0) return 0;
        auto it = sortYByPicture_.find(picture.substr(0, picture.size() - n));
        return it == sortYByPicture_.end() ? 0 : std::max(0.0f, it->second - 1.0f);
    }

    const json& doc_;
    TownMapData data_;
    // Keyed by the tile id without its flip flags.
    std::map<uint32_t, TileImage> images_;
    std::map<std::string, float> sortYByPicture_;
    bool cameraSet_ = false;
};

}  // namespace

// Turns steps along the two tile axes into screen pixels, then into units, with y negated because
// it grows upwards in the world. With 200 × 100 tiles and a map 20 high, (300, 100) is 3 and 1
// steps, so sx = 2 × 100 + 2000 = 2200, sy = 4 × 50 = 200 and the result is (22, -2).
engine::Vec2 TownMap::IsoToWorld(engine::Vec2 iso, int tileWidth, int tileHeight, int mapHeight) {
    // Object coordinates run along the tile axes in steps of the tile height.
    const float tx = iso.x / float(tileHeight), ty = iso.y / float(tileHeight);
    const float sx = (tx - ty) * tileWidth * 0.5f + mapHeight * tileWidth * 0.5f;
    const float sy = (tx + ty) * tileHeight * 0.5f;
    return {sx / PIXELS_PER_UNIT, -sy / PIXELS_PER_UNIT};
}

std::optional<TownMapData> TownMap::Parse(std::string_view text, const std::string& fileName,
                                          std::string& error) {
    try {
        // The document has to live in this scope, since the reader only refers to it.
        const json doc = json::parse(text.begin(), text.end());
        Reader reader(doc);
        TownMapData data = reader.Read();
        error.clear();
        return data;
    } catch (const MapFault& fault) {
        error = fileName + ": " + fault.where;
    } catch (const json::exception& e) {
        // Covers broken JSON and also valid JSON with a field of the wrong type, such as a number
        // as a layer's name, where the library's own typed access throws.
        error = fileName + ": not a map file: " + e.what();
    }
    return std::nullopt;
}

// The path doubles as the file name in Parse's messages. The file is read as binary, so the parser
// gets its bytes unchanged.
std::optional<TownMapData> TownMap::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path, error);
}

}  // namespace game
