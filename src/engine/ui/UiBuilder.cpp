/*
 * Builds the interface's object tree in code, dressed from a Theme. Methods such as Panel and
 * Label add a child under the builder's own object, style its components and return a builder for
 * that child, so nesting follows from which builder is called. The chained setters change the
 * builder's own object and return the same builder; those that look up a component first skip an
 * object that lacks it, without an error. Fonts, sizes and colours are copied out of the theme
 * while building, so a later change to its fields does not restyle finished widgets.
 */
#include "engine/ui/UiBuilder.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayout.h"

namespace engine::ui {

Canvas* CreateCanvas(Runtime& runtime, std::string name, GameObject* parent) {
    GameObject* obj = runtime.CreateObject(std::move(name), parent);
    obj->AddComponent<RectTransform>();
    return obj->AddComponent<Canvas>();
}

RectTransform* UiBuilder::rect() const {
    return obj_->GetComponent<RectTransform>();
}

UiBuilder UiBuilder::Child(std::string name) const {
    GameObject* g = obj_->runtime().CreateObject(std::move(name), obj_);
    g->AddComponent<RectTransform>();
    return UiBuilder(g, *theme_);
}

UiBuilder UiBuilder::Empty(std::string name) const {
    return Child(std::move(name));
}

UiBuilder UiBuilder::Panel(std::string name) const {
    UiBuilder b = Child(std::move(name));
    // The type is written in full because inside this class the plain name Image means the builder
    // method.
    auto* img = b.obj_->AddComponent<engine::ui::Image>(theme_->panel);
    if (theme_->panel) {
        img->type = ImageType::Sliced;
        img->border = theme_->panelBorder;
    } else {
        img->color = theme_->cream;
    }
    return b;
}

UiBuilder UiBuilder::Image(std::string name, PicturePtr picture) const {
    UiBuilder b = Child(std::move(name));
    auto* img = b.obj_->AddComponent<engine::ui::Image>(picture);
    // The picture's own pixel size becomes the size in canvas units; without a picture the new
    // rectangle keeps its default size.
    if (picture) b.Size(float(picture->width()), float(picture->height()));
    (void)img;
    return b;
}

namespace {
// The least share of its size a one-line text (a button's label, a caption) may shrink to when a
// language's words are longer than its box: smaller than this stops reading on a phone.
constexpr float kOneLineLeast = 0.6f;

float SizeOf(const Theme& t, TextStyle s) {
    switch (s) {
        case TextStyle::Body:
            return t.bodySize;
        case TextStyle::Button:
            return t.buttonSize;
        case TextStyle::Title:
            return t.titleSize;
        case TextStyle::Dialogue:
            return t.dialogueSize;
    }
    // Reached only by a value that matches no case above.
    return t.bodySize;
}
}  // namespace

UiBuilder UiBuilder::Label(std::string name, std::string text, TextStyle style) const {
    UiBuilder b = Child(std::move(name));
    auto* t = b.obj_->AddComponent<engine::ui::Text>(std::move(text));
    t->font = theme_->font;
    t->fontSize = SizeOf(*theme_, style);
    t->color = theme_->ink;
    // Set as a starting point: a later Align replaces it.
    if (style == TextStyle::Title) t->alignment = HAlign::Center;
    return b;
}

UiBuilder UiBuilder::Button(std::string name, std::string label, ButtonStyle style) const {
    // Built before name is moved into Child, which may leave it empty.
    std::string labelName = name + "Text";
    UiBuilder b = Child(std::move(name));
    b.Size(360, 112);
    PicturePtr face = style == ButtonStyle::Primary     ? theme_->buttonPrimary
                      : style == ButtonStyle::Secondary ? theme_->buttonSecondary
                                                        : nullptr;
    auto* img = b.obj_->AddComponent<engine::ui::Image>(face);
    if (face) {
        img->type = ImageType::Sliced;
        img->border = theme_->pillBorder;
    } else {
        img->color = Color::Clear();
    }
    auto* btn = b.obj_->AddComponent<engine::ui::Button>();
    btn->targetGraphic = img;
    if (style == ButtonStyle::Primary) btn->pressedPicture = theme_->buttonPrimaryPressed;
    if (style == ButtonStyle::Secondary) btn->pressedPicture = theme_->buttonSecondaryPressed;
    btn->colors.highlighted = {0.93f, 0.93f, 0.93f, 1};
    // With a face, the pressed look comes from the pressed picture set above, so the tint stays
    // white; without one, the tint itself has to darken.
    btn->colors.pressed = face ? Color::White() : Color{0.8f, 0.8f, 0.8f, 1};
    btn->colors.disabled = {0.72f, 0.72f, 0.72f, 0.65f};
    // A Plain button has no face even in a fully loaded theme, so the style is checked too;
    // otherwise it would be given a sand pill.
    if (!face && style != ButtonStyle::Plain) {
        // No pictures (plain theme): flat pills of the same colours.
        Color base = style == ButtonStyle::Primary ? theme_->terracotta : theme_->sand;
        Color dark = style == ButtonStyle::Primary ? theme_->brick : Color::FromHex("#d9b77c");
        btn->colors = ColorBlock{base, Color{base.r * 0.93f, base.g * 0.93f, base.b * 0.93f, 1}, dark,
                                 base.WithAlpha(0.5f)};
        img->color = base;
    } else if (!face) {
        // All four states are clear, so a Plain button shows just its label.
        btn->colors = ColorBlock{Color::Clear(), Color::Clear(), Color::Clear(), Color::Clear()};
    }
    // A Plain button with an empty label gets no text child; the other styles get one even when it
    // is empty, so text can be set later.
    if (!label.empty() || style != ButtonStyle::Plain) {
        UiBuilder l = b.Label(std::move(labelName), std::move(label), TextStyle::Button);
        // At the default 360 × 112 the insets leave the label a box of 280 × 90.
        l.Stretch(40, 8, 40, 14).Align(HAlign::Center, VAlign::Middle).NoWrap();
        // Cream on terracotta; ink on sand, where cream would not read.
        l.Get<engine::ui::Text>()->color = style == ButtonStyle::Primary ? theme_->cream : theme_->ink;
    }
    return b;
}

UiBuilder UiBuilder::Slider(std::string name, float minValue, float maxValue, float value) const {
    UiBuilder b = Child(std::move(name));
    b.Size(600, 56);
    auto* s = b.obj_->AddComponent<engine::ui::Slider>();
    s->minValue = minValue;
    s->maxValue = maxValue;
    // Set after the limits, so the slider already has its final range when the value arrives.
    s->SetValueWithoutNotify(value);
    s->trackPicture = theme_->sliderTrack;
    s->fillPicture = theme_->sliderFill;
    s->handlePicture = theme_->sliderHandle;
    s->border = theme_->trackBorder;
    if (s->trackPicture) s->trackColor = s->fillColor = Color::White();
    s->colors.pressed = {0.9f, 0.9f, 0.9f, 1};
    return b;
}

UiBuilder UiBuilder::Dropdown(std::string name, std::vector<std::string> options, int value) const {
    std::string labelName = name + "Text";
    UiBuilder b = Child(std::move(name));
    b.Size(520, 96);
    auto* img = b.obj_->AddComponent<engine::ui::Image>(theme_->field);
    if (theme_->field) {
        img->type = ImageType::Sliced;
        img->border = theme_->fieldBorder;
    } else {
        img->color = theme_->catWhite;
    }
    auto* d = b.obj_->AddComponent<engine::ui::Dropdown>();
    d->targetGraphic = img;
    d->colors.highlighted = {0.96f, 0.96f, 0.96f, 1};
    d->colors.pressed = {0.88f, 0.88f, 0.88f, 1};
    d->colors.disabled = {0.8f, 0.8f, 0.8f, 0.65f};
    d->listPicture = theme_->panel;
    d->listBorder = theme_->panelBorder;
    d->itemFont = theme_->font;
    d->itemFontSize = theme_->bodySize;
    d->selectedItemColor = theme_->sand;
    d->itemTextColor = theme_->ink;
    d->options = std::move(options);
    UiBuilder l = b.Label(std::move(labelName), "");
    // The right inset keeps the caption clear of the arrow: 28 of margin plus 48 of arrow take 76
    // of the 96, which leaves a gap of 20.
    l.Stretch(32, 0, 96, 0).Align(HAlign::Left, VAlign::Middle).NoWrap();
    d->captionText = l.Get<engine::ui::Text>();
    // The value is an index into the options, so the list and the caption label are both in place
    // before it is set.
    d->SetValueWithoutNotify(value);
    UiBuilder arrow = b.Image("Arrow", theme_->dropdownArrow);
    arrow.Anchor(anchor::Right).Pos(-28, 0).Size(48, 48);
    if (!theme_->dropdownArrow) arrow.Tint(theme_->ink);
    // Lets a press on the arrow reach the dropdown beneath it.
    arrow.Get<engine::ui::Image>()->raycastTarget = false;
    return b;
}

UiBuilder UiBuilder::ScrollView(std::string name) const {
    UiBuilder b = Child(std::move(name));
    auto* sv = b.obj_->AddComponent<engine::ui::ScrollView>();
    UiBuilder viewport = b.Child("Viewport");
    viewport.Stretch().Clip();
    // A clear image so drags and the wheel on the gaps between items still reach the scroll view.
    viewport.obj_->AddComponent<engine::ui::Image>()->color = Color::Clear();
    UiBuilder content = viewport.Child("Content");
    // Anchored to both top corners, the content is as wide as the viewport, and with its pivot on
    // the top edge it grows downwards. Its height starts at 0.
    content.Anchor(anchor::TopLeft, anchor::TopRight).Pivot({0.5f, 1}).Size(0, 0);
    sv->viewport = viewport.rect();
    sv->content = content.rect();
    return b;
}

UiBuilder UiBuilder::Content() const {
    auto* sv = obj_->GetComponent<engine::ui::ScrollView>();
    // Falls back to the builder's own object when it has no scroll view or the view has no
    // content, so the result can be built on either way.
    GameObject* c = sv && sv->content ? sv->content->gameObject() : obj_;
    return UiBuilder(c, *theme_);
}

UiBuilder UiBuilder::Joystick(std::string name) const {
    UiBuilder b = Child(std::move(name));
    b.Size(320, 320);
    auto* base = b.obj_->AddComponent<engine::ui::Image>(theme_->joystickBase);
    if (!theme_->joystickBase) base->color = theme_->ink.WithAlpha(0.3f);
    auto* js = b.obj_->AddComponent<engine::ui::Joystick>();
    UiBuilder knob = b.Image("Knob", theme_->joystickKnob);
    // Replaces the size Image took from the picture, so the knob measures 140 whatever its art
    // does.
    knob.Size(140, 140);
    if (!theme_->joystickKnob) knob.Tint(theme_->cream);
    // Touches on the knob go through to the base, whose object carries the Joystick.
    knob.Get<engine::ui::Image>()->raycastTarget = false;
    js->knob = knob.rect();
    js->radius = 110;
    return b;
}

// Anchors at one point, puts the pivot at the same fraction and keeps the size, while the position
// goes back to zero; call Pos afterwards. For a 48 × 48 box at (1, 0.5) the offsets become (-48,
// -24) and (0, 24), so it sits inside the right edge, centred in height.
UiBuilder& UiBuilder::Anchor(Vec2 at) {
    auto* r = rect();
    r->SetAnchors(at, at);
    r->pivot = at;
    Vec2 size = r->sizeDelta();
    r->offsetMin = {-size.x * at.x, -size.y * at.y};
    r->offsetMax = {size.x * (1 - at.x), size.y * (1 - at.y)};
    return *this;
}

// Unlike the one-point form, this sets neither pivot nor offsets itself; callers follow it with
// Pivot and Size.
UiBuilder& UiBuilder::Anchor(Vec2 min, Vec2 max) {
    rect()->SetAnchors(min, max);
    return *this;
}

UiBuilder& UiBuilder::Pivot(Vec2 p) {
    auto* r = rect();
    // Read before the pivot changes, because the position is measured at the pivot. The box then
    // shifts so that its new pivot lies at the old position: 200 × 100 at (0, 0) with pivot (0.5,
    // 1) gets offsets (-100, -100) and (100, 0).
    Vec2 ap = r->anchoredPosition(), size = r->sizeDelta();
    r->pivot = p;
    r->offsetMin = {ap.x - size.x * p.x, ap.y - size.y * p.y};
    r->offsetMax = {ap.x + size.x * (1 - p.x), ap.y + size.y * (1 - p.y)};
    return *this;
}

UiBuilder& UiBuilder::Pos(float x, float y) {
    rect()->SetAnchoredPosition({x, y});
    return *this;
}

UiBuilder& UiBuilder::Size(float w, float h) {
    rect()->SetSizeDelta({w, h});
    return *this;
}

UiBuilder& UiBuilder::Stretch(float l, float b, float r, float t) {
    rect()->Stretch(l, b, r, t);
    return *this;
}

UiBuilder& UiBuilder::Clip() {
    rect()->clipChildren = true;
    return *this;
}

UiBuilder& UiBuilder::Stack(float spacing, float padding) {
    auto* v = obj_->GetComponent<VerticalLayout>();
    // An existing layout is reused, so a second Stack call changes its spacing and padding instead
    // of adding another layout.
    if (!v) v = obj_->AddComponent<VerticalLayout>();
    v->spacing = spacing;
    v->paddingLeft = v->paddingRight = v->paddingTop = v->paddingBottom = padding;
    return *this;
}

UiBuilder& UiBuilder::Tint(Color c) {
    // Text is tried first, so an object with both a text and an image has just the text
    // recoloured.
    if (auto* t = Get<engine::ui::Text>())
        t->color = c;
    else if (auto* i = Get<engine::ui::Image>())
        i->color = c;
    return *this;
}

UiBuilder& UiBuilder::FontSize(float size) {
    if (auto* t = Get<engine::ui::Text>()) t->fontSize = size;
    return *this;
}

UiBuilder& UiBuilder::Align(HAlign h, VAlign v) {
    if (auto* t = Get<engine::ui::Text>()) {
        t->alignment = h;
        t->verticalAlignment = v;
    }
    return *this;
}

// The limit is a share of fontSize, so it follows a later FontSize call: a 44-unit button label
// may shrink to 26.4, a 64-unit title to 38.4.
UiBuilder& UiBuilder::NoWrap() {
    if (auto* t = Get<engine::ui::Text>()) {
        t->wrap = false;
        // Drawn smaller rather than past its box's edges.
        t->minFontScale = kOneLineLeast;
    }
    return *this;
}

UiBuilder& UiBuilder::FitHeight() {
    if (auto* t = Get<engine::ui::Text>()) t->fitHeight = true;
    return *this;
}

UiBuilder& UiBuilder::Sliced(Borders border) {
    if (auto* i = Get<engine::ui::Image>()) {
        i->type = ImageType::Sliced;
        i->border = border;
    }
    return *this;
}

UiBuilder& UiBuilder::Interactable(bool on) {
    if (auto* s = Get<Selectable>()) s->interactable = on;
    return *this;
}

UiBuilder& UiBuilder::OnClick(std::function<void()> fn) {
    // Adds to the listeners already there, so calling OnClick twice keeps both functions.
    if (auto* b = Get<engine::ui::Button>()) b->onClick.AddListener(std::move(fn));
    return *this;
}

UiBuilder& UiBuilder::Hidden() {
    // TextSizeGroup skips texts that are inactive in the hierarchy, so a hidden label does not
    // shrink the visible ones.
    obj_->SetActive(false);
    return *this;
}

}  // namespace engine::ui
