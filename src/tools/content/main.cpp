// alleypaw-content — checks the authored content tables and enciphers them for the game.
//   alleypaw-content check DIR [--data DIR] [--text DIR] [--map FILE]
//   alleypaw-content encipher IN OUT [--cipher-config FILE]
// Exit status: 0 when all is well, 1 when the content has problems or a file cannot be made, 2 on a
// wrong command line.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>

#include "tools/content/ContentCheck.h"
#include "tools/content/Encipher.h"

int main(int argc, char** argv) {
    CLI::App app{"Checks Alleypaw's content tables and enciphers them for the game."};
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

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        int code = app.exit(e);
        return code == 0 ? 0 : 2;
    }

    if (*check) {
        content::ProblemList problems = content::CheckContent(tables, {data, text, map});
        for (const content::Problem& p : problems.all()) std::fprintf(stderr, "%s\n", p.Text().c_str());
        if (!problems.empty()) {
            std::fprintf(stderr, "alleypaw-content: %zu problem%s in %s\n", problems.size(),
                         problems.size() == 1 ? "" : "s", tables.c_str());
            return 1;
        }
        return 0;
    }
    std::string error = content::EncipherFile(in, out, cipherConfig);
    if (!error.empty()) {
        std::fprintf(stderr, "alleypaw-content: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
