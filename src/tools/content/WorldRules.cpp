/*
 * Checks what the town holds: foods, special items, the suppliers that hand out food, and the
 * stages of the save point. CheckWorldRules runs one helper per table, and each reports through
 * ctx and goes on to the next record. The tables are tied together by id: suppliers and upgrade
 * costs name foods, while a stage gets its place from savePointUpgradeList in the SYSTEM row, so
 * SavePointStages asks less when that row is absent.
 */
#include "tools/content/ContentRules.h"

namespace content {

namespace {

void Items(CheckContext& ctx) {
    const auto& table = ctx.tables.item;
    for (size_t i = 0; i < table.records.size(); ++i) {
        const game::ItemItem& item = table.records[i];
        const Place at{table.file, table.Describe(i)};
        ctx.Picture(at, "spriteFileName", item.spriteFileName, true);
        ctx.Picture(at, "uiSpriteFileName", item.uiSpriteFileName, false);
        ctx.Text(at, "nameLocalizationId", item.nameLocalizationId);
        // The held-item bubble asks the food table first: a special item of the same id would be
        // shown, eaten and given as the food.
        if (ctx.tables.specialItem.Find(item.id)) {
            ctx.Report(at, "id",
                       "\"" + item.id + "\" is also a special item (" + ctx.tables.specialItem.file + ")");
        }
    }
}

void SpecialItems(CheckContext& ctx) {
    const auto& table = ctx.tables.specialItem;
    for (size_t i = 0; i < table.records.size(); ++i) {
        const game::SpecialItemItem& item = table.records[i];
        const Place at{table.file, table.Describe(i)};
        ctx.Picture(at, "spriteFileName", item.spriteFileName, true);
        ctx.Controller(at, "runtimeAnimatorFileName", item.runtimeAnimatorFileName, {"enable"});
        ctx.Text(at, "nameLocalizationId", item.nameLocalizationId);
    }
}

void Suppliers(CheckContext& ctx) {
    const auto& table = ctx.tables.itemSupplier;
    for (size_t i = 0; i < table.records.size(); ++i) {
        const game::ItemSupplierItem& supplier = table.records[i];
        const Place at{table.file, table.Describe(i)};
        ctx.Controller(at, "runtimeAnimatorFileName", supplier.runtimeAnimatorFileName,
                       {"enable", "disable"});
        // A count of 0 is accepted; only negative ones are reported.
        if (supplier.itemSupplierSupplyCount < 0) {
            ctx.Report(at, "itemSupplierSupplyCount", "must not be negative");
        }
        if (supplier.supplyItemArrays.empty()) {
            ctx.Report(at, "supplyItemArrays", "empty: the supplier has nothing to give");
        }
        // The wide type leaves room for the sum of many large weights.
        long long weights = 0;
        for (size_t k = 0; k < supplier.supplyItemArrays.size(); ++k) {
            const auto& entry = supplier.supplyItemArrays[k];
            const std::string field = Indexed("supplyItemArrays", k);
            ctx.Ref(ctx.tables.item, "item", at, field + ".itemId", entry.itemId, true);
            if (entry.probability < 0)
                ctx.Report(at, field + ".probability", "a weight must not be negative");
            weights += entry.probability;
        }
        // An empty list was reported above and is left out here. Weights 0 and 0 are reported once
        // for the sum; 5 and -5 are reported for the negative entry and again for the sum.
        if (!supplier.supplyItemArrays.empty() && weights <= 0) {
            ctx.Report(at, "supplyItemArrays", "the weights (probability) add up to 0: no item can be drawn");
        }
    }
}

void SavePointStages(CheckContext& ctx) {
    const auto& table = ctx.tables.savePointUpgrade;
    const game::SystemItem* s = ctx.system;
    for (size_t i = 0; i < table.records.size(); ++i) {
        const game::SavePointUpgradeItem& stage = table.records[i];
        const Place at{table.file, table.Describe(i)};
        // Stays -1 both when there is no SYSTEM row and when the row does not list this stage;
        // only the second case is reported. Either way the stage is treated as a later one, so its
        // notice is checked.
        int position = -1;
        if (s) {
            for (size_t k = 0; k < s->savePointUpgradeList.size(); ++k) {
                if (s->savePointUpgradeList[k] == stage.id) {
                    position = static_cast<int>(k);
                    // The first match decides the position; an id listed twice is reported by
                    // CheckSystemRules.
                    break;
                }
            }
            if (position < 0) ctx.Report(at, "id", "not listed in savePointUpgradeList of the SYSTEM row");
        }
        ctx.Picture(at, "spriteFileName", stage.spriteFileName, true);
        // The first stage is in place from the first morning, without a notice; later ones announce
        // themselves.
        if (position != 0) ctx.Text(at, "toastLocalizationId", stage.toastLocalizationId);
        // In a list of four stages, position 3 is the top. Without a SYSTEM row or a listed
        // position no stage counts as the top, so one with costs must still have its lines.
        const bool top =
            s && position >= 0 && position + 1 == static_cast<int>(s->savePointUpgradeList.size());
        // The costs held by a stage pay for the step to the next one, not for reaching the stage
        // itself, which is why the last one must have none.
        if (top && !stage.savePointUpgradeItemArrays.empty()) {
            ctx.Report(at, "savePointUpgradeItemArrays",
                       "the top stage can never be paid for: the character only says it is at the top");
        }
        // A stage that asks for nothing may leave its lines empty; once it lists costs, each of
        // the three moments of the talk needs at least one line.
        if (!top && !stage.savePointUpgradeItemArrays.empty()) {
            for (auto [field, lines] : {std::pair{"startLocalizationIds", &stage.startLocalizationIds},
                                        {"incompleteLocalizaitonIds", &stage.incompleteLocalizaitonIds},
                                        {"completeLocalizaitonIds", &stage.completeLocalizaitonIds}}) {
                if (lines->empty()) ctx.Report(at, field, "empty: the upgrade character would say nothing");
            }
        }
        // Runs for every stage, the top and those without costs included, so any identifier that
        // is filled in gets checked even where an empty list would be allowed.
        for (auto [field, lines] : {std::pair{"startLocalizationIds", &stage.startLocalizationIds},
                                    {"incompleteLocalizaitonIds", &stage.incompleteLocalizaitonIds},
                                    {"completeLocalizaitonIds", &stage.completeLocalizaitonIds}}) {
            for (size_t k = 0; k < lines->size(); ++k) ctx.Text(at, Indexed(field, k), (*lines)[k]);
        }
        for (size_t k = 0; k < stage.savePointUpgradeItemArrays.size(); ++k) {
            const auto& owed = stage.savePointUpgradeItemArrays[k];
            const std::string field = Indexed("savePointUpgradeItemArrays", k);
            ctx.Ref(ctx.tables.item, "item", at, field + ".itemId", owed.itemId, true);
            // A count of 0 would ask for an item without taking any, so it is refused along with
            // negative ones.
            if (owed.count <= 0) ctx.Report(at, field + ".count", "must be at least 1");
        }
        const auto& a = stage.savePointUpgradeAbility;
        // The first pair sets the element type for the whole list, so dialogueCount is cast to
        // float to fit beside the others. An ability of 0 is accepted and simply adds no problem.
        for (auto [field, value] : {std::pair{"recoveryHungry", a.recoveryHungry},
                                    {"recoveryLife", a.recoveryLife},
                                    {"life", a.life},
                                    {"hungry", a.hungry},
                                    {"speed", a.speed},
                                    {"dialogueCount", float(a.dialogueCount)}}) {
            if (value < 0)
                ctx.Report(at, std::string("savePointUpgradeAbility.") + field, "must not be negative");
        }
    }
}

}  // namespace

void CheckWorldRules(CheckContext& ctx) {
    Items(ctx);
    SpecialItems(ctx);
    Suppliers(ctx);
    SavePointStages(ctx);
}

}  // namespace content
