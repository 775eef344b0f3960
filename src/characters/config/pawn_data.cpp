/*
 * Describes one kind of character to the data system: its templates, role, combat timing, movement
 * and sounds. The values are shared by the characters of the kind, so they are settings and not
 * the state of a single character.
 */
#include "characters/config/pawn_data.h"

#include "characters/effects/effect_records.h"
#include "characters/equipment/tool_data.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"

namespace Data::Pawns {

REGISTER_ASSET(PawnData);

void PawnData::Describe(Fields& fields) {
    fields("pawnName", pawnName);
    fields("pawnTemplateReference", pawnTemplateReference);
    fields("pawnSkinTemplateReference", pawnSkinTemplateReference);
    fields("ignoreSkinOverride", ignoreSkinOverride);
    // Boss() and Enemy() do not read this flag. They test the Boss bit of type, so setting isBoss
    // alone changes neither answer.
    fields("isBoss", isBoss);
    fields("type", type);
    fields("gang", gang);
    fields.Optional("sprite", sprite);
    fields("defaultEffects", defaultEffects);
    fields("baseAttributes", baseAttributes);
    fields("healthRegenerationRate", healthRegenerationRate);
    fields("healthRegenerationDelay", healthRegenerationDelay);
    fields("healthBarDisappearDelay", healthBarDisappearDelay);
    fields("interactionRadius", interactionRadius);
    fields("interactionBodyOffset", interactionBodyOffset);
    fields("interactionFieldOfView", interactionFieldOfView);
    fields("combatStunDuration", combatStunDuration);
    fields("toolHolsterEnabled", toolHolsterEnabled);
    fields("toolTypeIntial", toolTypeIntial);
    fields("forceDefaultTools", forceDefaultTools);
    fields("toolsDefault", toolsDefault);
    // With 0.2 and 0.6, a swing of half a second can hit from 0.1 to 0.3 seconds after it began.
    fields("timeOffsetStart", timeOffsetStart);
    fields("timeOffsetEnd", timeOffsetEnd);
    // At 0.2 a second, a speed factor takes 5 seconds to grow from 0 to 1.
    fields("moveAcceleration", moveAcceleration);
    fields("movementDatas", movementDatas);
    fields("inventoryPanelEnabled", inventoryPanelEnabled);
    fields("soundType", soundType);
    fields("previewOrientationSmall", previewOrientationSmall);
    // The big orientation starts as a copy of the small one's default, made at construction. A
    // small orientation set later does not carry over to it.
    fields("previewOrientationBig", previewOrientationBig);
}

}  // namespace Data::Pawns
