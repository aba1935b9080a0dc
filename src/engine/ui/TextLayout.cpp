#include "engine/ui/TextLayout.h"

#include <cmath>
#include <string_view>

#include "engine/ui/Utf8.h"

namespace engine::ui {

namespace {

bool IsHangul(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xA960 && c <= 0xA97F) ||
           (c >= 0xAC00 && c <= 0xD7FF);
}

// Han, kana and full-width forms: a line may break between any two of them. Korean is written with
// spaces between words and breaks there, like Latin text.
bool IsCjk(char32_t c) {
    if (IsHangul(c)) return false;
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x2FFFF);
}

// What a line must not start with (the line-start rule of Japanese and Chinese): closing brackets and
// quotes, stops and commas, the long-vowel mark, small kana, iteration marks and middle dots; and their
// Latin cousins where they follow a CJK character.
bool IsClosing(char32_t c) {
    if ((c >= 0x31F0 && c <= 0x31FF)) return true;  // small katakana for Ainu sounds
    static constexpr std::u32string_view kClosing =
        U"、。，．・：；！？‼⁇⁈⁉‥…ー～〜゠‐–"
        U"」』）］｝〉》】〕〗〙〛｠”’»"
        U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ"
        U"々〻ゝゞヽヾ〃"
        U"!?.,):;]}%";
    return kClosing.find(c) != std::u32string_view::npos;
}

// What a line must not end with: opening brackets and quotes.
bool IsOpening(char32_t c) {
    static constexpr std::u32string_view kOpening = U"「『（［｛〈《【〔〖〘〚｟“‘«([{";
    return kOpening.find(c) != std::u32string_view::npos;
}

std::string_view TrimRight(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

}  // namespace

bool TextLayout::BreakableBetween(char32_t before, char32_t after) {
    if (IsClosing(after) || IsOpening(before)) return false;
    if (before == U' ') return after != U' ';
    return IsCjk(before) || IsCjk(after);
}

TextLayoutResult TextLayout::Layout(FontLibrary& fonts, FontId font, int pixelSize, std::string_view text,
                                    int wrapWidth, float lineSpacing) {
    TextLayoutResult out;
    FontMetrics m = fonts.Metrics(font, pixelSize);
    out.lineStep = float(m.lineSkip) * lineSpacing;
    auto push = [&](std::string_view line) {
        line = TrimRight(line);
        out.lines.push_back({std::string(line), fonts.MeasureWidth(font, pixelSize, line)});
    };

    size_t paraStart = 0;
    while (paraStart <= text.size()) {
        size_t nl = text.find('\n', paraStart);
        std::string_view para =
            text.substr(paraStart, nl == std::string_view::npos ? std::string_view::npos : nl - paraStart);
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        if (wrapWidth <= 0) {
            push(para);
        } else {
            // Units are the pieces between break opportunities; a line is as many whole units as fit.
            std::vector<size_t> bounds{0};
            char32_t prev = 0;
            for (size_t pos = 0; pos < para.size();) {
                size_t cpStart = pos;
                char32_t cp = Utf8::Next(para, pos);
                if (cpStart > 0 && BreakableBetween(prev, cp)) bounds.push_back(cpStart);
                prev = cp;
            }
            bounds.push_back(para.size());
            auto width = [&](size_t from, size_t to) {
                return fonts.MeasureWidth(font, pixelSize, TrimRight(para.substr(from, to - from)));
            };
            size_t u = 0;
            while (u + 1 < bounds.size()) {
                size_t start = bounds[u];
                size_t best = 0;
                for (size_t v = u + 1; v < bounds.size() && width(start, bounds[v]) <= wrapWidth; ++v)
                    best = v;
                if (best != 0) {
                    push(para.substr(start, bounds[best] - start));
                    u = best;
                    continue;
                }
                // One unit alone is wider than the line: cut it between code points (at least one).
                size_t end = bounds[u + 1], cut = start;
                for (size_t p = start; p < end;) {
                    size_t next = p;
                    Utf8::Next(para, next);
                    if (cut > start && width(start, next) > wrapWidth) break;
                    cut = next;
                    p = next;
                }
                push(para.substr(start, cut - start));
                if (cut >= end)
                    ++u;
                else
                    bounds[u] = cut;
            }
        }
        if (nl == std::string_view::npos) break;
        paraStart = nl + 1;
    }
    for (auto& l : out.lines) out.width = std::max(out.width, l.width);
    out.height = int(std::lround(out.lineStep * float(out.lines.size())));
    return out;
}

}  // namespace engine::ui
