/*
 * Reads the tables, then the asset and text catalogues whose folders were given, and passes them
 * to the rule groups through one CheckContext. Every stage adds to the same list, so a table or
 * map that fails to load leaves its fault there and the remaining groups still run.
 */
#include "tools/content/ContentCheck.h"

#include <filesystem>
#include <optional>

#include "tools/content/AssetCatalog.h"
#include "tools/content/ContentRules.h"
#include "tools/content/ContentTables.h"
#include "tools/content/PlacementRules.h"
#include "tools/content/TextCatalog.h"

namespace content {

ProblemList CheckContent(const std::string& tablesFolder, const CheckOptions& options) {
    ProblemList problems;
    ContentTables tables = ContentTables::Load(tablesFolder, problems);
    std::optional<AssetCatalog> assets;
    if (!options.dataFolder.empty()) assets = AssetCatalog::Scan(options.dataFolder, problems);
    std::optional<TextCatalog> texts;
    if (!options.textFolder.empty()) texts = TextCatalog::Scan(options.textFolder, problems);

    // Null tells the rules that a catalogue's folder was not given; otherwise the pointers lead
    // into the locals above.
    CheckContext ctx(tables, assets ? &*assets : nullptr, texts ? &*texts : nullptr, problems);
    CheckSystemRules(ctx);
    CheckFixedIdentifiers(ctx);
    CheckWorldRules(ctx);
    CheckCharacterRules(ctx);
    CheckQuestRules(ctx);
    CheckStoryRules(ctx);
    if (!options.mapFile.empty()) {
        std::string error;
        if (auto map = game::TownMap::Load(options.mapFile, error))
            CheckPlacementRules(ctx, *map, std::filesystem::path(options.mapFile).filename().string());
        else
            problems.AddText(error);
    }
    return problems;
}

}  // namespace content
