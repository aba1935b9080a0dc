#pragma once
// What every content rule works with: the tables, the optional asset and text catalogues, the problem
// list, and the reference helpers that turn "this field names that" into a problem when it does not.
// A reference into a table that did not load, or to assets or texts that were not scanned, is skipped:
// the fault behind it has been reported already.
#include <string>
#include <vector>

#include "tools/content/AssetCatalog.h"
#include "tools/content/ContentTables.h"
#include "tools/content/Problem.h"
#include "tools/content/TextCatalog.h"

namespace content {

// Where a rule is looking: a file and a record in it.
struct Place {
    std::string file;
    std::string record;
};

class CheckContext {
  public:
    // `assets` and `texts` may be null (not checked). The SYSTEM row's like levels are read here.
    CheckContext(const ContentTables& tables, const AssetCatalog* assets, const TextCatalog* texts,
                 ProblemList& problems);

    const ContentTables& tables;
    ProblemList& problems;

    void Report(const Place& at, const std::string& field, const std::string& message);

    // `id` must name a record of `table` (`what` names the table in the message). An empty id is a
    // problem only when `required`.
    template <class Record>
    void Ref(const LoadedTable<Record>& table, const char* what, const Place& at, const std::string& field,
             const std::string& id, bool required) {
        if (id.empty()) {
            if (required)
                Report(at, field, std::string("empty: must name a record of the ") + what + " table");
            return;
        }
        if (table.loaded && !table.Find(id)) {
            Report(at, field, "\"" + id + "\" is not in the " + what + " table (" + table.file + ")");
        }
    }
    // Every id of a dialogue list must be a dialogue record; `nonEmpty`: the list must hold one.
    void DialogueList(const Place& at, const std::string& field, const std::vector<std::string>& ids,
                      bool nonEmpty);

    void Picture(const Place& at, const std::string& field, const std::string& name, bool required);
    void Sound(const Place& at, const std::string& field, const std::string& name, bool required);
    // The controller must exist, play each of `states`, and show only pictures that exist.
    void Controller(const Place& at, const std::string& field, const std::string& name,
                    const std::vector<std::string>& states = {});
    // A cut-scene's object: its stage file must exist, and what it names with it: pictures, the clips
    // of its sources, and a timeline that has the int "index", ends the play, moves only the stage's
    // objects and calls only the cut-scene's handlers, with sounds that exist.
    void CutSceneObject(const Place& at, const std::string& field, const std::string& name);
    // A text identifier: required (an empty one shows "Localized text not found"), and present in
    // every language file when texts are checked.
    void Text(const Place& at, const std::string& field, const std::string& key);

    // The SYSTEM row, or null when the system table lacks it.
    const game::SystemItem* system = nullptr;
    // Like levels a character can have: npcLikeMinLevel to npcEndingLikeLevel. Only when levelsKnown
    // (a SYSTEM row whose levels make sense); rules that need levels skip otherwise.
    bool levelsKnown = false;
    int minLevel = 0;
    int endingLevel = 0;
    bool CanHaveLevel(int level) const { return level >= minLevel && level <= endingLevel; }
    std::string LevelRange() const;

  private:
    bool CheckAssets() const { return assets_ && assets_->complete(); }
    const AssetCatalog* assets_;
    const TextCatalog* texts_;
};

// "field[3]"
std::string Indexed(const std::string& field, size_t i);

}  // namespace content
