// Every widget of the interface toolkit in each of its states, laid out like a real window, so the
// theme can be judged at a glance and screenshots show regressions. The columns stack their sections
// with vertical layouts, so a longer translation or a bigger font pushes things down instead of
// drawing over them.
#include "app/UiGalleryScene.h"

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/LayoutAudit.h"
#include "engine/ui/OnPointerDownAndUp.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/VerticalLayout.h"

namespace {

using namespace engine::ui;

// One row of the language column. `lang` is passed to SetLanguage and also starts the names of the
// row's two objects; `label` is the short tag shown beside the sentence.
struct Sample {
    const char* lang;
    const char* label;
    const char* text;
};

// Our own sentences: one small cat, seven languages.
const Sample kSamples[] = {
    {"ko", "한국어", "작은 고양이가 햇살 아래에서 낮잠을 자요. 오늘도 좋은 하루!"},
    {"jp", "日本語", "小さな猫がひなたで昼寝をしています。今日もいい一日！"},
    {"en", "English", "A little cat naps in the sunshine. Have a lovely day!"},
    {"es", "Español", "Un gatito duerme la siesta al sol. ¡Que tengas un buen día!"},
    {"pt", "Português", "Um gatinho cochila ao sol. Tenha um ótimo dia!"},
    {"ru", "Русский", "Маленький котёнок дремлет на солнышке. Хорошего дня!"},
    {"fr", "Français", "Un petit chat fait la sieste au soleil. Bonne journée !"},
};

// Vertical positions grow upward, so tops are negative. A panel starts 84 below the page's top and
// is 980 high, ending at 1064 and leaving 16 of the page's 1080 free.
constexpr float kPanelTop = -84, kPanelHeight = 980;
constexpr float kBodyInset = 24, kBodyTop = -78;
constexpr float kCaptionSize = 26, kSampleSize = 28;

// A panel of the page with a heading; the returned builder is its body, a stack of sections.
UiBuilder Column(UiBuilder& page, const std::string& name, const std::string& heading, float x, float width) {
    UiBuilder col = page.Panel(name);
    col.Anchor(anchor::TopLeft).Size(width, kPanelHeight).Pos(x, kPanelTop);
    col.Label(name + "Title", heading, TextStyle::Title)
        .FontSize(44)
        .Anchor(anchor::Top)
        .Size(width - 2 * kBodyInset, 60)
        .Pos(0, -14)
        .Align(HAlign::Center, VAlign::Middle)
        .NoWrap();
    // The body is anchored along the panel's top edge, inset by kBodyInset on both sides, so a 410
    // wide panel gives 362 to its sections. The offsets start it only 10 high; with the pivot on
    // the top edge, any later change of height keeps the top at kBodyTop and extends downward.
    UiBuilder body = col.Empty(name + "Body");
    body.Anchor(anchor::TopLeft, anchor::TopRight).Pivot({0.5f, 1});
    body.rect()->offsetMin = {kBodyInset, kBodyTop - 10};
    body.rect()->offsetMax = {-kBodyInset, kBodyTop};
    body.Stack(10);
    return body;
}

void Caption(UiBuilder& body, const std::string& name, const std::string& text) {
    body.Label(name, text).FontSize(kCaptionSize).FitHeight().NoWrap().Tint(body.theme().slate);
}

// A fixed-height strip of the stack whose children are placed by hand from its top-left corner.
UiBuilder Row(UiBuilder& body, const std::string& name, float height) {
    // Only the height is chosen here. It has to cover the hand-placed children, because the next
    // section of the stack begins right below it.
    return body.Empty(name).Size(0, height);
}

// Places a child by its top-left corner. A positive x goes right and a negative y goes down, as in
// the gallery's second row of dropdowns at -88. The builder comes back so that styling can be
// chained on.
UiBuilder& At(UiBuilder& b, float x, float y, float w, float h) {
    return b.Anchor(anchor::TopLeft).Size(w, h).Pos(x, y);
}

// Fills the first column, whose fixed positions are worked out for a body 362 wide: two buttons
// take 186 + 176, and the hold pad's label takes 196 + 166. Changing the panel's width means
// changing these numbers too.
void ButtonsAndSliders(UiBuilder& body, const Theme& theme) {
    const char* states[] = {"Normal", "Hover", "Pressed", "Disabled"};
    const SelectionState forced[] = {SelectionState::Normal, SelectionState::Highlighted,
                                     SelectionState::Pressed, SelectionState::Disabled};
    for (int style = 0; style < 2; ++style) {
        std::string prefix = style ? "secondary" : "primary";
        Caption(body, prefix + "Caption", style ? "Secondary button" : "Primary button");
        for (int rowIndex = 0; rowIndex < 2; ++rowIndex) {
            UiBuilder row = Row(body, prefix + "Row" + std::to_string(rowIndex), 72);
            for (int col = 0; col < 2; ++col) {
                // Turns the two-by-two grid into an index for both state arrays, which must stay
                // in the same order: row 1, column 0 gives 2, the pressed look.
                int i = rowIndex * 2 + col;
                UiBuilder b = row.Button(prefix + states[i] + "Button", states[i],
                                         style ? ButtonStyle::Secondary : ButtonStyle::Primary);
                At(b, col * 186.0f, 0, 176, 72);
                // A narrow pill: the label may use all but the rounded ends.
                UiBuilder label(b.object()->Find(prefix + states[i] + "ButtonText"), theme);
                label.Stretch(14, 8, 14, 14).FontSize(34);
                // Pinning the state shows each look without a pointer over the button. The
                // disabled sample is also made non-interactable, so it is not merely drawn that
                // way.
                b.Get<Button>()->forcedState = forced[i];
                if (i == 3) b.Interactable(false);
            }
        }
    }

    Caption(body, "sliderCaption", "Slider · draggable");
    body.Slider("volumeSlider", 0, 1, 0.6f).Size(0, 48);
    Caption(body, "gaugeCaption", "Gauge · display only");
    // A slider becomes a gauge by refusing drags and having a handle of size 0. Its range is 0 to
    // 100, so 35 stands for a little over a third.
    UiBuilder gauge = body.Slider("hungerGauge", 0, 100, 35).Size(0, 48);
    gauge.Get<Slider>()->draggable = false;
    gauge.Get<Slider>()->handleSize = 0;
    gauge.Get<Slider>()->trackHeight = 0.7f;
    Caption(body, "lockedCaption", "Slider · not interactable");
    UiBuilder locked = body.Slider("lockedSlider", 0, 1, 0.8f).Size(0, 48);
    locked.Interactable(false);
    locked.Get<Slider>()->fillColor = engine::Color{0.75f, 0.75f, 0.75f, 1};

    // A hold-to-act pad: its label shows the press and release it hears.
    Caption(body, "holdCaption", "Press and release");
    UiBuilder row = Row(body, "holdRow", 84);
    UiBuilder pad = row.Image("holdPad", theme.buttonSecondary);
    At(pad, 0, 0, 176, 84);
    // Theme pictures can be null, as the checks throughout this page allow for. With a picture the
    // border is set for nine-slicing; without one a flat tint keeps the widget visible.
    if (theme.buttonSecondary)
        pad.Sliced(theme.pillBorder);
    else
        pad.Tint(theme.sand);
    UiBuilder state = row.Label("holdStateText", "released");
    At(state, 196, 0, 166, 84).FontSize(kSampleSize).Align(HAlign::Left, VAlign::Middle).NoWrap();
    pad.Label("holdPadText", "Hold", TextStyle::Button)
        .Stretch()
        .FontSize(34)
        .Align(HAlign::Center, VAlign::Middle)
        .NoWrap();
    // The callbacks run long after this function returns, so they capture the component pointer by
    // value and not the local builder. The label is created before the pad's Init because they
    // need that pointer; both objects sit in the same row.
    Text* shown = state.Get<Text>();
    pad.object()->AddComponent<OnPointerDownAndUp>()->Init([shown] { shown->SetText("held"); },
                                                           [shown] { shown->SetText("released"); });
}

void Languages(UiBuilder& body, const Theme& theme) {
    // Names in a column on the left, each sentence wrapped beside its name.
    constexpr float kTagWidth = 118;
    // Column has already called Stack on the body, which is what makes this layout component
    // available. The left padding moves the sentences right by 118, leaving them 374 of the body's
    // 492, and the spacing replaces the 10 set there.
    auto* stack = body.Get<VerticalLayout>();
    stack->paddingLeft = kTagWidth;
    stack->spacing = 12;
    auto add = [&](const std::string& lang, const std::string& tag, const std::string& text) {
        UiBuilder line = body.Label(lang + "Text", text).FontSize(kSampleSize).FitHeight();
        line.Get<Text>()->SetLanguage(lang);
        // The tag is a child of its sentence, not of the stack, so it takes no place of its own
        // and moves along when sentences above wrap onto more lines. Its x of -118 reaches back
        // into the padding, and its width of 108 leaves a gap of 10 before the text.
        UiBuilder name = line.Label(lang + "Tag", tag).FontSize(20).NoWrap().Tint(theme.brick);
        At(name, -kTagWidth, -6, kTagWidth - 10, 32);
        name.Get<Text>()->SetLanguage(lang);
    };
    for (const Sample& s : kSamples) add(s.lang, s.label, s.text);
    // The Han characters of the ending label come from the Japanese face.
    add("jp", "结局", "结局 · 完 · 終わり");
}

void TextAndScrolling(UiBuilder& body, const Theme& theme) {
    Caption(body, "alignCaption", "Alignment");
    const struct {
        const char* name;
        const char* text;
        HAlign align;
    } aligned[] = {{"leftText", "Left", HAlign::Left},
                   {"centreText", "Centre", HAlign::Center},
                   {"rightText", "Right", HAlign::Right}};
    for (const auto& a : aligned) {
        UiBuilder box = body.Image(std::string(a.name) + "Frame", theme.field).Size(0, 52);
        if (theme.field)
            box.Sliced(theme.fieldBorder);
        else
            box.Tint(theme.catWhite);
        // The label spans the frame with equal side insets, so its position within the box comes
        // from the alignment alone.
        box.Label(a.name, a.text)
            .Stretch(20, 0, 20, 0)
            .FontSize(kSampleSize)
            .Align(a.align, VAlign::Middle)
            .NoWrap();
    }

    const std::string paragraph = "The cat wakes at dawn and trots off to the market.";
    Caption(body, "wrapCaption", "Wrapped · line spacing 1");
    body.Label("wrappedText", paragraph).FontSize(26).FitHeight();
    Caption(body, "spacingCaption", "Wrapped · line spacing 1.5");
    body.Label("spacedText", paragraph).FontSize(26).FitHeight().Get<Text>()->lineSpacing = 1.5f;

    Caption(body, "scrollCaption", "Scroll view · 12 rows");
    // The frame less 8 on each side leaves a viewport 220 high. Twelve rows of 54 with eleven gaps
    // of 6 need 714, so there is plenty to scroll.
    UiBuilder frame = body.Image("scrollFrame", theme.field).Size(0, 236);
    if (theme.field)
        frame.Sliced(theme.fieldBorder);
    else
        frame.Tint(theme.catWhite);
    UiBuilder scroll = frame.ScrollView("dayScroll").Stretch(8, 8, 8, 8);
    UiBuilder content = scroll.Content();
    content.Stack(6, 6);
    for (int i = 1; i <= 12; ++i) {
        std::string n = std::to_string(i);
        // A button's label is found under the button's name with "Text" added, so "day3Button" has
        // "day3ButtonText". The lookup is not checked for null, so both names must change
        // together.
        content.Button("day" + n + "Button", "Day " + n, ButtonStyle::Secondary)
            .Size(0, 54)
            .object()
            ->Find("day" + n + "ButtonText")
            ->GetComponent<Text>()
            ->fontSize = 30;
    }
}

void ChoicesAndPictures(UiBuilder& body, const Theme& theme, std::vector<Dropdown*>& toOpen) {
    Caption(body, "dropdownCaption", "Dropdown · closed, open, disabled");
    // Reserves room for the open list as well: 72 for the closed control, 180 for three items of
    // 60 and 32 to spare, 284 in all. An option added to the opened dropdown, or a taller item,
    // needs a taller row.
    UiBuilder row = Row(body, "dropdownRow", 72 + 8 + 24 + 3 * 60);
    auto dropdown = [&](const std::string& name, std::vector<std::string> options, int value, float x,
                        float y) {
        UiBuilder d = row.Dropdown(name, std::move(options), value);
        At(d, x, y, 212, 72);
        auto* dd = d.Get<Dropdown>();
        dd->itemHeight = 60;
        dd->itemFontSize = 30;
        dd->captionText->fontSize = 30;
        // The wider inset of 64 keeps the caption clear of the arrow, which is resized to 40 just
        // below.
        dd->captionText->rectTransform()->Stretch(26, 0, 64, 0);
        d.object()->Find("Arrow")->GetComponent<RectTransform>()->SetAnchoredPosition({-20, 0});
        d.object()->Find("Arrow")->GetComponent<RectTransform>()->SetSizeDelta({40, 40});
        return dd;
    };
    dropdown("languageDropdown", {"English", "한국어", "日本語"}, 0, 0, 0);
    // The dropdown is only noted here. BuildUiGalleryScene calls Show on it after the first
    // layout, when its position is known.
    toOpen.push_back(dropdown("controlDropdown", {"Joystick", "Touch", "Keys"}, 1, 236, 0));
    dropdown("lockedDropdown", {"Sunny", "Rainy"}, 1, 0, -88)->interactable = false;

    Caption(body, "imageCaption", "Image · plain, nine-slice, filled");
    UiBuilder images = Row(body, "imageRow", 72 + 34);
    float x = 0;
    // Captures x by reference, so a tag lands under the picture being placed; call it before x
    // moves on. The tag starts 4 below a 72 high picture and is 30 high, ending at 106, the height
    // of the row.
    auto tag = [&](const std::string& name, const std::string& text, float w) {
        UiBuilder t = images.Label(name, text).FontSize(22).Align(HAlign::Center, VAlign::Top).NoWrap();
        At(t, x, -76, w, 30);
    };
    UiBuilder plain = images.Image("plainImage", theme.joystickKnob);
    At(plain, x, 0, 72, 72);
    if (!theme.joystickKnob) plain.Tint(theme.terracotta);
    tag("plainTag", "plain", 72);
    x += 82;
    UiBuilder sliced = images.Image("slicedImage", theme.panel);
    At(sliced, x, 0, 128, 72);
    if (theme.panel)
        sliced.Sliced(theme.panelBorder);
    else
        sliced.Tint(theme.cream);
    tag("slicedTag", "nine-slice", 128);
    x += 138;
    const struct {
        const char* name;
        const char* label;
        FillMethod method;
        float amount;
    } fills[] = {{"horizontalFill", "→ 60%", FillMethod::Horizontal, 0.6f},
                 {"verticalFill", "↑ 45%", FillMethod::Vertical, 0.45f},
                 {"radialFill", "◐ 70%", FillMethod::Radial360, 0.7f}};
    for (const auto& f : fills) {
        // A faint copy of the whole picture behind the fill shows how much of it is filled.
        UiBuilder ghost = images.Image(std::string(f.name) + "Ghost", theme.joystickKnob);
        // White at a quarter opacity keeps the picture's own colours and only fades them. Without
        // a picture the same fade is applied to the flat colour used for the fill.
        At(ghost, x, 0, 72, 72)
            .Tint((theme.joystickKnob ? engine::Color::White() : theme.terracotta).WithAlpha(0.25f));
        UiBuilder fill = images.Image(f.name, theme.joystickKnob);
        At(fill, x, 0, 72, 72);
        auto* img = fill.Get<engine::ui::Image>();
        img->type = ImageType::Filled;
        img->fillMethod = f.method;
        img->fillAmount = f.amount;
        if (!theme.joystickKnob) img->color = theme.terracotta;
        tag(std::string(f.name) + "Tag", f.label, 72);
        x += 82;
    }

    Caption(body, "joystickCaption", "Joystick · knob off centre");
    UiBuilder sticks = Row(body, "joystickRow", 200);
    UiBuilder stick = sticks.Joystick("joystick");
    At(stick, 0, 0, 200, 200);
    auto* js = stick.Get<Joystick>();
    js->radius = 62;
    // The axes are set by hand for a still picture, so following the input is turned off first.
    js->followInput = false;
    js->SetAxes({0.55f, 0.35f});
    stick.object()->Find("Knob")->GetComponent<RectTransform>()->SetSizeDelta({88, 88});
    UiBuilder snapped = sticks.Joystick("snappedJoystick");
    At(snapped, 224, 0, 200, 200);
    auto* sj = snapped.Get<Joystick>();
    sj->radius = 62;
    sj->followInput = false;
    // The axes (-0.8, 0.5) point at about 148 degrees. The nearest multiple of 45 is 135, so this
    // stick shows a direction visibly different from its raw input.
    sj->snapToEightDirections = true;
    sj->SetAxes({-0.8f, 0.5f});  // snapped onto the upper-left diagonal
    snapped.object()->Find("Knob")->GetComponent<RectTransform>()->SetSizeDelta({88, 88});
}

}  // namespace

