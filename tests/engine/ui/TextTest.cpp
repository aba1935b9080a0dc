#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "UiFixture.h"
#include "engine/render/Backends.h"
#include "engine/render/HeadlessBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/GlyphCoverage.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextSizeGroup.h"
#include "engine/ui/Utf8.h"

namespace uitest {

// A short friendly sentence about a cat in each language the game ships, plus the ending label's Han.
struct Sample {
    const char* lang;
    const char* text;
};
const Sample kSamples[] = {
    {"ko", "작은 고양이가 햇살 아래에서 낮잠을 자요. 오늘도 좋은 하루!"},
    {"jp", "小さな猫がひなたで昼寝をしています。今日もいい一日！"},
    {"en", "A little cat naps in the sunshine. Have a lovely day!"},
    {"es", "Un gatito duerme la siesta al sol. ¡Qué día tan bonito, señor!"},
    {"pt", "Um gatinho cochila ao sol. Que dia lindo, não é? Coração à vista."},
    {"ru", "Маленький котёнок дремлет на солнышке. Хорошего дня!"},
    {"fr", "Un petit chat fait la sieste au soleil. Quelle belle journée, garçon ! « Œuf » où ?"},
    {"jp", "结局 終章 完"},
};

TEST(FontLibraryTest, CollectionFacesAreTheOnesTheTableNames) {
    FontLibrary& f = FontLibrary::Default();
    std::string err;
    ASSERT_TRUE(f.Check(f.ForLanguage("ko"), &err)) << err;
    EXPECT_EQ(f.FamilyName(f.ForLanguage("ko")), "Noto Sans CJK KR");
    EXPECT_EQ(f.FamilyName(f.ForLanguage("jp")), "Noto Sans CJK JP");
    for (const char* latin : {"en", "es", "pt", "fr", "xx"})
        EXPECT_EQ(f.ForLanguage(latin), f.ForLanguage("jp")) << latin;
    EXPECT_EQ(f.FamilyName(f.ForLanguage("ru")), "DejaVu Sans");

    FontLibrary lib;
    FontId broken = lib.Add({"Missing", "/nonexistent/font.ttf", 0});
    EXPECT_FALSE(lib.Check(broken, &err));
    EXPECT_NE(err.find("/nonexistent/font.ttf"), std::string::npos) << err;
    EXPECT_EQ(lib.MeasureWidth(broken, 40, "abc"), 0);
}

// Each open CJK face costs megabytes, so sizes share one handle per face; switching between sizes
// must still measure and draw exactly as a face opened at that size does.
TEST(FontLibraryTest, SizesShareOneHandlePerFaceAndMeasureAsIfFresh) {
    const FontFace noto = FontLibrary::Default().face(FontLibrary::Default().ForLanguage("jp"));
    const std::string s = "Alleypaw 고양이 猫";
    auto measure = [&](FontLibrary& lib, FontId id, int px) {
        engine::Image line = lib.RenderLine(id, px, s, Color::White());
        return std::vector<int>{lib.MeasureWidth(id, px, s), lib.Metrics(id, px).lineSkip, line.width,
                                line.height};
    };
    FontLibrary lib;
    FontId id = lib.Add(noto);
    for (int px : {40, 20, 64, 40, 27}) {
        SCOPED_TRACE(px);
        FontLibrary fresh;
        FontId freshId = fresh.Add(noto);
        EXPECT_EQ(measure(lib, id, px), measure(fresh, freshId, px));
    }
    EXPECT_TRUE(lib.GlyphProvided(id, U'猫'));
    EXPECT_EQ(lib.openHandles(), 1u);
}

TEST(GlyphCoverageTest, EverySampleSentenceCanBeDrawn) {
    FontLibrary& f = FontLibrary::Default();
    for (const Sample& s : kSamples)
        for (const GlyphProblem& p : GlyphCoverage::Check(f, f.ForLanguage(s.lang), s.lang, s.text))
            ADD_FAILURE() << p.message;
    // The check does find gaps: DejaVu has no Hangul.
    auto gaps = GlyphCoverage::Check(f, f.ForLanguage("ru"), "ru", "고양이");
    EXPECT_EQ(gaps.size(), 3u);
}

// The shipped language files, from the data folder the build fills (or straight from the sources);
// skipped only while no language file exists at all.
TEST(GlyphCoverageTest, ShippedLanguageFilesCanBeDrawn) {
    namespace fs = std::filesystem;
    FontLibrary& f = FontLibrary::Default();
    for (fs::path dir : {fs::path(ALLEYPAW_DATA_DIR), fs::path(ALLEYPAW_SOURCE_DIR) / "content" / "text"}) {
        std::vector<std::string> files;
        auto problems = GlyphCoverage::CheckFolder(f, dir.string(), &files);
        if (files.empty()) continue;
        for (const GlyphProblem& p : problems) ADD_FAILURE() << p.message;
        EXPECT_EQ(files.size(), 7u) << "language files in " << dir;
        return;
    }
    GTEST_SKIP() << "no language files in the data folder or content/text yet";
}

class GlyphFileTest : public ::testing::Test {
  protected:
    // CTest runs each case as its own process in parallel: one folder per case and process.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("alleypaw_ui_glyphs_" + std::to_string(::getpid()) + "_" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string Write(const std::string& name, const std::string& body) {
        std::ofstream((dir / name).string()) << body;
        return (dir / name).string();
    }
};

