#pragma once
// Composite formats as the content's texts write them: "{0}" puts an argument in, "{0:00}" puts a
// number in with at least as many digits as zeros (7 -> "07", 123 -> "123"). A text argument ignores
// the digit count. A placeholder naming no argument, or one that does not close, stays as written.
#include <string>
#include <string_view>
#include <vector>

namespace game {

class TextFormat {
  public:
    // One argument: a whole number or a text.
    struct Arg {
        Arg(long long n) : number(n), isNumber(true) {}
        Arg(int n) : number(n), isNumber(true) {}
        Arg(std::string t) : text(std::move(t)) {}
        Arg(const char* t) : text(t) {}
        std::string text;
        long long number = 0;
        bool isNumber = false;
    };

    static std::string Format(std::string_view pattern, const std::vector<Arg>& args);
};

}  // namespace game
