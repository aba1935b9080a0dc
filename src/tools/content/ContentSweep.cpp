/*
 * Compares the language texts, then scans the assets, gathering both results in one list; the
 * picture report runs only when the scanned catalogue calls itself complete.
 */
#include "tools/content/ContentSweep.h"

#include "tools/content/AssetCatalog.h"
#include "tools/content/TextSweep.h"

namespace content {

ProblemList SweepContent(const SweepOptions& options) {
    ProblemList problems;
    SameTextAllowList allowed;
    if (!options.allowListFile.empty()) allowed = SameTextAllowList::Load(options.allowListFile, problems);
    TextSweep::Check(options.textFolder.empty() ? options.dataFolder : options.textFolder, allowed, problems);
    AssetCatalog assets = AssetCatalog::Scan(options.dataFolder, problems);
    if (assets.complete()) assets.ReportUnshippedPictures(problems);
    return problems;
}

}  // namespace content
