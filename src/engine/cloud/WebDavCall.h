#pragma once
// One HTTP request of the WebDAV saved games, over libcurl's multi interface: Start() sets it up,
// Poll() lets it make whatever progress the network allows right now. Basic authentication, TLS
// verified, redirects refused (a redirect would carry the password to wherever it points), and every
// transfer bounded in time and size.
#include <memory>
#include <string>
#include <vector>

#include "engine/crypto/Bytes.h"

namespace engine {

class CurlTransfer;

struct WebDavRequest {
    std::string method;                // "GET", "HEAD", "PUT", "MOVE", "MKCOL", "DELETE"
    std::string url;                   // never holds the user or password
    std::vector<std::string> headers;  // "Name: value"
    Bytes body;                        // sent for PUT
    long maxAnswerBytes = 32L << 20;
    double timeoutSeconds = 30.0;
    double connectTimeoutSeconds = 10.0;
};

class WebDavCall {
  public:
    WebDavCall();
    ~WebDavCall();
    WebDavCall(const WebDavCall&) = delete;
    WebDavCall& operator=(const WebDavCall&) = delete;

    // False, with error() set, when libcurl cannot be loaded or does not take the request.
    bool Start(const WebDavRequest& request, const std::string& user, const std::string& password);
    // True once the request has ended. Never blocks.
    bool Poll();

    bool done() const { return done_; }
    // The server answered (with any status); false for a transport failure, with error() saying why.
    bool answered() const { return done_ && error_.empty(); }
    long status() const { return status_; }
    const Bytes& body() const { return body_; }
    const std::string& etag() const { return etag_; }  // as the server wrote it; empty when none
    const std::string& error() const { return error_; }

  private:
    void Finish(std::string error);
    std::unique_ptr<CurlTransfer> transfer_;
    WebDavRequest request_;
    size_t sent_ = 0;
    Bytes body_;
    std::string etag_;
    std::string error_;
    long status_ = 0;
    bool done_ = false;

    friend size_t WebDavCallRead(char*, size_t, size_t, void*);
    friend size_t WebDavCallHeader(char*, size_t, size_t, void*);
};

}  // namespace engine
