/*
 * Checks SecureStore, which keeps game records sealed in a preference store. A record becomes
 * JSON, then Base64, gets its MD5 appended, is enciphered and is stored under a hashed name;
 * reading goes the same way back, and a failed step yields no record. The NonSec calls instead
 * store readable values under the key's own name. Settings and store are static and shared by the
 * tests, so Reset comes first, and a record can be saved only after both Configure and a store
 * from Attach or Open.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/crypto/Base64.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "game/data/SecureStore.h"

namespace game {
namespace {

using Keys = SecureStore::Keys;

// A record with the shapes managers save: numbers, text, a list and a dictionary.
struct Sample {
    // MakeSample fills the fields by position, so their order here and the order of its values
    // have to agree.
    int day = 0;
    float life = 0;
    std::string heldItem;
    std::vector<int> quests;
    std::map<std::string, int> likes;
};
// The listed names become the JSON member names. The generated reader throws on a missing member
// or a wrong type, which GetObject<Sample> has to turn into an empty result. The macro has to
// stand in the namespace of Sample to be found.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Sample, day, life, heldItem, quests, likes)

Sample MakeSample() {
    // 42.5 is exact in binary, so it can be compared with EXPECT_EQ after the trip through JSON.
    // The quests are unsorted, which shows up any change of order.
    return {7, 42.5f, "fish_01", {3, 1, 4}, {{"baker", 2}, {"grandma", 5}}};
}

void ExpectSame(const Sample& a, const Sample& b) {
    EXPECT_EQ(a.day, b.day);
    EXPECT_EQ(a.life, b.life);
    EXPECT_EQ(a.heldItem, b.heldItem);
    EXPECT_EQ(a.quests, b.quests);
    EXPECT_EQ(a.likes, b.likes);
}

// Gives each test a configured SecureStore over an empty in-memory store. The tests use
// SecureStore for the normal path and `raw` to see or alter what is really stored behind it.
class SecureStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Clears static state that an earlier test may have left. A failed ASSERT below keeps the
        // test body from running at all.
        SecureStore::Reset();
        ASSERT_EQ(SecureStore::Configure(std::string(ALLEYPAW_DATA_DIR) + "/cipher.json"), "");
        auto store = std::make_unique<engine::MemoryPreferenceStore>();
        // The pointer is taken before the move, since `store` is empty afterwards.
        raw = store.get();
        SecureStore::Attach(std::move(store));
    }
    void TearDown() override { SecureStore::Reset(); }

    // Writes `text` exactly as a record value would be stored, bypassing SetObject.
    void StoreSealed(Keys key, const std::string& text) {
        // The explicit string_view picks the text form of Encrypt, which returns Base64; a
        // ByteView picks the form that returns bytes.
        auto sealed = SecureStore::Encrypt(std::string_view(text));
        ASSERT_TRUE(sealed.ok());
        ASSERT_TRUE(raw->SetString(SecureStore::HashedName(key), sealed.value()).ok());
    }

    // Borrowed, not owned: SecureStore holds the object, so this is valid only while that store
    // stays attached.
    engine::MemoryPreferenceStore* raw = nullptr;
};

// Fixed answers worked out with the openssl command line from config/cipher.json, so a change of the
// settings, the derivation or the cipher shows up here before it makes every shipped file unreadable.
TEST_F(SecureStoreTest, KnownAnswersForTheShippedSettings) {
    // The text is 36 bytes in UTF-8, which padding fills up to 48 and Base64 turns into 64
    // characters. The comparison relies on Encrypt giving the same result for the same input and
    // settings.
    const std::string plain = "A stray cat, 길고양이, 野良猫";
    const std::string sealed = "TCAChvUHOvUxu6EfuWNTzI7UuWfpSbJ+r7QBOZmFzCl7fu1KEBV6tfAkkEabAfTG";
    auto encrypted = SecureStore::Encrypt(std::string_view(plain));
    ASSERT_TRUE(encrypted.ok());
    EXPECT_EQ(encrypted.value(), sealed);
    auto decrypted = SecureStore::Decrypt(std::string_view(sealed));
    ASSERT_TRUE(decrypted.ok()) << decrypted.error();
    EXPECT_EQ(decrypted.value(), plain);

    // A changed hashed name would be as harmful as a changed cipher: records saved earlier would
    // no longer be found. The last check is the well-known MD5 of "abc".
    EXPECT_EQ(SecureStore::HashedName(Keys::INT_LANGUAGE), "12ad3fea7c30a40dd7b309f62b0447e3");
    EXPECT_EQ(SecureStore::HashedName(Keys::OBJECT_WORLD_DATA), "c2309ad24813e5599f83a2df615dceca");
    EXPECT_EQ(SecureStore::MakeHash("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(SecureStoreTest, TextAndBytesRoundTrip) {
    // The lengths sit around the 16-byte block: empty and 16 bytes each gain a whole block of
    // padding, 1 byte gains 15, and 1000 bytes grow to 1008.
    for (const std::string& plain :
         {std::string(), std::string("x"), std::string(16, 'b'), std::string(1000, 'z')}) {
        auto sealed = SecureStore::Encrypt(std::string_view(plain));
        ASSERT_TRUE(sealed.ok());
        auto opened = SecureStore::Decrypt(std::string_view(sealed.value()));
        ASSERT_TRUE(opened.ok()) << "length " << plain.size() << ": " << opened.error();
        EXPECT_EQ(opened.value(), plain);
    }
    // This local `raw` hides the fixture's pointer of the same name for the rest of the test.
    const engine::Bytes raw = {0x00, 0xff, 0x80, 0x7f, 0x10};  // not text: the byte form must not care
    auto sealed = SecureStore::Encrypt(engine::ByteView(raw));
    ASSERT_TRUE(sealed.ok());
    // 5 bytes plus 11 of padding make one block.
    EXPECT_EQ(sealed.value().size(), 16u);
    auto opened = SecureStore::Decrypt(engine::ByteView(sealed.value()));
    ASSERT_TRUE(opened.ok());
    EXPECT_EQ(opened.value(), raw);
}

TEST_F(SecureStoreTest, DamagedCipherTextGivesNothing) {
    // Deciphering the first block of a two-block text leaves a plain block with no padding block: its
    // last byte (0x00 or 0x11) is no valid pad, deterministically, whatever the key.
    auto firstBlockOf = [](uint8_t fill) {
        // 16 bytes are encrypted to 32, the second block being padding alone; keeping the first 16
        // cuts that off.
        auto sealed = SecureStore::Encrypt(engine::ByteView(engine::Bytes(16, fill)));
        return engine::Base64Encode(engine::ByteView(sealed.value()).first(16));
    };
    // "hello" fills one block, so this is 24 characters of Base64, from which several cases are
    // made by one small change each. "fifteen bytes!!" is sound Base64 of 15 bytes, so it gets
    // past the decoding and fails on the block length. Empty text is refused because even an empty
    // plain text seals to a full block.
    const std::string good = SecureStore::Encrypt(std::string_view("hello")).value();
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"length not a multiple of four", good.substr(0, good.size() - 1)},
        {"character outside the alphabet", "ab!d" + good.substr(4)},
        {"trailing newline", good + "\n"},
        {"padding in the middle", "ab==" + good},
        {"not whole blocks", engine::Base64Encode(std::string_view("fifteen bytes!!"))},
        {"empty", ""},
        {"zero pad byte", firstBlockOf(0x00)},
        {"pad byte past the block", firstBlockOf(0x11)},
    };
    for (const auto& c : cases) {
        auto opened = SecureStore::Decrypt(std::string_view(c.text));
        EXPECT_FALSE(opened.ok()) << c.what;
        EXPECT_FALSE(opened.error().empty()) << c.what;
    }
}

TEST_F(SecureStoreTest, DecipheredBytesThatAreNotUtf8AreNotText) {
    // In order: a byte that UTF-8 does not use, a two-byte sequence cut short, an overlong form of
    // "/", and an encoded surrogate.
    for (const engine::Bytes& bad : {engine::Bytes{0xff}, engine::Bytes{'a', 0xc3}, engine::Bytes{0xc0, 0xaf},
                                     engine::Bytes{0xed, 0xa0, 0x80}}) {
        // The byte form of Encrypt accepts these values, so they are sealed that way and turned
        // into Base64 by hand. Cipher and padding are then in order, and only the UTF-8 check can
        // refuse them.
        const std::string sealed =
            engine::Base64Encode(engine::ByteView(SecureStore::Encrypt(engine::ByteView(bad)).value()));
        EXPECT_FALSE(SecureStore::Decrypt(std::string_view(sealed)).ok());
    }
}

TEST_F(SecureStoreTest, RecordRoundTripAndStoredForm) {
    ASSERT_TRUE(SecureStore::SetObject(Keys::OBJECT_PLAYER_DATA, MakeSample()).ok());
    std::optional<Sample> back = SecureStore::GetObject<Sample>(Keys::OBJECT_PLAYER_DATA);
    ASSERT_TRUE(back.has_value());
    ExpectSame(*back, MakeSample());

    // Stored as Encrypt(V + MD5(V)) under the hashed name, with V the Base64 of the record's JSON.
    std::vector<std::string> names = raw->Keys();
    // Also shows that saving one record adds exactly one entry. The ASSERT guards names[0] below.
    ASSERT_EQ(names, std::vector<std::string>{SecureStore::HashedName(Keys::OBJECT_PLAYER_DATA)});
    auto opened = SecureStore::Decrypt(std::string_view(raw->GetString(names[0], "")));
    ASSERT_TRUE(opened.ok());
    const std::string& text = opened.value();
    ASSERT_GT(text.size(), 32u);
    // The digest is 32 hexadecimal digits at the very end, so the value is whatever stands before
    // them.
    const std::string value = text.substr(0, text.size() - 32);
    EXPECT_EQ(text.substr(text.size() - 32), SecureStore::MakeHash(value));
    auto json = engine::Base64Decode(value);
    ASSERT_TRUE(json.ok());
    // Both sides are compared as JSON values, so spacing and member order do not matter.
    EXPECT_EQ(nlohmann::json::parse(engine::ToText(json.value())), nlohmann::json(MakeSample()));
}

TEST_F(SecureStoreTest, AbsentDeletedDamagedOrAlteredRecordsReadAsNothing) {
    EXPECT_FALSE(SecureStore::GetObject<Sample>(Keys::OBJECT_WORLD_DATA).has_value());

    ASSERT_TRUE(SecureStore::SetObject(Keys::OBJECT_WORLD_DATA, MakeSample()).ok());
    ASSERT_TRUE(SecureStore::DeleteKey(Keys::OBJECT_WORLD_DATA).ok());
    EXPECT_FALSE(SecureStore::GetObject(Keys::OBJECT_WORLD_DATA).has_value());
    EXPECT_TRUE(SecureStore::DeleteKey(Keys::OBJECT_WORLD_DATA).ok());  // already gone: still fine

    ASSERT_TRUE(SecureStore::SetObject(Keys::OBJECT_WORLD_DATA, MakeSample()).ok());
    const std::string name = SecureStore::HashedName(Keys::OBJECT_WORLD_DATA);
    const std::string stored = raw->GetString(name, "");
    // Opens the stored text and splits it into value and digest, from which the cases below build
    // texts with one part wrong.
    const std::string plain = SecureStore::Decrypt(std::string_view(stored)).value();
    const std::string value = plain.substr(0, plain.size() - 32);
    const std::string digest = plain.substr(plain.size() - 32);

    std::string lastChanged = stored;  // the stored text's last 32 characters, still valid Base64
    // 32 Base64 characters cover at least 22 bytes and so the whole last cipher block. Every
    // character but "=" is swapped for a different one, while length and padding signs stay, so
    // decoding Base64 is not the step that should fail.
    for (size_t i = lastChanged.size() - 32; i < lastChanged.size(); ++i)
        if (lastChanged[i] != '=') lastChanged[i] = lastChanged[i] == 'A' ? 'B' : 'A';
    ASSERT_TRUE(raw->SetString(name, lastChanged).ok());
    EXPECT_FALSE(SecureStore::GetObject<Sample>(Keys::OBJECT_WORLD_DATA).has_value())
        << "stored text altered";

    std::string flipped = digest;
    // Replaces one digit by a different one, so the digest keeps its length and alphabet and is
    // only wrong.
    flipped[0] = flipped[0] == '0' ? '1' : '0';
    std::string otherRecord = engine::Base64Encode(std::string_view(R"({"day":99})"));
    // StoreSealed enciphers each text correctly, so the checks behind the cipher have to refuse
    // it: first length and digest, then Base64, then JSON. The "Q" is a real change, because
    // Base64 of text beginning with "{" starts with "e". The 31 characters are one short of a
    // digest.
    const struct {
        const char* what;
        std::string sealedText;
    } cases[] = {
        {"digest altered", value + flipped},
        {"value altered, old digest", "Q" + value.substr(1) + digest},
        {"another record with the old digest", otherRecord + digest},
        {"shorter than a digest", std::string(31, 'a')},
        {"digest only", SecureStore::MakeHash("")},
        {"valid digest over bad Base64", "@@@@" + SecureStore::MakeHash("@@@@")},
        {"valid digest over text that is not JSON",
         engine::Base64Encode(std::string_view("{day:")) +
             SecureStore::MakeHash(engine::Base64Encode(std::string_view("{day:")))},
    };
    for (const auto& c : cases) {
        StoreSealed(Keys::OBJECT_WORLD_DATA, c.sealedText);
        EXPECT_FALSE(SecureStore::GetObject(Keys::OBJECT_WORLD_DATA).has_value()) << c.what;
    }

    // Sound and sealed, but not the shape the owner reads: its owner must start afresh, not crash.
    const std::string wrongShape = engine::Base64Encode(std::string_view(R"({"day":"seven"})"));
    StoreSealed(Keys::OBJECT_WORLD_DATA, wrongShape + SecureStore::MakeHash(wrongShape));
    // The untyped read succeeds, as digest and JSON are both in order; only the conversion to
    // Sample fails.
    EXPECT_TRUE(SecureStore::GetObject(Keys::OBJECT_WORLD_DATA).has_value());
    EXPECT_FALSE(SecureStore::GetObject<Sample>(Keys::OBJECT_WORLD_DATA).has_value());

    // SetInt replaces the text under the same name, so the read has to cope with a value of
    // another type.
    ASSERT_TRUE(raw->SetInt(name, 5).ok());  // a name holding an integer is no record either
    EXPECT_FALSE(SecureStore::GetObject(Keys::OBJECT_WORLD_DATA).has_value());
}

TEST_F(SecureStoreTest, EveryKeyHasItsOwnHashedNameAndNoMemberNameShows) {
    std::set<std::string> hashed;
    // Relies on the keys being numbered from 0 to KEY_COUNT - 1 without gaps.
    for (int i = 0; i < SecureStore::KEY_COUNT; ++i) {
        auto key = static_cast<Keys>(i);
        const std::string name = SecureStore::HashedName(key);
        EXPECT_EQ(name.size(), 32u);
        EXPECT_NE(name, SecureStore::MakeHash(SecureStore::KeyName(key))) << "the salt must take part";
        hashed.insert(name);
        // Stores each key's own index. Two keys sharing a name would overwrite each other, which
        // the separate reading loop below would show; reading back within this loop would miss it.
        ASSERT_TRUE(SecureStore::SetObject(key, i).ok());
    }
    // The set drops duplicates, so a smaller size means that two keys share a hashed name.
    EXPECT_EQ(hashed.size(), static_cast<size_t>(SecureStore::KEY_COUNT));
    for (int i = 0; i < SecureStore::KEY_COUNT; ++i)
        EXPECT_EQ(SecureStore::GetObject<int>(static_cast<Keys>(i)), i)
            << SecureStore::KeyName(static_cast<Keys>(i));
    for (const std::string& stored : raw->Keys())
        for (int i = 0; i < SecureStore::KEY_COUNT; ++i)
            EXPECT_EQ(stored.find(SecureStore::KeyName(static_cast<Keys>(i))), std::string::npos);
}

TEST_F(SecureStoreTest, PlainValuesLiveUnderTheMemberName) {
    // With nothing stored, the caller's default comes back.
    EXPECT_EQ(SecureStore::GetNonSecInt(Keys::INT_LANGUAGE, 0), 0);  // fresh installation
    EXPECT_TRUE(SecureStore::GetNonSecBool(Keys::IS_ENABLE_BGM, true));
    EXPECT_FALSE(SecureStore::GetNonSecBool(Keys::IS_ENABLE_JOYSTICK, false));

    // Each value written differs from the default used when reading it back, so a lost write
    // cannot pass as a success.
    ASSERT_TRUE(SecureStore::SetNonSecInt(Keys::INT_LANGUAGE, 23).ok());
    ASSERT_TRUE(SecureStore::SetNonSecBool(Keys::IS_ENABLE_BGM, false).ok());
    ASSERT_TRUE(SecureStore::SetNonSecBool(Keys::IS_ENABLE_JOYSTICK, true).ok());
    EXPECT_EQ(SecureStore::GetNonSecInt(Keys::INT_LANGUAGE, 0), 23);
    EXPECT_FALSE(SecureStore::GetNonSecBool(Keys::IS_ENABLE_BGM, true));
    EXPECT_TRUE(SecureStore::GetNonSecBool(Keys::IS_ENABLE_JOYSTICK, false));

    // Reads past SecureStore to fix the stored form: the plain key name, integers as integers, and
    // booleans as the texts "True" and "False".
    EXPECT_EQ(raw->GetInt("INT_LANGUAGE", -1), 23);
    EXPECT_EQ(raw->GetString("IS_ENABLE_BGM", ""), "False");
    EXPECT_EQ(raw->GetString("IS_ENABLE_JOYSTICK", ""), "True");

    ASSERT_TRUE(raw->SetString("IS_ENABLE_SFX", "true").ok());  // not a text the game writes
    // The same entry is read with opposite defaults, and each comes back, so "true" in lower case
    // is treated as no value, not as a boolean.
    EXPECT_TRUE(SecureStore::GetNonSecBool(Keys::IS_ENABLE_SFX, true));
    EXPECT_FALSE(SecureStore::GetNonSecBool(Keys::IS_ENABLE_SFX, false));
}

TEST_F(SecureStoreTest, FlushedValuesSurviveReopeningTheFile) {
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "securestore_reopen";
    // An ASSERT that fails leaves the test before the clean-up at its end, so files from an
    // earlier run are removed first.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "prefs.db").string();

    // From here on a store backed by a file is used instead of the one from SetUp, and `raw` is
    // not read in this test.
    ASSERT_EQ(SecureStore::Open(path), "");
    ASSERT_TRUE(SecureStore::SetObject(Keys::OBJECT_ENDING_DATA, MakeSample()).ok());
    ASSERT_TRUE(SecureStore::SetNonSecInt(Keys::INT_LANGUAGE, 10).ok());
    ASSERT_TRUE(SecureStore::SetNonSecBool(Keys::IS_ENABLE_VIBE, false).ok());
    // Has to come before Reset, since the test counts only on flushed values reaching the file.
    ASSERT_TRUE(SecureStore::Save().ok());
    SecureStore::Reset();  // a new launch: nothing kept in memory, key material derived afresh

    // Reset dropped the settings too, so they are loaded again before the record can be found by
    // its hashed name and opened.
    ASSERT_EQ(SecureStore::Configure(std::string(ALLEYPAW_DATA_DIR) + "/cipher.json"), "");
    ASSERT_EQ(SecureStore::Open(path), "");
    std::optional<Sample> back = SecureStore::GetObject<Sample>(Keys::OBJECT_ENDING_DATA);
    ASSERT_TRUE(back.has_value());
    ExpectSame(*back, MakeSample());
    EXPECT_EQ(SecureStore::GetNonSecInt(Keys::INT_LANGUAGE, 0), 10);
    EXPECT_FALSE(SecureStore::GetNonSecBool(Keys::IS_ENABLE_VIBE, true));
    // Closes the store before the directory holding its file is deleted.
    SecureStore::Close();
    std::filesystem::remove_all(dir);
}

TEST(SecureStoreSetup, WithoutSettingsOrStoreNothingIsWrittenOrInvented) {
    // This test does not use the fixture, so it has to clear the static state itself, here and at
    // the end.
    SecureStore::Reset();
    EXPECT_FALSE(SecureStore::IsConfigured());
    EXPECT_FALSE(SecureStore::Encrypt(std::string_view("x")).ok());
    // 24 characters ending in "==" stand for 16 bytes, one whole block, so the length gives no
    // reason to refuse it.
    EXPECT_FALSE(SecureStore::Decrypt(std::string_view("AAAAAAAAAAAAAAAAAAAAAA==")).ok());
    // Without settings there is no usable name, and the empty text says so.
    EXPECT_EQ(SecureStore::HashedName(Keys::OBJECT_PLAYER_DATA), "");

    // First half: a store but no settings. The write has to fail and leave the store empty, so
    // that no record lands there unsealed or under the empty name.
    SecureStore::Attach(std::make_unique<engine::MemoryPreferenceStore>());
    EXPECT_FALSE(SecureStore::SetObject(Keys::OBJECT_PLAYER_DATA, 1).ok());
    EXPECT_TRUE(SecureStore::Store()->Keys().empty());
    EXPECT_FALSE(SecureStore::GetObject(Keys::OBJECT_PLAYER_DATA).has_value());

    // Second half: settings but no store. Writing and saving report failure, while a plain read
    // still answers with the caller's default, here 4.
    SecureStore::Reset();
    ASSERT_EQ(SecureStore::Configure(std::string(ALLEYPAW_DATA_DIR) + "/cipher.json"), "");
    EXPECT_FALSE(SecureStore::SetObject(Keys::OBJECT_PLAYER_DATA, 1).ok());
    EXPECT_FALSE(SecureStore::Save().ok());
    EXPECT_EQ(SecureStore::GetNonSecInt(Keys::INT_LANGUAGE, 4), 4);
    SecureStore::Reset();
}

TEST(SecureStoreSetup, NewSettingsChangeTheCipherAndBadOnesKeepTheOld) {
    SecureStore::Reset();
    ASSERT_EQ(SecureStore::Configure(std::string(ALLEYPAW_DATA_DIR) + "/cipher.json"), "");
    // Kept for comparison: equal text gives equal output under equal settings, so a different
    // result later means different settings.
    const std::string shipped = SecureStore::Encrypt(std::string_view("same text")).value();

    CipherConfig other;
    other.keyNamePassPhrase = "another name phrase";
    other.cipherPassPhrase = "another cipher phrase";
    ASSERT_EQ(SecureStore::Configure(other), "");
    EXPECT_NE(SecureStore::Encrypt(std::string_view("same text")).value(), shipped);

    // A file that cannot be read and a config left without pass phrases are both refused with a
    // message, and neither may disturb the settings in force.
    EXPECT_NE(SecureStore::Configure(std::string(ALLEYPAW_DATA_DIR) + "/no-such-cipher.json"), "");
    CipherConfig empty;
    EXPECT_NE(SecureStore::Configure(empty), "");
    EXPECT_NE(SecureStore::Encrypt(std::string_view("same text")).value(), shipped);  // `other` still holds
    SecureStore::Reset();
}

}  // namespace
}  // namespace game
