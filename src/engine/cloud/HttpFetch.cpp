#include "engine/cloud/HttpFetch.h"

#include <curl/curl.h>

namespace engine {

struct HttpFetch::Curl {
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    ~Curl() {
        if (multi && easy) curl_multi_remove_handle(multi, easy);
        if (easy) curl_easy_cleanup(easy);
        if (multi) curl_multi_cleanup(multi);
    }
};

size_t HttpFetchWrite(char* data, size_t size, size_t count, void* user) {
    auto* self = static_cast<HttpFetch*>(user);
    size_t n = size * count;
    if (static_cast<long>(self->body_.size() + n) > self->maxBodyBytes_) {
        self->tooLarge_ = true;
        return 0;  // makes curl stop the transfer with a write error
    }
    self->body_.append(data, n);
    return n;
}

HttpFetch::HttpFetch() = default;
HttpFetch::~HttpFetch() = default;

void HttpFetch::Finish(std::string error) {
    done_ = true;
    error_ = std::move(error);
    if (!error_.empty()) body_.clear();  // a half-read body must never pass for the file
    curl_.reset();
}

bool HttpFetch::Start(const std::string& url, const HttpFetchDef& def) {
    if (started_) {
        error_ = url + ": this fetch was already started";
        return false;
    }
    started_ = true;
    url_ = url;
    maxBodyBytes_ = def.maxBodyBytes;
    static const bool globalReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!globalReady) {
        Finish(url + ": the URL reader could not start");
        return false;
    }
    curl_ = std::make_unique<Curl>();
    curl_->easy = curl_easy_init();
    curl_->multi = curl_multi_init();
    if (!curl_->easy || !curl_->multi) {
        Finish(url + ": the URL reader could not start");
        return false;
    }
    CURL* e = curl_->easy;
    bool set = curl_easy_setopt(e, CURLOPT_URL, url.c_str()) == CURLE_OK &&
               curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https,file") == CURLE_OK &&
               curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK &&
               curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK &&
               curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L) == CURLE_OK &&
               curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
               curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(def.timeoutSeconds * 1000)) == CURLE_OK &&
               curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(def.connectTimeoutSeconds * 1000)) ==
                   CURLE_OK &&
               curl_easy_setopt(e, CURLOPT_ERRORBUFFER, curl_->errorBuffer) == CURLE_OK &&
               curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &HttpFetchWrite) == CURLE_OK &&
               curl_easy_setopt(e, CURLOPT_WRITEDATA, this) == CURLE_OK;
    if (!set) {
        Finish(url + ": the URL is not accepted (only http, https and file URLs are read)");
        return false;
    }
    if (curl_multi_add_handle(curl_->multi, e) != CURLM_OK) {
        Finish(url + ": the URL reader could not start");
        return false;
    }
    return true;
}

bool HttpFetch::Poll() {
    if (done_ || !curl_) return done_;
    int running = 0;
    if (curl_multi_perform(curl_->multi, &running) != CURLM_OK) {
        Finish(url_ + ": the URL reader failed");
        return true;
    }
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(curl_->multi, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        CURLcode code = msg->data.result;
        curl_easy_getinfo(curl_->easy, CURLINFO_RESPONSE_CODE, &status_);
        if (tooLarge_) {
            Finish(url_ + ": the answer is larger than " + std::to_string(maxBodyBytes_) + " bytes");
        } else if (code != CURLE_OK) {
            std::string why = curl_->errorBuffer[0] ? curl_->errorBuffer : curl_easy_strerror(code);
            Finish(url_ + ": " + why);
        } else if (status_ != 0 && (status_ < 200 || status_ > 299)) {
            Finish(url_ + ": the server answered HTTP " + std::to_string(status_));
        } else {
            Finish({});
        }
        return true;
    }
    return false;
}

}  // namespace engine
