/*
 * Builds the directory window and keeps its title, character buttons and two tabs on one selected
 * character. The selection is npcId, and isLikeInfo tells which tab is up; a tab or character
 * press changes one of them and then calls ShowLikeInfo or ShowDialogueLog, which hand npcId to
 * the tab shown. Build makes the fixed parts, SetUp hooks them, and OnShown adds the character
 * buttons and resets the selection. Switching tabs also goes through UpdateTabButton, because
 * SelectNpc picks the tab by its flag.
 */
#include "game/directory/NpcLikeListUI.h"

#include "engine/core/Automation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/directory/NpcButtonUI.h"
#include "game/directory/NpcDialogueLogUI.h"
#include "game/directory/NpcLikeInfoUI.h"
#include "game/directory/NpcLikeItemGroupLayout.h"
#include "game/directory/NpcLikeListTutorialLink.h"
#include "game/npc/NpcManager.h"
#include "game/shell/PortraitFit.h"
#include "game/shell/WindowLook.h"

namespace game {

using engine::ui::ButtonStyle;
using engine::ui::HAlign;
using engine::ui::UiBuilder;
namespace anchor = engine::ui::anchor;

namespace {
// Canvas units at 1080p. Narrow enough that the portrait fit's growth still fits the canvas's width:
// the characters in one row on top, the tabs under them, the selected tab below.
constexpr float kPanelWidth = 1380, kPanelHeight = 1020, kPad = 60;
constexpr float kListTop = 150, kListHeight = NpcButtonUI::SIZE + 12;
// Each offset is measured down from the panel's top and builds on the one before. The list ends at
// 150 + SIZE + 12, the tabs start 20 lower at SIZE + 182, and the content starts at SIZE + 182 +
// 92 + 28 = SIZE + 302, so a change to the button size moves everything below it.
constexpr float kTabTop = kListTop + kListHeight + 20, kTabWidth = 360, kTabHeight = 92;
constexpr float kContentTop = kTabTop + kTabHeight + 28, kContentBottom = 40;

UiBuilder Tab(const UiBuilder& panel, const std::string& name, ButtonStyle style, float x,
              const std::string& labelName) {
    UiBuilder b = panel.Button(name, "", style);
    b.Anchor(anchor::TopLeft).Pivot({0, 1}).Size(kTabWidth, kTabHeight).Pos(x, -kTabTop);
    WindowLook::RenameLabel(b, labelName);
    return b;
}
// Finds the label by the name Tab gave it through RenameLabel, so the name here must match the one
// passed there; a label that is not found gives null, which ApplyTexts skips.
engine::ui::Text* LabelOf(const UiBuilder& button, const std::string& name) {
    engine::GameObject* label = button.object()->Find(name);
    return label ? label->GetComponent<engine::ui::Text>() : nullptr;
}
}  // namespace

engine::GameObject* NpcLikeListUI::Build(const UiBuilder& container, const ShellArt& art,
                                         const DialogueArt& dialogueArt) {
    UiBuilder root = WindowLook::ModalRoot(container, "npcLikeListUI");
    UiBuilder panel = root.Panel("panel");
    panel.Anchor(anchor::Center).Size(kPanelWidth, kPanelHeight);
    UiBuilder name = panel.Label("npcNameText", "", engine::ui::TextStyle::Title);
    name.Anchor(anchor::TopLeft).Pivot({0, 1}).Size(kPanelWidth - 2 * kPad - 140, 96).Pos(kPad, -24);
    name.Align(HAlign::Left).NoWrap();
    UiBuilder exit = WindowLook::CloseButton(panel, "exitButton", art);

    // One row of head portraits; more characters than fit wrap into rows the list scrolls through.
    UiBuilder scroll = panel.ScrollView("buttonScroll");
    scroll.Anchor({0, 1}, {1, 1}).Pivot({0.5f, 1});
    // The scroll view hangs from the panel's top edge, so both y offsets are negative: its top is
    // 150 below the edge and its bottom kListHeight further down, with 60 units free on either
    // side.
    scroll.rect()->offsetMin = {kPad, -kListTop - kListHeight};
    scroll.rect()->offsetMax = {-kPad, -kListTop};
    UiBuilder list = scroll.Content();
    auto* listLayout = list.object()->AddComponent<NpcLikeItemGroupLayout>();
    UiBuilder buttons = list.Empty("buttonContent");
    // The width is 1380 - 120 = 1260; the height starts at 0 because the layout above works it out
    // from the wrapped rows.
    buttons.Size(kPanelWidth - 2 * kPad, 0);
    listLayout->groups.push_back(buttons.object());
    listLayout->cellSpacing = 16;

    // Each tab is a plain and a highlighted button at the same place. UpdateTabButton switches
    // only the highlighted one, and the plain one stays active. The second tab starts at 60 + 360
    // + 24 = 444.
    UiBuilder like = Tab(panel, "likeInfoButton", ButtonStyle::Secondary, kPad, "tapLikeText");
    UiBuilder likeOn =
        Tab(panel, "likeInfoButtonHighlight", ButtonStyle::Primary, kPad, "tapHighLightLikeText");
    UiBuilder log =
        Tab(panel, "dialogueLogButton", ButtonStyle::Secondary, kPad + kTabWidth + 24, "tapDialogueLogText");
    UiBuilder logOn = Tab(panel, "dialogueLogButtonHighlight", ButtonStyle::Primary, kPad + kTabWidth + 24,
                          "tapHighLightDialogueLogText");

    UiBuilder content = panel.Empty("ContentPanel");
    content.Stretch(kPad, kContentBottom, kPad, kContentTop);

    auto* ui = root.object()->AddComponent<NpcLikeListUI>();
    ui->npcLikeInfoUI = NpcLikeInfoUI::Build(content, dialogueArt);
    ui->npcDialogueLogUI = NpcDialogueLogUI::Build(content);
    ui->likeInfoButton = like.Get<engine::ui::Button>();
    ui->likeInfoButtonHighlight = likeOn.Get<engine::ui::Button>();
    ui->dialogueLogButton = log.Get<engine::ui::Button>();
    ui->dialogueLogButtonHighlight = logOn.Get<engine::ui::Button>();
    ui->tapLikeText = LabelOf(like, "tapLikeText");
    ui->tapHighLightLikeText = LabelOf(likeOn, "tapHighLightLikeText");
    ui->tapDialogueLogText = LabelOf(log, "tapDialogueLogText");
    ui->tapHighLightDialogueLogText = LabelOf(logOn, "tapHighLightDialogueLogText");
    ui->exitButton = exit.Get<engine::ui::Button>();
    ui->ContentPanel = content.object();
    ui->buttonScroll = scroll.Get<engine::ui::ScrollView>();
    ui->buttonContent = buttons.object();
    ui->npcNameText = name.Get<engine::ui::Text>();
    ui->theme_ = root.theme();
    return root.object();
}

void NpcLikeListUI::SetUp() {
    // Both buttons of a tab share a handler, so pressing the tab already selected plays the click
    // and fills it again.
    Hook(exitButton, [this] { ExitButtonEvent(); });
    Hook(likeInfoButton, [this] { LikeInfoButtonEvent(); });
    Hook(likeInfoButtonHighlight, [this] { LikeInfoButtonEvent(); });
    Hook(dialogueLogButton, [this] { DialogueButtonEvent(); });
    Hook(dialogueLogButtonHighlight, [this] { DialogueButtonEvent(); });
    UpdateTabButton(true, false);
    if (auto* automation = runtime().GetSystem<engine::Automation>())
        automation->SetStateMember(STATE_MEMBER, [self = engine::Handle<NpcLikeListUI>(this)] {
            return self ? self->AutomationState() : nlohmann::json();
        });
}

void NpcLikeListUI::ApplyTexts() {
    for (engine::ui::Text* t : {tapLikeText, tapHighLightLikeText})
        if (t) t->SetText(Localized(TAP_LIKE_TEXT));
    for (engine::ui::Text* t : {tapDialogueLogText, tapHighLightDialogueLogText})
        if (t) t->SetText(Localized(TAP_DIALOGUELOG_TEXT));
    // The character id doubles as the key of its name. It is empty until the first show, and then
    // there is no name to set yet.
    if (npcNameText && !npcId.empty()) npcNameText->SetText(Localized(npcId));
}

void NpcLikeListUI::Init(Callback action) {
    exitAction = action ? std::move(action) : DoNothing();
}

// Can run on every show: a pool id that already has a button is passed over, so only characters
// added since then get one, at the end of the list. Without an NpcManager it does nothing, and a
// later show tries again.
void NpcLikeListUI::ScrollButtonUIInit() {
    if (!NpcManager::instance || !buttonContent) return;
    for (const auto& [id, npc] : NpcManager::instance->NpcPool) {
        bool listed = false;
        for (const NpcButtonUI* b : npcButtonUIList) listed = listed || b->NpcId() == id;
        if (listed) continue;
        NpcButtonUI* button = NpcButtonUI::Build(UiBuilder(buttonContent, theme_), id);
        button->Init(this);
        button->UpdateNpcId(id);
        npcButtonUIList.push_back(button);
    }
}

void NpcLikeListUI::LikeInfoUIInit() {
    if (npcLikeInfoUI) npcLikeInfoUI->Init();
}

void NpcLikeListUI::OnShown() {
    ScrollButtonUIInit();
    LikeInfoUIInit();
    if (!portraitFitted_) {
        // Added once the buttons exist, so they grow with the rest on a portrait screen.
        portraitFitted_ = true;
        gameObject()->AddComponent<PortraitFit>();
    }
    for (NpcButtonUI* button : npcButtonUIList) {
        button->gameObject()->SetParent(buttonContent, false);
        button->UpdatePortrait();
    }
    if (buttonScroll) buttonScroll->SetScrollOffset(0);
    // npcId has to be set before ShowLikeInfo, which reads it for the title, the marked button and
    // the tab's content. UpdateTabButton also brings the flags back to the like tab if the log was
    // open when the directory was last closed.
    npcId = FirstNpcId();
    UpdateTabButton(true, false);
    ShowLikeInfo();
    if (links.tutorial) links.tutorial->ClearActiveTutorial(TUTORIAL_ACTIVE_GUIDE_6);
}

// Falls back to the front entry only when the pool has entries but not FIRST_NPC_ID. With no
// manager or an empty pool it still returns FIRST_NPC_ID, so front() is not reached on an empty
// list and npcId is not left empty.
std::string NpcLikeListUI::FirstNpcId() const {
    const NpcManager* npcs = NpcManager::instance;
    if (!npcs || npcs->NpcPool.ContainsKey(FIRST_NPC_ID) || npcs->NpcPool.Count() == 0) return FIRST_NPC_ID;
    return npcs->NpcPool.Entries().front().first;
}

void NpcLikeListUI::UpdateTabButton(bool like, bool log) {
    isLikeInfo = like;
    isDialogueLog = log;
    if (likeInfoButtonHighlight) likeInfoButtonHighlight->gameObject()->SetActive(like);
    if (dialogueLogButtonHighlight) dialogueLogButtonHighlight->gameObject()->SetActive(log);
}

// Goes through all the buttons rather than just the new one, so the button selected before loses
// its mark in the same pass.
void NpcLikeListUI::ShowSelection() {
    if (npcNameText) npcNameText->SetText(Localized(npcId));
    for (NpcButtonUI* button : npcButtonUIList)
        button->SetSelected(button->NpcId() == npcId, theme_.terracotta);
}

// Hides the log before showing the liking, so the two tabs do not share the content area. The
// items are arranged last, after the tab has been given its character.
void NpcLikeListUI::ShowLikeInfo() {
    ShowSelection();
    npcDialogueLogUI->Hide();
    npcLikeInfoUI->Show();
    npcLikeInfoUI->UpdateNpcId(npcId);
    const Npc* npc = NpcManager::instance ? NpcManager::instance->Find(npcId) : nullptr;
    // Each step of the lookup may fail: no manager, no such character, no game data or no sprite
    // under the id. The tab then gets a null picture, and a missing character also gives level 0
    // and experience 0, which replaces what the previous character left there.
    const SpritePtr* portrait = npc && GameData::instance
                                    ? GameData::instance->SpriteFileDic().Find(npc->GetPortraitSpriteId())
                                    : nullptr;
    npcLikeInfoUI->UpdateNpcInfo(portrait ? *portrait : nullptr, npc ? npc->LikeLevel : 0,
                                 npc ? npc->LikeExp : 0);
    npcLikeInfoUI->UpdateArrangeItemButtons();
}

// Mirror of ShowLikeInfo: the id is passed on before UpdateDialogueLog, so that the text is made
// for the character now selected.
void NpcLikeListUI::ShowDialogueLog() {
    ShowSelection();
    npcLikeInfoUI->Hide();
    npcDialogueLogUI->Show();
    npcDialogueLogUI->UpdateNpcId(npcId);
    npcDialogueLogUI->UpdateDialogueLog();
}

void NpcLikeListUI::LikeInfoButtonEvent() {
    PlayButtonSound();
    UpdateTabButton(true, false);
    ShowLikeInfo();
}

void NpcLikeListUI::DialogueButtonEvent() {
    PlayButtonSound();
    UpdateTabButton(false, true);
    ShowDialogueLog();
}

// Keeps the current tab and changes only the character. With both flags false it would open the
// log, but OnShown sets the like flag before a button can be pressed.
void NpcLikeListUI::SelectNpc(const std::string& id) {
    npcId = id;
    if (isLikeInfo)
        ShowLikeInfo();
    else
        ShowDialogueLog();
}

// The tabs have a shown state of their own, which AutomationState reports, so they are hidden one
// by one and not just along with the window.
void NpcLikeListUI::ExitButtonEvent() {
    PlayButtonSound();
    npcLikeInfoUI->Hide();
    npcDialogueLogUI->Hide();
    Hide();
    RunCallback(exitAction);
}

// Reads the texts and gauge from the widgets themselves, so a driver sees what is displayed and
// not what the character's data says. Both tabs must have been built, since their pointers are
// followed directly.
nlohmann::json NpcLikeListUI::AutomationState() const {
    nlohmann::json buttons = nlohmann::json::array();
    for (const NpcButtonUI* b : npcButtonUIList)
        buttons.push_back({{"npcId", b->NpcId()}, {"blind", b->IsBlind()}});
    const NpcLikeInfoUI& like = *npcLikeInfoUI;
    return {{"shown", IsShown()},
            {"npcId", npcId},
            {"tab", isLikeInfo ? "like" : "log"},
            {"buttons", buttons},
            {"like",
             {{"shown", like.IsShown()},
              {"npcId", like.NpcId()},
              {"likeLevel", like.likeLevel->text()},
              {"likeExp", like.likeExp->text()},
              {"gauge", like.likeExpSlider->value()},
              {"love", like.ItemsIn(like.loveContent)},
              {"soso", like.ItemsIn(like.sosoContent)},
              {"hate", like.ItemsIn(like.hateContent)}}},
            {"log",
             {{"shown", npcDialogueLogUI->IsShown()}, {"text", npcDialogueLogUI->dialogueLogText->text()}}}};
}

}  // namespace game
