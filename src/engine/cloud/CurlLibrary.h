#pragma once
// libcurl, loaded the first time a URL is read rather than when the process starts. Only a data folder
// that lives behind a URL and the WebDAV saved games need it, and loading it with its own libraries
// (TLS, name lookup, compression, directory and Kerberos clients) at every launch would cost more than
// all of the game's own start-up work.
#include <curl/curl.h>

#include <string>

namespace engine {

// The libcurl functions the engine calls, under their libcurl names without "curl_".
struct CurlLibrary {
    CURLcode (*global_init)(long flags);
    CURL* (*easy_init)();
    CURLcode (*easy_setopt)(CURL* handle, CURLoption option, ...);
    CURLcode (*easy_getinfo)(CURL* handle, CURLINFO info, ...);
    const char* (*easy_strerror)(CURLcode code);
    void (*easy_cleanup)(CURL* handle);
    CURLM* (*multi_init)();
    CURLMcode (*multi_add_handle)(CURLM* multi, CURL* easy);
    CURLMcode (*multi_remove_handle)(CURLM* multi, CURL* easy);
    CURLMcode (*multi_perform)(CURLM* multi, int* running);
    CURLMsg* (*multi_info_read)(CURLM* multi, int* queued);
    CURLMcode (*multi_cleanup)(CURLM* multi);
    curl_slist* (*slist_append)(curl_slist* list, const char* text);
    void (*slist_free_all)(curl_slist* list);

    // The library, loaded and globally initialised on the first call and kept for the process; null
    // with `error` naming the file or the function that is missing.
    static const CurlLibrary* Load(std::string* error);
};

}  // namespace engine
