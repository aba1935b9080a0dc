// The town map reader (a Tiled map saved as JSON) on any text.
#include "FuzzTarget.h"
#include "game/world/TownMap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    (void)game::TownMap::Parse(fuzz::Text(data, size), "fuzz.tmj", error);
    return 0;
}