// Builds the page in a fixed order: theme, canvas, the four columns, a first layout, the scroll
// offset and open dropdown, a second layout, then the audit. The steps after the columns read
// sizes or positions that the layout before them has settled.
void BuildUiGalleryScene(engine::Runtime& runtime) {
    Theme theme = Theme::Plain();
    std::string themeError;
    auto* platform = runtime.GetSystem<engine::Platform>();
    // Load is skipped when there is no platform to give a data path, and the message is then set
    // by hand. Either way the outcome is shown in the page's top right corner.
    bool themed = platform && Theme::Load(platform->dataPath(), theme, &themeError);
    if (!platform) themeError = "no data folder";
    theme.SetLanguage("en");

    Canvas* canvas = CreateCanvas(runtime, "uiGallery");
    UiBuilder root = Build(canvas->gameObject(), theme);
    // The background stretches over the root rather than the page, so the area outside the
    // fixed-size page is coloured as well.
    root.Image("background").Stretch().Tint(theme.sky);
    // The page keeps the reference size and stays centred when the window is taller or wider.
    UiBuilder page = root.Empty("galleryPage").Anchor(anchor::Center).Size(1920, 1080);
    canvas->RegisterWindow("uiGallery", page.object());

    page.Label("titleText", "Alleypaw · interface gallery", TextStyle::Title)
        .FontSize(48)
        .Anchor(anchor::TopLeft)
        .Size(1000, 64)
        .Pos(24, -10)
        .Align(HAlign::Left, VAlign::Middle)
        .NoWrap();
    page.Label("themeText", themed ? "theme: content/art/ui" : "plain theme (" + themeError + ")")
        .FontSize(24)
        .Anchor(anchor::TopRight)
        .Size(860, 64)
        .Pos(-24, -10)
        .Align(HAlign::Right, VAlign::Middle)
        .NoWrap()
        .Tint(theme.slate);

    // The four panels share the page's 1920 by hand: each x is the previous x plus its width plus
    // 14, as in 16 + 410 + 14 = 440. The last one ends at 1904, leaving the same margin of 16 as
    // on the left.
    UiBuilder controls = Column(page, "controlsPanel", "Buttons & sliders", 16, 410);
    ButtonsAndSliders(controls, theme);
    UiBuilder languages = Column(page, "languagePanel", "Seven languages", 440, 540);
    Languages(languages, theme);
    UiBuilder text = Column(page, "textPanel", "Text & scrolling", 994, 400);
    TextAndScrolling(text, theme);
    std::vector<Dropdown*> toOpen;
    UiBuilder choices = Column(page, "picturesPanel", "Choices & pictures", 1408, 496);
    ChoicesAndPictures(choices, theme, toOpen);

    // The stacks settle on the first layout at the real output size; then the scroll view can be moved
    // part-way, so rows are cut by the viewport at both ends, and the open dropdown finds its place.
    if (auto* rs = runtime.GetSystem<engine::RenderSystem>()) canvas->SetScreenSize(rs->screenSize());
    canvas->Layout();
    // The path repeats object names given in TextAndScrolling; if they stop matching, the view
    // silently stays unscrolled. Rows repeat every 60, so an offset of 150 cuts the third row at
    // the top, and the viewport's end at 370 cuts the seventh.
    if (auto* sv = text.object()->Find("scrollFrame/dayScroll"))
        sv->GetComponent<ScrollView>()->SetScrollOffset(150);
    for (Dropdown* d : toOpen) d->Show();
    // Laying out again applies the scroll offset and the opened list, so the audit below checks
    // the page as it will be shown.
    canvas->Layout();
    // The gallery is where layout faults should be seen first: name them on the console too.
    for (const LayoutProblem& p : LayoutAudit::Check(*canvas))
        std::fprintf(stderr, "ui-gallery: %s\n", p.message.c_str());
}
