/*
 * Builds small windows with the fixture's UI builder and compares the problems LayoutAudit::Check
 * reports with what each window should give. Problems() lays the canvas out and joins the messages
 * into one string, so one test can demand an empty report and the other can search for a phrase.
 * Both call Make() before adding widgets and run the audit once the window is complete.
 */
#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutAudit.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace uitest {

class LayoutAuditTest : public UiFixture {
  protected:
    // Lays out first, so the audit reads rectangles that match the widgets as they now stand. Each
    // message ends in a newline and nothing else is added, so no problems means exactly the empty
    // string. `decorations` holds the names of widgets allowed to stick out.
    std::string Problems(const std::vector<std::string>& decorations = {}) {
        Layout();
        std::string all;
        for (const LayoutProblem& p : LayoutAudit::Check(*canvas, decorations)) all += p.message + "\n";
        return all;
    }
};

// A window with everything that may legitimately touch or cover: a full-screen backdrop, a fill over
// its faint copy, rows cut by a scroll view, an open dropdown list over empty space, labels on buttons.
TEST_F(LayoutAuditTest, ACleanWindowPassesAtThreeWindowSizes) {
    for (IntSize size : {IntSize{1920, 1080}, IntSize{1280, 1024}, IntSize{1080, 2340}}) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        Make(size);
        root().Image("backdrop").Stretch().Tint(theme.sky);
        auto panel = root().Panel("settingUI").Anchor(anchor::Center).Size(1000, 800);
        panel.Label("titleText", "Settings", TextStyle::Title)
            .Anchor(anchor::Top)
            .Size(900, 90)
            .Pos(0, -20)
            .NoWrap();
        panel.Button("okButton", "OK").Anchor(anchor::Bottom).Size(300, 100).Pos(-170, 40);
        panel.Button("cancelButton", "Cancel", ButtonStyle::Secondary)
            .Anchor(anchor::Bottom)
            .Size(300, 100)
            .Pos(170, 40);
        // The closed box ends 220 units below the panel's top (130 + 90) and the bottom buttons
        // start at 660 (800 - 40 - 100), which leaves the list 440 units to open into.
        auto dd = panel.Dropdown("languageDropdown", {"English", "한국어"})
                      .Anchor(anchor::TopLeft)
                      .Size(400, 90)
                      .Pos(40, -130);
        auto ghost = panel.Image("lifeGhost").Anchor(anchor::TopRight).Size(100, 100).Pos(-40, -130);
        ghost.Tint(theme.ink.WithAlpha(0.2f));
        // Same anchor, size and position as the ghost, so the two cover each other completely and
        // the report must still stay empty.
        auto fill = panel.Image("lifeFill").Anchor(anchor::TopRight).Size(100, 100).Pos(-40, -130);
        fill.Get<ui::Image>()->type = ImageType::Filled;
        fill.Get<ui::Image>()->fillAmount = 0.4f;
        auto scroll = panel.ScrollView("listScroll").Anchor(anchor::Right).Size(400, 260).Pos(-40, -60);
        scroll.Content().Stack(8, 8);
        // Eight rows of 72 make 576 units before any spacing, well over the 260-high view, so an
        // offset of 90 leaves rows cut at the top and the bottom.
        for (int i = 0; i < 8; ++i) scroll.Content().Button("row" + std::to_string(i), "Row").Size(0, 72);
        Layout();
        scroll.Get<ScrollView>()->SetScrollOffset(90);  // rows cut at both ends
        dd.Get<Dropdown>()->Show();
        // A paw peeking over the panel's corner, named as decoration.
        panel.Image("panelPaw").Anchor(anchor::TopRight).Size(120, 120).Pos(40, 40);
        // The paw reaches 40 units past the panel's top and right edges. Checking the same window
        // with and without its name shows that the silence comes from the list, not from an
        // overhang the audit failed to notice.
        EXPECT_EQ(Problems({"panelPaw"}), "");
        EXPECT_NE(Problems().find("panelPaw sticks out of settingUI"), std::string::npos);
    }
}

TEST_F(LayoutAuditTest, EachFaultIsNamed) {
    struct Case {
        const char* name;
        std::function<void(UiBuilder)> build;
        std::string expect;  // in the report, after the widget's path
    };
    const Case cases[] = {
        {"overlap",
         [](UiBuilder r) {
             // Centred boxes of 300 × 100 whose centres lie 150 and 50 apart share an area of 150
             // × 50.
             r.Button("okButton", "OK").Anchor(anchor::Center).Size(300, 100);
             r.Button("noButton", "No").Anchor(anchor::Center).Size(300, 100).Pos(150, 50);
         },
         "okButton overlaps noButton"},
        {"outside its panel",
         [](UiBuilder r) {
             r.Panel("popUpUI").Anchor(anchor::Center).Size(600, 400).Children([](UiBuilder& p) {
                 // Hung from the panel's top edge and raised by 30, so half of its 60 units lie
                 // outside.
                 p.Label("bodyText", "Hi").Anchor(anchor::Top).Size(500, 60).Pos(0, 30);
             });
         },
         "popUpUI/bodyText sticks out of popUpUI"},
        {"off the screen",
         [](UiBuilder r) {
             // Only 120 of its 300 units pass the right edge; being partly off the screen is
             // enough to be reported.
             r.Button("quitButton", "Quit").Anchor(anchor::TopRight).Size(300, 100).Pos(120, 0);
         },
         "quitButton is off the screen"},
        {"one line too long",
         [](UiBuilder r) {
             r.Label("toastText", "The cat found a fish by the market")
                 .Anchor(anchor::Center)
                 .Size(200, 60)
                 .NoWrap();
         },
         "toastText is "},
        {"wrapped text too tall",
         [](UiBuilder r) {
             r.Label("storyText", "The cat naps in the sun and dreams of fish by the market stalls")
                 .Anchor(anchor::Center)
                 .Size(300, 60);
         },
         "storyText needs"},
        {"missing glyph",
         [](UiBuilder r) {
             // Russian selects DejaVuSans, which draws the Cyrillic word; the first character it
             // lacks is 고, U+ACE0.
             r.Label("nameText", "Кот 고양이")
                 .Anchor(anchor::Center)
                 .Size(600, 80)
                 .Get<Text>()
                 ->SetLanguage("ru");
         },
         "nameText: DejaVuSans has no glyph for U+ACE0"},
        {"open list over a caption",
         [](UiBuilder r) {
             auto d = r.Dropdown("languageDropdown", {"English", "한국어", "日本語"})
                          .Anchor(anchor::Center)
                          .Size(400, 90);
             // The caption spans 90 to 150 units below the centre and the closed dropdown ends at
             // 45, so they collide only once the list is open.
             r.Label("languageCaption", "Language")
                 .Anchor(anchor::Center)
                 .Size(400, 60)
                 .Pos(0, -120)
                 .NoWrap();
             // Gives the dropdown its rectangle before the list opens. The root builder's object
             // carries the Canvas, so the case needs nothing from the fixture.
             r.object()->GetComponent<Canvas>()->Layout();
             d.Get<Dropdown>()->Show();
         },
         "languageCaption overlaps Dropdown List/Item 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Make({1920, 1080});
        c.build(root());
        // Looks for a phrase instead of comparing the whole report, so further messages do not
        // fail a case; a miss prints everything that was reported.
        std::string report = Problems();
        EXPECT_NE(report.find(c.expect), std::string::npos) << report;
    }
}

}  // namespace uitest
