/*
 * Stores JSON records enciphered in a preference store, using one process-wide state for settings,
 * derived keys and store. Configure starts the key derivation on another thread and Open or Attach
 * supplies the store; SetObject and GetObject need both. A record becomes JSON, then Base64 with
 * its MD5 appended, then AES output in Base64, filed under a hashed key name, and GetObject undoes
 * this step by step. The NonSec calls need only the store and use plain names and values. Save
 * flushes the store and keeps the error for SaveError.
 */
#include "game/data/SecureStore.h"

#include <array>
#include <future>
#include <utility>

#include "engine/crypto/Aes256Cbc.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Digest.h"
#include "engine/crypto/Pbkdf2.h"

namespace game {
namespace {

// Part of what determines the keys and the hashed names: with another count, records already
// stored would no longer be found or deciphered.
constexpr int ITERATIONS = 1000;
constexpr size_t KEY_NAME_SALT_SIZE = 16;
constexpr size_t DIGEST_LENGTH = 32;  // MD5 in hex

// Indexed by the numeric value of Keys, so the order must follow that enum. The strings also
// decide the names in the store, so changing one cuts off the values saved under it. A missing
// entry would be a null pointer, from which Derive cannot build a string.
constexpr std::array<const char*, SecureStore::KEY_COUNT> KEY_NAMES = {
    "INT_LANGUAGE",
    "IS_ENABLE_BGM",
    "IS_ENABLE_SFX",
    "IS_ENABLE_VIBE",
    "IS_ENABLE_JOYSTICK",
    "IS_SIGN_IN_SOCIAL",
    "IS_SHOW_BANNER",
    "OBJECT_WORLD_DATA",
    "OBJECT_NPC_MANAGER_DATA",
    "OBJECT_NPC_LIKE_ITEM_AD_MANAGER_DATA",
    "OBJECT_PLAYER_DATA",
    "OBJECT_ENDING_DATA",
    "OBJECT_SAVE_POINT_UPGRADE_DATA",
    "OBJECT_ACHIEVEMENT_DATA",
    "IS_SHOW_SELECT_CONTROL",
    "OBJECT_TUTORIAL_DATA",
    "INT_TEXT_SPEED",
    "INT_TEXT_SIZE",
    "IS_FULL_SCREEN",
    "INT_MUSIC_VOLUME",
    "INT_EFFECTS_VOLUME",
    "INT_PLAYED_SECONDS",
};

// What the settings give once derived: kept for the whole run so a record write costs no PBKDF2.
struct KeyMaterial {
    engine::Aes256Cbc cipher;
    std::array<std::string, SecureStore::KEY_COUNT> hashedNames;
};

// The derivation's outcome: the material, or why there is none (only the crypto library can fail it).
struct Derived {
    std::optional<KeyMaterial> material;
    std::string error;
};

struct State {
    std::optional<CipherConfig> config;
    // Started at Configure on a thread of its own, so the derivation (and the crypto library's own
    // first set-up) runs beside the start-up's file reading; taken on the cipher's first use.
    std::future<Derived> deriving;
    // Holds a failure as well as a success, so a failed derivation is not retried until Configure
    // or Reset clears it.
    std::optional<Derived> derived;
    std::unique_ptr<engine::PreferenceStore> store;
    // The outcome of the latest Save; Close clears it.
    std::string saveError;
};

State& TheState() {
    static State state;
    return state;
}

const char* const NOT_CONFIGURED = "the cipher has no settings: SecureStore::Configure was not called";
const char* const NO_STORE = "no preference store is attached: SecureStore::Open was not called";

// The key-name salt, then key and IV, both over the configured 8-byte salt. Reads nothing but `config`,
// so it may run on any thread.
Derived Derive(const CipherConfig& config) {
    auto nameSalt =
        engine::Pbkdf2HmacSha1(config.keyNamePassPhrase, config.salt, ITERATIONS, KEY_NAME_SALT_SIZE);
    // One derivation yields both parts: for AES-256 in CBC mode that is 32 + 16 = 48 bytes, the
    // key first and the IV after it.
    auto keyAndIv = engine::Pbkdf2HmacSha1(config.cipherPassPhrase, config.salt, ITERATIONS,
                                           engine::Aes256Cbc::KEY_SIZE + engine::Aes256Cbc::IV_SIZE);
    if (!nameSalt || !keyAndIv)
        return {std::nullopt, "key derivation failed: " + (nameSalt ? keyAndIv.error() : nameSalt.error())};
    engine::Bytes block = std::move(keyAndIv).value();
    engine::ByteView all(block);
    auto cipher =
        engine::Aes256Cbc::Create(all.first(engine::Aes256Cbc::KEY_SIZE),
                                  all.subspan(engine::Aes256Cbc::KEY_SIZE, engine::Aes256Cbc::IV_SIZE));
    // The views given to Create point into this block, so it can be wiped only after the cipher
    // has been made.
    engine::Wipe(block);
    if (!cipher) return {std::nullopt, "key derivation failed: " + cipher.error()};

    engine::Bytes saltBytes = std::move(nameSalt).value();
    std::string keyNameSalt = engine::Base64Encode(engine::ByteView(saltBytes));
    engine::Wipe(saltBytes);
    KeyMaterial material{std::move(cipher).value(), {}};
    // Each stored name is the MD5 of the key's name followed by the salt text, worked out once for
    // all keys.
    for (int i = 0; i < SecureStore::KEY_COUNT; ++i)
        material.hashedNames[i] = engine::Md5Hex(std::string(KEY_NAMES[i]) + keyNameSalt);
    for (char& c : keyNameSalt) c = 0;
    return {std::move(material), {}};
}

// Starts deriving from the settings just configured; what was derived from earlier ones is dropped.
void StartDeriving(State& state) {
    // A derivation still running is waited out, and a result nobody took is lost when the new
    // future replaces it. Clearing the derived material makes Material take the new result.
    if (state.deriving.valid()) state.deriving.wait();
    state.derived.reset();
    // The settings are copied into the task, so the thread never touches the shared state.
    state.deriving = std::async(std::launch::async, [config = *state.config] { return Derive(config); });
}

// Null with a message when the settings are missing or the derivation failed.
const KeyMaterial* Material(std::string* error = nullptr) {
    State& state = TheState();
    // The first caller blocks in get() until the thread is done. The result then stays here, since
    // a future can be read only once, and later calls return at once.
    if (!state.derived) {
        if (!state.config) {
            if (error) *error = NOT_CONFIGURED;
            return nullptr;
        }
        state.derived.emplace(state.deriving.valid() ? state.deriving.get() : Derive(*state.config));
    }
    if (!state.derived->material) {
        if (error) *error = state.derived->error;
        return nullptr;
    }
    // Points into the shared state, so it is valid only until the next Configure or Reset.
    return &*state.derived->material;
}

// Reads the number of following bytes from each lead byte, then rebuilds the code point from six
// bits per following byte. E2 82 AC starts with 2, becomes 130 and then 8364 (0x20AC), which is
// above the 0x800 minimum for three bytes. Empty text passes.
bool IsUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        auto c = static_cast<unsigned char>(text[i]);
        size_t extra;
        uint32_t min;
        uint32_t cp;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            // The minimum exposes overlong forms: C0 80 would give 0, which is below 0x80 and
            // belongs in one byte.
            extra = 1, min = 0x80, cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2, min = 0x800, cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3, min = 0x10000, cp = c & 0x07;
        } else {
            // A following byte with no lead byte before it, or a lead byte of F8 and above.
            return false;
        }
        // The last following byte is at i + extra and must lie inside the text: a three-byte form
        // at 0 needs a size of at least 3.
        if (i + extra >= text.size()) return false;
        for (size_t k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past the last code point are not UTF-8.
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

}  // namespace

std::string SecureStore::Configure(const std::string& cipherConfigPath) {
    std::string error;
    std::optional<CipherConfig> config = CipherConfig::Load(cipherConfigPath, error);
    // Nothing has been changed yet, so a failed load leaves earlier settings and keys in force.
    if (!config) return error;
    State& state = TheState();
    state.config = std::move(config);
    StartDeriving(state);
    return {};
}

std::string SecureStore::Configure(const CipherConfig& config) {
    std::string problem = config.Validate();
    // Settings that fail validation are likewise turned away before the state is touched.
    if (!problem.empty()) return "cipher settings: " + problem;
    State& state = TheState();
    state.config = config;
    StartDeriving(state);
    return {};
}

bool SecureStore::IsConfigured() {
    return TheState().config.has_value();
}

std::string SecureStore::Open(const std::string& path) {
    engine::OpenedPreferenceStore opened = engine::OpenPreferenceStore(path);
    // Returning here keeps the store that was attached before.
    if (!opened.ok()) return opened.error;
    // The old store goes first, so reopening the same file never has two connections writing it.
    TheState().store.reset();
    TheState().store = std::move(opened.store);
    return {};
}

// Takes ownership of the store and destroys the previous one. A null pointer leaves none attached.
void SecureStore::Attach(std::unique_ptr<engine::PreferenceStore> store) {
    TheState().store.reset();
    TheState().store = std::move(store);
}

// The state keeps ownership; the pointer dies with the next Open, Attach, Close or Reset.
engine::PreferenceStore* SecureStore::Store() {
    return TheState().store.get();
}

// Settings and keys stay, so another store can be opened without a new Configure.
void SecureStore::Close() {
    TheState().store.reset();
    TheState().saveError.clear();
}

// Only waits: the result is left in the future for Material to take. Does nothing when no
// derivation is pending.
void SecureStore::AwaitKeys() {
    if (State& state = TheState(); state.deriving.valid()) state.deriving.wait();
}

void SecureStore::Reset() {
    Close();
    State& state = TheState();
    // The task is finished before its future is dropped. After this, Configure is needed again
    // before any enciphered access.
    if (state.deriving.valid()) state.deriving.wait();
    state.deriving = {};
    state.derived.reset();
    state.config.reset();
}

engine::CryptoResult<engine::Bytes> SecureStore::Encrypt(engine::ByteView plain) {
    std::string error;
    const KeyMaterial* material = Material(&error);
    if (!material) return engine::CryptoResult<engine::Bytes>::Fail(error);
    return material->cipher.Encrypt(plain);
}

engine::CryptoResult<engine::Bytes> SecureStore::Decrypt(engine::ByteView cipher) {
    std::string error;
    const KeyMaterial* material = Material(&error);
    if (!material) return engine::CryptoResult<engine::Bytes>::Fail(error);
    return material->cipher.Decrypt(cipher);
}

// The cipher yields arbitrary bytes, so they are put in Base64 to be stored as a string.
engine::CryptoResult<std::string> SecureStore::Encrypt(std::string_view text) {
    auto block = Encrypt(engine::ByteView(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    if (!block) return engine::CryptoResult<std::string>::Fail(block.error());
    return engine::CryptoResult<std::string>::Ok(engine::Base64Encode(engine::ByteView(block.value())));
}

engine::CryptoResult<std::string> SecureStore::Decrypt(std::string_view text) {
    auto block = engine::Base64Decode(text);
    if (!block) return engine::CryptoResult<std::string>::Fail(block.error());
    auto plain = Decrypt(engine::ByteView(block.value()));
    if (!plain) return engine::CryptoResult<std::string>::Fail(plain.error());
    std::string result = engine::ToText(plain.value());
    // Deciphering can succeed and still yield bytes that are not text, which this overload
    // promises to return.
    if (!IsUtf8(result))
        return engine::CryptoResult<std::string>::Fail("deciphered bytes are not UTF-8 text");
    return engine::CryptoResult<std::string>::Ok(std::move(result));
}

const char* SecureStore::KeyName(Keys key) {
    // A negative value turns into a very large index, so the one upper bound check covers both
    // ends.
    auto index = static_cast<size_t>(key);
    return index < KEY_NAMES.size() ? KEY_NAMES[index] : "";
}

std::string SecureStore::MakeHash(std::string_view text) {
    return engine::Md5Hex(text);
}

std::string SecureStore::HashedName(Keys key) {
    const KeyMaterial* material = Material();
    auto index = static_cast<size_t>(key);
    // An empty name stands for "no keys" as well as "no such key"; RunRecords::Damaged skips a
    // record on it.
    if (!material || index >= material->hashedNames.size()) return {};
    return material->hashedNames[index];
}

engine::StoreStatus SecureStore::SetObject(Keys key, const nlohmann::json& record) {
    State& state = TheState();
    if (!state.store) return engine::StoreStatus::Fail(NO_STORE);
    std::string error;
    // Asked for here to get the error message, which HashedName would reduce to an empty name.
    const KeyMaterial* material = Material(&error);
    if (!material) return engine::StoreStatus::Fail(error);
    // Invalid UTF-8 inside a string field is written as replacement characters rather than throwing.
    std::string value = engine::Base64Encode(
        std::string_view(record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)));
    // The digest covers the Base64 text, not the JSON. An empty object "{}" becomes "e30=", and
    // with the 32 digest characters 36 are enciphered.
    value += MakeHash(value);
    auto sealed = Encrypt(std::string_view(value));
    if (!sealed) return engine::StoreStatus::Fail(sealed.error());
    return state.store->SetString(HashedName(key), sealed.value());
}

// No store, no keys, an absent record and an unreadable one all give nullopt. A caller that must
// tell absent from unreadable has to ask the store with HasKey first, as RunRecords does.
std::optional<nlohmann::json> SecureStore::GetObject(Keys key) {
    State& state = TheState();
    if (!state.store || !Material()) return std::nullopt;
    const std::string name = HashedName(key);
    if (!state.store->HasKey(name)) return std::nullopt;
    auto opened = Decrypt(std::string_view(state.store->GetString(name, "")));
    if (!opened) return std::nullopt;
    const std::string& text = opened.value();
    // Keeps the subtraction below from wrapping round. A text of 36 characters splits into 4 of
    // value and 32 of digest.
    if (text.size() < DIGEST_LENGTH) return std::nullopt;
    std::string_view value = std::string_view(text).substr(0, text.size() - DIGEST_LENGTH);
    std::string_view digest = std::string_view(text).substr(text.size() - DIGEST_LENGTH);
    if (MakeHash(value) != digest) return std::nullopt;
    auto bytes = engine::Base64Decode(value);
    if (!bytes) return std::nullopt;
    const engine::Bytes& json = bytes.value();
    // The last argument turns exceptions off, so malformed JSON gives a discarded value, which is
    // tested next.
    nlohmann::json record = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (record.is_discarded()) return std::nullopt;
    return record;
}

engine::StoreStatus SecureStore::DeleteKey(Keys key) {
    State& state = TheState();
    if (!state.store) return engine::StoreStatus::Fail(NO_STORE);
    std::string error;
    // Without keys the name would be empty, so the call fails here and the store is not asked to
    // delete anything.
    if (!Material(&error)) return engine::StoreStatus::Fail(error);
    return state.store->DeleteKey(HashedName(key));
}

engine::StoreStatus SecureStore::Save() {
    State& state = TheState();
    engine::StoreStatus saved = state.store ? state.store->Flush() : engine::StoreStatus::Fail(NO_STORE);
    // Overwritten on each call, so SaveError speaks only of the latest Save.
    state.saveError = saved.error;
    return saved;
}

const std::string& SecureStore::SaveError() {
    return TheState().saveError;
}

// Neither name nor value is enciphered, so this works before Configure and never waits for the key
// derivation.
engine::StoreStatus SecureStore::SetNonSecInt(Keys key, int value) {
    State& state = TheState();
    if (!state.store) return engine::StoreStatus::Fail(NO_STORE);
    return state.store->SetInt(KeyName(key), value);
}

int SecureStore::GetNonSecInt(Keys key, int defaultValue) {
    State& state = TheState();
    if (!state.store) return defaultValue;
    return state.store->GetInt(KeyName(key), defaultValue);
}

// Stored as the words "True" and "False", which GetNonSecBool matches exactly, case included.
engine::StoreStatus SecureStore::SetNonSecBool(Keys key, bool value) {
    State& state = TheState();
    if (!state.store) return engine::StoreStatus::Fail(NO_STORE);
    return state.store->SetString(KeyName(key), value ? "True" : "False");
}

bool SecureStore::GetNonSecBool(Keys key, bool defaultValue) {
    State& state = TheState();
    if (!state.store) return defaultValue;
    // An absent key reads as empty text, matches neither word and so gives the default, as does
    // any other text.
    std::string text = state.store->GetString(KeyName(key), "");
    if (text == "True") return true;
    if (text == "False") return false;
    return defaultValue;
}

}  // namespace game
