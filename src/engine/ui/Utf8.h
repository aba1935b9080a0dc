#pragma once
// UTF-8 walking by code point. Malformed bytes decode as U+FFFD one byte at a time, so a broken
// string still advances and never reads past its end.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

class Utf8 {
  public:
    // Decodes the code point starting at `pos` and moves `pos` past it.
    static char32_t Next(std::string_view s, size_t& pos);
    static std::vector<char32_t> Decode(std::string_view s);
    static void Append(std::string& out, char32_t cp);
    static size_t CodePointCount(std::string_view s);
    // The first `n` code points of `s` (typing effects reveal text this way).
    static std::string_view Prefix(std::string_view s, size_t n);
};

}  // namespace engine::ui