// A Hangul word slipped into the Russian file: DejaVu cannot draw it, and the message says where.
TEST_F(GlyphFileTest, AMissingGlyphNamesFileKeyAndCharacter) {
    FontLibrary& f = FontLibrary::Default();
    std::string ru = Write("ru.json", R"({"items": [
        {"key": "HOME_TITLE_UI_GAME_START", "value": "Начать"},
        {"key": "POP_UP_OK", "value": "Да 가"}]})");
    Write("ko.json", R"({"items": [{"key": "POP_UP_OK", "value": "확인"}]})");
    std::vector<std::string> files;
    auto problems = GlyphCoverage::CheckFolder(f, dir.string(), &files);
    EXPECT_EQ(files.size(), 2u);
    ASSERT_EQ(problems.size(), 1u);
    const std::string& m = problems[0].message;
    EXPECT_EQ(problems[0].codePoint, U'가');
    for (const std::string& part : {ru, std::string("POP_UP_OK"), std::string("U+AC00"), std::string("'가'"),
                                    std::string("DejaVuSans")})
        EXPECT_NE(m.find(part), std::string::npos) << "missing \"" << part << "\" in: " << m;
}

TEST_F(GlyphFileTest, UnreadableOrInvalidFilesAreReportedByName) {
    FontLibrary& f = FontLibrary::Default();
    auto missing = GlyphCoverage::CheckFile(f, "/nonexistent/ko.json", "ko");
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_NE(missing[0].message.find("/nonexistent/ko.json"), std::string::npos);
    // Strings outside text records are walked too and named by their path.
    std::string nested = Write("nested.json", "{\"a\": \"ok\", \"b\": [\"고양이\", {\"c\": \"котёнок\"}]}");
    EXPECT_TRUE(GlyphCoverage::CheckFile(f, nested, "jp").empty());
    auto ko = GlyphCoverage::CheckFile(f, nested, "ru");
    ASSERT_EQ(ko.size(), 3u);  // Hangul in DejaVu, found inside the array
    EXPECT_NE(ko[0].message.find("b[0]"), std::string::npos) << ko[0].message;
    auto bad = GlyphCoverage::CheckFile(f, Write("fr.json", "{not json"), "fr");
    ASSERT_EQ(bad.size(), 1u);
    EXPECT_NE(bad[0].message.find("fr.json: not valid JSON"), std::string::npos) << bad[0].message;
}

