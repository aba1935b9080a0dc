/*
 * Sets or clears the links.npc field of the dialogue windows in the current shell. Both functions
 * go through ForEachLinkInShell, which passes each window's field by reference so the callback can
 * overwrite it, and skips a window the shell does not have.
 */
#include "game/dialogue/DialogueNpcLink.h"

#include "game/dialogue/DialogueBackgroundUI.h"
#include "game/dialogue/DialogueFavorUI.h"
#include "game/dialogue/DialogueSelectUI.h"
#include "game/dialogue/DialogueUI.h"
#include "game/shell/CanvasManager.h"

namespace game {

namespace {

// Every dialogue window's link to the characters, in the shell that exists now.
template <class Fn>
void ForEachLinkInShell(Fn&& fn) {
    CanvasManager* shell = CanvasManager::instance;
    if (!shell) return;
    if (shell->dialogueUI) fn(shell->dialogueUI->links.npc);
    if (shell->dialogueSelectUI) fn(shell->dialogueSelectUI->links.npc);
    if (shell->dialogueFavorUI) fn(shell->dialogueFavorUI->links.npc);
    if (shell->dialogueBackgroundUI) fn(shell->dialogueBackgroundUI->links.npc);
}

}  // namespace

void DialogueNpcLink::InstallInShell(DialogueNpcLink* link) {
    ForEachLinkInShell([link](DialogueNpcLink*& held) { held = link; });
}

void DialogueNpcLink::UninstallFromShell(const DialogueNpcLink* link) {
    ForEachLinkInShell([link](DialogueNpcLink*& held) {
        // If link B was installed over A, taking A back leaves B in place.
        if (held == link) held = nullptr;
    });
}

}  // namespace game
