/*
 * Fills numbered placeholders in one left-to-right pass over the pattern. Inserted text is never
 * scanned again, so braces inside an argument come out as they are.
 */
#include "game/data/TextFormat.h"

#include <cstdlib>

namespace game {

namespace {

// The sign is not counted as a digit: -5 with two digits gives "-05".
std::string Padded(long long n, size_t digits) {
    std::string body = std::to_string(n < 0 ? -n : n);
    if (body.size() < digits) body.insert(0, digits - body.size(), '0');
    return n < 0 ? "-" + body : body;
}

}  // namespace

std::string TextFormat::Format(std::string_view pattern, const std::vector<Arg>& args) {
    std::string out;
    size_t i = 0;
    while (i < pattern.size()) {
        const size_t open = pattern.find('{', i);
        if (open == std::string_view::npos) break;
        const size_t close = pattern.find('}', open);
        // An unclosed brace ends the scan; the append after the loop copies the rest, brace
        // included.
        if (close == std::string_view::npos) break;
        out.append(pattern.substr(i, open - i));
        const std::string_view inside = pattern.substr(open + 1, close - open - 1);
        const size_t colon = inside.find(':');
        const std::string_view index = inside.substr(0, colon);
        const std::string_view digits = colon == std::string_view::npos ? "" : inside.substr(colon + 1);
        // "{0:}" passes with no padding, but "{0:0.0}" fails on the point and stays as written.
        const bool numeric = !index.empty() &&
                             index.find_first_not_of("0123456789") == std::string_view::npos &&
                             digits.find_first_not_of('0') == std::string_view::npos;
        // A non-numeric index becomes args.size(), which fails the range test below and so keeps
        // the placeholder.
        const size_t n =
            numeric ? size_t(std::strtoul(std::string(index).c_str(), nullptr, 10)) : args.size();
        if (n < args.size()) {
            const Arg& arg = args[n];
            out += arg.isNumber ? Padded(arg.number, digits.size()) : arg.text;
        } else {
            out.append(pattern.substr(open, close - open + 1));
        }
        i = close + 1;
    }
    out.append(pattern.substr(i < pattern.size() ? i : pattern.size()));
    return out;
}

}  // namespace game