TEST(Utf8Test, StepsByCodePointAndSurvivesBrokenBytes) {
    std::string s = "a고€😺";
    EXPECT_EQ(Utf8::CodePointCount(s), 4u);
    EXPECT_EQ(Utf8::Decode(s), (std::vector<char32_t>{U'a', U'고', U'€', U'😺'}));
    EXPECT_EQ(Utf8::Prefix(s, 2), "a고");
    EXPECT_EQ(Utf8::Prefix(s, 10), s);
    std::string back;
    for (char32_t c : Utf8::Decode(s)) Utf8::Append(back, c);
    EXPECT_EQ(back, s);
    // A lone continuation byte and a cut-off sequence each decode as one replacement character.
    EXPECT_EQ(Utf8::Decode("\x80x\xE3\x81"), (std::vector<char32_t>{0xFFFD, U'x', 0xFFFD, 0xFFFD}));
}

class TextLayoutTest : public ::testing::Test {
  protected:
    FontLibrary& f = FontLibrary::Default();
    FontId latin = f.ForLanguage("en"), ko = f.ForLanguage("ko"), jp = f.ForLanguage("jp");
};

TEST_F(TextLayoutTest, WrapsAtSpacesWithinTheWidth) {
    std::string s = "The cat naps in the sun and dreams of fish";
    int width = f.MeasureWidth(latin, 40, "The cat naps in");
    auto L = TextLayout::Layout(f, latin, 40, s, width, 1);
    ASSERT_GE(L.lines.size(), 3u);
    EXPECT_EQ(L.lines[0].text, "The cat naps in");
    std::string joined;
    for (auto& l : L.lines) {
        EXPECT_LE(l.width, width) << l.text;
        EXPECT_NE(l.text.back(), ' ');
        joined += (joined.empty() ? "" : " ") + l.text;
    }
    EXPECT_EQ(joined, s);  // nothing lost, nothing doubled
    EXPECT_EQ(L.height, int(std::lround(L.lineStep * L.lines.size())));
    EXPECT_FLOAT_EQ(L.lineStep, float(f.Metrics(latin, 40).lineSkip));
}

TEST_F(TextLayoutTest, NewlinesSpacingAndUnwrappedText) {
    auto L = TextLayout::Layout(f, latin, 40, "one\n\nthree", 0, 1.5f);
    ASSERT_EQ(L.lines.size(), 3u);
    EXPECT_EQ(L.lines[1].text, "");
    EXPECT_FLOAT_EQ(L.lineStep, 1.5f * f.Metrics(latin, 40).lineSkip);
    auto single = TextLayout::Layout(f, latin, 40, "a very long line that is never wrapped", 0, 1);
    EXPECT_EQ(single.lines.size(), 1u);
}

TEST_F(TextLayoutTest, CjkBreaksBetweenCharactersButNotBeforeClosingMarks) {
    std::string s = "小さな猫がひなたで昼寝をしています。今日もいい一日！";
    int width = f.MeasureWidth(jp, 40, "小さな猫がひなた");
    auto L = TextLayout::Layout(f, jp, 40, s, width, 1);
    ASSERT_GE(L.lines.size(), 3u);
    std::string joined;
    for (auto& l : L.lines) {
        EXPECT_LE(l.width, width);
        EXPECT_NE(l.text.rfind("。", 0), 0u) << "line starts with a closing mark: " << l.text;
        EXPECT_NE(l.text.rfind("！", 0), 0u) << l.text;
        joined += l.text;
    }
    EXPECT_EQ(joined, s);
    // Korean keeps its words whole: it breaks at spaces, even where a width would fit half a word.
    std::string k = "작은 고양이가 햇살 아래에서 낮잠을 자요";
    for (const char* fits : {"작은 고양이가", "작은 고양이가 햇", "작은 고양이가 햇살 아래에서 낮잠"}) {
        SCOPED_TRACE(fits);
        auto K = TextLayout::Layout(f, ko, 40, k, f.MeasureWidth(ko, 40, fits), 1);
        EXPECT_GE(K.lines.size(), 2u);
        std::string rejoined;
        for (auto& l : K.lines) rejoined += (rejoined.empty() ? "" : " ") + l.text;
        EXPECT_EQ(rejoined, k) << "a line broke inside a word";
    }
}

