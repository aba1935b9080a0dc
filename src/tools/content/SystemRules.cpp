/*
 * Checks the one SYSTEM row that holds the game's tuning: like levels and experience, the length
 * of the run, the cat's values, rainy days, and the lists of save point stages and special items.
 * CheckSystemRules finds the row, then runs small range helpers that each report one bad field and
 * carry on, so a single pass shows all the faults they find. RainyDays runs only once totalDay is
 * known to be positive, because its ranges are built on that number.
 */
#include <algorithm>
#include <set>

#include "tools/content/ContentRules.h"

namespace content {

namespace {

void Positive(CheckContext& ctx, const Place& at, const char* field, double value) {
    // The negated comparison also catches NaN, which a plain value <= 0 would let through.
    if (!(value > 0)) ctx.Report(at, field, "must be above 0, found " + std::to_string(value));
}

void NotNegative(CheckContext& ctx, const Place& at, const char* field, double value) {
    if (value < 0) ctx.Report(at, field, "must not be negative, found " + std::to_string(value));
}

void Fraction(CheckContext& ctx, const Place& at, const char* field, float value) {
    if (value < 0 || value > 1)
        ctx.Report(at, field, "is a fraction from 0 to 1, found " + std::to_string(value));
}

// Days of a list must be days of the run; the loader skips later ones but still counts them.
void DaysOfRun(CheckContext& ctx, const Place& at, const char* field, const std::vector<int>& days,
               int totalDay) {
    // Range and repetition are tested apart, so one entry can give two problems. For {3, 12, 3} in
    // a run of 10 days, entry 1 is outside the run and entry 2 is a repeat.
    std::set<int> seen;
    for (size_t i = 0; i < days.size(); ++i) {
        if (days[i] < 1 || days[i] > totalDay) {
            ctx.Report(at, Indexed(field, i),
                       "day " + std::to_string(days[i]) + " is not a day of the run (1 to " +
                           std::to_string(totalDay) + ")");
        }
        if (!seen.insert(days[i]).second)
            ctx.Report(at, Indexed(field, i), "day " + std::to_string(days[i]) + " listed twice");
    }
}

void RainyDays(CheckContext& ctx, const Place& at, const game::SystemItem& s) {
    DaysOfRun(ctx, at, "rainyDayList", s.rainyDayList, s.totalDay);
    DaysOfRun(ctx, at, "noRainyDayList", s.noRainyDayList, s.totalDay);
    for (int day : s.rainyDayList) {
        if (std::count(s.noRainyDayList.begin(), s.noRainyDayList.end(), day)) {
            ctx.Report(at, "noRainyDayList", "day " + std::to_string(day) + " is also in rainyDayList");
        }
    }
    // The random draw picks from the days in neither list and must not run out of them.
    int candidates = 0;
    // With totalDay 10, rainyDayList {2, 5} and noRainyDayList {1, 10}, six days are left to draw
    // from. A rainyDayCount of 8 needs 6 more and passes; 9 needs 7 and is reported. Walking the
    // days, not subtracting list sizes, keeps repeated or out-of-run entries from skewing the
    // count.
    for (int d = 1; d <= s.totalDay; ++d) {
        bool fixed = std::count(s.rainyDayList.begin(), s.rainyDayList.end(), d) != 0;
        bool never = std::count(s.noRainyDayList.begin(), s.noRainyDayList.end(), d) != 0;
        if (!fixed && !never) ++candidates;
    }
    // The size is cast so the subtraction stays signed: a count of 1 with three fixed days gives
    // -2, not a huge unsigned number that would seem to exceed the candidates.
    const int toDraw = s.rainyDayCount - static_cast<int>(s.rainyDayList.size());
    if (toDraw > candidates) {
        ctx.Report(at, "rainyDayCount",
                   std::to_string(s.rainyDayCount) + " rainy days need " + std::to_string(toDraw) +
                       " drawn beside rainyDayList, but only " + std::to_string(candidates) +
                       " days are in neither rainyDayList nor noRainyDayList");
    }
    // A negative count makes toDraw negative too, so the comparison above cannot notice it.
    NotNegative(ctx, at, "rainyDayCount", s.rainyDayCount);
}

}  // namespace

void CheckSystemRules(CheckContext& ctx) {
    const auto& table = ctx.tables.system;
    // Without a loaded table, a missing SYSTEM row would be only a consequence, so it is not
    // reported as well.
    if (!table.loaded) return;
    const game::SystemItem* s = ctx.system;
    if (!s) {
        ctx.Report({table.file, {}}, "id", "no record \"SYSTEM\": the game reads its tuning from that row");
        return;
    }
    // Describe needs an index but ctx holds a pointer, so the row is found by address. The loop
    // has no end test: ctx.system must point into this table's records, not to a copy.
    size_t index = 0;
    while (&table.records[index] != s) ++index;
    const Place at{table.file, table.Describe(index)};

    if (s->npcLikeMinLevel > s->npcLikeMaxLevel) {
        ctx.Report(at, "npcLikeMinLevel",
                   "is above npcLikeMaxLevel (" + std::to_string(s->npcLikeMaxLevel) + ")");
    }
    // Equal levels are fine; only an ending level below the maximum is reported.
    if (s->npcEndingLikeLevel < s->npcLikeMaxLevel) {
        ctx.Report(at, "npcEndingLikeLevel",
                   "is below npcLikeMaxLevel (" + std::to_string(s->npcLikeMaxLevel) +
                       "): characters would reach levels that have no dialogue log");
    }
    Positive(ctx, at, "npcLikeMaxExp", s->npcLikeMaxExp);
    // The upper bound is tested only when npcLikeMaxExp is positive, since a bad maximum has just
    // been reported. With a maximum of 100, a minimum of 100 is already too high.
    if (s->npcLikeMinExp < 0 || (s->npcLikeMaxExp > 0 && s->npcLikeMinExp >= s->npcLikeMaxExp)) {
        ctx.Report(at, "npcLikeMinExp",
                   "must be from 0 to npcLikeMaxExp - 1, found " + std::to_string(s->npcLikeMinExp));
    }
    NotNegative(ctx, at, "npcDialogueMaxCount", s->npcDialogueMaxCount);
    Positive(ctx, at, "totalDay", s->totalDay);
    Positive(ctx, at, "totalTime", s->totalTime);
    // Both ends are excluded, so 0 and 1 are reported, and so is NaN.
    if (!(s->morningOfTimePercent > 0 && s->morningOfTimePercent < 1)) {
        ctx.Report(at, "morningOfTimePercent",
                   "must lie between 0 and 1, found " + std::to_string(s->morningOfTimePercent));
    }
    Positive(ctx, at, "playerMaxHungry", s->playerMaxHungry);
    Positive(ctx, at, "playerMaxLife", s->playerMaxLife);
    Positive(ctx, at, "playerMoveSpeed", s->playerMoveSpeed);
    for (auto [field, value] : {std::pair{"playerDecHungry", s->playerDecHungry},
                                {"playerDecLife", s->playerDecLife},
                                {"playerRainDecHungry", s->playerRainDecHungry},
                                {"playerRainDecLife", s->playerRainDecLife},
                                {"playerCarCollisionDmagae", s->playerCarCollisionDmagae},
                                {"playerCarNoCollisionTime", s->playerCarNoCollisionTime},
                                {"playerUnderAttackUIShowTime", s->playerUnderAttackUIShowTime}}) {
        NotNegative(ctx, at, field, value);
    }
    for (auto [field, value] :
         {std::pair{"playerNoSleepPanltyLifePercent", s->playerNoSleepPanltyLifePercent},
          {"playerNoSleepPanltyHungryPercent", s->playerNoSleepPanltyHungryPercent},
          {"playerSleepRecoveryLifePercent", s->playerSleepRecoveryLifePercent},
          {"playerSleepRecoveryHungryPercent", s->playerSleepRecoveryHungryPercent}}) {
        Fraction(ctx, at, field, value);
    }
    for (auto [field, value] : {std::pair{"stealDecLikeExp", s->stealDecLikeExp},
                                {"fistDecLife", s->fistDecLife},
                                {"npcIncLikeExp", s->npcIncLikeExp},
                                {"goodPresentLikeExp", s->goodPresentLikeExp},
                                {"normalPresentLikeExp", s->normalPresentLikeExp},
                                {"badPresentLikeExp", s->badPresentLikeExp}}) {
        NotNegative(ctx, at, field, value);
    }
    // With no valid run length every listed day would be reported, burying the real fault in
    // totalDay.
    if (s->totalDay > 0) RainyDays(ctx, at, *s);

    if (s->savePointUpgradeList.empty()) {
        ctx.Report(at, "savePointUpgradeList", "empty: the save point needs at least its first stage");
    }
    std::set<std::string> stages;
    for (size_t i = 0; i < s->savePointUpgradeList.size(); ++i) {
        const std::string& id = s->savePointUpgradeList[i];
        // The order of this list carries meaning: SavePointStages and Achievements take a stage's
        // position in it as its level, so moving an entry changes which rules apply to it.
        ctx.Ref(ctx.tables.savePointUpgrade, "save point upgrade", at, Indexed("savePointUpgradeList", i), id,
                true);
        if (!stages.insert(id).second)
            ctx.Report(at, Indexed("savePointUpgradeList", i), "\"" + id + "\" listed twice");
    }
    for (size_t i = 0; i < s->specialItemList.size(); ++i) {
        ctx.Ref(ctx.tables.specialItem, "special item", at, Indexed("specialItemList", i),
                s->specialItemList[i], true);
    }
    ctx.Picture(at, "blindItemSpriteFileName", s->blindItemSpriteFileName, false);
}

}  // namespace content
