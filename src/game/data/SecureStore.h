#pragma once
// The one place the game keeps state across launches, and the game's one cipher (content files, saved
// records, cloud saves). Every operation is static and belongs to the main loop.
//
// Two tiers over the engine's preference store:
//   - records: a manager's SaveData, as JSON -> Base64 text V, then V + MD5(V) in hex, enciphered and
//     stored as text under MakeHash(member name + key-name salt), so no member name shows in the file;
//   - plain values: settings under the member name itself (ints as ints, bools as "True"/"False").
// A record that is absent, damaged or altered reads as nothing and its owner starts a new run; the store
// never turns that into an error for the player.
//
// Setting up (the app, once): Configure(path of cipher.json), then Open(store path or ":memory:").
// The key material is derived on a thread of its own from Configure on, taken (waited for) on the
// cipher's first use, and never printed.
// Writes land in the engine store's open transaction; Save() makes them durable.
#include <exception>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/crypto/Bytes.h"
#include "engine/crypto/CryptoResult.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/StoreStatus.h"
#include "game/data/CipherConfig.h"

namespace game {

class SecureStore {
  public:
    // Order and member names are part of the saved format: append only, never rename.
    enum class Keys {
        INT_LANGUAGE,
        IS_ENABLE_BGM,
        IS_ENABLE_SFX,
        IS_ENABLE_VIBE,
        IS_ENABLE_JOYSTICK,
        IS_SIGN_IN_SOCIAL,  // reserved: never written or read
        IS_SHOW_BANNER,     // reserved: never written or read
        OBJECT_WORLD_DATA,
        OBJECT_NPC_MANAGER_DATA,
        OBJECT_NPC_LIKE_ITEM_AD_MANAGER_DATA,
        OBJECT_PLAYER_DATA,
        OBJECT_ENDING_DATA,
        OBJECT_SAVE_POINT_UPGRADE_DATA,
        OBJECT_ACHIEVEMENT_DATA,
        IS_SHOW_SELECT_CONTROL,
        OBJECT_TUTORIAL_DATA,
        INT_TEXT_SPEED,      // typing speed step of the line windows (TextSettings)
        INT_TEXT_SIZE,       // per cent of the line windows' text size (TextSettings)
        IS_FULL_SCREEN,      // desktop: full screen rather than a window
        INT_MUSIC_VOLUME,    // per cent, 0 to 100
        INT_EFFECTS_VOLUME,  // per cent, 0 to 100
        INT_PLAYED_SECONDS,  // real seconds a run was played on this device, sent with a cloud copy
    };
    static constexpr int KEY_COUNT = static_cast<int>(Keys::INT_PLAYED_SECONDS) + 1;

    // --- setting up ---
    // Reads and checks the cipher settings file; empty on success, else "<path>: <member>: <fault>".
    // On failure the previous settings stay in force. A new setting drops any derived key material.
    static std::string Configure(const std::string& cipherConfigPath);
    static std::string Configure(const CipherConfig& config);
    static bool IsConfigured();
    // Opens the engine store at `path` (":memory:" for a throw-away one) in place of any attached one;
    // empty on success, else the store's message naming the path.
    static std::string Open(const std::string& path);
    // Takes ownership of an already opened store (may be null, which detaches).
    static void Attach(std::unique_ptr<engine::PreferenceStore> store);
    // The attached store, for tools that inspect raw entries; may be null. Owned by SecureStore.
    static engine::PreferenceStore* Store();
    // Destroys the attached store, which keeps what was written as a normal quit does.
    static void Close();
    // Close() and forget the cipher settings and key material: a clean slate between tests.
    static void Reset();
    // Waits until keys being derived on their own thread are ready (or failed); at once when none are.
    // A process must call it before it exits, or the crypto library is torn down under the thread.
    static void AwaitKeys();

    // --- the cipher: AES-256-CBC, PKCS#7, one key and IV for every use ---
    // Fails only when no settings were given.
    static engine::CryptoResult<engine::Bytes> Encrypt(engine::ByteView plain);
    // Fails on a length that is not whole blocks, bad padding or missing settings; never gives garbage.
    static engine::CryptoResult<engine::Bytes> Decrypt(engine::ByteView cipher);
    // UTF-8 text -> enciphered -> Base64 text.
    static engine::CryptoResult<std::string> Encrypt(std::string_view text);
    // Strict Base64 -> deciphered -> text; fails on bad Base64, bad padding or bytes that are not UTF-8.
    static engine::CryptoResult<std::string> Decrypt(std::string_view text);

    // --- names ---
    static const char* KeyName(Keys key);  // the member name, e.g. "IS_ENABLE_BGM"
    // 32 lower-case hexadecimal digits of MD5 over the text's UTF-8 bytes.
    static std::string MakeHash(std::string_view text);
    // Where a record key lives in the store; empty when no settings were given.
    static std::string HashedName(Keys key);

    // --- records ---
    // Stores any JSON value (a record serialised by its to_json) under the key's hashed name.
    static engine::StoreStatus SetObject(Keys key, const nlohmann::json& record);
    // The stored JSON value, or nothing when absent, undecipherable, altered or not JSON.
    static std::optional<nlohmann::json> GetObject(Keys key);
    // The stored record as T (through its from_json), or nothing as above or when it does not fit T.
    template <class T>
    static std::optional<T> GetObject(Keys key);
    // Removes the value under the key's hashed name; removing an absent one is not an error.
    static engine::StoreStatus DeleteKey(Keys key);
    // Makes every write so far durable. A failed Save keeps those writes (they still read back) and the
    // next Save tries them again; the file keeps its last whole save meanwhile.
    static engine::StoreStatus Save();
    // Why the last Save failed, naming the file and what to do; empty when it succeeded (or none ran).
    static const std::string& SaveError();

    // --- plain values, under the member name ---
    static engine::StoreStatus SetNonSecInt(Keys key, int value);
    // `defaultValue` when the key has never been written (or no store is attached).
    static int GetNonSecInt(Keys key, int defaultValue);
    static engine::StoreStatus SetNonSecBool(Keys key, bool value);
    // `defaultValue` unless the stored text is "True" or "False".
    static bool GetNonSecBool(Keys key, bool defaultValue);
};

template <class T>
std::optional<T> SecureStore::GetObject(Keys key) {
    std::optional<nlohmann::json> value = GetObject(key);
    if (!value) return std::nullopt;
    // A record of an older or foreign shape makes from_json throw; that is a damaged value, not a fault.
    try {
        return value->get<T>();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace game
