// The floor for start-up figures: a program that only opens a window and a renderer, clears and
// presents once, then exits. bench/startup.sh compares the game's start-up against it.
#include <SDL.h>

#include <cstdio>

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_sdl_present: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1280, 720, 0);
    SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, 0) : nullptr;
    if (!r) {
        std::fprintf(stderr, "bare_sdl_present: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetRenderDrawColor(r, 0x3d, 0x2c, 0x2e, 0xff);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    SDL_Quit();
    return 0;
}
