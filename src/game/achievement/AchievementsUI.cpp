/*
 * Shows the achievement list with a gauge and a "cleared/total" score. Build lays out the window
 * once and leaves the list empty, storing a template for its rows. Whenever the window is shown,
 * OnShown reads the ids from the table, has MakeEntries provide enough rows, fills them and
 * refreshes the score. Rows are kept between openings and reused, so the whole content must be
 * written again each time.
 */
#include "game/achievement/AchievementsUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/achievement/AchievementContentsUI.h"
#include "game/achievement/AchievementManager.h"
#include "game/data/GameData.h"
#include "game/shell/PortraitFit.h"
#include "game/shell/PortraitPlace.h"
#include "game/shell/WindowLook.h"

namespace game {

using engine::ui::UiBuilder;
namespace anchor = engine::ui::anchor;

namespace {
// 1100 * 1.6 = 1760, which leaves 160 units of the 1920 free.
constexpr float kPortraitScale = 1.6f;  // the 1100-unit panel stays inside 1920
}  // namespace

engine::GameObject* AchievementsUI::Build(const UiBuilder& container, const ShellArt& art) {
    UiBuilder root = WindowLook::ModalRoot(container, "achievementsUI");
    // On a portrait canvas the panel grows into the height, so the list shows most entries at once.
    UiBuilder panel = WindowLook::MessagePanel(root, art, 1320, 960);
    PortraitPlace::Set(panel, [](UiBuilder& p) { p.Size(1100, 2100); });
    root.object()->AddComponent<PortraitFit>()->portraitScale = kPortraitScale;
    UiBuilder title = WindowLook::Title(panel, "titleText");
    UiBuilder exit = WindowLook::CloseButton(panel, "exitButton", art);

    // The range 0 to 1 and the text "0/0" are placeholders that OnShown replaces with the real
    // counts.
    UiBuilder slider = panel.Slider("scoreSlider", 0, 1, 0);
    slider.Anchor(anchor::Top).Size(760, 44).Pos(-120, -180);
    auto* bar = slider.Get<engine::ui::Slider>();
    bar->draggable = false;  // a gauge: the score is not the player's to set
    bar->wholeNumbers = true;
    bar->handleSize = 0;
    UiBuilder score = panel.Label("scoreText", "0/0");
    score.Anchor(anchor::Top).Size(200, 64).Pos(400, -170).Align(engine::ui::HAlign::Left).NoWrap();

    UiBuilder list = panel.ScrollView("ContentPanel");
    list.Stretch(WindowLook::kPanelPadding, 56, WindowLook::kPanelPadding, 240);
    list.Content().Stack(12, 0);

    auto* ui = root.object()->AddComponent<AchievementsUI>();
    ui->ContentPanel = list.Get<engine::ui::ScrollView>();
    ui->exitButton = exit.Get<engine::ui::Button>();
    ui->titleText = title.Get<engine::ui::Text>();
    ui->scoreText = score.Get<engine::ui::Text>();
    ui->scoreSlider = bar;
    // The theme the shell was built with, kept for the entries made later.
    ui->contentsTemplate = [theme = root.theme()](engine::GameObject* parent) {
        return AchievementContentsUI::Build(UiBuilder(parent, theme), "achievementContentsUI");
    };
    return root.object();
}

void AchievementsUI::SetUp() {
    Hook(exitButton, [this] { OnExitButton(); });
}

void AchievementsUI::ApplyTexts() {
    titleText->SetText(Localized(TITLE_TEXT));
}

void AchievementsUI::MakeEntries(const std::vector<std::string>& ids) {
    engine::GameObject* content = ContentPanel->content->gameObject();
    // Rows are added but never destroyed: after an opening with 5 ids, one with 3 creates nothing
    // and one with 7 creates 2.
    while (contentsUIList.size() < ids.size()) {
        engine::GameObject* entry = runtime().Instantiate(contentsTemplate, content);
        contentsUIList.push_back(entry->GetComponent<AchievementContentsUI>());
        // Rows made here did not exist when the window was built, so they are handed to
        // PortraitFit one by one.
        PortraitFit::Adopt(entry);
    }
    // Named after their achievements, so the driver reaches "achievementsUI/ACHIEVEMENT_4".
    for (size_t i = 0; i < contentsUIList.size(); ++i) {
        engine::GameObject* entry = contentsUIList[i]->gameObject();
        // Switches surplus rows off and needed ones back on. With 5 rows and 3 ids, rows 0 to 2
        // are active and 3 and 4 are hidden.
        entry->SetActive(i < ids.size());
        if (i < ids.size()) entry->SetName(ids[i]);
    }
}

void AchievementsUI::OnShown() {
    // Row i belongs to ids[i] throughout, so the table's iteration order is the order on screen.
    // Without GameData the list stays empty and the score reads "0/0".
    std::vector<std::string> ids;
    if (GameData::instance)
        for (const auto& [id, item] : GameData::instance->AchievementDic()) ids.push_back(id);
    // Has to come before the fill loop, which indexes contentsUIList up to ids.size().
    MakeEntries(ids);
    totalCount = int(ids.size());
    const AchievementManager* manager = AchievementManager::instance;
    // Without a manager every row is shown as not cleared, in line with the count of 0 below.
    for (size_t i = 0; i < ids.size(); ++i)
        contentsUIList[i]->Init(ids[i], manager && manager->IsClear(ids[i]));
    // Counted over the same table as totalCount, so it cannot exceed the total.
    currentCount = manager ? manager->CalculateClearAchievement() : 0;
    // An empty table leaves the bar empty rather than full.
    scoreSlider->maxValue = float(totalCount > 0 ? totalCount : 1);
    // Set after maxValue, so the count is placed on the new range: 3 of 12 fills a quarter of the
    // bar.
    scoreSlider->SetValueWithoutNotify(float(currentCount));
    scoreText->SetText(std::to_string(currentCount) + "/" + std::to_string(totalCount));
    // Puts the list back to its start, so a scroll position from the last visit is not kept.
    ContentPanel->SetScrollOffset(0);
}

void AchievementsUI::OnExitButton() {
    Hide();
}

}  // namespace game
