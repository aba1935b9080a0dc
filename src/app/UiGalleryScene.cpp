// Every widget of the interface toolkit in each of its states, laid out like a real window, so the
// theme can be judged at a glance and screenshots show regressions.
#include "app/UiGalleryScene.h"

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/VerticalLayout.h"

namespace {

using namespace engine::ui;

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

// A column panel with a heading, its top edge `top` below the gallery's top.
UiBuilder Column(UiBuilder& page, const std::string& name, const std::string& heading, float x, float width) {
    UiBuilder col = page.Panel(name);
    col.Anchor(anchor::TopLeft).Size(width, 900).Pos(x, -150);
    col.Label(name + "Title", heading, TextStyle::Title).FontSize(52).Anchor(anchor::Top).Size(width - 60, 70).Pos(0, -28)
        .Align(HAlign::Center, VAlign::Middle).NoWrap();
    return col;
}

UiBuilder Caption(UiBuilder& col, const std::string& name, const std::string& text, float y) {
    return col.Label(name, text).FontSize(30).Anchor(anchor::TopLeft).Size(540, 40).Pos(40, y).Tint(
        engine::Color::FromHex("#5b6c8f"));
}

}  // namespace

void BuildUiGalleryScene(engine::Runtime& runtime) {
    Theme theme = Theme::Plain();
    std::string themeError;
    auto* platform = runtime.GetSystem<engine::Platform>();
    bool themed = platform && Theme::Load(platform->dataPath(), theme, &themeError);
    if (!platform) themeError = "no data folder";
    theme.SetLanguage("en");

    Canvas* canvas = CreateCanvas(runtime, "uiGallery");
    UiBuilder root = Build(canvas->gameObject(), theme);
    root.Image("background").Stretch().Tint(theme.sky);
    // The page keeps the reference size and stays centred when the window is taller or wider.
    UiBuilder page = root.Empty("galleryPage").Anchor(anchor::Center).Size(1920, 1080);
    canvas->RegisterWindow("uiGallery", page.object());

    page.Label("titleText", "Alleypaw · interface gallery", TextStyle::Title).Anchor(anchor::Top).Size(1400, 80)
        .Pos(0, -28).Align(HAlign::Center, VAlign::Middle).NoWrap();
    page.Label("themeText", themed ? "theme: content/art/ui" : "plain theme (" + themeError + ")")
        .FontSize(28).Anchor(anchor::Top).Size(1400, 36).Pos(0, -104).Align(HAlign::Center, VAlign::Middle).NoWrap()
        .Tint(theme.slate);

    // Buttons and sliders.
    UiBuilder left = Column(page, "controlsPanel", "Buttons & sliders", 40, 600);
    const char* states[] = {"Normal", "Hover", "Pressed", "Off"};
    const SelectionState forced[] = {SelectionState::Normal, SelectionState::Highlighted, SelectionState::Pressed,
                                     SelectionState::Disabled};
    for (int style = 0; style < 2; ++style) {
        Caption(left, style ? "secondaryCaption" : "primaryCaption", style ? "Secondary" : "Primary",
                -110 - style * 250.0f);
        for (int i = 0; i < 4; ++i) {
            std::string name = std::string(style ? "secondary" : "primary") + states[i] + "Button";
            UiBuilder b = left.Button(name, states[i], style ? ButtonStyle::Secondary : ButtonStyle::Primary);
            b.Anchor(anchor::TopLeft).Size(250, 96).Pos(40 + (i % 2) * 270.0f, -155 - style * 250.0f - (i / 2) * 106.0f);
            b.Get<Button>()->forcedState = forced[i];
            if (i == 3) b.Interactable(false);
        }
    }
    Caption(left, "sliderCaption", "Slider · gauge · locked", -610);
    left.Slider("volumeSlider", 0, 1, 0.6f).Anchor(anchor::TopLeft).Size(520, 56).Pos(40, -660);
    UiBuilder gauge = left.Slider("hungerGauge", 0, 100, 35).Anchor(anchor::TopLeft).Size(520, 56).Pos(40, -736);
    gauge.Get<Slider>()->draggable = false;
    gauge.Get<Slider>()->handleSize = 0;
    gauge.Get<Slider>()->trackHeight = 0.7f;
    UiBuilder locked = left.Slider("lockedSlider", 0, 1, 0.8f).Anchor(anchor::TopLeft).Size(520, 56).Pos(40, -812);
    locked.Interactable(false);
    locked.Get<Slider>()->fillColor = engine::Color{0.75f, 0.75f, 0.75f, 1};

    // Text in seven languages, in a scroll view.
    UiBuilder mid = Column(page, "textPanel", "Seven languages", 660, 600);
    UiBuilder scroll = mid.ScrollView("languageScroll");
    scroll.Anchor(anchor::TopLeft).Size(540, 760).Pos(30, -110);
    UiBuilder content = scroll.Content();
    content.Stack(22, 10);
    for (const Sample& s : kSamples) {
        content.Label(std::string(s.lang) + "Tag", s.label).FontSize(28).Tint(theme.brick).FitHeight()
            .Get<Text>()->SetLanguage(s.lang);
        content.Label(std::string(s.lang) + "Text", s.text).FontSize(36).FitHeight().Get<Text>()->SetLanguage(s.lang);
    }
    content.Label("endingLabel", "结局 · 完").FontSize(36).FitHeight().Align(HAlign::Center, VAlign::Top);

    // Choices, pictures, fills and the stick.
    UiBuilder right = Column(page, "picturesPanel", "Choices & pictures", 1280, 600);
    Caption(right, "dropdownCaption", "Dropdown · closed and open", -110);
    right.Dropdown("languageDropdown", {"English", "한국어", "日本語"}, 0).Anchor(anchor::TopLeft).Size(250, 90).Pos(40, -160);
    UiBuilder open = right.Dropdown("controlDropdown", {"Joystick", "Touch", "Keys"}, 1);
    open.Anchor(anchor::TopLeft).Size(250, 90).Pos(310, -160);

    Caption(right, "fillCaption", "Nine-slice · fills · aspect", -480);
    float fx = 40;
    UiBuilder sliced = right.Image("slicedImage", theme.panel).Anchor(anchor::TopLeft).Size(120, 120).Pos(fx, -530);
    if (theme.panel) sliced.Sliced(theme.panelBorder);
    struct Fill {
        const char* name;
        FillMethod method;
        float amount;
    } fills[] = {{"horizontalFill", FillMethod::Horizontal, 0.6f},
                 {"verticalFill", FillMethod::Vertical, 0.45f},
                 {"radialFill", FillMethod::Radial360, 0.7f}};
    for (int i = 0; i < 3; ++i) {
        UiBuilder f = right.Image(fills[i].name, theme.joystickKnob).Anchor(anchor::TopLeft).Size(120, 120)
                          .Pos(fx + 130 * (i + 1.0f), -530);
        auto* img = f.Get<engine::ui::Image>();
        img->type = ImageType::Filled;
        img->fillMethod = fills[i].method;
        img->fillAmount = fills[i].amount;
        if (!theme.joystickKnob) img->color = theme.terracotta;
    }
    UiBuilder aspect = right.Panel("aspectFrame").Anchor(anchor::TopLeft).Size(250, 190).Pos(40, -680);
    aspect.Image("aspectImage", theme.buttonPrimary).Stretch(20, 20, 20, 20).Get<engine::ui::Image>()->preserveAspect = true;
    UiBuilder stick = right.Joystick("joystick").Anchor(anchor::TopLeft).Size(220, 220).Pos(340, -660);
    auto* js = stick.Get<Joystick>();
    js->radius = 70;
    js->followInput = false;
    js->SetAxes({0.55f, 0.35f});
    stick.object()->Find("Knob")->GetComponent<RectTransform>()->SetSizeDelta({96, 96});

    // The open dropdown needs its own place on screen, which the first layout gives.
    canvas->Layout();
    open.Get<Dropdown>()->Show();
}
