#pragma once
// The platform of headless runs and tests: nothing leaves the process; links and vibrations are
// recorded so a test can check them, and the language is whatever the test sets.
#include <string>
#include <vector>

#include "engine/platform/Platform.h"

namespace engine {

class NullPlatform : public Platform {
  public:
    std::string SystemLanguage() const override { return language_; }
    void SetSystemLanguage(std::string code) { language_ = std::move(code); }

    void Vibrate(int ms) override;

    // The links that passed IsWebLink, in order.
    const std::vector<std::string>& linksOpened() const { return links_; }
    const std::vector<int>& vibrations() const { return vibrations_; }  // milliseconds, in order

  protected:
    bool OpenWebLink(const std::string& url) override;

  private:
    std::string language_;
    std::vector<std::string> links_;
    std::vector<int> vibrations_;
};

}  // namespace engine
