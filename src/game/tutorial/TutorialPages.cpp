/*
 * Lays out explanation pages inside a window's panel and later fills in their texts. Build makes
 * the page root, puts the picture at its left and, by page number, creates that page's labels
 * empty, storing their pointers in the caller's TutorialPageTexts; Apply then writes the localized
 * text into whichever labels exist. A window therefore has to build its pages before it applies
 * texts, and can run Apply again without rebuilding.
 */
#include "game/tutorial/TutorialPages.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/ShellWindow.h"

namespace game {

using engine::ui::UiBuilder;
namespace anchor = engine::ui::anchor;

namespace {

constexpr float kMargin = 60;
constexpr float kPageTop = 150, kPageBottom = 200;  // the title above, the buttons below
// What is left beside the picture: 1400 - 2 * 60 - 640 - 40 = 600, where the 40 is the gap between
// picture and column.
constexpr float kColumnWidth = TutorialPages::PANEL_WIDTH - 2 * kMargin - TutorialPages::PICTURE_WIDTH - 40;
// 940 - 150 - 200 = 590, enough for the 480 high picture with 55 to spare above and below it.
constexpr float kPageHeight = TutorialPages::PANEL_HEIGHT - kPageTop - kPageBottom;

// A label in the column right of the picture, in slot `slot` of `slots` equal slots.
engine::ui::Text* ColumnText(const UiBuilder& page, const std::string& name, int slot, int slots) {
    // Slots count from 0 at the top. With 3 slots each is about 196.7 high, so slot 1 starts near
    // -202.7; the 12 taken off the height and the 6 added to the offset leave a gap of 12 between
    // neighbours.
    const float height = kPageHeight / float(slots);
    UiBuilder text = page.Label(name, "");
    text.Anchor(anchor::TopRight).Size(kColumnWidth, height - 12).Pos(-kMargin, -height * float(slot) - 6);
    text.Align(engine::ui::HAlign::Left, engine::ui::VAlign::Middle).FontSize(slots > 3 ? 30 : 36);
    text.Get<engine::ui::Text>()->lineSpacing = 1.1f;
    text.Get<engine::ui::Text>()->raycastTarget = false;
    return text.Get<engine::ui::Text>();
}

// A label written onto the picture: x, y, w, h in the picture's own pixels from its top-left corner.
engine::ui::Text* PictureText(const UiBuilder& picture, const std::string& name, float x, float y, float w,
                              float h, float size) {
    UiBuilder text = picture.Label(name, "");
    // The top-left pivot makes x and y name the label's own corner; y is negated because offsets
    // grow upwards here while picture pixels count downwards.
    text.Anchor(anchor::TopLeft).Pivot({0, 1}).Size(w, h).Pos(x, -y);
    text.Align(engine::ui::HAlign::Center, engine::ui::VAlign::Middle).FontSize(size);
    text.Get<engine::ui::Text>()->raycastTarget = false;
    return text.Get<engine::ui::Text>();
}

}  // namespace

void TutorialPageTexts::Apply() const {
    const std::pair<engine::ui::Text*, const char*> labels[] = {
        {p1LifeText, "TUTORIAL_PAGE_1_1"},
        {p1HungryText, "TUTORIAL_PAGE_1_2"},
        {p1DayText, "TUTORIAL_PAGE_1_3"},
        {p2ObjectText, "TUTORIAL_PAGE_2_1"},
        {p2CatpawText, "TUTORIAL_PAGE_2_2"},
        {p3ItemText, "TUTORIAL_PAGE_3_1"},
        {p3PopupContentText, "TUTORIAL_PAGE_3_2"},
        {p3PopupButtonNoText, "TUTORIAL_PAGE_3_3"},
        {p3PopupButtonYesText, "TUTORIAL_PAGE_3_4"},
        {p4FavorDialogueText, "TUTORIAL_PAGE_4_1"},
        {p4SelectButtonRunText, "TUTORIAL_PAGE_4_2"},
        {p4SelectButtonFavorText, "TUTORIAL_PAGE_4_3"},
        {p4SelectButtonPresentText, "TUTORIAL_PAGE_4_4"},
        {p4FistText, "TUTORIAL_PAGE_4_5"},
        {p5SavePointText, "TUTORIAL_PAGE_5_1"},
        {p5WarningText, "TUTORIAL_PAGE_5_2"},
    };
    // Skipping null labels lets one table serve both windows: the pop-up builds pages 0 and 3
    // only, so its p2, p3 and p5 labels stay null.
    for (const auto& [label, id] : labels)
        if (label) label->SetText(ShellWindow::Localized(id));
}

engine::GameObject* TutorialPages::Build(int page, const UiBuilder& panel, const TutorialArt& art,
                                         TutorialPageTexts& texts) {
    UiBuilder root = panel.Empty("page" + std::to_string(page));
    root.Stretch(0, kPageBottom, 0, kPageTop);
    const bool known = page >= 0 && page < TutorialArt::PAGE_COUNT;
    UiBuilder picture = root.Image("picture", known ? art.pages[size_t(page)] : nullptr);
    picture.Anchor(anchor::Left).Pivot({0, 0.5f}).Size(PICTURE_WIDTH, PICTURE_HEIGHT).Pos(kMargin, 0);
    auto* image = picture.Get<engine::ui::Image>();
    image->raycastTarget = false;
    image->preserveAspect = true;
    // Testing known first keeps an out-of-range page from indexing art.pages. Such a page, like
    // one whose picture is null, shows a plain sand block; it also gets no labels from the switch
    // below.
    if (!known || !art.pages[size_t(page)]) image->color = panel.theme().sand;

    switch (page) {
        case 0:
            texts.p1LifeText = ColumnText(root, "p1LifeText", 0, 3);
            texts.p1HungryText = ColumnText(root, "p1HungryText", 1, 3);
            texts.p1DayText = ColumnText(root, "p1DayText", 2, 3);
            break;
        case 1:
            texts.p2ObjectText = ColumnText(root, "p2ObjectText", 0, 2);
            texts.p2CatpawText = ColumnText(root, "p2CatpawText", 1, 2);
            break;
        case 2:
            texts.p3ItemText = ColumnText(root, "p3ItemText", 0, 1);
            // The steal question drawn in the picture (tutorial_page_item.svg): its text and buttons.
            texts.p3PopupContentText = PictureText(picture, "p3PopupContentText", 318, 78, 304, 200, 26);
            // Both buttons stay within the question text's span of 318 to 622: this one covers 318
            // to 458, the other 482 to 622.
            texts.p3PopupButtonNoText = PictureText(picture, "p3PopupButtonNoText", 318, 318, 140, 64, 28);
            texts.p3PopupButtonYesText = PictureText(picture, "p3PopupButtonYesText", 482, 318, 140, 64, 28);
            texts.p3PopupButtonYesText->color = panel.theme().cream;
            break;
        case 3:
            texts.p4FavorDialogueText = ColumnText(root, "p4FavorDialogueText", 0, 5);
            texts.p4SelectButtonRunText = ColumnText(root, "p4SelectButtonRunText", 1, 5);
            texts.p4SelectButtonFavorText = ColumnText(root, "p4SelectButtonFavorText", 2, 5);
            texts.p4SelectButtonPresentText = ColumnText(root, "p4SelectButtonPresentText", 3, 5);
            texts.p4FistText = ColumnText(root, "p4FistText", 4, 5);
            break;
        case 4:
            texts.p5SavePointText = ColumnText(root, "p5SavePointText", 0, 2);
            texts.p5WarningText = ColumnText(root, "p5WarningText", 1, 2);
            break;
        default:
            break;
    }
    return root.object();
}

}  // namespace game
