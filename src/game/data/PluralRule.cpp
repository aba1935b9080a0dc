/*
 * Chooses the plural form that a count takes in a language. ForLanguage maps a language code to
 * one of five rules, and Select applies that rule to a number. Categories lists the forms a rule
 * can have and Everyday a shorter list for some languages, while Name and FromName convert between
 * forms and their text. A form that Select can return has to be in Categories as well, so the two
 * change together.
 */
#include "game/data/PluralRule.h"

namespace game {

PluralRule PluralRule::ForLanguage(std::string_view iso639) {
    // Accepts a file name too: "ko.json" is cut to "ko", and without a dot the whole text stays.
    // This is why "jp" is matched beside "ja".
    iso639 = iso639.substr(0, iso639.find('.'));
    if (iso639 == "ko" || iso639 == "ja" || iso639 == "jp") return PluralRule(Kind::None);
    if (iso639 == "es") return PluralRule(Kind::Spanish);
    // French counts 0 as singular ("0 jour"), as Brazilian Portuguese does.
    if (iso639 == "pt" || iso639 == "fr") return PluralRule(Kind::Portuguese);
    if (iso639 == "ru") return PluralRule(Kind::Russian);
    // Codes are compared exactly and in lower case; whatever matches none of them gets the English
    // rule.
    return PluralRule(Kind::English);
}

PluralCategory PluralRule::Select(long long n) const {
    // The magnitude, without overflowing on the most negative number.
    const unsigned long long i =
        n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    // Zero is excluded because 0 % 1000000 is also 0, which would make Spanish 0 "many". 2000000
    // counts as a whole million, 1500000 does not.
    const bool million = i != 0 && i % 1000000 == 0;
    switch (kind_) {
        case Kind::None:
            return PluralCategory::Other;
        case Kind::English:
            // The sign is already gone, so -1 is singular like 1.
            return i == 1 ? PluralCategory::One : PluralCategory::Other;
        case Kind::Spanish:
            if (i == 1) return PluralCategory::One;
            return million ? PluralCategory::Many : PluralCategory::Other;
        case Kind::Portuguese:
            if (i <= 1) return PluralCategory::One;
            return million ? PluralCategory::Many : PluralCategory::Other;
        case Kind::Russian: {
            // The last digit decides unless the last two fall in the teens: 21 is One and 22 is
            // Few, but 11, 12 and 112 are Many, as are 5 and 0.
            const unsigned long long last = i % 10, lastTwo = i % 100;
            if (last == 1 && lastTwo != 11) return PluralCategory::One;
            if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) return PluralCategory::Few;
            return PluralCategory::Many;
        }
    }
    return PluralCategory::Other;
}

const std::vector<PluralCategory>& PluralRule::Categories() const {
    using C = PluralCategory;
    // Static, so the returned references stay valid after the call and the lists are built once.
    static const std::vector<C> none{C::Other}, english{C::One, C::Other}, romance{C::One, C::Many, C::Other},
        russian{C::One, C::Few, C::Many, C::Other};
    switch (kind_) {
        case Kind::None:
            return none;
        case Kind::English:
            return english;
        case Kind::Spanish:
        case Kind::Portuguese:
            return romance;
        case Kind::Russian:
            return russian;
    }
    return none;
}

const std::vector<PluralCategory>& PluralRule::Everyday() const {
    using C = PluralCategory;
    // Russian's "other" is the form of fractions, which no count takes; it is still the fallback.
    static const std::vector<C> none{C::Other}, english{C::One, C::Other},
        russian{C::One, C::Few, C::Many, C::Other};
    switch (kind_) {
        case Kind::None:
            return none;
        case Kind::English:
        case Kind::Spanish:
        case Kind::Portuguese:
            // Spanish, Portuguese and French share the English pair here: their "many" is left
            // out, as Select gives it only for whole millions.
            return english;
        case Kind::Russian:
            return russian;
    }
    return none;
}

bool PluralRule::Uses(PluralCategory category) const {
    // Goes by the full list, so Many counts as used in Spanish although Everyday omits it.
    for (PluralCategory c : Categories())
        if (c == category) return true;
    return false;
}

std::string_view PluralRule::Name(PluralCategory category) {
    switch (category) {
        case PluralCategory::Zero:
            return "zero";
        case PluralCategory::One:
            return "one";
        case PluralCategory::Two:
            return "two";
        case PluralCategory::Few:
            return "few";
        case PluralCategory::Many:
            return "many";
        case PluralCategory::Other:
            return "other";
    }
    // Reached only by a value outside the enumeration.
    return "other";
}

bool PluralRule::FromName(std::string_view name, PluralCategory& out) {
    for (PluralCategory c : {PluralCategory::Zero, PluralCategory::One, PluralCategory::Two,
                             PluralCategory::Few, PluralCategory::Many, PluralCategory::Other}) {
        // Compares with Name's own output, so the spellings live in one place. The match is exact,
        // and on failure `out` keeps its value.
        if (Name(c) == name) {
            out = c;
            return true;
        }
    }
    return false;
}

}  // namespace game
