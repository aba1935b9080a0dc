/*
 * Builds the title screen and drives what its buttons lead to. Build lays out the plaques, the
 * edition line and the buttons; SetUp hooks the presses, ApplyTexts writes the labels and picks a
 * plaque, and OnShown prepares the town behind and points Start at StartFlow. From there Start
 * goes, by way of the control choice if it is still due, to ShowCutSceneAction, which forks on the
 * stored cat record. Other windows are reached through CanvasManager::instance and tested for null
 * before use. Callbacks that use this object and are given to other windows or the fade are
 * wrapped in engine::Guarded.
 */
#include "game/title/HomeTitleUI.h"

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextSizeGroup.h"
#include "game/achievement/AchievementsUI.h"
#include "game/cutscene/CutSceneManager.h"
#include "game/data/GameData.h"
#include "game/data/LocalizationManager.h"
#include "game/data/SecureStore.h"
#include "game/ending/EndingCollectionUI.h"
#include "game/ending/EndingManager.h"
#include "game/hiddenstory/HiddenStoryManager.h"
#include "game/player/Player.h"
#include "game/settings/SettingUI.h"
#include "game/shell/ApplicaitonQuitUI.h"
#include "game/shell/BackButtonManager.h"
#include "game/shell/CanvasManager.h"
#include "game/shell/FadeInFadeOutUI.h"
#include "game/shell/PopUpUI.h"
#include "game/shell/PortraitFit.h"
#include "game/shell/PortraitPlace.h"
#include "game/shell/ToastPopUpUI.h"
#include "game/shell/WindowLook.h"
#include "game/shell/XboxAlertUI.h"
#include "game/title/CreditsUI.h"
#include "game/title/DateOfBirthUI.h"
#include "game/title/SelectControlUI.h"
#include "game/tutorial/TutorialUI.h"
#include "game/world/GameCamera.h"
#include "game/world/WorldManager.h"
#include "game/world/WorldSound.h"

