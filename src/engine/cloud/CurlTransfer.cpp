/*
 * Couples one easy handle to a private multi handle, so a request moves forward only while its
 * owner polls it. Make builds both handles, the owner adds options through SetCommon and
 * SetHeaders, Begin joins the two, and Poll drives curl, which calls CurlTransferWrite for each
 * piece of the body. Curl holds the object's own address and that of its error buffer, so the
 * object has to outlive the easy handle, which its destructor releases.
 */
#include "engine/cloud/CurlTransfer.h"

namespace engine {

size_t CurlTransferWrite(char* data, size_t size, size_t count, void* user) {
    auto* self = static_cast<CurlTransfer*>(user);
    const size_t n = size * count;
    // Tested before anything is appended, so the body never passes the bound: with a bound of 10
    // and 8 bytes held, a piece of 2 is kept and a piece of 3 ends the transfer.
    if (static_cast<long>(self->body_.size() + n) > self->maxBodyBytes_) {
        self->tooLarge_ = true;
        return 0;  // makes curl end the transfer with a write error
    }
    self->body_.insert(self->body_.end(), data, data + n);
    return n;
}

CurlTransfer::CurlTransfer(const CurlLibrary& lib, long maxBodyBytes)
    : lib_(lib), maxBodyBytes_(maxBodyBytes) {}

std::unique_ptr<CurlTransfer> CurlTransfer::Make(long maxBodyBytes, std::string* why) {
    const CurlLibrary* lib = CurlLibrary::Load(why);
    if (!lib) return nullptr;
    std::unique_ptr<CurlTransfer> transfer(new CurlTransfer(*lib, maxBodyBytes));
    transfer->easy_ = lib->easy_init();
    transfer->multi_ = lib->multi_init();
    // On this return the unique_ptr runs the destructor, which frees whichever handle was made.
    if (!transfer->easy_ || !transfer->multi_) {
        if (why) *why = "libcurl could not make a transfer";
        return nullptr;
    }
    return transfer;
}

CurlTransfer::~CurlTransfer() {
    // libcurl wants the easy handle taken off the multi handle before either is cleaned up.
    if (added_) lib_.multi_remove_handle(multi_, easy_);
    if (easy_) lib_.easy_cleanup(easy_);
    if (multi_) lib_.multi_cleanup(multi_);
    // After the easy handle: it points at the list until it is cleaned up.
    if (headers_) lib_.slist_free_all(headers_);
}

bool CurlTransfer::SetCommon(double timeoutSeconds, double connectTimeoutSeconds) {
    CURL* e = easy_;
    // Seconds become whole milliseconds, so 2.5 gives 2500.
    return lib_.easy_setopt(e, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
           lib_.easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000)) == CURLE_OK &&
           lib_.easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connectTimeoutSeconds * 1000)) ==
               CURLE_OK &&
           lib_.easy_setopt(e, CURLOPT_ERRORBUFFER, errorBuffer_) == CURLE_OK &&
           lib_.easy_setopt(e, CURLOPT_WRITEFUNCTION, &CurlTransferWrite) == CURLE_OK &&
           lib_.easy_setopt(e, CURLOPT_WRITEDATA, this) == CURLE_OK;
}

bool CurlTransfer::SetHeaders(const std::vector<std::string>& headers) {
    for (const std::string& h : headers) {
        // A failed append returns null and leaves the old list intact, so headers_ is replaced
        // only on success and the destructor can still free it.
        curl_slist* longer = lib_.slist_append(headers_, h.c_str());
        if (!longer) return false;
        headers_ = longer;
    }
    return lib_.easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_) == CURLE_OK;
}

bool CurlTransfer::Begin() {
    added_ = lib_.multi_add_handle(multi_, easy_) == CURLM_OK;
    return added_;
}

std::optional<CurlTransfer::Ended> CurlTransfer::Poll() {
    int running = 0;
    if (lib_.multi_perform(multi_, &running) != CURLM_OK) return Ended{"the URL reader failed", 0};
    int queued = 0;
    // Only one easy handle is ever added, so the first DONE message is this transfer's outcome.
    while (CURLMsg* msg = lib_.multi_info_read(multi_, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        const CURLcode code = msg->data.result;
        Ended ended;
        lib_.easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &ended.status);
        // Comes first because a refused piece also makes curl report a write error, which would
        // hide the real reason.
        if (tooLarge_)
            ended.error = "the answer is larger than " + std::to_string(maxBodyBytes_) + " bytes";
        else if (code != CURLE_OK)
            ended.error = errorBuffer_[0] ? errorBuffer_ : lib_.easy_strerror(code);
        return ended;
    }
    return std::nullopt;
}

}  // namespace engine
