// alleypaw-sweep — runs the game headless on a built data folder and sweeps every window and line box
// in every language (ScreenSweep); `alleypaw-content sweep` runs it after its own checks of the texts
// and pictures.
//   alleypaw-sweep DATA [--sheets DIR]
// Prints each problem on stderr and the figures on stdout. Exit status: 0 when nothing was found, 1
// when something was, 2 on a wrong command line.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>

#include "tools/sweep/ScreenSweep.h"

int main(int argc, char** argv) {
    CLI::App app{"Sweeps every screen and line box of Alleypaw in every language."};
    sweep::ScreenSweepDef def;
    app.add_option("DATA", def.dataFolder, "built data folder")->required()->check(CLI::ExistingDirectory);
    app.add_option("--sheets", def.sheetFolder, "folder for the contact sheets (screens_<lang>.png)");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        int code = app.exit(e);
        return code == 0 ? 0 : 2;
    }
    sweep::ScreenSweepReport report = sweep::ScreenSweep::Run(def);
    for (const std::string& p : report.problems) std::fprintf(stderr, "%s\n", p.c_str());
    std::printf(
        "alleypaw-sweep: %d screens visited (%d windows x %d languages x %d screen sizes x %d text "
        "sizes), %d line boxes tried, %zu problem%s\n",
        report.screens, report.windows, report.languages, report.screenSizes, report.textSizes, report.lines,
        report.problems.size(), report.problems.size() == 1 ? "" : "s");
    return report.problems.empty() ? 0 : 1;
}