// Japanese and Chinese line-breaking rules: `fits` is the widest first line a plain break between
// characters would give, so the character after it would start the next line if nothing held it back.
TEST_F(TextLayoutTest, NoLineStartsWithClosingMarksOrSmallKanaNorEndsWithAnOpeningBracket) {
    struct Case {
        const char* text;
        const char* fits;
    };
    const Case cases[] = {
        {"小さな猫がひなたで昼寝をしています。", "小さな猫がひなたで昼寝をしています"},  // stop
        {"きゅうりをたべたぁい", "きゅうりをたべた"},                                    // small kana
        {"ふわふわのァイテム", "ふわふわの"},                                            // small katakana
        {"ねこはちょっとまって", "ねこはちょ"},                                          // small tsu
        {"【おしらせ】ねこがきた", "【おしらせ"},                                        // closing bracket
        {"ねこ【おしらせ】です", "ねこ【"},                                              // opening bracket
        {"町の人々がいる", "町の人"},                                                    // iteration mark
        {"白い猫：かわいい", "白い猫"},                                                  // full-width colon
        {"ねこ・いぬ・とり", "ねこ"},                                                    // middle dot
        {"それは“ねこ”だった", "それは“ねこ"},                                           // closing quote
        {"それは“ねこ”だった", "それは“"},                                               // opening quote
        {"小猫说：“你好”。", "小猫说"},                                                  // Chinese colon
        {"小猫说：“你好”。", "小猫说：“你好"},                                           // Chinese quote
        {"タイトルに戻ると、最後に眠ってからの進み具合は保存されません。", "タイトルに戻ると"},
    };
    auto lineStartBreaksRule = [](char32_t c) {
        return std::u32string_view(U"。、，：；！？・」』】”々ぁァっー").find(c) != std::u32string_view::npos;
    };
    auto lineEndBreaksRule = [](char32_t c) {
        return std::u32string_view(U"「『【“（").find(c) != std::u32string_view::npos;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " at the width of " + c.fits);
        auto L = TextLayout::Layout(f, jp, 40, c.text, f.MeasureWidth(jp, 40, c.fits), 1);
        std::string joined;
        for (auto& l : L.lines) {
            ASSERT_FALSE(l.text.empty());
            std::vector<char32_t> cps = Utf8::Decode(l.text);
            EXPECT_FALSE(lineStartBreaksRule(cps.front())) << "line starts badly: " << l.text;
            EXPECT_FALSE(lineEndBreaksRule(cps.back())) << "line ends badly: " << l.text;
            joined += l.text;
        }
        EXPECT_EQ(joined, c.text);
        EXPECT_GE(L.lines.size(), 2u);
    }
}

TEST_F(TextLayoutTest, AWordWiderThanTheLineIsCutBetweenCodePoints) {
    int width = f.MeasureWidth(latin, 40, "Miaow");
    auto L = TextLayout::Layout(f, latin, 40, "Miaowmiaowmiaow!", width, 1);
    ASSERT_GE(L.lines.size(), 3u);
    for (auto& l : L.lines) EXPECT_LE(l.width, width) << l.text;
    auto tiny = TextLayout::Layout(f, latin, 40, "ab", 1, 1);  // narrower than a letter: one per line
    EXPECT_EQ(tiny.lines.size(), 2u);
}

class TextWidgetTest : public UiFixture {};

