#pragma once
// Which plural form a whole number takes in one language: the cardinal rules of the Unicode CLDR for
// the seven languages the game speaks, for integers only (counts of days, items, endings). A language
// outside the seven gets English's rule. Negative numbers take the form of their magnitude.
//   ko, ja: other for every number
//   en:     one 1; other
//   es:     one 1; many 1000000, 2000000, ...; other
//   pt, fr: one 0 and 1; many 1000000, 2000000, ...; other
//   ru:     one 1, 21, 31, ... (not 11); few 2-4, 22-24, ... (not 12-14); many the rest
#include <string_view>
#include <vector>

namespace game {

enum class PluralCategory { Zero, One, Two, Few, Many, Other };

class PluralRule {
  public:
    // The rule of an ISO 639 language ("ko", "en", "ja", "es", "pt", "ru", "fr"); a language's text file
    // name ("ru.json", "jp.json": Japanese's file is "jp") is taken too.
    static PluralRule ForLanguage(std::string_view iso639);

    PluralCategory Select(long long n) const;

    // Every category a text of this language may name; Other is always among them.
    const std::vector<PluralCategory>& Categories() const;
    // The categories that some count from 0 to 999 takes: a text that varies by number must give each
    // of them (the "many" of a million is left to fall back on Other).
    const std::vector<PluralCategory>& Everyday() const;
    bool Uses(PluralCategory category) const;

    // "zero", "one", "two", "few", "many", "other"; and back (false for any other word).
    static std::string_view Name(PluralCategory category);
    static bool FromName(std::string_view name, PluralCategory& out);

  private:
    enum class Kind { None, English, Spanish, Portuguese, Russian };
    explicit PluralRule(Kind kind) : kind_(kind) {}
    Kind kind_;
};

}  // namespace game
