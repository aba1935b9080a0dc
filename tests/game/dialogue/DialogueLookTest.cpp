// The dialogue windows with the shipped art, tables and texts, drawn by the offscreen renderer: the
// layout audit finds nothing in any of the seven languages at 1920 x 1080 and on a 1080 x 2340 phone,
// for each window and for every shipped line on the conversation card. With ALLEYPAW_DIALOGUE_SHOTS
// set to a folder, each screen is also saved there as a PNG.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Automation.h"
#include "engine/input/Input.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutAudit.h"
#include "game/common/WindowLookFixture.h"
#include "game/data/GameData.h"
#include "game/data/LocalizationManager.h"
#include "game/data/SecureStore.h"
#include "game/dialogue/DialogueBackgroundUI.h"
#include "game/dialogue/DialogueEffectUI.h"
#include "game/dialogue/DialogueFavorUI.h"
#include "game/dialogue/DialogueNpcLink.h"
#include "game/dialogue/DialoguePresentUI.h"
#include "game/dialogue/DialogueSelectUI.h"
#include "game/dialogue/DialogueUI.h"
#include "game/shell/BackButtonManager.h"
#include "game/shell/CanvasManager.h"

namespace dialoguetest {
namespace {

using namespace game;

// Portraits by the shipped file names; play resumes nowhere.
struct ShippedPortraits : DialogueNpcLink {
    void ResumePlay() override {}
    // Turns an id into a file name: NPC_7 loses its first four characters and becomes
    // npc_7_portrait. The rfind from position 0 is a prefix test, so an id such as PLAYER gives
    // false and leaves spriteId as it was.
    bool PortraitSpriteId(const std::string& npcId, std::string& spriteId) override {
        if (npcId.rfind("NPC_", 0) != 0) return false;
        spriteId = "npc_" + npcId.substr(4) + "_portrait";
        return true;
    }
    void FavorDialogue(const std::string&) override {}
    void PresentDialogue(const std::string&) override {}
};

// The name goes into failure messages and picture file names, so it has to be unique among the
// screens and usable in a file name.
struct Screen {
    std::string name;
    std::function<void(CanvasManager&)> open;  // fills and shows the windows as a conversation does
};

// Each entry brings the windows to a still state worth measuring. SkipButtonEvent follows
// SetDialogue because a line is otherwise typed out letter by letter, and the audit has to see the
// text at its full length.
std::vector<Screen> Screens() {
    return {
        {"dialogueUI",
         [](CanvasManager& s) {
             s.dialogueUI->Show();
             s.dialogueUI->SetDialogue({"QUEST_3_ACCEPT"}, "NPC_1", 3, 45, true);
             s.dialogueUI->SkipButtonEvent();
         }},
        {"dialogueUI_cat",
         [](CanvasManager& s) {
             s.dialogueUI->Show();
             s.dialogueUI->SetDialogue({"PLAYER_NON_ITEM"}, "NPC_1", 3, 45, true);
             s.dialogueUI->SkipButtonEvent();
         }},
        {"dialogueSelectUI",
         [](CanvasManager& s) {
             s.dialogueUI->Show();
             s.dialogueUI->SetDialogue({"NPC_1_TALK_1_A_1"}, "NPC_1", 1, 25, true);
             s.dialogueUI->SkipButtonEvent();
             // The conversation has one line and ends in the choice, so going on from it opens the
             // select window over the line that stays behind it.
             s.dialogueUI->NextButtonEvent();
         }},
        {"dialogueFavorUI_fist",
         [](CanvasManager& s) {
             s.dialogueFavorUI->Show();
             s.dialogueFavorUI->SetDialogue({"NPC_2_TALK_1_A_1"}, "NPC_2", 2, 0);
             s.dialogueFavorUI->SkipButtonEvent();
             // The effect and the shake are started on top of the favour window, so the reaction
             // picture is part of what gets audited.
             s.dialogueEffectUI->PlayFistUpAni();
             s.dialogueBackgroundUI->PlayPortraitShakeAni();
         }},
        {"dialoguePresentUI_heart",
         [](CanvasManager& s) {
             s.dialoguePresentUI->Show();
             // This window needs a callback for its end. The screen never goes past its line, so
             // an empty one will do.
             s.dialoguePresentUI->SetDialogue({"NPC_7_TALK_1_A_1"}, "NPC_7", 7, 99, DoNothing());
             s.dialoguePresentUI->SkipButtonEvent();
             s.dialogueEffectUI->PlayHeartUpAni();
         }},
    };
}

class DialogueLookTest : public WindowLookFixture {
  protected:
    // The order matters: the cipher must be configured before GameData loads the encrypted tables,
    // and the shell is built once the data is ready. ASSERT_NO_FATAL_FAILURE is needed around the
    // helpers because a failed ASSERT inside them returns from the helper alone and SetUp would
    // carry on.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartGame());
        // The shipped lines are read through the game data, whose tables are enciphered.
        ASSERT_EQ(SecureStore::Configure(std::string(ALLEYPAW_DATA_DIR) + "/cipher.json"), "");
        GameDataDef data;
        data.dataFolder = ALLEYPAW_DATA_DIR;
        rt->CreateObject("GameData")->AddComponent<GameData>(data);
        // Up to 200 frames of 1/60 s, a little over three seconds of game time, with an early end
        // when loading succeeds or fails.
        for (int i = 0; i < 200 && !GameData::instance->IsReady() && !GameData::instance->IsFailed(); ++i)
            rt->Frame(1.0 / 60);
        ASSERT_TRUE(GameData::instance->IsReady()) << GameData::instance->loadError();
        ASSERT_NO_FATAL_FAILURE(BuildShell());
        DialogueNpcLink::InstallInShell(&portraits);
    }
    void TearDown() override {
        // The link points at the portraits member, so it is removed before the base class takes
        // the shell down.
        DialogueNpcLink::InstallInShell(nullptr);
        WindowLookFixture::TearDown();
    }
    // Returns the canvas to a blank state between screens. The reaction pictures are switched off
    // one by one because playing an effect activates its picture, and hiding the window does not
    // clear that flag; the picture would come back with the next effect.
    void HideAll() {
        for (ShellWindow* w : std::initializer_list<ShellWindow*>{
                 shell->dialogueUI, shell->dialogueFavorUI, shell->dialoguePresentUI, shell->dialogueSelectUI,
                 shell->dialogueEffectUI, shell->dialogueBackgroundUI})
            w->Hide();
        for (engine::GameObject* image :
             {shell->dialogueEffectUI->heartImage, shell->dialogueEffectUI->badImage,
              shell->dialogueEffectUI->fistImage})
            image->SetActive(false);
    }
    std::vector<std::string> Audit(const std::string& where) {
        // Layout runs first so that the check measures the text and canvas size just set, even
        // when no frame has passed since. Each problem is prefixed with its place, as in "ko.json
        // 1920x1080 dialogueUI: ...".
        shell->canvas()->Layout();
        std::vector<std::string> found;
        for (const engine::ui::LayoutProblem& p : engine::ui::LayoutAudit::Check(*shell->canvas()))
            found.push_back(where + ": " + p.message);
        return found;
    }

