#pragma once
// Reads one URL without blocking the frame loop: Start() sets the request up, Poll() lets it make
// whatever progress the network allows right now and says whether it has ended. A caller polls once
// per frame (a routine awaiting NextFrame between polls). Only http, https and file URLs are taken,
// and a redirect may lead to http or https only, so a URL can never reach another scheme. libcurl is
// loaded by the first Start (CurlLibrary); where it cannot be, every fetch fails naming the library.
#include <memory>
#include <string>

namespace engine {

class CurlTransfer;

struct HttpFetchDef {
    double timeoutSeconds = 30.0;  // whole transfer; a stalled server ends as an error
    double connectTimeoutSeconds = 10.0;
    long maxBodyBytes = 64L << 20;  // a larger answer is an error, not an ever-growing buffer
};

class HttpFetch {
  public:
    HttpFetch();
    ~HttpFetch();
    HttpFetch(const HttpFetch&) = delete;
    HttpFetch& operator=(const HttpFetch&) = delete;

    // Starts a GET of `url`. False, with error() set, when the URL or the scheme is refused; a fetch
    // can be started once.
    bool Start(const std::string& url, const HttpFetchDef& def = {});
    // Advances the transfer; true once it has ended (successfully or not). Never blocks.
    bool Poll();

    bool done() const { return done_; }
    // Ended with a complete body: a file URL that was read, or an HTTP status 200-299.
    bool ok() const { return done_ && error_.empty(); }
    const std::string& body() const { return body_; }
    // Names the URL and the reason (curl's message or the HTTP status); empty while running or when ok.
    const std::string& error() const { return error_; }
    long status() const { return status_; }  // HTTP status; 0 for file URLs or before an answer

  private:
    void Finish(std::string error);
    std::unique_ptr<CurlTransfer> transfer_;
    std::string url_;
    std::string body_;
    std::string error_;
    long status_ = 0;
    bool started_ = false;
    bool done_ = false;
};

}  // namespace engine
