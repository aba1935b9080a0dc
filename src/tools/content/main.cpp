// alleypaw-content — checks the authored content tables and enciphers them for the game.
//   alleypaw-content check DIR [--data DIR] [--text DIR] [--map FILE]
//   alleypaw-content encipher IN OUT [--cipher-config FILE]
//   alleypaw-content sweep DATA [--text DIR] [--allow FILE] [--sheets DIR] [--screens PROGRAM]
//                              [--no-screens]
// Exit status: 0 when all is well, 1 when the content has problems or a file cannot be made, 2 on a
// wrong command line.
#include <spawn.h>
#include <sys/wait.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/content/ContentCheck.h"
#include "tools/content/ContentSweep.h"
#include "tools/content/Encipher.h"

// POSIX leaves it to the program to declare this variable; RunScreens passes it on so that the
// child process gets the same environment as this one.
extern char** environ;

namespace {

// Runs the screen sweep as its own process, with its output going where ours goes. Its exit status,
// or -1 when it cannot be started.
int RunScreens(const std::string& program, const std::string& data, const std::string& sheets) {
    std::vector<std::string> args{program, data};
    if (!sheets.empty()) args.insert(args.end(), {"--sheets", sheets});
    // posix_spawnp wants an array of writable C strings. These pointers lead into the strings of
    // args, so args must stay alive and unchanged until the spawn call returns.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    // The argument array has no length of its own; the null pointer marks its end.
    argv.push_back(nullptr);
    pid_t pid = 0;
    // A program name without a slash is looked up in PATH. The first nullptr means no file
    // actions, which leaves the child our stdout and stderr. Failure comes back as a non-zero
    // error number, not as -1.
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    // A child ended by a signal has no exit status, so it yields -1 just as a failed start does,
    // and main prints the same message for both.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Checks Alleypaw's content tables and enciphers them for the game."};
    // Exactly one subcommand must be given. The end of main relies on this: once check and sweep
    // are ruled out, encipher is what remains.
    app.require_subcommand(1);

    std::string tables, data, text, map;
    CLI::App* check =
        app.add_subcommand("check", "check every table of DIR (<table>.json) and what they name");
    check->add_option("DIR", tables, "folder of the plain tables")->required()->check(CLI::ExistingDirectory);
    check->add_option("--data", data, "built data folder whose art/, sound/ and anim/ the tables name")
        ->check(CLI::ExistingDirectory);
    check->add_option("--text", text, "folder of the language files every text identifier must be in")
        ->check(CLI::ExistingDirectory);
    check->add_option("--map", map, "town map (Tiled .tmj) the tables' positions must lie on, off its walls")
        ->check(CLI::ExistingFile);

    std::string in, out, cipherConfig = "config/cipher.json";
    CLI::App* encipher = app.add_subcommand("encipher", "encipher one plain JSON table for the game");
    encipher->add_option("IN", in, "plain JSON table")->required();
    encipher->add_option("OUT", out, "enciphered file to write")->required();
    encipher->add_option("--cipher-config", cipherConfig,
                         "cipher settings file (default config/cipher.json)");

    // The options below are bound to the fields of this struct, so parsing fills it in place and
    // it must outlive app.parse.
    content::SweepOptions sweepOptions;
    std::string sheets, screens = ALLEYPAW_SWEEP_PROGRAM;
    bool noScreens = false;
    CLI::App* sweep = app.add_subcommand(
        "sweep", "sweep the built data folder DATA: texts, pictures, then every screen in every language");
    sweep->add_option("DATA", sweepOptions.dataFolder, "built data folder")
        ->required()
        ->check(CLI::ExistingDirectory);
    sweep->add_option("--text", sweepOptions.textFolder, "folder of the language files (default: DATA)")
        ->check(CLI::ExistingDirectory);
    sweep
        ->add_option("--allow", sweepOptions.allowListFile,
                     "texts that may read the same in two languages (content/same-texts.json)")
        ->check(CLI::ExistingFile);
    sweep->add_option("--sheets", sheets, "folder for a contact sheet of the screens of each language");
    sweep->add_option("--screens", screens,
                      "the screen sweep program (default: this build's alleypaw-sweep)");
    sweep->add_flag("--no-screens", noScreens, "only the texts and pictures");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // A request for help also arrives here as a ParseError. app.exit prints the help or the
        // error and returns 0 for help, so --help ends with 0 and a real mistake with 2, whatever
        // code CLI11 gives it.
        int code = app.exit(e);
        return code == 0 ? 0 : 2;
    }

    if (*check) {
        // Options left out are passed on as empty strings.
        content::ProblemList problems = content::CheckContent(tables, {data, text, map});
        for (const content::Problem& p : problems.all()) std::fprintf(stderr, "%s\n", p.Text().c_str());
        if (!problems.empty()) {
            std::fprintf(stderr, "alleypaw-content: %zu problem%s in %s\n", problems.size(),
                         problems.size() == 1 ? "" : "s", tables.c_str());
            return 1;
        }
        return 0;
    }
    if (*sweep) {
        content::ProblemList problems = content::SweepContent(sweepOptions);
        for (const content::Problem& p : problems.all()) std::fprintf(stderr, "%s\n", p.Text().c_str());
        std::printf("alleypaw-content: texts and pictures: %zu problem%s\n", problems.size(),
                    problems.size() == 1 ? "" : "s");
        // When stdout is a pipe or a file it is buffered, so without this flush the child's output
        // could land ahead of the line above.
        std::fflush(stdout);
        // Stays 0 under --no-screens, so that the exit status then rests on the texts and pictures
        // alone.
        int screensStatus = 0;
        if (!noScreens) {
            // Runs even if problems were found above, so one call reports on both halves.
            screensStatus = RunScreens(screens, sweepOptions.dataFolder, sheets);
            if (screensStatus < 0) std::fprintf(stderr, "alleypaw-content: cannot run %s\n", screens.c_str());
        }
        // The child's own status is folded into 0 or 1: with no problems here but a 2 from the
        // screen sweep, the result is 1.
        return problems.empty() && screensStatus == 0 ? 0 : 1;
    }
    std::string error = content::EncipherFile(in, out, cipherConfig);
    if (!error.empty()) {
        std::fprintf(stderr, "alleypaw-content: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
