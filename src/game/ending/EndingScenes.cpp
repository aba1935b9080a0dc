/*
 * Builds an ending's scene from its table row: a backdrop named after the row, figures and signs
 * from a fixed staging table, and a camera framing them. The parts are children placed in local
 * coordinates, so moving the scene object moves picture and camera together. Build returns the
 * scene with its two sign lists kept apart; the manager later shows one list by language and turns
 * the whole scene on or off.
 */
#include "game/ending/EndingScenes.h"

#include <cctype>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/WorldPictures.h"

namespace game {

namespace {

// One figure or prop on a backdrop: a picture of the town at a spot (world units from the scene's
// bottom centre), drawn in `order`, mirrored when `flip`.
struct Prop {
    const char* picture;
    float x, y;
    // Higher is drawn in front. The backdrop uses 0 and the signs 1, so a figure needs at least 1
    // to show over the backdrop.
    int order;
    bool flip = false;
    float scale = 1.0f;
};

// A scene's staging: its figures, and the sign shown in the reader's script.
struct Staging {
    std::vector<Prop> props;
    // Null means no sign in that script; Ben, Nora and Momo leave both out, and the sign position
    // is then unused.
    const char* krSign = nullptr;
    const char* jpSign = nullptr;
    float signX = 0, signY = 0;
};

// Figures are drawn larger than in the town (a close view), the cat and its person side by side.
const std::map<std::string, Staging>& Stagings() {
    // Keys must equal the row's objectFileName exactly. In each entry the inner list holds the
    // props, followed by the two signs and their shared spot. The first prop of EndingMina stands
    // at x -4.6, y 1.6, in order 2, not mirrored, at double size. Each x is negative, left of the
    // camera's centre, because the ending text rises in the right part of the screen; keep new
    // props there too.
    static const std::map<std::string, Staging> stagings = {
        {"EndingMina",
         {{{"npc_1_stand_warm_heart", -4.6f, 1.6f, 2, false, 2.0f},
           {"cat_lb_idle_0", -2.2f, 1.5f, 3, true, 2.2f},
           {"item_bread", -3.2f, 1.4f, 4, false, 1.6f}},
          "sign_ko_bakery",
          "sign_jp_bakery",
          -7.4f,
          4.6f}},
        {"EndingGil",
         {{{"npc_2_stand_warm_heart", -4.8f, 1.6f, 2, false, 2.0f},
           {"cat_lb_idle_0", -2.4f, 1.5f, 3, true, 2.2f},
           {"item_fish", -3.3f, 1.5f, 4, false, 1.6f}},
          "sign_ko_fish",
          "sign_jp_fish",
          -7.6f,
          4.4f}},
        {"EndingRose",
         {{{"npc_7_stand_warm_heart", -4.6f, 1.6f, 2, false, 2.0f},
           {"cat_sleep_0", -2.3f, 1.5f, 3, true, 2.2f},
           {"item_ball", -3.0f, 1.3f, 4, false, 1.6f}},
          "sign_ko_flowers",
          "sign_jp_flowers",
          -7.4f,
          4.6f}},
        {"EndingLeo",
         {{{"npc_3_stand_warm_heart", -4.8f, 1.6f, 2, false, 2.0f},
           {"cat_lb_idle_0", -2.4f, 1.5f, 3, true, 2.2f}},
          "sign_ko_cafe",
          "sign_jp_cafe",
          -7.6f,
          4.4f}},
        {"EndingBen",
         {{{"npc_4_stand_warm_heart", -4.8f, 1.6f, 2, false, 2.0f},
           {"cat_lb_idle_0", -2.4f, 1.5f, 3, true, 2.2f},
           {"cutscene_mailbag", -6.6f, 1.4f, 4, false, 1.2f}}}},
        {"EndingNora",
         {{{"npc_5_stand_warm_heart", -4.6f, 1.6f, 2, false, 2.0f},
           {"cat_sleep_0", -2.3f, 1.5f, 3, true, 2.2f},
           {"supplier_cat_bowl", -3.2f, 1.4f, 4, false, 1.4f}}}},
        {"EndingHugo",
         {{{"npc_6_stand_warm_heart", -4.8f, 1.6f, 2, false, 2.0f},
           {"cat_lb_idle_0", -2.4f, 1.5f, 3, true, 2.2f},
           {"cutscene_umbrella", -6.6f, 1.5f, 1, false, 1.4f}},
          "sign_ko_park",
          "sign_jp_park",
          -7.6f,
          4.4f}},
        {"EndingMomo",
         {{{"npc_8_stand_warm_heart", -4.6f, 1.6f, 2, false, 2.0f},
           {"cat_lb_idle_0", -2.3f, 1.5f, 3, true, 2.2f},
           {"cutscene_box", -6.8f, 1.3f, 4, false, 1.2f},
           {"item_yarn_ball", -1.2f, 1.4f, 4, false, 1.4f}}}},
        {"EndingSurvival",
         {{{"cat_lb_idle_0", -3.6f, 1.6f, 3, true, 2.4f}, {"street_light_on", -6.8f, 1.4f, 2, false, 1.4f}},
          "sign_ko_park",
          "sign_jp_park",
          -1.4f,
          1.6f}},
        {"EndingDeath",
         {{{"cat_sleep_0", -3.6f, 1.4f, 3, false, 2.0f}, {"street_light", -6.8f, 1.4f, 2, false, 1.4f}},
          "sign_ko_milk",
          "sign_jp_milk",
          -1.2f,
          1.6f}},
    };
    // Built once on the first call and kept for the program's life, so references into it stay
    // valid.
    return stagings;
}

// `at` is relative to `parent`, so a sprite keeps its place in the scene wherever the manager
// moves it.
engine::GameObject* Sprite(engine::GameObject* parent, const std::string& name, const std::string& picture,
                           engine::Vec3 at, int order, bool flip = false, float scale = 1.0f) {
    engine::GameObject* o = parent->CreateChild(name);
    o->SetLocalPosition(at);
    o->SetLocalScale({scale, scale});
    auto* sprite = o->AddComponent<engine::SpriteRenderer>();
    sprite->SetPicture(WorldPictures::Find(picture));
    sprite->orderInLayer = order;
    sprite->flipX = flip;
    return o;
}

}  // namespace

std::string EndingScenes::BackdropName(const std::string& objectFileName) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test; a
    // name without the prefix is kept whole.
    std::string name = objectFileName.rfind("Ending", 0) == 0 ? objectFileName.substr(6) : objectFileName;
    std::string out = "ending";
    for (char c : name) {
        // The underscore comes from the capital, the first one included: "EndingSurvival" leaves
        // "Survival", and "ending" gains "_s", then "urvival". A remainder starting in lower case
        // would be joined with no underscore. The casts matter because isupper and tolower are
        // undefined for negative char values.
        if (std::isupper(static_cast<unsigned char>(c))) out += '_';
        out += char(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

EndingScenes::Built EndingScenes::Build(engine::GameObject* parent, const EndingItem& row) {
    Built built;
    engine::GameObject* scene = parent->CreateChild(row.objectFileName);
    built.scene = scene;
    Sprite(scene, "backdrop", BackdropName(row.objectFileName), {0, 0, 0}, 0);
    const auto found = Stagings().find(row.objectFileName);
    // A row without staging still gets its backdrop and camera, so a new ending can be shown
    // before its figures are listed.
    if (found != Stagings().end()) {
        const Staging& staging = found->second;
        int i = 0;
        for (const Prop& prop : staging.props)
            Sprite(scene, "figure" + std::to_string(i++), prop.picture, {prop.x, prop.y, 0}, prop.order,
                   prop.flip, prop.scale);
        // Both signs are created on the same spot and left active here; EndingManager::Notify
        // switches one set off, otherwise they would overlap.
        if (staging.krSign)
            built.krParts.push_back(
                Sprite(scene, "signKr", staging.krSign, {staging.signX, staging.signY, 0}, 1, false, 1.6f));
        if (staging.jpSign)
            built.jpParts.push_back(
                Sprite(scene, "signJp", staging.jpSign, {staging.signX, staging.signY, 0}, 1, false, 1.6f));
    }
    engine::GameObject* eye = scene->CreateChild("camera");
    // Local y is 10.8 * 0.5 = 5.4, and the size below is also 5.4, so the view spans y 0 to 10.8,
    // with the scene's origin at bottom centre. Changing one without the other shifts the backdrop
    // out of frame. The -10 keeps the camera off the sprites' plane at z 0.
    eye->SetLocalPosition({0, VIEW_HEIGHT * 0.5f, -10});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->depth = CAMERA_DEPTH;
    camera->orthographicSize = VIEW_HEIGHT * 0.5f;
    // The camera is a child, so hiding the scene also keeps its view off the screen until the
    // ending is played.
    scene->SetActive(false);
    return built;
}

}  // namespace game
