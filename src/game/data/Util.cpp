/*
 * Reads a file or URL into a string and turns enciphered text into plain text, for the loading
 * templates in the header. Those vet the file name, join it to the folder, await ReadText,
 * decipher if asked and then parse. Failure travels as a message in `error`, which is checked
 * before the next stage starts.
 */
#include "game/data/Util.h"

#include <chrono>
#include <fstream>
#include <sstream>

#include "game/data/SecureStore.h"

namespace game {

double Util::Now() {
    using namespace std::chrono;
    // Steady, so a change of the system clock cannot distort a stage's length; only differences
    // between two calls mean anything.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::string Util::JoinDataPath(const std::string& folder, std::string_view fileName) {
    // Adding the slash to an empty folder would turn a relative name into a path from the root.
    if (folder.empty()) return std::string(fileName);
    std::string path = folder;
    if (path.back() != '/') path += '/';
    path += fileName;
    return path;
}

bool Util::IsPlainFileName(std::string_view fileName) {
    if (fileName.empty() || fileName == "." || fileName == "..") return false;
    for (char c : fileName) {
        // In a URL '?', '#' and '%' would start a query, a fragment or an escape, so the joined
        // path would name something else.
        if (c == '/' || c == '\\' || c == ':' || c == '\0' || c == '?' || c == '#' || c == '%') return false;
    }
    return true;
}

// `path` is taken by value because the routine can outlive the caller's string; `text`, `error`
// and `timings` must stay alive until it ends.
engine::Routine Util::ReadText(std::string path, std::string& text, std::string& error,
                               LoadTimings* timings) {
    double start = Now();
    text.clear();
    error.clear();
    if (IsUrl(path)) {
        engine::HttpFetch fetch;
        if (fetch.Start(path)) {
            // Polled once a frame: the loop keeps drawing while the answer is on its way.
            while (!fetch.Poll()) co_await engine::NextFrame{};
        }
        if (!fetch.ok()) {
            error = fetch.error().empty() ? path + ": could not be fetched" : fetch.error();
        } else {
            text = fetch.body();
        }
    } else {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            std::error_code ec;
            error = path +
                    (std::filesystem::exists(path, ec) ? ": cannot be opened for reading" : ": no such file");
        } else {
            std::ostringstream all;
            all << in.rdbuf();
            if (in.bad()) {
                error = path + ": reading failed";
            } else {
                text = std::move(all).str();
            }
        }
    }
    if (timings) timings->reading += Now() - start;
}

// Leaves `error` alone on success, so a caller that tests it must have cleared it before.
bool Util::DecipherText(const std::string& path, const std::string& enciphered, std::string& plain,
                        std::string& error) {
    // Editors and copy tools like to end a file with a line break; the Base64 itself is strict.
    std::string_view body = enciphered;
    while (!body.empty() && (body.back() == '\n' || body.back() == '\r')) body.remove_suffix(1);
    auto result = SecureStore::Decrypt(body);
    if (!result.ok()) {
        error = path + ": cannot be deciphered: " + result.error();
        return false;
    }
    plain = std::move(result).value();
    return true;
}

}  // namespace game
