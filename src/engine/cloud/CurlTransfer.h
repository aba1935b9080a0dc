#pragma once
// One libcurl transfer on a multi handle of its own, advanced a step at a time without blocking: what
// every request of ours shares (HttpFetch's reads of a URL, WebDavCall's WebDAV requests). The owner
// sets its own options on easy(), Begin()s, then Poll()s once a frame. The answer's body is gathered
// here up to a bound, so a server can never grow it past what the owner allows.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/cloud/CurlLibrary.h"
#include "engine/crypto/Bytes.h"

namespace engine {

class CurlTransfer {
  public:
    // The handles, gathering at most `maxBodyBytes` of body; null with `why` when libcurl cannot be
    // loaded or its handles cannot be made.
    static std::unique_ptr<CurlTransfer> Make(long maxBodyBytes, std::string* why);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    const CurlLibrary& lib() const { return lib_; }
    CURL* easy() const { return easy_; }
    // What every transfer of ours takes: the error buffer, the body gathering, no signals (the game's
    // own handlers stay), the time limits in seconds. False when libcurl refuses one.
    bool SetCommon(double timeoutSeconds, double connectTimeoutSeconds);
    // Request headers ("Name: value"), kept here for as long as the transfer needs them.
    bool SetHeaders(const std::vector<std::string>& headers);
    // Hands the transfer to the multi handle; false when it is refused.
    bool Begin();

    struct Ended {
        std::string error;  // empty when the transfer completed, whatever the HTTP status
        long status = 0;    // HTTP status; 0 for file URLs or when no answer came
    };
    // Performs what the network allows now; the outcome once the transfer has ended, else nullopt.
    std::optional<Ended> Poll();
    // The body gathered so far; whole once Poll has answered with no error.
    Bytes& body() { return body_; }

  private:
    explicit CurlTransfer(const CurlLibrary& lib, long maxBodyBytes);
    const CurlLibrary& lib_;
    CURLM* multi_ = nullptr;
    CURL* easy_ = nullptr;
    curl_slist* headers_ = nullptr;
    bool added_ = false;
    long maxBodyBytes_ = 0;
    bool tooLarge_ = false;
    Bytes body_;
    char errorBuffer_[CURL_ERROR_SIZE] = {};

    friend size_t CurlTransferWrite(char*, size_t, size_t, void*);
};

}  // namespace engine