    ShippedPortraits portraits;
};

// Seven languages, two sizes and five screens make 70 screen audits, and each size and language
// also goes through the whole dialogue table. Problems are reported with ADD_FAILURE, which does
// not stop the test, so one run lists them together.
TEST_F(DialogueLookTest, EveryWindowAndEveryShippedLineIsCleanInEveryLanguageOnADesktopAndAPhone) {
    const char* shots = std::getenv("ALLEYPAW_DIALOGUE_SHOTS");
    const struct {
        int code;
        // The code selects the language; the file name serves as a label in messages and picture
        // names.
        const char* file;
    } languages[] = {{23, "ko"}, {10, "en"}, {22, "jp"}, {34, "es"}, {28, "pt"}, {30, "ru"}, {14, "fr"}};
    const engine::IntSize sizes[] = {{1920, 1080}, {1080, 2340}};
    for (const auto& language : languages) {
        Language(language.code);
        for (engine::IntSize size : sizes) {
            Resize(size);
            const std::string at =
                std::string(language.file) + ".json " + std::to_string(size.w) + "x" + std::to_string(size.h);
            for (const Screen& screen : Screens()) {
                screen.open(*shell);
                rt->Frame(1.0 / 60);
                rt->Frame(0.5);  // the reaction has popped in and settled
                for (const std::string& p : Audit(at + " " + screen.name)) ADD_FAILURE() << p;
                if (shots) {
                    std::string error;
                    // Language and size are part of the name, for example
                    // dialogueUI_ko_1920x1080.png, so that one combination does not overwrite
                    // another.
                    std::string path = std::string(shots) + "/" + screen.name + "_" + language.file + "_" +
                                       std::to_string(size.w) + "x" + std::to_string(size.h) + ".png";
                    EXPECT_TRUE(render->backend().SavePng(path, &error)) << error;
                }
                HideAll();
            }
            // Each line becomes a conversation of its own in the same window, without frames in
            // between, since Audit lays out the canvas itself. The windows are hidden once after
            // the loop, because each SetDialogue replaces the line before.
            for (const auto& [id, line] : GameData::instance->DialogueDic()) {
                shell->dialogueUI->Show();
                shell->dialogueUI->SetDialogue({id}, "NPC_1", 8, 99, false);
                shell->dialogueUI->SkipButtonEvent();
                for (const std::string& p : Audit(at + " line " + id)) ADD_FAILURE() << p;
            }
            HideAll();
        }
    }
}

}  // namespace
}  // namespace dialoguetest
