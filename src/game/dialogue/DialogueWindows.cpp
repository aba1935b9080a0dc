// The dialogue windows and their art, registered with the shell (ShellWindowCatalog), over the sleep
// screen: the backdrop under the line players, the choice over them, the reactions on top.
#include <string>
#include <utility>

#include "engine/ui/UiBuilder.h"
#include "game/dialogue/DialogueArt.h"
#include "game/dialogue/DialogueBackgroundUI.h"
#include "game/dialogue/DialogueEffectUI.h"
#include "game/dialogue/DialogueFavorUI.h"
#include "game/dialogue/DialoguePresentUI.h"
#include "game/dialogue/DialogueSelectUI.h"
#include "game/dialogue/DialogueUI.h"
#include "game/shell/CanvasManager.h"
#include "game/shell/ShellWindowCatalog.h"

namespace game {
namespace {

using engine::ui::UiBuilder;

// Fetches the art that the registration below puts into the looks, so the builders depend on that
// load having succeeded. It hands out a reference, and the windows share one set of art without
// copying it.
const DialogueArt& Art(const CanvasManagerDef& def) {
    return def.looks.Get<DialogueArt>();
}

// The loader reports failure by its returned text, and an empty text means success. The art is
// added only in that case, so a failed load never leaves half-filled art in the looks.
const ShellArtRegistration art{200, [](const std::string& dataFolder, ShellLooks& looks) {
                                   DialogueArt dialogue;
                                   std::string error = DialogueArt::Load(dataFolder, dialogue);
                                   if (error.empty()) looks.Add(std::move(dialogue));
                                   return error;
                               }};

// Each row ties a CanvasManager member to a place and a builder. The In numbers rise from 200 to
// 700 in row order, from the backdrop to the reactions. The HiddenAt numbers are a separate
// sequence: there the conversation comes first with 200 and the backdrop last with 700, so a new
// row needs a number in both.
const ShellWindowRegistration windows[] = {
    {&CanvasManager::dialogueBackgroundUI, ShellWindowPlace::In(ShellLayer::Dialogue, 200).HiddenAt(700),
     [](const UiBuilder& c, const CanvasManagerDef& def) {
         // The art is looked up when the builder runs, not when the table is set up, because def
         // exists only then.
         return DialogueBackgroundUI::Build(c, Art(def));
     }},
    {&CanvasManager::dialogueUI, ShellWindowPlace::In(ShellLayer::Dialogue, 300).HiddenAt(200),
     [](const UiBuilder& c, const CanvasManagerDef& def) { return DialogueUI::Build(c, Art(def)); }},
    {&CanvasManager::dialogueFavorUI, ShellWindowPlace::In(ShellLayer::Dialogue, 400).HiddenAt(300),
     [](const UiBuilder& c, const CanvasManagerDef& def) { return DialogueFavorUI::Build(c, Art(def)); }},
    {&CanvasManager::dialoguePresentUI, ShellWindowPlace::In(ShellLayer::Dialogue, 500).HiddenAt(600),
     [](const UiBuilder& c, const CanvasManagerDef& def) { return DialoguePresentUI::Build(c, Art(def)); }},
    {&CanvasManager::dialogueSelectUI, ShellWindowPlace::In(ShellLayer::Dialogue, 600).HiddenAt(500),
     [](const UiBuilder& c, const CanvasManagerDef& def) { return DialogueSelectUI::Build(c, Art(def)); }},
    {&CanvasManager::dialogueEffectUI, ShellWindowPlace::In(ShellLayer::Dialogue, 700).HiddenAt(400),
     [](const UiBuilder& c, const CanvasManagerDef& def) { return DialogueEffectUI::Build(c, Art(def)); }},
};

}  // namespace
}  // namespace game
