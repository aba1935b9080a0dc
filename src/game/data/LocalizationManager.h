#pragma once
// Text in the player's language, the font that draws it, and the refresh of every text-showing object
// when the language changes. Created once in the entry scene, before any window; it lives for the whole
// run. The language code is chosen at first launch from the device language and stored as a plain
// value; from then on only the settings window changes it (and then calls ReloadLocalizedFile).
//
// Loading empties the table first, so every lookup during a load answers missingTextString. Observers
// are notified in registration order and only then IsReady() turns true: whoever waits for IsReady()
// finds every text already refreshed. A text file that cannot be read or parsed, or repeats a key,
// leaves IsReady() false and says why in loadError().
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/FontLibrary.h"
#include "game/core/SingleInstance.h"
#include "game/data/Dictionary.h"
#include "game/data/ILocalizationObsever.h"
#include "game/data/LocalizationItem.h"

namespace game {

struct LocalizationManagerDef {
    // Folder (or URL) holding ko.json, en.json, ...; empty: the platform's data folder.
    std::string dataFolder;
    // kInvalidFont: the default font library's choice for "ko" (its face draws Hangul, kana, Han and
    // Latin) and for "ru".
    engine::ui::FontId KoJpEnFont = engine::ui::kInvalidFont;
    engine::ui::FontId RuFont = engine::ui::kInvalidFont;
};

class LocalizationManager : public SingleInstance<LocalizationManager, Survival::Always> {
  public:
    // The stored language codes (the platform's own numbers for these languages); 0 = not chosen yet.
    static constexpr int LANGUAGE_NONE = 0;
    static constexpr int LANGUAGE_KOREAN = 23;
    static constexpr int LANGUAGE_ENGLISH = 10;
    static constexpr int LANGUAGE_JAPANESE = 22;
    static constexpr int LANGUAGE_SPANISH = 34;
    static constexpr int LANGUAGE_PORTUGUESE = 28;
    static constexpr int LANGUAGE_RUSSIAN = 30;
    static constexpr int LANGUAGE_FRENCH = 14;

    static constexpr const char* LOADING_ROUTINE = "LoadLocalizedFile";

    explicit LocalizationManager(LocalizationManagerDef def = {});

    // First-launch language, start loading, fill the fonts.
    void AwakeInstance() override;
    void Start() override;

    bool IsReady() const { return isReady; }
    // Empty unless the last load failed; then "<path>: <what is wrong>".
    const std::string& loadError() const { return loadError_; }

    // The text for `key` in the current language, or missingTextString. Placeholders pass unchanged.
    const std::string& GetLocalizedValue(const std::string& key) const;
    // The font for the stored language code (10 when none is stored; English's for a code we lack).
    engine::ui::FontId GetLocallizedFont() const;

    // Appends `observer` (not owned; it stays registered until RemoveObserver or this manager's end).
    void registerObserver(ILocalizationObsever* observer);
    // Forgets `observer`; an observer must leave before it is destroyed. Safe from inside a Notify:
    // the one removed is not told again, and the others are told once each.
    void RemoveObserver(ILocalizationObsever* observer);
    // Notify() on every observer, in registration order.
    void NotifyObservers();
    // Loads the file of the stored code again, dropping a load still under way.
    void ReloadLocalizedFile();
    // The loading routine: empty, read the file of the stored code, notify, ready.
    engine::Routine LoadLocalizedFile();

    // --- codes ---
    // The code for an ISO 639 language ("fr", "ja", "ko", "pt", "ru", "es"); English's for any other.
    static int LanguageCodeFor(std::string_view iso639);
    // "ko.json", "jp.json", ...; "en.json" for any code not in the table.
    static const char* FileNameFor(int code);
    // The code the game runs in now: the stored one, or English's when none is stored.
    static int CurrentLanguageCode();

    const std::string missingTextString = "Localized text not found";

  private:
    void StartLoading();

    LocalizationManagerDef def_;
    Dictionary<std::string, LocalizationItem> localizedText;
    bool isReady = false;
    bool loadingStarted_ = false;  // set by the loading routine when it first runs
    std::string loadError_;
    std::vector<ILocalizationObsever*> localizationObsevers;  // null where one left during a notify
    int notifying_ = 0;                                       // NotifyObservers calls under way
    Dictionary<int, engine::ui::FontId> fontDictionary;
    engine::ui::FontId KoJpEnFont = engine::ui::kInvalidFont;
    engine::ui::FontId RuFont = engine::ui::kInvalidFont;
};

}  // namespace game
