// The floor for frame figures: SDL alone drawing one full-screen picture per frame into a surface in
// memory, as the offscreen renderer draws the game's frames. bench/drawn_day.py runs it beside the
// game and prints its frame times next to the game's.
//   bare_sdl_blit FRAMES OUT_FILE [WxH]
// OUT_FILE gets the lines --frame-times writes (the whole frame counted as drawing).
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: bare_sdl_blit FRAMES OUT_FILE [WxH]\n");
        return 2;
    }
    const int frames = std::atoi(argv[1]);
    int w = 1920, h = 1080;
    if (argc > 3 && std::sscanf(argv[3], "%dx%d", &w, &h) != 2) {
        std::fprintf(stderr, "bare_sdl_blit: size %s is not WxH\n", argv[3]);
        return 2;
    }
    std::FILE* out = std::fopen(argv[2], "w");
    if (!out) {
        std::fprintf(stderr, "bare_sdl_blit: %s cannot be written\n", argv[2]);
        return 2;
    }
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!target || !picture) {
        std::fprintf(stderr, "bare_sdl_blit: %s\n", SDL_GetError());
        return 1;
    }
    // A picture with some see-through pixels, blended as the game blends its art.
    auto* px = static_cast<Uint32*>(picture->pixels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px[y * (picture->pitch / 4) + x] =
                SDL_MapRGBA(picture->format, Uint8(x), Uint8(y), Uint8(x ^ y), (x + y) % 3 ? 0xff : 0x80);
    SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_BLEND);

    std::vector<double> ms(size_t(frames > 0 ? frames : 0));
    const Uint32 clear = SDL_MapRGBA(target->format, 0x3d, 0x2c, 0x2e, 0xff);
    for (double& t : ms) {
        auto start = std::chrono::steady_clock::now();
        SDL_FillRect(target, nullptr, clear);
        SDL_BlitSurface(picture, nullptr, target, nullptr);
        t = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    std::fprintf(out, "frame logic_ms layout_ms drawing_ms total_ms\n");
    for (size_t i = 0; i < ms.size(); ++i) std::fprintf(out, "%zu 0 0 %.4f %.4f\n", i + 1, ms[i], ms[i]);
    std::fclose(out);
    SDL_FreeSurface(picture);
    SDL_FreeSurface(target);
    return 0;
}
