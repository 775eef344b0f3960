/*
 * Describes the looks of a decoration, finds the one that fits a prestige level and builds the
 * address of its template from the directory and a variant.
 */
#include "world/decorations/decoration_data.h"

#include "engine/data/fields.h"
#include "foundation/utilities/collection_ext.h"

REGISTER_ASSET(DecorationData);

void DecorationData::DecorationLevel::Describe(Fields& fields) {
    fields("level", level);
    fields("variantAddresses", variantAddresses);
}

std::string DecorationData::DecorationLevel::GetTemplateAddress(const std::string& directory, int variantIndex) const {
    return directory + "/" + CollectionExt::ElementAtOrDefaultCircular(variantAddresses, variantIndex);
}

void DecorationData::Describe(Fields& fields) {
    fields("directory", directory);
    fields("decorationLevels", decorationLevels);
    fields("claimable", claimable);
    fields("claimLevel", claimLevel);
}

const DecorationData::DecorationLevel* DecorationData::GetClosestDecorationLevel(int level) const {
    const DecorationLevel* closest = nullptr;
    for (const DecorationLevel& look : decorationLevels) {
        // With looks from levels 0, 5 and 10, level 7 gives the one from 5. The list needs no
        // order, and of two looks with the same level the first wins.
        if (look.level <= level && (!closest || look.level > closest->level)) closest = &look;
    }
    return closest;
}
