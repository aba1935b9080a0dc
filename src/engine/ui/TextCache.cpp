/*
 * Turns a text key into a shared layout and, on request, into pixels. Get finds or creates the
 * entry and stamps it with the current frame. Rasterise draws that stored layout line by line into
 * one image and keeps it in the entry, so repeated calls return the same picture. NextFrame
 * advances the counter the stamps are compared with and evicts old entries.
 */
#include "engine/ui/TextCache.h"

#include <cmath>
#include <functional>
#include <vector>

namespace engine::ui {

size_t TextKeyHash::operator()(const TextKey& k) const {
    size_t h = std::hash<std::string>{}(k.text);
    auto mix = [&](uint64_t v) {
        h ^= std::hash<uint64_t>{}(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    };
    mix(uint64_t(k.font));
    mix(uint64_t(k.pixelSize));
    mix(k.rgb);
    mix(uint64_t(k.wrapWidth));
    mix(uint64_t(k.align));
    mix(uint64_t(k.spacingMilli));
    return h;
}

uint32_t TextCache::PackRgb(Color c) {
    auto ch = [](float v) { return uint32_t(std::lround(Clamp01(v) * 255)); };
    return (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
}

std::shared_ptr<TextEntry> TextCache::Get(const TextKey& key) {
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        it->second->lastUsed = frame_;
        return it->second;
    }
    auto e = std::make_shared<TextEntry>();
    e->key = key;
    e->layout = TextLayout::Layout(fonts_, key.font, key.pixelSize, key.text, key.wrapWidth,
                                   key.spacingMilli / 1000.0f);
    e->lastUsed = frame_;
    ++layouts_;
    entries_.emplace(key, e);
    return e;
}

const PicturePtr& TextCache::Rasterise(TextEntry& e) {
    // A layout without width has nothing to draw, so its picture stays null and callers must
    // expect that.
    if (e.picture || e.layout.width <= 0) return e.picture;
    const TextLayoutResult& L = e.layout;
    Image img;
    img.width = L.width;
    img.height = std::max(1, L.height);
    img.rgba.assign(size_t(img.width) * img.height * 4, 0);
    Color c{((e.key.rgb >> 16) & 0xFF) / 255.0f, ((e.key.rgb >> 8) & 0xFF) / 255.0f,
            (e.key.rgb & 0xFF) / 255.0f, 1};
    for (size_t i = 0; i < L.lines.size(); ++i) {
        Image line = fonts_.RenderLine(e.key.font, e.key.pixelSize, L.lines[i].text, c);
        if (line.width == 0) continue;
        int x0 = e.key.align == HAlign::Left     ? 0
                 : e.key.align == HAlign::Center ? (img.width - L.lines[i].width) / 2
                                                 : img.width - L.lines[i].width;
        // Rounded from the full product, so errors do not add up: a step of 50.4 puts lines at 0,
        // 50, 101 and 151.
        int y0 = int(std::lround(L.lineStep * float(i)));
        for (int y = 0; y < line.height; ++y) {
            int ty = y0 + y;
            if (ty < 0 || ty >= img.height) continue;
            for (int x = 0; x < line.width; ++x) {
                int tx = x0 + x;
                if (tx < 0 || tx >= img.width) continue;
                const uint8_t* s = &line.rgba[(size_t(y) * line.width + x) * 4];
                uint8_t* d = &img.rgba[(size_t(ty) * img.width + tx) * 4];
                // The more opaque pixel wins, so where tight spacing makes lines overlap, a later
                // line's transparent pixels do not erase the one above.
                if (s[3] > d[3]) {
                    d[0] = s[0];
                    d[1] = s[1];
                    d[2] = s[2];
                    d[3] = s[3];
                }
            }
        }
    }
    ++rasters_;
    e.picture = Picture::FromImage("text", std::move(img));
    e.picture->pivot = {0.5f, 0.5f};
    return e.picture;
}

void TextCache::NextFrame() {
    ++frame_;
    if (entries_.size() <= capacity_) return;
    std::vector<TextKey> drop;
    // A use count of 1 means the map alone holds the entry. One last used in frame 10 can go from
    // frame 13. Keys are collected first because erasing inside this loop would invalidate its
    // iterator.
    for (auto& [k, e] : entries_)
        if (e.use_count() == 1 && frame_ - e->lastUsed > 2) drop.push_back(k);
    for (auto& k : drop) entries_.erase(k);
}

}  // namespace engine::ui
