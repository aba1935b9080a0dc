/*
 * Builds and runs the upgrade conversation window. Init stores the lines and callbacks, then calls
 * NextButtonEvent, which advances count and starts Typing for that line. Typing running out or
 * SkipButtonEvent brings up the next button, and pressing it repeats the cycle. Past the last line
 * the window either runs exitAction or offers the exit and give buttons. The typing routine reads
 * the shared contents string as it goes, so it is stopped before the line changes.
 */
#include "game/upgrade/SavePointUpgradeUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "game/shell/WindowLook.h"

namespace game {

using engine::ui::ButtonStyle;
using engine::ui::TextStyle;
using engine::ui::UiBuilder;
namespace anchor = engine::ui::anchor;

engine::GameObject* SavePointUpgradeUI::Build(const UiBuilder& container, const ShellArt&,
                                              engine::PicturePtr nextIcon) {
    // Built like the character conversations: a wide panel along the bottom, the name on a tab above
    // its left end, the choices stacked above its right end, so the town stays visible above.
    UiBuilder root = container.Empty("savePointUpgradeUI").Stretch().Hidden();
    UiBuilder panel = root.Panel("dialoguePanel").Anchor(anchor::Bottom).Pos(0, 40).Size(1680, 330);
    // The tab wears the conversations' terracotta so the upgrade character reads as one of the town.
    UiBuilder speakerTab = panel.Panel("speakerPanel")
                               .Anchor(anchor::TopLeft)
                               .Pos(60, 60)
                               .Size(420, 96)
                               .Tint(root.theme().terracotta);
    UiBuilder speaker = speakerTab.Label("speakerText", "", TextStyle::Button)
                            .Stretch(20, 0, 20, 0)
                            .Align(engine::ui::HAlign::Center, engine::ui::VAlign::Middle)
                            .NoWrap()
                            .Tint(root.theme().cream);
    UiBuilder dialogue = panel.Label("dialogueText", "", TextStyle::Dialogue)
                             .Stretch(WindowLook::kPanelPadding, 70, WindowLook::kPanelPadding, 70)
                             .Align(engine::ui::HAlign::Left, engine::ui::VAlign::Top);
    // Next and skip cover the whole panel: a tap anywhere on the line moves on, as players expect.
    UiBuilder next = panel.Button("nextButton", "", ButtonStyle::Plain).Stretch();
    UiBuilder skip = panel.Button("skipButton", "", ButtonStyle::Plain).Stretch();
    UiBuilder nextMark =
        panel.Image("nextImage", std::move(nextIcon)).Anchor(anchor::BottomRight).Pos(-70, 50).Size(72, 72);
    // The arrow is where a player clicks to go on: it lets the click through to the panel's button.
    nextMark.Get<engine::ui::Image>()->raycastTarget = false;
    // Shares exit's x and size and sits one button height plus a gap of 24 above it; changing
    // exit's position means changing this one too.
    UiBuilder give = root.Button("giveButton", "", ButtonStyle::Primary)
                         .Anchor(anchor::BottomRight)
                         .Pos(-160, 420 + WindowLook::kButtonHeight + 24)
                         .Size(WindowLook::kButtonWidth, WindowLook::kButtonHeight);
    UiBuilder exit = root.Button("exitButton", "", ButtonStyle::Secondary)
                         .Anchor(anchor::BottomRight)
                         .Pos(-160, 420)
                         .Size(WindowLook::kButtonWidth, WindowLook::kButtonHeight);
    // These names are what the Find calls below search for. Their results are used without a null
    // check, so the names must stay the same in both places.
    WindowLook::RenameLabel(give, "giveButtonText");
    WindowLook::RenameLabel(exit, "exitButtonText");

    auto* ui = root.object()->AddComponent<SavePointUpgradeUI>();
    ui->speakerText = speaker.Get<engine::ui::Text>();
    ui->dialogueText = dialogue.Get<engine::ui::Text>();
    ui->nextButton = next.Get<engine::ui::Button>();
    ui->skipButton = skip.Get<engine::ui::Button>();
    ui->nextImage = nextMark.Get<engine::ui::Image>();
    ui->giveButton = give.Get<engine::ui::Button>();
    ui->exitButton = exit.Get<engine::ui::Button>();
    ui->giveButtonText = give.object()->Find("giveButtonText")->GetComponent<engine::ui::Text>();
    ui->exitButtonText = exit.object()->Find("exitButtonText")->GetComponent<engine::ui::Text>();
    return root.object();
}

// NextButtonEvent is also called by Init, so the first line takes the same path as a press.
void SavePointUpgradeUI::SetUp() {
    Hook(nextButton, [this] { NextButtonEvent(); });
    Hook(skipButton, [this] { SkipButtonEvent(); });
    Hook(exitButton, [this] { ExitButtonEvent(); });
    Hook(giveButton, [this] { GiveButtonEvent(); });
}

// Sets the fixed captions only. The spoken lines arrive already localised through Init and are not
// looked up again here.
void SavePointUpgradeUI::ApplyTexts() {
    speakerText->SetText(Localized(SPEAKER_TEXT));
    exitButtonText->SetText(Localized(EXIT_TEXT));
    giveButtonText->SetText(Localized(GIVE_TEXT));
}

void SavePointUpgradeUI::SetShown(engine::ui::Button* button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

// The marker ignores clicks, so it must appear and vanish with the button that takes them.
void SavePointUpgradeUI::ShowNext(bool shown) {
    SetShown(nextButton, shown);
    if (nextImage) nextImage->gameObject()->SetActive(shown);
}

// The callbacks are stored before NextButtonEvent because an empty, non-select conversation runs
// exitAction right inside this call.
void SavePointUpgradeUI::Init(std::vector<std::string> lines, bool select, Callback exit, Callback give) {
    dialogues = std::move(lines);
    isSelect = select;
    exitAction = std::move(exit);
    giveAction = std::move(give);
    count = -1;
    // A previous select conversation may have left both choices showing.
    SetShown(exitButton, false);
    SetShown(giveButton, false);
    NextButtonEvent();
}

// With two lines, count goes 0, 1, and the press after the second line makes it 2, which ends the
// reading. A select conversation therefore needs that extra press before its choices appear.
void SavePointUpgradeUI::NextButtonEvent() {
    PlayButtonSound();
    SetShown(skipButton, true);
    ShowNext(false);
    dialogueText->SetText("");
    // Stopped before contents is replaced, or the old routine would go on from its byte position
    // inside the new line.
    StopRoutine(ROUTINE_TYPING);
    count += 1;
    if (count < int(dialogues.size())) {
        contents = dialogues[size_t(count)];
        StartRoutine(ROUTINE_TYPING, Typing());
        return;
    }
    if (!isSelect) {
        RunCallback(exitAction);
        return;
    }
    // The choice comes with the last line (the owed items) still readable.
    dialogueText->SetText(contents);
    SetShown(skipButton, false);
    SetShown(exitButton, true);
    SetShown(giveButton, true);
}

// Steps by whole characters, not bytes, so a multi-byte letter is never shown half written. At the
// default 0.1 seconds, a line of 20 characters takes about 2 seconds. An empty line skips the loop
// and goes straight to the next button.
engine::Routine SavePointUpgradeUI::Typing() {
    std::string shown;
    size_t pos = 0;
    while (pos < contents.size()) {
        engine::ui::Utf8::Append(shown, engine::ui::Utf8::Next(contents, pos));
        dialogueText->SetText(shown);
        // The wait also follows the last character, so the next button comes one interval after
        // the full line.
        co_await engine::RealSeconds(typingInterval);
    }
    SetShown(skipButton, false);
    ShowNext(true);
}

// Leaves the same state as Typing does at its end. The routine is stopped first, or its next step
// would overwrite the full line with a partial one.
void SavePointUpgradeUI::SkipButtonEvent() {
    StopRoutine(ROUTINE_TYPING);
    dialogueText->SetText(contents);
    SetShown(skipButton, false);
    ShowNext(true);
}

// Does not hide the window itself; closing it is left to the callback, as with the give button.
void SavePointUpgradeUI::ExitButtonEvent() {
    PlayButtonSound();
    RunCallback(exitAction);
}

void SavePointUpgradeUI::GiveButtonEvent() {
    PlayButtonSound();
    RunCallback(giveAction);
}

}  // namespace game
