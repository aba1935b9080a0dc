#pragma once
// A label or paragraph: UTF-8 text in a font at a size in canvas units, laid out inside the widget's
// width and drawn at the output's real pixel size (font size × canvas scale), so it stays crisp at
// every window size. Rendering goes through the shared TextCache; an unchanged label costs nothing.
#include <memory>
#include <string>

#include "engine/ui/FontLibrary.h"
#include "engine/ui/TextCache.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class Text : public Widget {
  public:
    Text();
    explicit Text(std::string text) : Text() { text_ = std::move(text); }

    const std::string& text() const { return text_; }
    void SetText(std::string t) { text_ = std::move(t); }
    FontId font = kInvalidFont;  // kInvalidFont: the library's fallback (Noto JP)
    float fontSize = 40;         // canvas units (pixels at 1080p)
    HAlign alignment = HAlign::Left;
    VAlign verticalAlignment = VAlign::Top;
    bool wrap = true;        // break lines at the widget's width
    float lineSpacing = 1;   // multiple of the font's line skip
    bool fitHeight = false;  // the widget's height follows preferredHeight (scroll content)

    // The font for a language code ("ko", "ru", ...), as the localisation layer switches languages.
    void SetLanguage(std::string_view lang);

    // Measured as drawn at the canvas's current scale, in canvas units. preferredHeight wraps at the
    // widget's current width; the "For" forms take a width.
    float preferredWidth() const;
    float preferredHeight() const;
    float PreferredHeightFor(float width) const;
    int lineCount() const;  // at the current width

    void PreLayout(float width) override;
    void Draw(UiPainter& painter) override;

  private:
    std::shared_ptr<TextEntry> EntryFor(float width, float scale, bool unwrapped = false) const;
    float CurrentScale() const;
    std::string text_;
    mutable std::shared_ptr<TextEntry> entry_;  // last used, so an unchanged label skips the lookup
};

}  // namespace engine::ui
