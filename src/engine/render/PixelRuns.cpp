/*
 * Scans each row's alpha from left to right, cutting a run wherever it changes between clear,
 * partial and full, and settles in the same pass whether the picture is opaque or one flat colour.
 */
#include "engine/render/PixelRuns.h"

#include <cstring>

namespace engine {

PixelRuns PixelRuns::Of(const uint8_t* rgba, int width, int height, int pitch) {
    PixelRuns out;
    out.width = width;
    out.height = height;
    out.rowFirst.reserve(size_t(height) + 1);
    bool opaque = true, uniform = width > 0 && height > 0;
    uint32_t first = 0;
    if (uniform) std::memcpy(&first, rgba, 4);
    for (int y = 0; y < height; ++y) {
        out.rowFirst.push_back(uint32_t(out.runs.size()));
        const uint8_t* row = rgba + size_t(y) * size_t(pitch);
        int x = 0;
        while (x < width) {
            const uint8_t a = row[x * 4 + 3];
            if (a == 0) {
                opaque = false;
                ++x;
                continue;
            }
            const bool full = a == 255;
            const int start = x;
            while (x < width) {
                const uint8_t b = row[x * 4 + 3];
                if (b == 0 || (b == 255) != full) break;
                ++x;
            }
            if (!full) opaque = false;
            // Alphas 0, 255, 255, 128 give the runs {1, 2, true} and {3, 1, false}.
            out.runs.push_back({start, x - start, full});
        }
        if (uniform)
            for (int i = 0; i < width && uniform; ++i) uniform = std::memcmp(row + i * 4, &first, 4) == 0;
    }
    // A closing entry, so the last row has an end to read too: height rows give height + 1
    // entries.
    out.rowFirst.push_back(uint32_t(out.runs.size()));
    out.opaque = opaque && width > 0 && height > 0;
    out.uniform = uniform;
    out.flat = uniform ? first : 0;
    return out;
}

}  // namespace engine
