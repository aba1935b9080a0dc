#include "game/data/LocalizationManager.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Platform.h"
#include "game/data/LocalizationData.h"
#include "game/data/SecureStore.h"
#include "game/data/Util.h"

namespace game {

LocalizationManager::LocalizationManager(LocalizationManagerDef def) : def_(std::move(def)) {}

void LocalizationManager::AwakeInstance() {
    if (SecureStore::GetNonSecInt(SecureStore::Keys::INT_LANGUAGE, LANGUAGE_NONE) == LANGUAGE_NONE) {
        const auto* platform = runtime().GetSystem<engine::Platform>();
        const int code = LanguageCodeFor(platform ? platform->SystemLanguage() : std::string());
        // Committed at once like every other setting: an open write would hold the store's lock for the
        // whole first day, keeping any other writer of the file out.
        SecureStore::SetNonSecInt(SecureStore::Keys::INT_LANGUAGE, code);
        SecureStore::Save();
    }

    StartLoading();

    engine::ui::FontLibrary& fonts = engine::ui::FontLibrary::Default();
    KoJpEnFont = def_.KoJpEnFont != engine::ui::kInvalidFont ? def_.KoJpEnFont : fonts.ForLanguage("ko");
    RuFont = def_.RuFont != engine::ui::kInvalidFont ? def_.RuFont : fonts.ForLanguage("ru");
    fontDictionary.Clear();
    fontDictionary.Add(LANGUAGE_KOREAN, KoJpEnFont);
    fontDictionary.Add(LANGUAGE_JAPANESE, KoJpEnFont);
    fontDictionary.Add(LANGUAGE_ENGLISH, KoJpEnFont);
    fontDictionary.Add(LANGUAGE_SPANISH, KoJpEnFont);
    fontDictionary.Add(LANGUAGE_PORTUGUESE, KoJpEnFont);
    fontDictionary.Add(LANGUAGE_RUSSIAN, RuFont);
    fontDictionary.Add(LANGUAGE_FRENCH, KoJpEnFont);
}

void LocalizationManager::Start() {
    // Built inactive, the object could not run the routine from Awake; it can now.
    if (instance == this && !loadingStarted_) StartLoading();
}

void LocalizationManager::StartLoading() {
    StopRoutine(LOADING_ROUTINE);
    // StartRoutine answers false both when it is refused (object inactive) and when the routine has
    // already finished in its first segment, which a local file always does; only the routine itself
    // knows it ran, so it sets loadingStarted_. Taking "finished" for "refused" loaded every file twice.
    StartRoutine(LOADING_ROUTINE, LoadLocalizedFile());
}

void LocalizationManager::ReloadLocalizedFile() {
    StartLoading();
}

engine::Routine LocalizationManager::LoadLocalizedFile() {
    loadingStarted_ = true;
    isReady = false;
    localizedText.Clear();
    loadError_.clear();

    std::string folder = def_.dataFolder;
    if (folder.empty()) {
        if (const auto* platform = runtime().GetSystem<engine::Platform>()) folder = platform->dataPath();
    }
    std::string error;
    co_await Util::LoadFile<LocalizationData, LocalizationItem>(folder, FileNameFor(CurrentLanguageCode()),
                                                                localizedText, error);
    if (!error.empty()) {
        // A broken language file is broken content: start-up reports it, nothing here guesses a fallback.
        loadError_ = std::move(error);
        co_return;
    }
    NotifyObservers();
    isReady = true;
}

const std::string& LocalizationManager::GetLocalizedValue(const std::string& key) const {
    const LocalizationItem* item = localizedText.Find(key);
    return item ? item->value : missingTextString;
}

engine::ui::FontId LocalizationManager::GetLocallizedFont() const {
    if (const engine::ui::FontId* font = fontDictionary.Find(CurrentLanguageCode())) return *font;
    return KoJpEnFont;
}

void LocalizationManager::registerObserver(ILocalizationObsever* observer) {
    localizationObsevers.push_back(observer);
}

void LocalizationManager::RemoveObserver(ILocalizationObsever* observer) {
    // While a notify walks the list the entry is only blanked: erasing it would shift the ones after it
    // under the walk's index, skipping one.
    if (notifying_ > 0)
        std::replace(localizationObsevers.begin(), localizationObsevers.end(), observer,
                     static_cast<ILocalizationObsever*>(nullptr));
    else
        std::erase(localizationObsevers, observer);
}

void LocalizationManager::NotifyObservers() {
    // By index: an observer may register another one while it refreshes, and that one is told too.
    ++notifying_;
    for (size_t i = 0; i < localizationObsevers.size(); ++i)
        if (ILocalizationObsever* o = localizationObsevers[i]) o->Notify();
    if (--notifying_ == 0) std::erase(localizationObsevers, nullptr);
}

int LocalizationManager::LanguageCodeFor(std::string_view iso639) {
    // Devices answer "pt-BR" or "fr_CA" as often as "pt"; only the language part decides.
    std::string lang;
    for (char c : iso639) {
        if (c == '-' || c == '_') break;
        lang += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (lang == "fr") return LANGUAGE_FRENCH;
    if (lang == "ja") return LANGUAGE_JAPANESE;
    if (lang == "ko") return LANGUAGE_KOREAN;
    if (lang == "pt") return LANGUAGE_PORTUGUESE;
    if (lang == "ru") return LANGUAGE_RUSSIAN;
    if (lang == "es") return LANGUAGE_SPANISH;
    return LANGUAGE_ENGLISH;
}

const char* LocalizationManager::FileNameFor(int code) {
    switch (code) {
        case LANGUAGE_KOREAN:
            return "ko.json";
        case LANGUAGE_JAPANESE:
            return "jp.json";
        case LANGUAGE_SPANISH:
            return "es.json";
        case LANGUAGE_PORTUGUESE:
            return "pt.json";
        case LANGUAGE_RUSSIAN:
            return "ru.json";
        case LANGUAGE_FRENCH:
            return "fr.json";
        default:
            return "en.json";
    }
}

int LocalizationManager::CurrentLanguageCode() {
    return SecureStore::GetNonSecInt(SecureStore::Keys::INT_LANGUAGE, LANGUAGE_ENGLISH);
}

}  // namespace game
