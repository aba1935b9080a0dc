#pragma once
// A picture's pixels split, row by row, into runs that are fully opaque or partly transparent (fully
// transparent pixels are the gaps between runs), worked out once when the picture is first drawn so
// that drawing skips the clear pixels, copies the opaque ones and blends only the rest.
#include <cstdint>
#include <vector>

namespace engine {

struct PixelRuns {
    struct Run {
        int x = 0, len = 0;
        bool opaque = false;  // every pixel's alpha is 255; otherwise each is between 1 and 254
    };
    int width = 0, height = 0;
    std::vector<Run> runs;           // row by row, left to right
    std::vector<uint32_t> rowFirst;  // runs of row y: [rowFirst[y], rowFirst[y + 1])
    bool opaque = false;             // no pixel is transparent at all
    // Every pixel has the same colour and alpha (a flat tint): then `flat` holds it (RGBA bytes).
    bool uniform = false;
    uint32_t flat = 0;

    // `rgba`: RGBA8 rows of `pitch` bytes, straight alpha.
    static PixelRuns Of(const uint8_t* rgba, int width, int height, int pitch);
};

}  // namespace engine
