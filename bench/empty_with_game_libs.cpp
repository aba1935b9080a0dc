// The floor that the game's shared libraries set on start-up: an empty program linked against the
// same libraries as alleypaw (SDL2 and its image, sound and text companions, Box2D, SQLite, libcrypto,
// libcurl), so bench/startup.sh can tell loading them apart from what the game itself does.
int main() { return 0; }
