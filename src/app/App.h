#pragma once
// The whole program: command line, data folder, engine set-up, the first scene and the frame loop.
namespace app {

// Returns the process exit code: 0 normally, 1 when the window cannot open, 2 for a bad command
// line, data folder, script or scene.
int RunAlleypaw(int argc, char** argv);

}  // namespace app
