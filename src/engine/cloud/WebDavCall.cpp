#include "engine/cloud/WebDavCall.h"

#include <algorithm>
#include <cstring>

#include "engine/cloud/CurlLibrary.h"

namespace engine {

struct WebDavCall::Curl {
    const CurlLibrary& lib;
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    explicit Curl(const CurlLibrary& l) : lib(l) {}
    ~Curl() {
        if (multi && easy) lib.multi_remove_handle(multi, easy);
        if (easy) lib.easy_cleanup(easy);
        if (multi) lib.multi_cleanup(multi);
        if (headers) lib.slist_free_all(headers);
    }
};

size_t WebDavCallWrite(char* data, size_t size, size_t count, void* user) {
    auto* self = static_cast<WebDavCall*>(user);
    const size_t n = size * count;
    if (static_cast<long>(self->body_.size() + n) > self->request_.maxAnswerBytes) {
        self->tooLarge_ = true;
        return 0;  // ends the transfer with a write error
    }
    self->body_.insert(self->body_.end(), data, data + n);
    return n;
}

size_t WebDavCallRead(char* data, size_t size, size_t count, void* user) {
    auto* self = static_cast<WebDavCall*>(user);
    const size_t n = std::min(size * count, self->request_.body.size() - self->sent_);
    std::memcpy(data, self->request_.body.data() + self->sent_, n);
    self->sent_ += n;
    return n;
}

size_t WebDavCallHeader(char* data, size_t size, size_t count, void* user) {
    auto* self = static_cast<WebDavCall*>(user);
    const size_t n = size * count;
    std::string line(data, n);
    if (line.size() > 5 && strncasecmp(line.c_str(), "etag:", 5) == 0) {
        const size_t from = line.find_first_not_of(" \t", 5);
        const size_t to = line.find_last_not_of(" \t\r\n");
        self->etag_ = from == std::string::npos ? std::string() : line.substr(from, to + 1 - from);
    }
    return n;
}

WebDavCall::WebDavCall() = default;
WebDavCall::~WebDavCall() = default;

void WebDavCall::Finish(std::string error) {
    done_ = true;
    error_ = std::move(error);
    curl_.reset();
}

bool WebDavCall::Start(const WebDavRequest& request, const std::string& user, const std::string& password) {
    request_ = request;
    std::string why;
    const CurlLibrary* lib = CurlLibrary::Load(&why);
    if (!lib) {
        Finish(request.url + ": the URL reader could not start (" + why + ")");
        return false;
    }
    curl_ = std::make_unique<Curl>(*lib);
    curl_->easy = lib->easy_init();
    curl_->multi = lib->multi_init();
    if (!curl_->easy || !curl_->multi) {
        Finish(request.url + ": the URL reader could not start");
        return false;
    }
    // A 100-continue wait would stall every larger upload by a second on servers that ignore it.
    curl_->headers = lib->slist_append(nullptr, "Expect:");
    for (const std::string& h : request.headers)
        curl_->headers = lib->slist_append(curl_->headers, h.c_str());
    CURL* e = curl_->easy;
    auto set = [&](CURLoption option, auto value) { return lib->easy_setopt(e, option, value) == CURLE_OK; };
    bool ok = set(CURLOPT_URL, request.url.c_str()) && set(CURLOPT_PROTOCOLS_STR, "http,https") &&
              set(CURLOPT_FOLLOWLOCATION, 0L) && set(CURLOPT_SSL_VERIFYPEER, 1L) &&
              set(CURLOPT_SSL_VERIFYHOST, 2L) && set(CURLOPT_NOSIGNAL, 1L) &&
              set(CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC)) &&
              set(CURLOPT_USERNAME, user.c_str()) && set(CURLOPT_PASSWORD, password.c_str()) &&
              set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000)) &&
              set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeoutSeconds * 1000)) &&
              set(CURLOPT_ERRORBUFFER, curl_->errorBuffer) && set(CURLOPT_HTTPHEADER, curl_->headers) &&
              set(CURLOPT_WRITEFUNCTION, &WebDavCallWrite) && set(CURLOPT_WRITEDATA, this) &&
              set(CURLOPT_HEADERFUNCTION, &WebDavCallHeader) && set(CURLOPT_HEADERDATA, this);
    if (request.method == "HEAD") {
        ok = ok && set(CURLOPT_NOBODY, 1L);
    } else if (request.method == "PUT") {
        ok = ok && set(CURLOPT_UPLOAD, 1L) && set(CURLOPT_READFUNCTION, &WebDavCallRead) &&
             set(CURLOPT_READDATA, this) &&
             set(CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    } else if (request.method != "GET") {
        ok = ok && set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    if (!ok) {
        Finish(request.url + ": the URL is not accepted");
        return false;
    }
    if (lib->multi_add_handle(curl_->multi, e) != CURLM_OK) {
        Finish(request.url + ": the URL reader could not start");
        return false;
    }
    return true;
}

bool WebDavCall::Poll() {
    if (done_ || !curl_) return done_;
    const CurlLibrary& lib = curl_->lib;
    int running = 0;
    if (lib.multi_perform(curl_->multi, &running) != CURLM_OK) {
        Finish(request_.url + ": the URL reader failed");
        return true;
    }
    int queued = 0;
    while (CURLMsg* msg = lib.multi_info_read(curl_->multi, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        const CURLcode code = msg->data.result;
        lib.easy_getinfo(curl_->easy, CURLINFO_RESPONSE_CODE, &status_);
        if (tooLarge_) {
            Finish(request_.url + ": the answer is larger than " + std::to_string(request_.maxAnswerBytes) +
                   " bytes");
        } else if (code != CURLE_OK) {
            Finish(request_.url + ": " +
                   (curl_->errorBuffer[0] ? curl_->errorBuffer : lib.easy_strerror(code)));
        } else {
            Finish({});
        }
        return true;
    }
    return false;
}

}  // namespace engine
