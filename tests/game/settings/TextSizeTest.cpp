// The text size reaches every text of the game through the interface's one text scale, and no window
// of the catalog cuts a text off at it: each registered window is shown as built (its own labels,
// buttons and lists) in each of the seven languages at every size, and the layout audit finds no text
// that needs more room than its box, nor anything that 150 % pushes out of its panel or off the screen
// where 100 % did not. Windows added to the catalog later are walked the same way.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutAudit.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiSystem.h"
#include "game/common/WindowLookFixture.h"
#include "game/settings/SettingUI.h"
#include "game/shell/PopUpUI.h"
#include "game/shell/TextSettings.h"
#include "game/title/HomeTitleUI.h"

namespace settingstest {
namespace {

using namespace game;
using engine::ui::LayoutFault;
using engine::ui::LayoutProblem;

// Whether the audit's path ("playContainer/settingUI/panel/...") lies in the window `name`.
bool InWindow(const std::string& path, const std::string& name) {
    const std::string slashed = "/" + path + "/";
    return slashed.find("/" + name + "/") != std::string::npos;
}

class TextSizeTest : public WindowLookFixture {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartGame());
        ASSERT_NO_FATAL_FAILURE(BuildShell());
    }
    void Size(int percent) {
        ASSERT_TRUE(SecureStore::SetNonSecInt(SecureStore::Keys::INT_TEXT_SIZE, percent).ok());
        TextSettings::ApplySize(*rt);
    }
    engine::ui::UiSystem& Ui() { return *rt->GetSystem<engine::ui::UiSystem>(); }
};

TEST_F(TextSizeTest, TheStoredSizeScalesEveryTextAndShrinksOnlyWhatWouldNotFit) {
    engine::ui::Text* title = shell->popUpUI->contentsText;
    shell->popUpUI->Show();
    title->SetText("Hi");
    rt->Frame(1.0 / 60);
    shell->canvas()->Layout();
    const float own = title->fontSize;
    EXPECT_FLOAT_EQ(title->drawnFontSize(), own);

    Size(150);
    EXPECT_FLOAT_EQ(Ui().textScale(), 1.5f);
    EXPECT_FLOAT_EQ(title->drawnFontSize(), own * 1.5f) << "a short line has the room to grow";

    // A line that fills its box at 100 % is drawn no larger than fits, and never below its own size.
    const engine::Rect box = title->rectTransform()->rect();
    std::string longLine;
    while (title->ExtentAt(own, box.w).height < box.h * 0.9f) {
        longLine += "a long line of words ";
        title->SetText(longLine);
    }
    const float drawn = title->drawnFontSize();
    EXPECT_GE(drawn, own);
    EXPECT_LT(drawn, own * 1.5f);
    EXPECT_LE(title->ExtentAt(drawn, box.w).height, box.h);

    // fitText holds the size while a line types in.
    title->fitText = longLine;
    title->SetText("a");
    EXPECT_FLOAT_EQ(title->drawnFontSize(), drawn);

    // A word that fills its box's width grows no larger than keeps it whole, though two lines of it
    // would fit the height.
    const engine::ui::Theme theme = engine::ui::Theme::Plain();
    engine::ui::UiBuilder probe =
        engine::ui::UiBuilder(shell->popUpUI->gameObject(), theme).Label("probe", "Normal");
    auto* word = probe.Get<engine::ui::Text>();
    Size(100);
    probe.Size(word->preferredWidth() + 4, word->fontSize * 4);
    Size(150);
    rt->Frame(1.0 / 60);
    shell->canvas()->Layout();
    EXPECT_LT(word->drawnFontSize(), word->fontSize * 1.5f);
    EXPECT_EQ(word->lineCount(), 1);

    Size(999);  // not a size: 100 %
    EXPECT_FLOAT_EQ(Ui().textScale(), 1.0f);
    EXPECT_FLOAT_EQ(title->drawnFontSize(), own);
}

