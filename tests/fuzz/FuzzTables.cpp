// The content tables as the game reads them: an enciphered file (Base64 of the cipher's output) is
// deciphered and parsed by every table's reader. The input is taken both as a plain table, enciphered
// here so that the readers see it, and as the enciphered file itself, so the Base64 and padding checks
// are fuzzed too.
#include <cstring>

#include "FuzzTarget.h"
#include "game/data/AchievementData.h"
#include "game/data/CutSceneData.h"
#include "game/data/CutSceneDialogueData.h"
#include "game/data/DialogueData.h"
#include "game/data/EndingData.h"
#include "game/data/HiddenStoryNpcData.h"
#include "game/data/ItemData.h"
#include "game/data/ItemSupplierData.h"
#include "game/data/LocalizationData.h"
#include "game/data/NpcData.h"
#include "game/data/QuestData.h"
#include "game/data/SavePointUpgradeData.h"
#include "game/data/SecureStore.h"
#include "game/data/SpecialItemData.h"
#include "game/data/SystemData.h"
#include "game/data/Util.h"

namespace {

void ParseEveryTable(std::string_view text) {
    (void)game::AchievementData::Parse(text);
    (void)game::CutSceneData::Parse(text);
    (void)game::CutSceneDialogueData::Parse(text);
    (void)game::DialogueData::Parse(text);
    (void)game::EndingData::Parse(text);
    (void)game::HiddenStoryNpcData::Parse(text);
    (void)game::ItemData::Parse(text);
    (void)game::ItemSupplierData::Parse(text);
    (void)game::LocalizationData::Parse(text);
    (void)game::NpcData::Parse(text);
    (void)game::QuestData::Parse(text);
    (void)game::SavePointUpgradeData::Parse(text);
    (void)game::SpecialItemData::Parse(text);
    (void)game::SystemData::Parse(text);
}

bool Configured() {
    game::CipherConfig config;
    config.keyNamePassPhrase = "fuzz-key-names";
    config.cipherPassPhrase = "fuzz-cipher";
    std::memcpy(config.salt.data(), "saltsalt", config.salt.size());
    return game::SecureStore::Configure(config).empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool configured = Configured();
    if (!configured) __builtin_trap();
    const std::string input(fuzz::Text(data, size));
    std::string plain, error;
    if (game::Util::DecipherText("fuzz", input, plain, error)) ParseEveryTable(plain);
    auto sealed = game::SecureStore::Encrypt(std::string_view(input));
    if (sealed.ok() && game::Util::DecipherText("fuzz", sealed.value(), plain, error)) ParseEveryTable(plain);
    return 0;
}
