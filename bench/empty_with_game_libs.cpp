// The floor that the game's shared libraries set on start-up: an empty program linked against the
// same libraries as alleypaw (SDL2 with SDL2_image and SDL2_ttf, Box2D, SQLite, libcrypto, libcurl;
// SDL2_mixer is loaded only when a sound device opens), so bench/startup.sh can tell loading them
// apart from what the game itself does.
int main() {
    return 0;
}
