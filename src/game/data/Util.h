#pragma once
// Shared helpers of the game. This part reads content files into dictionaries and files assets under
// their names; every reader reports a failure as a message naming the file and what is wrong, and
// leaves the dictionary as it was, so a broken table is never half used.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/cloud/HttpFetch.h"
#include "engine/core/Routine.h"
#include "game/data/Dictionary.h"
#include "game/data/TableToDictionary.h"
#include "game/data/UtilHelpers.h"

namespace game {

// How long each stage of reading content took, in seconds; GameData adds the figures of every table.
struct LoadTimings {
    double keyDerivation = 0.0;
    double reading = 0.0;  // file system or URL
    double deciphering = 0.0;
    double parsing = 0.0;  // JSON, records, their indexes and the identifier dictionary
    double assets = 0.0;   // finding and opening pictures, sounds and animation controllers
};

class Util : public UtilHelpers {  // Choose, CreatePool, Vibe, FadeTo
  public:
    // `folder` joined with `fileName` by '/', the one separator every platform we ship on reads. A
    // folder containing "://" is a URL and is joined the same way.
    static std::string JoinDataPath(const std::string& folder, std::string_view fileName);
    // True for a path that must be fetched as a URL rather than opened.
    static bool IsUrl(std::string_view path) { return path.find("://") != std::string_view::npos; }
    // A file name a table or text loader may be asked for: a plain name, no separators, no "..", no
    // scheme, so nothing named in content can reach outside the data folder.
    static bool IsPlainFileName(std::string_view fileName);

    // Reads the whole file or URL into `text`. Runs as a routine so a URL fetch is polled once a frame
    // while the frame loop goes on. On failure `error` names the path and the reason.
    static engine::Routine ReadText(std::string path, std::string& text, std::string& error,
                                    LoadTimings* timings = nullptr);
    // Base64 -> AES -> UTF-8, with the game's cipher.
    static bool DecipherText(const std::string& path, const std::string& enciphered, std::string& plain,
                             std::string& error);

    // A plain JSON table file (the text tables) into `dic`, keyed by GetId(i) of Table. `error` stays
    // empty on success; on failure `dic` is untouched.
    template <class Table, class Record>
    static engine::Routine LoadFile(std::string dataFolder, std::string fileName,
                                    Dictionary<std::string, Record>& dic, std::string& error,
                                    LoadTimings* timings = nullptr);
    // The same for an enciphered table file (every content table).
    template <class Table, class Record>
    static engine::Routine LoadFileSecurity(std::string dataFolder, std::string fileName,
                                            Dictionary<std::string, Record>& dic, std::string& error,
                                            LoadTimings* timings = nullptr);

    // Files every asset of `assets` under its own name(), in list order. Stops at the first name already
    // present and returns `asset "NAME" occurs twice (first: PATH, again: PATH)`; empty on success.
    template <class Asset>
    static std::string ArrayToDictionary(const std::vector<std::shared_ptr<Asset>>& assets,
                                         Dictionary<std::string, std::shared_ptr<Asset>>& dictionary);

    // Parses JSON text into Table, then files its records into `dic` (all or nothing).
    template <class Table, class Record>
    static bool ParseIntoDictionary(const std::string& path, const std::string& text,
                                    Dictionary<std::string, Record>& dic, std::string& error);

  private:
    template <class Table, class Record>
    static engine::Routine Load(bool enciphered, std::string dataFolder, std::string fileName,
                                Dictionary<std::string, Record>& dic, std::string& error,
                                LoadTimings* timings);
    static double Now();
};

template <class Table, class Record>
bool Util::ParseIntoDictionary(const std::string& path, const std::string& text,
                               Dictionary<std::string, Record>& dic, std::string& error) {
    auto parsed = Table::Parse(text, path);
    if (!parsed.ok()) {
        error = parsed.error;
        return false;
    }
    // Filed into a copy first: a repeated identifier halfway through must leave `dic` as it was.
    Dictionary<std::string, Record> filled = dic;
    std::string problem = TableToDictionary(*parsed.table, filled);
    if (!problem.empty()) {
        error = path + ": " + problem;
        return false;
    }
    dic = std::move(filled);
    return true;
}

template <class Table, class Record>
engine::Routine Util::Load(bool enciphered, std::string dataFolder, std::string fileName,
                           Dictionary<std::string, Record>& dic, std::string& error, LoadTimings* timings) {
    error.clear();
    if (!IsPlainFileName(fileName)) {
        error = fileName + ": not a plain file name inside the data folder";
        co_return;
    }
    const std::string path = JoinDataPath(dataFolder, fileName);
    std::string text;
    co_await ReadText(path, text, error, timings);
    if (!error.empty()) co_return;
    if (enciphered) {
        double start = Now();
        std::string plain;
        bool ok = DecipherText(path, text, plain, error);
        if (timings) timings->deciphering += Now() - start;
        if (!ok) co_return;
        text = std::move(plain);
    }
    double start = Now();
    ParseIntoDictionary<Table, Record>(path, text, dic, error);
    if (timings) timings->parsing += Now() - start;
}

template <class Table, class Record>
engine::Routine Util::LoadFile(std::string dataFolder, std::string fileName,
                               Dictionary<std::string, Record>& dic, std::string& error,
                               LoadTimings* timings) {
    // A false alarm of clang-tidy 14: it takes the co_await around the call for a use of the arguments
    // just moved from. Each string is moved once and never read again.
    // NOLINTNEXTLINE(bugprone-use-after-move)
    co_await Load<Table, Record>(false, std::move(dataFolder), std::move(fileName), dic, error, timings);
}

template <class Table, class Record>
engine::Routine Util::LoadFileSecurity(std::string dataFolder, std::string fileName,
                                       Dictionary<std::string, Record>& dic, std::string& error,
                                       LoadTimings* timings) {
    // A false alarm of clang-tidy 14: it takes the co_await around the call for a use of the arguments
    // just moved from. Each string is moved once and never read again.
    // NOLINTNEXTLINE(bugprone-use-after-move)
    co_await Load<Table, Record>(true, std::move(dataFolder), std::move(fileName), dic, error, timings);
}

template <class Asset>
std::string Util::ArrayToDictionary(const std::vector<std::shared_ptr<Asset>>& assets,
                                    Dictionary<std::string, std::shared_ptr<Asset>>& dictionary) {
    for (const auto& asset : assets) {
        if (!asset) continue;
        if (const auto* first = dictionary.Find(asset->name())) {
            std::string message = "asset \"" + asset->name() + "\" occurs twice";
            if constexpr (requires { asset->path(); }) {
                message += " (first: " + (*first)->path() + ", again: " + asset->path() + ")";
            }
            return message;
        }
        dictionary.Add(asset->name(), asset);
    }
    return {};
}

}  // namespace game
