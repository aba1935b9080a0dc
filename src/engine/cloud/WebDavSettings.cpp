/*
 * Gathers the URL, user and password from a private JSON file and then the environment, and checks
 * the result before anyone uses it. Load() reads the file only after its permission bits pass,
 * lets environment variables replace single fields, runs Problem() on the outcome and adds the
 * trailing slash last. Problem() relies on HostOf to split the URL and on IsLoopback to decide
 * where plain http is allowed.
 */
#include "engine/cloud/WebDavSettings.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace engine {

namespace {

// The mask drops the file type bits, so 0100640 prints as "0640"; at most four digits remain,
// which fit the buffer.
std::string Octal(unsigned mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", mode & 07777u);
    return text;
}

// The host of an http(s) URL, lower-case, without brackets or port; empty when there is none.
std::string HostOf(const std::string& url, std::string* userinfo) {
    const size_t start = url.find("://");
    if (start == std::string::npos) return {};
    std::string authority = url.substr(start + 3, url.find_first_of("/?#", start + 3) - (start + 3));
    // The last '@' ends the user part, so a password that itself contains '@' stays whole in
    // `userinfo`. Without an '@', `userinfo` is left untouched.
    if (const size_t at = authority.rfind('@'); at != std::string::npos) {
        *userinfo = authority.substr(0, at);
        authority = authority.substr(at + 1);
    }
    std::string host;
    // An IPv6 address has colons of its own, so its brackets mark the end: "[::1]:8080" gives
    // "::1", while "nas:8080" is cut at the colon to "nas".
    if (!authority.empty() && authority[0] == '[')
        host = authority.substr(1, authority.find(']') - 1);
    else
        host = authority.substr(0, authority.find(':'));
    for (char& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return host;
}

bool IsLoopback(const std::string& host) {
    if (host == "localhost" || host == "::1") return true;
    // 127.0.0.0/8 written as an address: "127.0.0.1.example.net" is somebody's name, not this machine.
    return host.rfind("127.", 0) == 0 && host.find_first_not_of("0123456789.") == std::string::npos;
}

}  // namespace

std::string WebDavSettings::Folder(std::string url) {
    if (url.empty() || url.back() != '/') url += '/';
    return url;
}

std::string WebDavSettings::Problem() const {
    if (url.empty()) return "no WebDAV URL is set (\"url\" in the settings file, or ALLEYPAW_WEBDAV_URL)";
    std::string userinfo;
    const std::string host = HostOf(url, &userinfo);
    // The message names the URL only once it is known to hold no password.
    if (!userinfo.empty())
        return "the WebDAV URL carries a user name or password; give them as \"user\" and \"password\" "
               "instead";
    // rfind from position 0 matches only at the start of the URL.
    const bool https = url.rfind("https://", 0) == 0;
    const bool http = url.rfind("http://", 0) == 0;
    if (!https && !http) return url + ": the WebDAV URL must start with https://";
    if (host.empty()) return url + ": the WebDAV URL names no server";
    if (http && !IsLoopback(host))
        return url +
               ": plain http would send the password unprotected; use https (http only reaches this machine)";
    return {};
}

std::optional<WebDavSettings> WebDavSettings::Load(const std::string& path, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<WebDavSettings> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    WebDavSettings s;
    if (!path.empty()) {
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0) return fail(path + ": the WebDAV settings file cannot be found");
        // Any group or other bit is enough to refuse: 0640 fails, 0600 passes.
        if (st.st_mode & (S_IRWXG | S_IRWXO))
            return fail(
                path + ": the WebDAV settings file is open to other users (mode " + Octal(st.st_mode) +
                "); it holds a password, so it must be readable by its owner only: chmod 600 " + path);
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        // Tests the file stream, not `text`: an empty file sets the fail state on `text` only and
        // is then turned down by the parse below.
        if (!in) return fail(path + ": the WebDAV settings file cannot be read");
        // The parser's own message quotes what it last read, which may be the password: say where only.
        nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
        if (json.is_discarded() || !json.is_object())
            return fail(path + ": the WebDAV settings file is not a JSON object");
        for (auto [member, field] :
             {std::pair{"url", &s.url}, {"user", &s.user}, {"password", &s.password}}) {
            auto it = json.find(member);
            // A missing member is no error here, since the environment may still supply it.
            if (it == json.end()) continue;
            if (!it->is_string()) return fail(path + ": \"" + member + "\" must be a text");
            *field = it->get<std::string>();
        }
    }
    for (auto [name, field] : {std::pair{"ALLEYPAW_WEBDAV_URL", &s.url},
                               {"ALLEYPAW_WEBDAV_USER", &s.user},
                               {"ALLEYPAW_WEBDAV_PASSWORD", &s.password}})
        if (const char* value = std::getenv(name)) *field = value;
    // Checked before Folder, which would turn an empty URL into "/" and hide that none was set.
    if (std::string problem = s.Problem(); !problem.empty()) return fail(problem);
    s.url = Folder(s.url);
    return s;
}

}  // namespace engine
