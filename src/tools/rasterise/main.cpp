// alleypaw-rasterise IN.svg OUT.png SIZE — draws IN at SIZE × SIZE pixels (aspect kept by the SVG's own
// viewBox) and writes it as a PNG with its transparency.
#include <SDL.h>
#include <SDL_image.h>

#include <charconv>
#include <cstdio>
#include <string>

namespace {

int Fail(const std::string& error) {
    std::fprintf(stderr, "alleypaw-rasterise: %s\n", error.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: alleypaw-rasterise IN.svg OUT.png SIZE\n");
        return 2;
    }
    const std::string in = argv[1], out = argv[2], sizeText = argv[3];
    int size = 0;
    auto r = std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size);
    // Past 4096 px an icon is a mistake, and the surface would be gigabytes.
    if (r.ec != std::errc{} || r.ptr != sizeText.data() + sizeText.size() || size < 1 || size > 4096)
        return Fail("SIZE must be a whole number of pixels from 1 to 4096, got " + sizeText);

    SDL_RWops* rw = SDL_RWFromFile(in.c_str(), "rb");
    if (!rw) return Fail(in + ": cannot be read (" + SDL_GetError() + ")");
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, size, size);
    SDL_RWclose(rw);
    if (!surface) return Fail(in + ": cannot be drawn (" + IMG_GetError() + ")");
    const bool saved = IMG_SavePNG(surface, out.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved) return Fail(out + ": cannot be written (" + IMG_GetError() + ")");
    return 0;
}
