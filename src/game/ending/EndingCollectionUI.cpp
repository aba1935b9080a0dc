/*
 * Shows the table of endings as a scrolling list in which reached endings can be replayed. Build
 * makes the window without rows; OnShown adds the missing ones through EnsureRows and then sets
 * each row's state from EndingManager's list of cleared ids. Row i stands for table entry i
 * throughout, which ties together the row's number, its title and the ending it replays. Leaving
 * goes either through Replay, which hands over to EndingManager, or through the exit button, which
 * runs exitAction.
 */
#include "game/ending/EndingCollectionUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ending/EndingButtonUI.h"
#include "game/ending/EndingManager.h"
#include "game/shell/BackButtonManager.h"
#include "game/shell/CanvasManager.h"
#include "game/shell/PortraitFit.h"
#include "game/shell/PortraitPlace.h"
#include "game/world/WorldManager.h"

namespace game {

using engine::ui::ButtonStyle;
using engine::ui::UiBuilder;
namespace anchor = engine::ui::anchor;

namespace {
constexpr float kPortraitScale = 1.6f;  // the 1150-unit panel stays inside 1920
}  // namespace

engine::GameObject* EndingCollectionUI::Build(const UiBuilder& container) {
    UiBuilder root = container.Empty("endingCollectionUI");
    root.Stretch().Hidden();
    UiBuilder dim = root.Image("background");
    dim.Stretch().Tint(engine::Color::FromHex("#3d2c2e"));
    // The title stands clear above the list, which shows five rows and the top of a sixth, so it reads
    // as a list that scrolls. On a portrait canvas the panel grows into the height, where every row of
    // the table fits at once.
    UiBuilder panel = root.Panel("panel");
    panel.Anchor(anchor::Center).Size(1400, 1000);
    PortraitPlace::Set(panel, [](UiBuilder& p) { p.Size(1150, 1640); });
    UiBuilder title = panel.Label("titleText", "", engine::ui::TextStyle::Title);
    title.Anchor(anchor::Top).Pos(0, -44).Size(1200, 90).Align(engine::ui::HAlign::Center);
    PortraitPlace::Set(title, [](UiBuilder& p) { p.Size(940, 90); });
    UiBuilder list = panel.ScrollView("scrollView");
    // The margins run left, bottom, right, top. The exit button takes 40 + 110 = 150 of the 170 at
    // the bottom and the title 44 + 90 = 134 of the 154 at the top, so 20 units stay clear at both
    // ends; a change to either widget's height or position needs a matching change here and in the
    // portrait line below.
    list.Stretch(80, 170, 80, 154);
    PortraitPlace::Set(list, [](UiBuilder& p) { p.Stretch(48, 170, 48, 154); });
    UiBuilder content = list.Content();
    content.Stack(16, 8);
    UiBuilder exit = panel.Button("exitButton", "", ButtonStyle::Primary);
    exit.Anchor(anchor::Bottom).Size(420, 110).Pos(0, 40);
    root.object()->AddComponent<PortraitFit>()->portraitScale = kPortraitScale;

    auto* ui = root.object()->AddComponent<EndingCollectionUI>();
    ui->exitButton = exit.Get<engine::ui::Button>();
    ui->exitButtonText = exit.object()->Find("exitButtonText")->GetComponent<engine::ui::Text>();
    ui->titleText = title.Get<engine::ui::Text>();
    ui->buttonContent = content.object();
    ui->theme_ = root.theme();
    return root.object();
}

void EndingCollectionUI::SetUp() {
    Hook(exitButton, [this] { ExitButtonEvent(); });
}

void EndingCollectionUI::ApplyTexts() {
    if (titleText) titleText->SetText(Localized(TITLE_TEXT));
    if (exitButtonText) exitButtonText->SetText(Localized(EXIT_TEXT));
}

// The list's size serves as the next index, so rows are appended in table order and a later call
// adds only what is missing. Rows are not removed when the table is shorter; OnShown switches
// those off.
void EndingCollectionUI::EnsureRows() {
    if (!buttonContent) return;
    const std::vector<EndingItem> table = EndingManager::EndingTable();
    while (endingButtonList.size() < table.size()) {
        const int i = int(endingButtonList.size());
        EndingButtonUI* row = EndingButtonUI::Build(UiBuilder(buttonContent, theme_), i);
        row->Init(i);
        // Build added the PortraitFit before there were any rows, so each new row is handed to it
        // here.
        PortraitFit::Adopt(row->gameObject());
        endingButtonList.push_back(row);
    }
}

void EndingCollectionUI::OnShown() {
    EnsureRows();
    const std::vector<EndingItem> table = EndingManager::EndingTable();
    const std::vector<std::string> reached =
        EndingManager::instance ? EndingManager::instance->ClearEndingIdList() : std::vector<std::string>{};
    // Both states are written on each pass, so an ending reached since the last show unlocks, and
    // one no longer in the cleared list locks again. With five rows and a table of three, rows 3
    // and 4 are only deactivated.
    for (size_t i = 0; i < endingButtonList.size(); ++i) {
        EndingButtonUI* row = endingButtonList[i];
        const EndingItem* ending = i < table.size() ? &table[i] : nullptr;
        row->gameObject()->SetActive(ending != nullptr);
        if (!ending) continue;
        const bool isReached = std::find(reached.begin(), reached.end(), ending->id) != reached.end();
        // The id is captured by value because the row keeps the action after the local table is
        // destroyed.
        if (isReached)
            row->UpdateEndingContent(int(i), ending->titleLocalizationId, [id = ending->id] { Replay(id); });
        else
            row->UpdateEndingContent(int(i));
    }
}

// Needs no window object, since the row's action calls it with nothing but an id. The camera and
// this window are switched off inside the callback, so that happens when EndingManager runs it,
// and the managers are looked up again at that point.
void EndingCollectionUI::Replay(const std::string& endingId) {
    if (!EndingManager::instance) return;
    EndingManager::instance->Ending(endingId, [] {
        if (WorldManager::instance && WorldManager::instance->BackgroundCamera)
            WorldManager::instance->BackgroundCamera->SetActive(false);
        if (CanvasManager::instance && CanvasManager::instance->endingCollectionUI)
            CanvasManager::instance->endingCollectionUI->Hide();
    });
}

void EndingCollectionUI::ExitButtonEvent() {
    PlayButtonSound();
    Hide();
    // One copy goes both to the back button and to the call below, so the two agree even if
    // running the action assigns a new exitAction. The back button is set first, which lets the
    // action replace it with its own.
    Callback next = exitAction;
    if (BackButtonManager::instance) BackButtonManager::instance->BackButtonAction(next);
    RunCallback(next);
}

}  // namespace game