TEST_F(TextWidgetTest, PreferredHeightFollowsWidthAndScale) {
    auto label = root()
                     .Label("body", "A little cat naps in the sunshine. Have a lovely day! The sun is warm.")
                     .Anchor(anchor::Center)
                     .Size(400, 50);
    Layout();
    auto* t = label.Get<Text>();
    float narrow = t->PreferredHeightFor(400), wide = t->PreferredHeightFor(4000);
    EXPECT_GT(narrow, wide);
    EXPECT_NEAR(wide, FontLibrary::Default().Metrics(t->font, 40).lineSkip, 0.01f);
    EXPECT_EQ(t->lineCount(), int(std::lround(narrow / wide)));
    EXPECT_GT(t->preferredWidth(), 400);
    // At half the output size the text is laid out at 20 px; in canvas units it stays about as tall.
    canvas->SetScreenSize({960, 540});
    Layout();
    EXPECT_NEAR(t->PreferredHeightFor(4000), 2 * FontLibrary::Default().Metrics(t->font, 20).lineSkip, 0.01f);
}

TEST_F(TextWidgetTest, AStaticScreenIsRenderedOnce) {
    root().Label("a", "고양이", TextStyle::Title).Anchor(anchor::Center).Size(600, 100);
    auto b = root().Label("b", "Котёнок спит").Anchor(anchor::Center).Pos(0, -200).Size(600, 100);
    b.Get<Text>()->SetLanguage("ru");
    auto offscreen = CreateOffscreenBackend({1920, 1080});
    Layout();
    auto frame = [&] {
        offscreen->BeginFrame(Color::Black());
        canvas->DrawScreen(*offscreen);
        offscreen->EndFrame();
        ui().text().NextFrame();
    };
    frame();
    uint64_t rendered = ui().text().rasterisations(), laidOut = ui().text().layouts();
    EXPECT_EQ(rendered, 2u);
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(ui().text().rasterisations(), rendered);
    EXPECT_EQ(ui().text().layouts(), laidOut);
    b.Get<Text>()->SetText("Котёнок проснулся");
    frame();
    EXPECT_EQ(ui().text().rasterisations(), rendered + 1);
}

// The whole frame, as a running window sees it: layout passes, scroll and dropdown re-layouts, hover
// changes and drawing on a pixel backend add no text layout and no rendering once the screen is still.
TEST(TextCacheTest, AStillWindowRendersNoTextAcrossFrames) {
    Runtime rt;
    rt.AddSystem<RenderSystem>(CreateOffscreenBackend({1280, 720}));
    Canvas* canvas = CreateCanvas(rt);
    Theme theme = Theme::Plain();
    UiBuilder root = Build(canvas->gameObject(), theme);
    auto okButton = root.Button("okButton", "확인").Anchor(anchor::Bottom).Pos(0, 80);
    auto dd = root.Dropdown("languageDropdown", {"English", "Русский", "日本語"})
                  .Anchor(anchor::TopLeft)
                  .Pos(300, -80);
    auto list = root.ScrollView("storyScroll").Anchor(anchor::Center).Size(900, 400);
    list.Content().Stack(10, 10);
    for (const Sample& s : kSamples)
        list.Content()
            .Label(std::string(s.lang) + "Text", s.text)
            .FitHeight()
            .Get<Text>()
            ->SetLanguage(s.lang);
    UiSystem& ui = *rt.GetSystem<UiSystem>();
    for (int i = 0; i < 3; ++i) rt.Frame(1.0 / 60);
    dd.Get<Dropdown>()->Show();
    list.Get<ScrollView>()->SetScrollOffset(120);
    for (int i = 0; i < 3; ++i) rt.Frame(1.0 / 60);

    const uint64_t layouts = ui.text().layouts(), rendered = ui.text().rasterisations();
    EXPECT_GE(rendered, std::size(kSamples) + 4);  // samples, button, caption and the open list
    for (int i = 0; i < 30; ++i) {
        // The pointer resting on the button changes its look, not its label.
        ui.HandlePointer({false, false, false, okButton.rect()->screenRect().center(), 0});
        rt.Frame(1.0 / 60);
    }
    EXPECT_EQ(ui.text().layouts(), layouts);
    EXPECT_EQ(ui.text().rasterisations(), rendered);

    // Scrolling moves pictures already made.
    list.Get<ScrollView>()->SetScrollOffset(40);
    rt.Frame(1.0 / 60);
    EXPECT_EQ(ui.text().rasterisations(), rendered);
}

