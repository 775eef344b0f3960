/*
 * Lists the stored fields of the non-player kinds and derives the chase distance and the loot
 * table from them. `SetLoot` chooses between a repository record and the authored table, and
 * `ParseLootDrops` turns the record's strings into products.
 */
#include "characters/npc/npc_data.h"

#include <algorithm>

#include "characters/attributes/pawn_attributes.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/render/material.h"
#include "shell/assets/asset_manager.h"
#include "shell/repositories/pawn_loot_repository.h"
#include "shell/repositories/repository_collection.h"

REGISTER_ASSET(NPCBehaviourData);
REGISTER_ASSET(NPCData);

void NPCBehaviourData::Describe(Fields& fields) {
    fields("isBoss", isBoss);
    fields("attackResponse", attackResponse);
    fields("fleeAngleRange", fleeAngleRange);
    fields("fleeDistanceRange", fleeDistanceRange);
    fields("decisionCooldown", decisionCooldown);
    fields("homeReturnDelay", homeReturnDelay);
    fields("nodeReachedRange", nodeReachedRange);
    fields("combat", combat);
    fields("distractable", distractable);
    fields("moveWhileAttacking", moveWhileAttacking);
    fields("isSpecialAttackEnabled", isSpecialAttackEnabled);
    fields("specialAttackDamageMultiplier", specialAttackDamageMultiplier);
    fields("specialAttackType", specialAttackType);
    fields("specialAttackRange", specialAttackRange);
    fields("specialAttackDuration", specialAttackDuration);
    fields("specialAttackCooldown", specialAttackCooldown);
    fields("bossDamageFrequency", bossDamageFrequency);
    fields("chargeSpeed", chargeSpeed);
    fields("specialAttackInteractionRange", specialAttackInteractionRange);
    fields("specialAttackDizzyDuration", specialAttackDizzyDuration);
    // The squared ranges are fields of their own and are not computed here, so a changed range
    // needs its square changed with it: 1.5 goes with 2.25.
    fields("specialAttackRangeSqr", specialAttackRangeSqr);
    fields("nodeReachedRangeSqr", nodeReachedRangeSqr);
}

void NPCData::Describe(Fields& fields) {
    PawnData::Describe(fields);
    fields("behaviourData", behaviourData);
    fields.Optional("overrideMaterials", overrideMaterials);
    // This is the authored table. The table in force, `_lootDrops`, is not stored and stays unset
    // until `SetLoot` or `SetLootDrops` fills it.
    fields("lootDrops", lootDrops);
    fields("chaseDistance", chaseDistance);
    fields("homeRange", homeRange);
    fields("homeDistanceMax", homeDistanceMax);
}

// The authored distance is raised where needed to stay above the mean aggro range: 5 with a mean
// of 6 gives 7, and 5 with a mean of 3 stays 5. Without base attributes the mean counts as 0, so
// the result is at least 1.
float NPCData::ChaseDistance() const {
    const float aggroMean = baseAttributes ? baseAttributes->aggroRange.valueRange.GetMean() : 0;
    return std::clamp(chaseDistance, aggroMean + 1, 2147483648.0f);
}

void NPCData::SetLoot() {
    const std::optional<PawnLootData> record = AssetManager::Repositories().pawnLoot->Get(pawnName);
    // A record replaces the authored table as a whole, even when its own list is empty; the two
    // are not merged.
    _lootDrops = record ? ParseLootDrops(record->lootDrops) : lootDrops;
}

Optional<std::vector<Products>> NPCData::ParseLootDrops(const std::vector<std::string>& lootDropStrings) {
    std::vector<Products> options;
    for (const std::string& option : lootDropStrings) {
        // The option is added before its entries are read, so one without a usable entry remains
        // as an empty choice. "wood,3;stone,1;" gives one option with two products.
        Products& products = options.emplace_back();
        for (const std::string& entry : Split(option, ';')) {
            // An entry without an amount part, like the empty one after a trailing ";", names nothing to drop.
            const std::vector<std::string> parts = Split(entry, ',');
            if (parts.size() < 2) continue;
            // An amount that does not parse becomes 0, and the product stays in the option.
            products.products.push_back({parts[0], ParseInt(parts[1]).value_or(0)});
        }
    }
    return Optional<std::vector<Products>>(std::move(options));
}
