/*
 * Sums what the effects add: with a currentValue of 200, a flat 5 and a percentage of 0.1 give 5 +
 * 20 = 25.
 */
#include "characters/effects/effect_utils.h"

float Pawns::Effects::EffectUtils::GetModifierValue(std::span<const Shared<EffectEntity>> entities,
                                                    float currentValue) {
    float increase = 0;
    for (const Shared<EffectEntity>& entity : entities) {
        increase += entity->Value() * (entity->GetValueType() == ::Core::ValueType::Percentage ? currentValue : 1);
    }
    return increase;
}