TEST_F(TextWidgetTest, HeadlessDrawsTheSameCallsWithoutPixels) {
    auto label = root()
                     .Label("title", "Alleypaw", TextStyle::Title)
                     .Anchor(anchor::Center)
                     .Size(800, 100)
                     .Align(HAlign::Center, VAlign::Middle);
    HeadlessBackend headless({1920, 1080});
    Layout();
    headless.BeginFrame(Color::Black());
    canvas->DrawScreen(headless);
    headless.EndFrame();
    ASSERT_EQ(headless.lastFrame().size(), 1u);
    const DrawRecord& r = headless.lastFrame()[0];
    int w = FontLibrary::Default().MeasureWidth(label.Get<Text>()->font, 64, "Alleypaw");
    EXPECT_FLOAT_EQ(r.dst.w, float(w));
    EXPECT_NEAR(r.dst.center().x, 960, 1);
    EXPECT_EQ(ui().text().rasterisations(), 0u);
}

}  // namespace uitest

namespace uitest {

class TextSizeGroupTest : public UiFixture {
  protected:
    // A one-line label of `size` in a box 300 × 80 (the shape of a row of buttons' labels).
    Text* Label(const char* name, const char* text) {
        UiBuilder l = root().Label(name, text).Anchor(anchor::Center).Size(300, 80).NoWrap();
        return l.Get<Text>();
    }
};

TEST_F(TextSizeGroupTest, MembersShownDrawAtTheSmallestFitAndALeavingOneFreesTheRest) {
    Text* shortLabel = Label("short", "Go");
    Text* longLabel = Label("long", "A rather long label");
    Text* loner = Label("loner", "Go");
    ui().SetTextScale(1.5f);
    Layout();
    const float own = shortLabel->drawnFontSize(), squeezed = longLabel->drawnFontSize();
    ASSERT_FLOAT_EQ(own, 60) << "a short label grows in full";
    ASSERT_LT(squeezed, own);

    auto group = std::make_shared<TextSizeGroup>();
    shortLabel->JoinSizeGroup(group);
    longLabel->JoinSizeGroup(group);
    Layout();
    EXPECT_FLOAT_EQ(shortLabel->drawnFontSize(), squeezed);
    EXPECT_FLOAT_EQ(longLabel->drawnFontSize(), squeezed);
    EXPECT_FLOAT_EQ(shortLabel->FittedFontSize(), own);
    EXPECT_FLOAT_EQ(loner->drawnFontSize(), own) << "outside the group";

    // A hidden member does not hold the others down; one destroyed leaves the group.
    longLabel->gameObject()->SetActive(false);
    Layout();
    EXPECT_FLOAT_EQ(shortLabel->drawnFontSize(), own);
    longLabel->gameObject()->SetActive(true);
    rt->Destroy(longLabel->gameObject());
    Step();
    EXPECT_EQ(group->members().size(), 1u);
    EXPECT_FLOAT_EQ(shortLabel->drawnFontSize(), own);
}

TEST_F(TextSizeGroupTest, AWrappingLabelThatKeepsItsWordsShrinksRatherThanCutOne) {
    UiBuilder b = root().Label("label", "Achievements").Anchor(anchor::Center).Size(150, 120);
    Text* t = b.Get<Text>();
    t->fontSize = 40;
    t->minFontScale = 0.5f;
    Layout();
    ASSERT_GT(t->lineCount(), 1) << "the word is cut at its own size";
    t->breakWords = false;
    Layout();
    EXPECT_LT(t->drawnFontSize(), 40);
    EXPECT_EQ(t->lineCount(), 1);
    // Two words still wrap between them at the full size.
    t->SetText("Hidden story");
    Layout();
    EXPECT_FLOAT_EQ(t->drawnFontSize(), 40);
    EXPECT_EQ(t->lineCount(), 2);
}

}  // namespace uitest
