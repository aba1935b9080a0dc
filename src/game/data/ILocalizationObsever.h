#pragma once
// Anything that shows text: it registers once with LocalizationManager when it is created and is told
// to re-read every text (and, for windows, the font) whenever a language file has been loaded. One
// that is destroyed before the manager leaves first (LocalizationManager::RemoveObserver).
namespace game {

class ILocalizationObsever {
  public:
    virtual ~ILocalizationObsever() = default;
    // Called on the main loop, inside the loading routine, before LocalizationManager::IsReady turns true.
    virtual void Notify() = 0;
};

}  // namespace game