namespace game {

using engine::ui::ButtonStyle;
using engine::ui::UiBuilder;
using Keys = SecureStore::Keys;
namespace anchor = engine::ui::anchor;

namespace {

// Through the fade when there is one; at once otherwise (a shell without it still starts the day).
void BehindTheFade(Callback atCover) {
    CanvasManager* shell = CanvasManager::instance;
    if (!shell || !shell->fadeInFadeOutUI) {
        // Here the callback has already run when this function returns, so callers put whatever
        // must happen at the cover inside it and leave nothing to do after the call.
        RunCallback(atCover);
        return;
    }
    shell->fadeInFadeOutUI->Show();
    shell->fadeInFadeOutUI->Init(std::move(atCover));
}

// Also called on the path where the choice was not shown, so it has to be harmless then.
void HideSelectControl() {
    if (CanvasManager::instance && CanvasManager::instance->selectControlUI)
        CanvasManager::instance->selectControlUI->Hide();
}

// The play camera off; the still backdrop on (the title) or off as well (the intro's own view).
void PlayCameraOff(bool backdrop) {
    if (GameCamera::instance) GameCamera::instance->SetActive(false);
    if (WorldManager::instance && WorldManager::instance->BackgroundCamera)
        WorldManager::instance->BackgroundCamera->SetActive(backdrop);
}

}  // namespace

// The eight smaller buttons, in their rows' order, with their labels' texts.
const std::array<HomeTitleUI::PageButton, 8> HomeTitleUI::kPageButtons = {{
    {"newGameButton", &HomeTitleUI::newGameButton, "HOME_TITLE_UI_NEW_GAME"},
    {"endingCollectionButton", &HomeTitleUI::endingCollectionButton, "HOME_TITLE_UI_ENDINGS"},
    {"achievementButton", &HomeTitleUI::achievementButton, "HOME_TITLE_UI_ACHIEVEMENTS"},
    {"hiddenStroyButton", &HomeTitleUI::hiddenStroyButton, "HOME_TITLE_UI_HIDDEN_STORY"},
    {"settingButton", &HomeTitleUI::settingButton, "HOME_TITLE_UI_SETTINGS"},
    {"tutorialButton", &HomeTitleUI::tutorialButton, "HOME_TITLE_UI_TUTORIAL"},
    {"creditsButton", &HomeTitleUI::creditsButton, "HOME_TITLE_UI_CREDITS"},
    {"cloudSaveButton", &HomeTitleUI::cloudSaveButton, "HOME_TITLE_UI_CLOUD_SAVE"},
}};

engine::GameObject* HomeTitleUI::Build(const UiBuilder& container, const TitleArt& art) {
    UiBuilder root = container.Empty("homeTitleUI");
    root.Stretch().Hidden();
    const engine::ui::Theme& theme = root.theme();

    // One plaque per script; Notify shows the one the language reads.
    auto plaque = [&](const char* name, const engine::PicturePtr& picture, const char* gameName) {
        UiBuilder p = root.Image(name, picture);
        p.Anchor(anchor::Top).Size(1000, 380).Pos(0, -40);
        // Without a picture the plaque is a plain cream panel, which keeps the ink-coloured name
        // on it readable.
        if (!picture) p.Tint(theme.cream);
        p.Get<engine::ui::Image>()->raycastTarget = false;
        UiBuilder title = p.Label("titleNameText", gameName, engine::ui::TextStyle::Title);
        title.Anchor(anchor::Center).Size(760, 130).Pos(0, -50).NoWrap().FontSize(104);
        title.Align(engine::ui::HAlign::Center, engine::ui::VAlign::Middle).Tint(theme.ink);
        title.Get<engine::ui::Text>()->raycastTarget = false;
        return p;
    };
    // The three plaques share one place at the top, so ApplyTexts must leave just one of them
    // active.
    UiBuilder ko = plaque("koTitleTxt", art.koTitle, "앨리포");
    UiBuilder en = plaque("enTitleTxt", art.enTitle, "Alleypaw");
    UiBuilder jp = plaque("jpTitleTxt", art.jpTitle, "アリーポー");
    // A soft ink band under the line, so it reads over any part of the town.
    UiBuilder band = root.Image("editionBand");
    band.Anchor(anchor::Top).Size(1100, 76).Pos(0, -425);
    band.Tint(engine::Color{theme.ink.r, theme.ink.g, theme.ink.b, 0.6f});
    band.Get<engine::ui::Image>()->raycastTarget = false;
    UiBuilder edition = root.Label("titleSuportEditionTxt", "", engine::ui::TextStyle::Body);
    // Inside the band, so a larger text size or a longer language shrinks the line rather than runs
    // it past the band's ends.
    edition.Anchor(anchor::Top).Size(1040, 60).Pos(0, -430).NoWrap().Tint(theme.cream);
    edition.Align(engine::ui::HAlign::Center, engine::ui::VAlign::Middle);
    edition.Get<engine::ui::Text>()->raycastTarget = false;

    // Sizes and places a button from the bottom edge of the screen. The label is left empty for
    // ApplyTexts to fill.
    auto button = [&](const char* name, ButtonStyle style, float x, float y, float w, float h) {
        UiBuilder b = root.Button(name, "", style);
        b.Anchor(anchor::Bottom).Size(w, h).Pos(x, y);
        return b;
    };
    UiBuilder start = button("startGameButton", ButtonStyle::Primary, 0, 330, 640, 150);
    // Has to come before the search for "startGameText" further down, which goes by the new name
    // and uses the result unchecked.
    WindowLook::RenameLabel(start, "startGameText");
    // Two rows of four under the start button: the run and its records, then the game's own pages. On
    // a portrait canvas they stand in a column of two across, four high, wide enough to be grown by
    // kPortraitScale. A long label wraps onto a second line (between words, never inside one) and
    // shrinks only where even that does not fit; the eight labels share one drawn size.
    constexpr float kWidth = 380, kHeight = 116, kStep = 396, kLowRowY = 60, kRowStep = 136;
    // The portrait rows stand at y 60, 196, 332 and 468. The start button goes one more step up
    // plus 16 units: 60 + 4 * 136 + 16 = 620.
    constexpr float kPortraitWidth = 540, kPortraitStep = 580, kPortraitStartY = kLowRowY + 4 * kRowStep + 16;
    // The column is one step plus one button wide, 580 + 540 = 1120. Scaled by 1.5 it takes 1680
    // units and the band 1650, so a larger scale or a wider button has to be checked against 1920
    // again.
    constexpr float kPortraitScale = 1.5f;  // the 1120-unit column and the 1100-unit band stay inside 1920
    PortraitPlace::Set(start, [&](UiBuilder& p) { p.Pos(0, kPortraitStartY); });
    auto labels = std::make_shared<engine::ui::TextSizeGroup>();
    std::vector<UiBuilder> row;
    for (size_t i = 0; i < kPageButtons.size(); ++i) {
        // Centres four columns on 0: i % 4 gives x -594, -198, 198 and 594, which leaves 16 units
        // between buttons 380 wide. Entries 0 to 3 of kPageButtons take the upper row at y 196 and
        // 4 to 7 the lower at y 60, so the table's order is the screen's order.
        const float x = (float(i % 4) - 1.5f) * kStep, y = i < 4 ? kLowRowY + kRowStep : kLowRowY;
        row.push_back(button(kPageButtons[i].name, ButtonStyle::Secondary, x, y, kWidth, kHeight));
        // In portrait the same entries fill two columns from the top down. Entry 0 lands at x
        // -290, y 468 and entry 7 at x 290, y 60; i / 2 is a whole-number division, so each pair
        // shares a row.
        PortraitPlace::Set(row.back(), [&](UiBuilder& p) {
            p.Size(kPortraitWidth, kHeight)
                .Pos((i % 2 ? 0.5f : -0.5f) * kPortraitStep, kLowRowY + float(3 - i / 2) * kRowStep);
        });
        if (engine::GameObject* label =
                row.back().object()->Find(std::string(kPageButtons[i].name) + "Text")) {
            auto* text = label->GetComponent<engine::ui::Text>();
            // Nearer the pill's ends than a wider button's label: a second line has room to start.
            label->GetComponent<engine::ui::RectTransform>()->Stretch(28, 8, 28, 14);
            text->fontSize = 36;
            text->wrap = true;
            text->breakWords = false;
            // The group is made once outside the loop and joined by each label, which is what ties
            // their sizes together.
            text->JoinSizeGroup(labels);
        }
    }
    root.object()->AddComponent<PortraitFit>()->portraitScale = kPortraitScale;

    auto* ui = root.object()->AddComponent<HomeTitleUI>();
    ui->startGameButton = start.Get<engine::ui::Button>();
    ui->startGameText = start.object()->Find("startGameText")->GetComponent<engine::ui::Text>();
    for (size_t i = 0; i < kPageButtons.size(); ++i) {
        // The table holds a pointer to the member to fill, so this one loop sets all eight button
        // fields. A new entry needs its own field, and the array sizes in the header must grow
        // with it.
        ui->*kPageButtons[i].field = row[i].Get<engine::ui::Button>();
        // Labels are kept under the table's index, which ApplyTexts uses to pair each one with its
        // localization id.
        ui->pageLabels_[i] = row[i]
                                 .object()
                                 ->Find(std::string(kPageButtons[i].name) + "Text")
                                 ->GetComponent<engine::ui::Text>();
    }
    ui->koTitleTxt = ko.object();
    ui->enTitleTxt = en.object();
    ui->jpTitleTxt = jp.object();
    ui->titleSuportEditionTxt = edition.object();
    return root.object();
}

void HomeTitleUI::SetUp() {
    Hook(startGameButton, [this] { OnStartButton(); });
    Hook(endingCollectionButton, [this] { OnEndingCollectionButton(); });
    Hook(settingButton, [this] { OnSettingButton(); });
    Hook(creditsButton, [this] { OnCreditsButton(); });
    Hook(tutorialButton, [this] { OnTutorialButton(); });
    Hook(newGameButton, [this] { OnNewGameButton(); });
    Hook(achievementButton, [this] { OnAchievementButton(); });
    Hook(hiddenStroyButton, [this] { OnHiddenStoryButton(); });
    cloudSaveButton->gameObject()->SetActive(true);
    Hook(cloudSaveButton, [this] { OnCloudSaveButton(); });
}

void HomeTitleUI::ApplyTexts() {
    startGameText->SetText(Localized(START_TEXT));
    for (size_t i = 0; i < kPageButtons.size(); ++i)
        pageLabels_[i]->SetText(Localized(kPageButtons[i].label));
    if (auto* edition = titleSuportEditionTxt->GetComponent<engine::ui::Text>())
        edition->SetText(Localized(EDITION_TEXT));
    titleSuportEditionTxt->SetActive(true);
    // Korean and Japanese each match one code and any other language falls to the English plaque,
    // so exactly one is on whatever the code is.
    const int language = LocalizationManager::CurrentLanguageCode();
    koTitleTxt->SetActive(language == LANGUAGE_KOREAN);
    jpTitleTxt->SetActive(language == LANGUAGE_JAPANESE);
    enTitleTxt->SetActive(language != LANGUAGE_KOREAN && language != LANGUAGE_JAPANESE);
}

void HomeTitleUI::OnShown() {
    WorldSound::PlayBackground(backgroundFileName);
    // The still backdrop takes over from the play camera, which may still be on when the game
    // returns here from a day.
    PlayCameraOff(true);
    if (WorldManager* world = WorldManager::instance) {
        world->Load();
        for (engine::GameObject* light : world->lightObjects)
            if (light) light->SetActive(true);
        world->SetActiveAnimatorCars(true);
        // The cat sleeps out of the backdrop; the morning wakes it afresh, so what it stands beside is
        // touched anew then.
        if (world->Player()) world->Player()->gameObject()->SetActive(false);
    }
    // Set again on each show, so another action put in this field lasts only until the title is
    // next shown.
    gameStartAction = [this] { StartFlow(); };
    // Endings may have been reached since the title was last up, so the button's tint is worked
    // out afresh.
    RefreshHiddenStory();
}

void HomeTitleUI::ExitButtonEvent() {
    PlayButtonSound();
    if (CanvasManager::instance && CanvasManager::instance->applicaitonQuitUI)
        CanvasManager::instance->applicaitonQuitUI->Show();
}

void HomeTitleUI::BackKeyToTitle() {
    if (BackButtonManager::instance)
        BackButtonManager::instance->BackButtonAction(engine::Guarded(this, [this] { ExitButtonEvent(); }));
}

void HomeTitleUI::OnStartButton() {
    PlayButtonSound();
    RunCallback(gameStartAction);
}

void HomeTitleUI::StartFlow() {
    SelectControlUI* choice = CanvasManager::instance ? CanvasManager::instance->selectControlUI : nullptr;
    // The stored flag reads as false until it is first written. Without a choice window the flow
    // goes straight on and leaves the flag unset, so the choice can still be offered once that
    // window exists.
    if (SecureStore::GetNonSecBool(Keys::IS_SHOW_SELECT_CONTROL, false) || !choice) {
        ShowCutSceneAction();
        return;
    }
    // Marked before the choice is made: leaving the game at the choice does not offer it again.
    SecureStore::SetNonSecBool(Keys::IS_SHOW_SELECT_CONTROL, true);
    // The title is already hidden when the choice calls ShowCutSceneAction, which hides it again;
    // Hide therefore has to bear a second call.
    Hide();
    choice->Show();
    // The rest of the start flow hangs on this callback: nothing else here moves on from the
    // choice.
    choice->Init(engine::Guarded(this, [this] { ShowCutSceneAction(); }));
}

void HomeTitleUI::ShowCutSceneAction() {
    // The cat's record alone decides between the two paths. ResetRun deletes the same key, which
    // is how a new game leads back to the intro.
    if (SecureStore::GetObject(Keys::OBJECT_PLAYER_DATA)) {
        // The windows are hidden inside the fade's callback rather than before it, so they stay up
        // until the fade calls back.
        BehindTheFade(engine::Guarded(this, [this] {
            HideSelectControl();
            if (WorldManager::instance) WorldManager::instance->GameStart();
            Hide();
        }));
        return;
    }
    // The intro plays with the back key resting; the first morning's display sets its own.
    if (BackButtonManager::instance) BackButtonManager::instance->BackButtonAction(DoNothing());
    BehindTheFade(engine::Guarded(this, [this] {
        HideSelectControl();
        Hide();
        // Turns off the title's backdrop as well as the play camera, leaving the view to the
        // cut-scene.
        PlayCameraOff(false);
        // Captures nothing and looks the managers up when it runs, because it is called at the end
        // of the intro, long after this function has returned.
        Callback firstMorning = [] {
            BehindTheFade([] {
                // The cut-scene is switched off inside the second fade's callback, before the day
                // starts, so the change of scene shares one cover.
                if (CutSceneManager::instance) CutSceneManager::instance->SetActiveScene(false);
                if (WorldManager::instance) WorldManager::instance->GameStart();
            });
        };
        // Without a cut-scene manager the first morning is asked for at once, from inside the
        // first fade's callback.
        if (CutSceneManager::instance)
            CutSceneManager::instance->LoadCutScene(INTRO_CUT_SCENE, std::move(firstMorning));
        else
            firstMorning();
    }));
}

void HomeTitleUI::OnEndingCollectionButton() {
    PlayButtonSound();
    EndingCollectionUI* collection =
        CanvasManager::instance ? CanvasManager::instance->endingCollectionUI : nullptr;
    if (!collection) return ShowNotice(NOT_AVAILABLE_TEXT);
    // Set at each opening and before Show, so leaving the collection gives the back key its quit
    // prompt again.
    collection->exitAction = engine::Guarded(this, [this] { BackKeyToTitle(); });
    collection->Show();
}

void HomeTitleUI::OnSettingButton() {
    PlayButtonSound();
    // Opened with nothing to do on its exit, as from the title it only closes.
    SettingUI* settings = CanvasManager::instance ? CanvasManager::instance->settingUI : nullptr;
    if (!settings) return ShowNotice(NOT_AVAILABLE_TEXT);
    // Settings and the help book get Init before Show, while the prompt, alert, toast, fade and
    // control choice get Show first. Keep each window's own order.
    settings->Init(DoNothing());
    settings->Show();
}

void HomeTitleUI::OnCreditsButton() {
    PlayButtonSound();
    if (CanvasManager::instance && CanvasManager::instance->creditsUI)
        CanvasManager::instance->creditsUI->Show();
    else
        ShowNotice(NOT_AVAILABLE_TEXT);
}

void HomeTitleUI::OnTutorialButton() {
    PlayButtonSound();
    TutorialUI* book = CanvasManager::instance ? CanvasManager::instance->tutorialUI : nullptr;
    if (!book) return ShowNotice(NOT_AVAILABLE_TEXT);
    // Hiding the book gives the back key back to the title.
    book->Init([book] { book->Hide(); });
    book->Show();
}

void HomeTitleUI::OnCloudSaveButton() {
    PlayButtonSound();
    // The button leads to the age check, not to the cloud window itself; DateOfBirthUI opens that
    // once the age passes.
    if (CanvasManager::instance && CanvasManager::instance->dateOfBirthUI)
        CanvasManager::instance->dateOfBirthUI->Show();
    else
        ShowNotice(NOT_AVAILABLE_TEXT);
}

void HomeTitleUI::OnNewGameButton() {
    PopUpUI* prompt = CanvasManager::instance ? CanvasManager::instance->popUpUI : nullptr;
    if (!prompt) return;
    prompt->Show();
    // Nothing is deleted until the prompt is confirmed: DoNothing serves the other answer and
    // ResetRun goes in last. The title is not hidden, so the player is still on it afterwards and
    // presses Start to play.
    prompt->Init(Localized(NEW_GAME_TEXT), Localized("POP_UP_OK"), DoNothing(),
                 engine::Guarded(this, [this] { ResetRun(); }));
}

void HomeTitleUI::ResetRun() {
    SecureStore::DeleteKey(Keys::OBJECT_PLAYER_DATA);
    SecureStore::DeleteKey(Keys::OBJECT_NPC_MANAGER_DATA);
    // The old records go first, so NewGame does not run with the finished run still in the store.
    if (WorldManager::instance) WorldManager::instance->NewGame();
    // Saving comes last so that one flush takes in both the deletions and anything NewGame stores.
    SecureStore::Save();
}

void HomeTitleUI::OnAchievementButton() {
    PlayButtonSound();
    if (CanvasManager::instance && CanvasManager::instance->achievementsUI)
        CanvasManager::instance->achievementsUI->Show();
    else
        ShowNotice(NOT_AVAILABLE_TEXT);
}

bool HomeTitleUI::IsAllowHiddenStory() {
    // Without a manager the mode counts as shut, so the button is grey and a press explains the
    // lock.
    return HiddenStoryManager::instance && HiddenStoryManager::instance->IsAllowHiddenStory();
}

void HomeTitleUI::RefreshHiddenStory() {
    // The check has to come before the tint, which reads only the result of the last check.
    if (HiddenStoryManager::instance) HiddenStoryManager::instance->CheckHiddenStory();
    TintHiddenStoryButton();
}

void HomeTitleUI::OnHiddenStoryButton() {
    PlayButtonSound();
    // Goes by the last check, the same answer the tint was made from, so the button does what its
    // colour shows.
    if (IsAllowHiddenStory()) {
        BehindTheFade(engine::Guarded(this, [this] {
            Hide();
            if (HiddenStoryManager::instance) HiddenStoryManager::instance->StartHiddenStory();
        }));
        return;
    }
    XboxAlertUI* alert = CanvasManager::instance ? CanvasManager::instance->xboxAlertUI : nullptr;
    // Without the alert window the same explanation goes out as a toast, rather than the general
    // "not available" text.
    if (!alert) return ShowNotice(HIDDEN_STORY_LOCKED_TEXT);
    alert->Show();
    alert->Init(Localized(HIDDEN_STORY_LOCKED_TEXT), DoNothing());
}

void HomeTitleUI::TintHiddenStoryButton() {
    // Equal red, green and blue darken the button without colouring it, and alpha stays 1 so it
    // does not turn see-through. Only the colours change: the shut button still takes presses,
    // which it needs to explain itself.
    const float a = IsAllowHiddenStory() ? 1.f : LOCKED_GREY;
    hiddenStroyButton->colors.normal = engine::Color{a, a, a, 1};
    hiddenStroyButton->colors.highlighted = engine::Color{a, a, a, 1};
}

// Takes a localization id, not finished text, and looks it up here. Without a toast window the
// call does nothing.
void HomeTitleUI::ShowNotice(const std::string& localizationId) {
    ToastPopUpUI* toast = CanvasManager::instance ? CanvasManager::instance->toastPopUpUI : nullptr;
    if (!toast) return;
    toast->Show();
    toast->Init(Localized(localizationId));
}

}  // namespace game
