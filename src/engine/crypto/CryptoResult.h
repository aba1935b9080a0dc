#pragma once
// A value, or the reason there is none. Crypto failures (wrong length, bad padding, a character outside
// the Base64 alphabet) come back as values: callers decide whether a damaged input is worth a message.
// Messages describe the input's shape (lengths, offsets), never its contents or any key.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace engine {

template <class T>
class CryptoResult {
  public:
    static CryptoResult Ok(T value) { return CryptoResult(std::move(value), true, {}); }
    // `error` should say what was wrong; an empty one still makes a failed result.
    static CryptoResult Fail(std::string error) { return CryptoResult(T{}, false, std::move(error)); }

    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }

    // Reading the value of a failed result is a programming error: it stops the program rather than
    // hand back an empty block that would pass for a legitimate one.
    const T& value() const& {
        Check();
        return value_;
    }
    T&& value() && {
        Check();
        return std::move(value_);
    }
    // Empty when ok().
    const std::string& error() const { return error_; }

  private:
    CryptoResult(T value, bool ok, std::string error)
        : value_(std::move(value)), ok_(ok), error_(std::move(error)) {}
    void Check() const {
        if (!ok_) {
            std::fprintf(stderr, "CryptoResult::value() on a failed result: %s\n", error_.c_str());
            std::abort();
        }
    }

    T value_;
    bool ok_;
    std::string error_;
};

}  // namespace engine
