/*
 * Opens libcurl at run time, collects a set of its functions in a table and runs curl's global
 * initialisation. CurlLibrary::Load is the way in; it runs LoadOnce a single time and from then on
 * answers from the stored result. A table is returned only when the library opened, every listed
 * function was found and global_init succeeded.
 */
#include "engine/cloud/CurlLibrary.h"

#include <SDL.h>

namespace engine {

namespace {

struct Loaded {
    CurlLibrary library{};
    bool ok = false;
    std::string error;
};

template <class Fn>
bool Resolve(void* object, const char* name, Fn& out, std::string& error) {
    // SDL_LoadFunction returns an untyped address; the cast gives it the type of the table member
    // passed as out.
    out = reinterpret_cast<Fn>(SDL_LoadFunction(object, name));
    if (!out) error = std::string(ALLEYPAW_CURL_LIBRARY) + ": no " + name + " (" + SDL_GetError() + ")";
    return out != nullptr;
}

Loaded LoadOnce() {
    Loaded l;
    void* object = SDL_LoadObject(ALLEYPAW_CURL_LIBRARY);
    if (!object) {
        l.error = std::string(ALLEYPAW_CURL_LIBRARY) + ": cannot be loaded (" + SDL_GetError() + ")";
        return l;
    }
    CurlLibrary& c = l.library;
    std::string& e = l.error;
    l.ok = Resolve(object, "curl_global_init", c.global_init, e) &&
           Resolve(object, "curl_easy_init", c.easy_init, e) &&
           Resolve(object, "curl_easy_setopt", c.easy_setopt, e) &&
           Resolve(object, "curl_easy_getinfo", c.easy_getinfo, e) &&
           Resolve(object, "curl_easy_strerror", c.easy_strerror, e) &&
           Resolve(object, "curl_easy_cleanup", c.easy_cleanup, e) &&
           Resolve(object, "curl_multi_init", c.multi_init, e) &&
           Resolve(object, "curl_multi_add_handle", c.multi_add_handle, e) &&
           Resolve(object, "curl_multi_remove_handle", c.multi_remove_handle, e) &&
           Resolve(object, "curl_multi_perform", c.multi_perform, e) &&
           Resolve(object, "curl_multi_info_read", c.multi_info_read, e) &&
           Resolve(object, "curl_multi_cleanup", c.multi_cleanup, e) &&
           Resolve(object, "curl_slist_append", c.slist_append, e) &&
           Resolve(object, "curl_slist_free_all", c.slist_free_all, e);
    // Runs only when every function was found, since global_init is itself one of the looked-up
    // pointers. Being inside LoadOnce, it comes ahead of any easy or multi call made through the
    // table.
    if (l.ok && c.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        l.ok = false;
        l.error = std::string(ALLEYPAW_CURL_LIBRARY) + ": the URL reader could not start";
    }
    // Kept loaded on success: libcurl's global state lives in it until the process ends.
    if (!l.ok) SDL_UnloadObject(object);
    return l;
}

}  // namespace

const CurlLibrary* CurlLibrary::Load(std::string* error) {
    // A failed load is final for the process: later callers get null and the same message.
    static const Loaded loaded = LoadOnce();
    if (!loaded.ok && error) *error = loaded.error;
    return loaded.ok ? &loaded.library : nullptr;
}

}  // namespace engine
