/*
 * Turns a CurlTransfer into a single read of a URL that ends in either a text body or an error.
 * Start configures and begins the transfer, Poll advances it, and both end it through Finish,
 * which sets the outcome and frees the curl handles. After that Poll only repeats that the fetch
 * is done.
 */
#include "engine/cloud/HttpFetch.h"

#include "engine/cloud/CurlTransfer.h"

namespace engine {

// Defined here because the header only declares CurlTransfer, and the unique_ptr needs the full
// type to destroy it.
HttpFetch::HttpFetch() = default;
HttpFetch::~HttpFetch() = default;

void HttpFetch::Finish(std::string error) {
    done_ = true;
    error_ = std::move(error);
    // The body lives in the transfer, so it has to be taken before the reset below.
    if (error_.empty() && transfer_) body_ = ToText(transfer_->body());  // a half-read body never passes
    transfer_.reset();
}

bool HttpFetch::Start(const std::string& url, const HttpFetchDef& def) {
    if (started_) {
        error_ = url + ": this fetch was already started";
        return false;
    }
    started_ = true;
    url_ = url;
    std::string why;
    transfer_ = CurlTransfer::Make(def.maxBodyBytes, &why);
    if (!transfer_) {
        Finish(url + ": the URL reader could not start (" + why + ")");
        return false;
    }
    const CurlLibrary& lib = transfer_->lib();
    CURL* e = transfer_->easy();
    const bool set = transfer_->SetCommon(def.timeoutSeconds, def.connectTimeoutSeconds) &&
                     lib.easy_setopt(e, CURLOPT_URL, url.c_str()) == CURLE_OK &&
                     lib.easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https,file") == CURLE_OK &&
                     lib.easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK &&
                     lib.easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK &&
                     lib.easy_setopt(e, CURLOPT_MAXREDIRS, 5L) == CURLE_OK;
    if (!set) {
        Finish(url + ": the URL is not accepted (only http, https and file URLs are read)");
        return false;
    }
    if (!transfer_->Begin()) {
        Finish(url + ": the URL reader could not start");
        return false;
    }
    return true;
}

bool HttpFetch::Poll() {
    // Before Start there is no transfer and the answer is false; after Finish it is true.
    if (done_ || !transfer_) return done_;
    const std::optional<CurlTransfer::Ended> ended = transfer_->Poll();
    if (!ended) return false;
    status_ = ended->status;
    if (!ended->error.empty())
        Finish(url_ + ": " + ended->error);
    else if (status_ != 0 && (status_ < 200 || status_ > 299))
        Finish(url_ + ": the server answered HTTP " + std::to_string(status_));
    else
        Finish({});
    return true;
}

}  // namespace engine
