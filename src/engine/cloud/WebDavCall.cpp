/*
 * Carries one HTTP request through a CurlTransfer: Start() sets the libcurl options and begins,
 * Poll() advances it, and Finish() gathers the outcome and frees the transfer. While it runs,
 * libcurl calls back into this object for upload bytes and answer headers, so the object must stay
 * alive and in place. An object serves a single request, because Start() does not reset the send
 * position or the done flag.
 */
#include "engine/cloud/WebDavCall.h"

#include <algorithm>
#include <cstring>

#include "engine/cloud/CurlTransfer.h"

namespace engine {

// Hands libcurl the next piece of the body, with sent_ marking how far it got. With a body of
// 100000 bytes and room for 65536, the calls give 65536, then 34464, then 0, which means the end.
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
    // The data is not null-terminated, so it is copied before strncasecmp reads it.
    std::string line(data, n);
    if (line.size() > 5 && strncasecmp(line.c_str(), "etag:", 5) == 0) {
        const size_t from = line.find_first_not_of(" \t", 5);
        const size_t to = line.find_last_not_of(" \t\r\n");
        // Trims blanks and the line end but keeps the quotes, since the tag goes back to the
        // server verbatim in an If header: `ETag: "abc"` yields `"abc"`. An empty value yields an
        // empty string.
        self->etag_ = from == std::string::npos ? std::string() : line.substr(from, to + 1 - from);
    }
    // Any other count would make libcurl abort the transfer.
    return n;
}

WebDavCall::WebDavCall() = default;
WebDavCall::~WebDavCall() = default;

void WebDavCall::Finish(std::string error) {
    done_ = true;
    error_ = std::move(error);
    // The body belongs to the transfer, so it is moved out before the reset; after an error it
    // stays empty.
    if (error_.empty() && transfer_) body_ = std::move(transfer_->body());
    transfer_.reset();
}

bool WebDavCall::Start(const WebDavRequest& request, const std::string& user, const std::string& password) {
    // Kept as a copy because WebDavCallRead takes the body from it during later polls.
    request_ = request;
    std::string why;
    transfer_ = CurlTransfer::Make(request.maxAnswerBytes, &why);
    if (!transfer_) {
        Finish(request.url + ": the URL reader could not start (" + why + ")");
        return false;
    }
    // A 100-continue wait would stall every larger upload by a second on servers that ignore it.
    std::vector<std::string> headers{"Expect:"};
    headers.insert(headers.end(), request.headers.begin(), request.headers.end());
    const CurlLibrary& lib = transfer_->lib();
    CURL* e = transfer_->easy();
    // Passes each value with its own type; libcurl reads numeric options as long, hence the L
    // suffixes and casts.
    auto set = [&](CURLoption option, auto value) { return lib.easy_setopt(e, option, value) == CURLE_OK; };
    bool ok = transfer_->SetCommon(request.timeoutSeconds, request.connectTimeoutSeconds) &&
              transfer_->SetHeaders(headers) && set(CURLOPT_URL, request.url.c_str()) &&
              set(CURLOPT_PROTOCOLS_STR, "http,https") && set(CURLOPT_FOLLOWLOCATION, 0L) &&
              set(CURLOPT_SSL_VERIFYPEER, 1L) && set(CURLOPT_SSL_VERIFYHOST, 2L) &&
              set(CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC)) &&
              set(CURLOPT_USERNAME, user.c_str()) && set(CURLOPT_PASSWORD, password.c_str()) &&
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
    if (!transfer_->Begin()) {
        Finish(request.url + ": the URL reader could not start");
        return false;
    }
    return true;
}

bool WebDavCall::Poll() {
    // True after a failed Start() too, as Finish() has run by then; false before any Start().
    if (done_ || !transfer_) return done_;
    const std::optional<CurlTransfer::Ended> ended = transfer_->Poll();
    if (!ended) return false;
    status_ = ended->status;
    Finish(ended->error.empty() ? std::string() : request_.url + ": " + ended->error);
    return true;
}

}  // namespace engine
