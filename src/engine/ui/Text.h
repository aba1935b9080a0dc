#pragma once
// A label or paragraph: UTF-8 text in a font at a size in canvas units, laid out inside the widget's
// width and drawn at the output's real pixel size (font size × canvas scale), so it stays crisp at
// every window size. Rendering goes through the shared TextCache; an unchanged label costs nothing.
//
// The interface's text scale (UiSystem::textScale, the players' text size) grows every text at once.
// A text that would not fit its laid-out box at the grown size is drawn smaller, never below its own
// fontSize, so a larger setting never cuts off a line that fits at 100 %. Texts whose height follows
// their content (fitHeight) always grow in full. Texts of one TextSizeGroup share the smallest of
// their fitted sizes.
#include <memory>
#include <string>

#include "engine/ui/FontLibrary.h"
#include "engine/ui/TextCache.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class TextSizeGroup;

class Text : public Widget {
  public:
    Text();
    explicit Text(std::string text) : Text() { text_ = std::move(text); }
    ~Text() override;

    const std::string& text() const { return text_; }
    void SetText(std::string t) { text_ = std::move(t); }
    FontId font = kInvalidFont;  // kInvalidFont: the library's fallback (Noto JP)
    float fontSize = 40;         // canvas units (pixels at 1080p)
    HAlign alignment = HAlign::Left;
    VAlign verticalAlignment = VAlign::Top;
    bool wrap = true;        // break lines at the widget's width
    float lineSpacing = 1;   // multiple of the font's line skip
    bool fitHeight = false;  // the widget's height follows preferredHeight (scroll content)
    // The least share of fontSize the text may be drawn at when even fontSize does not fit its box
    // (a button's label in a long language); 1: never below fontSize.
    float minFontScale = 1;
    // Whether a wrapped line may cut a word wider than the box at the text's own size or below; false:
    // the text is drawn smaller instead (a button label that wraps onto a second line).
    bool breakWords = true;
    // What the grown size is fitted to, when not the shown text: the whole line a window is typing, so
    // the size does not jump as the letters arrive. Empty: the shown text.
    std::string fitText;

    // The font for a language code ("ko", "ru", ...), as the localisation layer switches languages.
    void SetLanguage(std::string_view lang);

    // The size the text is drawn at, in canvas units: fontSize × the interface's text scale, less
    // where that would not fit the laid-out box (see above), and below fontSize (to minFontScale of
    // it) only where fontSize itself would not fit.
    float drawnFontSize() const;
    // The same, for this text alone: what it would be drawn at outside its size group.
    float FittedFontSize() const;

    // Draws this text at the size it shares with the group's other members (null: leaves its group).
    void JoinSizeGroup(std::shared_ptr<TextSizeGroup> group);
    const std::shared_ptr<TextSizeGroup>& sizeGroup() const { return group_; }

    // What the text needs at `size` (canvas units) in a box `width` wide (wrapping as it draws): its
    // widest line, its height down to the last line's letters (not a whole line step below them), and
    // its lines. Measures fitText when set.
    struct Extent {
        float width = 0, height = 0;
        int lines = 0;
    };
    Extent ExtentAt(float size, float width) const;

    // Measured at the grown size (fontSize × text scale) as drawn at the canvas's current scale, in
    // canvas units: what the text asks of a layout. preferredHeight wraps at the widget's current
    // width; the "For" forms take a width.
    float preferredWidth() const;
    float preferredHeight() const;
    float PreferredHeightFor(float width) const;
    int lineCount() const;  // at the current width and drawn size

    void PreLayout(float width) override;
    void Draw(UiPainter& painter) override;

  private:
    std::shared_ptr<TextEntry> EntryFor(float size, float width, float scale, bool unwrapped = false) const;
    std::shared_ptr<TextEntry> Measure(const std::string& text, float size, float width, float scale,
                                       bool unwrapped) const;
    float CurrentScale() const;
    float TextScale() const;
    bool FitsAt(float size, Rect box) const;
    std::string text_;
    mutable std::shared_ptr<TextEntry> entry_;  // last used, so an unchanged label skips the lookup
    // The last fitted size and what it was fitted for, so an unchanged text measures nothing.
    struct FitMemo {
        std::string text;
        float base = 0, least = 0, textScale = 0, canvasScale = 0, spacing = 0;
        Rect box;
        FontId font = kInvalidFont;
        bool wrap = true, breakWords = true;
        float size = 0;
    };
    mutable FitMemo fit_;
    std::shared_ptr<TextSizeGroup> group_;
};

}  // namespace engine::ui
