#pragma once

#include "characters/effects/effect_entity.h"

/// The two rules by which effects combine with a number.
namespace Pawns::Effects::EffectUtils {

/// The increase alone: the flat values, and the percentages of `currentValue`.
float GetModifierValue(std::span<const Shared<EffectEntity>> entities, float currentValue);

/// The increased value: the flat values are added first, and the summed percentages act on the result.
template <class Record>
float GetValueWithModifiers(const std::vector<Asset<Record>>& records, float currentValue) {
    float percentage = 0;
    for (const Asset<Record>& record : records) {
        (record->GetValueType() == ::Core::ValueType::Percentage ? percentage : currentValue) += record->Value();
    }
    return currentValue + percentage * currentValue;
}

}  // namespace Pawns::Effects::EffectUtils
