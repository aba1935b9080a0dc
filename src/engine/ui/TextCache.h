#pragma once
// Laid-out and rendered text, shared by every Text widget: one entry per (string, font, pixel size,
// colour, wrap width, alignment, line spacing), so a static screen costs no layout and no rendering.
// Pictures are made only when a backend that draws pixels asks for them; headless runs lay out only.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/Picture.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextKey {
    std::string text;
    FontId font = kInvalidFont;
    int pixelSize = 0;
    uint32_t rgb = 0;   // colour without alpha (alpha is applied when drawing)
    int wrapWidth = 0;  // pixels, 0 = no wrapping
    HAlign align = HAlign::Left;
    int spacingMilli = 1000;  // line spacing × 1000
    bool operator==(const TextKey&) const = default;
};

struct TextKeyHash {
    size_t operator()(const TextKey& k) const;
};

struct TextEntry {
    TextKey key;
    TextLayoutResult layout;
    PicturePtr picture;      // null until first drawn on a pixel backend
    PicturePtr placeholder;  // headless: the right size, no pixels
    uint64_t lastUsed = 0;
};

class TextCache {
  public:
    explicit TextCache(FontLibrary& fonts, size_t capacity = 512) : fonts_(fonts), capacity_(capacity) {}

    FontLibrary& fonts() { return fonts_; }
    // The entry for `key`, laid out on first request. Shared: it stays valid for holders after eviction.
    std::shared_ptr<TextEntry> Get(const TextKey& key);
    // The entry's picture, rasterised on first call (null for empty text).
    const PicturePtr& Rasterise(TextEntry& e);
    // Marks a new frame; entries nobody holds and unused for a while are dropped beyond the capacity.
    void NextFrame();

    size_t size() const { return entries_.size(); }
    uint64_t layouts() const { return layouts_; }         // layouts computed so far
    uint64_t rasterisations() const { return rasters_; }  // pictures rendered so far

    static uint32_t PackRgb(Color c);

  private:
    FontLibrary& fonts_;
    size_t capacity_;
    uint64_t frame_ = 0;
    uint64_t layouts_ = 0, rasters_ = 0;
    std::unordered_map<TextKey, std::shared_ptr<TextEntry>, TextKeyHash> entries_;
};

}  // namespace engine::ui
