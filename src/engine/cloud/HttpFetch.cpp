#include "engine/cloud/HttpFetch.h"

#include "engine/cloud/CurlLibrary.h"

namespace engine {

struct HttpFetch::Curl {
    const CurlLibrary& lib;
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    explicit Curl(const CurlLibrary& l) : lib(l) {}
    ~Curl() {
        if (multi && easy) lib.multi_remove_handle(multi, easy);
        if (easy) lib.easy_cleanup(easy);
        if (multi) lib.multi_cleanup(multi);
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
    std::string why;
    const CurlLibrary* lib = CurlLibrary::Load(&why);
    if (!lib) {
        Finish(url + ": the URL reader could not start (" + why + ")");
        return false;
    }
    curl_ = std::make_unique<Curl>(*lib);
    curl_->easy = lib->easy_init();
    curl_->multi = lib->multi_init();
    if (!curl_->easy || !curl_->multi) {
        Finish(url + ": the URL reader could not start");
        return false;
    }
    CURL* e = curl_->easy;
    bool set =
        lib->easy_setopt(e, CURLOPT_URL, url.c_str()) == CURLE_OK &&
        lib->easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https,file") == CURLE_OK &&
        lib->easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK &&
        lib->easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK &&
        lib->easy_setopt(e, CURLOPT_MAXREDIRS, 5L) == CURLE_OK &&
        lib->easy_setopt(e, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
        lib->easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(def.timeoutSeconds * 1000)) == CURLE_OK &&
        lib->easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(def.connectTimeoutSeconds * 1000)) ==
            CURLE_OK &&
        lib->easy_setopt(e, CURLOPT_ERRORBUFFER, curl_->errorBuffer) == CURLE_OK &&
        lib->easy_setopt(e, CURLOPT_WRITEFUNCTION, &HttpFetchWrite) == CURLE_OK &&
        lib->easy_setopt(e, CURLOPT_WRITEDATA, this) == CURLE_OK;
    if (!set) {
        Finish(url + ": the URL is not accepted (only http, https and file URLs are read)");
        return false;
    }
    if (lib->multi_add_handle(curl_->multi, e) != CURLM_OK) {
        Finish(url + ": the URL reader could not start");
        return false;
    }
    return true;
}

bool HttpFetch::Poll() {
    if (done_ || !curl_) return done_;
    const CurlLibrary& lib = curl_->lib;
    int running = 0;
    if (lib.multi_perform(curl_->multi, &running) != CURLM_OK) {
        Finish(url_ + ": the URL reader failed");
        return true;
    }
    int queued = 0;
    while (CURLMsg* msg = lib.multi_info_read(curl_->multi, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        CURLcode code = msg->data.result;
        lib.easy_getinfo(curl_->easy, CURLINFO_RESPONSE_CODE, &status_);
        if (tooLarge_) {
            Finish(url_ + ": the answer is larger than " + std::to_string(maxBodyBytes_) + " bytes");
        } else if (code != CURLE_OK) {
            std::string why = curl_->errorBuffer[0] ? curl_->errorBuffer : lib.easy_strerror(code);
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