TEST_F(TextSizeTest, NoWindowCutsATextOffInAnyLanguageAtAnySize) {
    const struct {
        int code;
        const char* file;
    } languages[] = {{23, "ko"}, {10, "en"}, {22, "jp"}, {34, "es"}, {28, "pt"}, {30, "ru"}, {14, "fr"}};
    const engine::IntSize screens[] = {{1920, 1080}, {1080, 2340}};
    // The windows by name, as the driver knows them; the catalog decides which there are.
    std::map<std::string, engine::GameObject*> windows(shell->canvas()->windows().begin(),
                                                       shell->canvas()->windows().end());
    ASSERT_GT(windows.size(), 20u);
    for (auto& [name, root] : windows) root->SetActive(false);
    for (const auto& language : languages) {
        Language(language.code);
        for (engine::IntSize screen : screens) {
            Resize(screen);
            for (auto& [name, root] : windows) {
                // What 100 % shows is the yardstick for what 150 % may not add.
                std::set<std::pair<std::string, LayoutFault>> atFull;
                for (int percent : TextSettings::SIZES) {
                    Size(percent);
                    root->SetActive(true);
                    rt->Frame(1.0 / 60);
                    shell->canvas()->Layout();
                    const std::string where = std::string(language.file) + ".json " +
                                              std::to_string(screen.w) + "x" + std::to_string(screen.h) +
                                              " " + std::to_string(percent) + " % " + name;
                    for (const LayoutProblem& p : engine::ui::LayoutAudit::Check(*shell->canvas())) {
                        if (!InWindow(p.widget, name)) continue;  // another window's
                        if (p.fault == LayoutFault::TextTooBig) ADD_FAILURE() << where << ": " << p.message;
                        if (percent == TextSettings::SIZES[0])
                            atFull.insert({p.widget, p.fault});
                        else if (p.fault != LayoutFault::TextTooBig && !atFull.count({p.widget, p.fault}))
                            ADD_FAILURE() << where << " (not at 100 %): " << p.message;
                    }
                    root->SetActive(false);
                }
            }
        }
    }
}

// Where a phone held upright wastes the landscape arrangement, the window takes one of its own: the
// settings in one column, the title's buttons two across; both free of every fault the audit knows, in
// every language at every size, and the title's page labels drawn at one size.
TEST_F(TextSizeTest, OnAPhoneHeldUprightTheSettingsStandInOneColumnAndTheTitlesButtonsTwoAcross) {
    auto centreX = [](const engine::ui::Button* b) { return b->rectTransform()->canvasRect().center().x; };
    auto pageButtons = [&] {
        HomeTitleUI& title = *shell->homeTitleUI;
        return std::vector<engine::ui::Button*>{title.newGameButton,     title.endingCollectionButton,
                                                title.achievementButton, title.hiddenStroyButton,
                                                title.settingButton,     title.tutorialButton,
                                                title.creditsButton,     title.cloudSaveButton};
    };
    for (auto& [name, root] : shell->canvas()->windows()) root->SetActive(false);
    for (int language : {10, 30, 22}) {
        Language(language);
        for (engine::IntSize screen : {engine::IntSize{1920, 1080}, engine::IntSize{1080, 2340}}) {
            Resize(screen);
            const bool upright = screen.h > screen.w;
            for (int percent : TextSettings::SIZES) {
                Size(percent);
                const std::string where = std::to_string(language) + " " + std::to_string(screen.w) + "x" +
                                          std::to_string(screen.h) + " " + std::to_string(percent) + " %";
                for (engine::GameObject* root :
                     {shell->settingUI->gameObject(), shell->homeTitleUI->gameObject()}) {
                    root->SetActive(true);
                    rt->Frame(1.0 / 60);
                    shell->canvas()->Layout();
                    // The title's ink band is the backdrop of its line, under it by design.
                    if (upright)
                        for (const LayoutProblem& p :
                             engine::ui::LayoutAudit::Check(*shell->canvas(), {"editionBand"}))
                            if (InWindow(p.widget, root->name())) ADD_FAILURE() << where << ": " << p.message;
                    if (root == shell->settingUI->gameObject()) {
                        const SettingUI& ui = *shell->settingUI;
                        const bool oneColumn = centreX(ui.OnSFXButton) == centreX(ui.OnFullScreenButton);
                        EXPECT_EQ(oneColumn, upright) << where;
                    } else {
                        std::set<float> columns, sizes;
                        for (engine::ui::Button* b : pageButtons()) {
                            columns.insert(std::round(centreX(b)));
                            std::vector<engine::ui::Text*> label;
                            b->gameObject()->GetComponentsInChildren(label);
                            ASSERT_EQ(label.size(), 1u);
                            sizes.insert(label[0]->drawnFontSize());
                        }
                        EXPECT_EQ(columns.size(), upright ? 2u : 4u) << where;
                        EXPECT_EQ(sizes.size(), 1u) << where << ": the page labels share one drawn size";
                    }
                    root->SetActive(false);
                }
            }
        }
    }
}

}  // namespace
}  // namespace settingstest
