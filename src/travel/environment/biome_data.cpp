/*
 * Describes a kind of ground as data, checks its layer when fields change and looks up its
 * localised name.
 */
#include "travel/environment/biome_data.h"

#include <bit>
#include <cctype>

#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "engine/render/material.h"
#include "platform/texts/texts.h"

REGISTER_ASSET(BiomeData);

void BiomeData::Describe(Fields& fields) {
    fields("surfaceLayer", surfaceLayer);
    fields("surfacePrimaryMaterial", surfacePrimaryMaterial);
    fields("biomeNameKey", biomeNameKey);
    fields("overrideCameraProperties", overrideCameraProperties);
    fields("cameraOffsetSpeed", cameraOffsetSpeed);
    fields("fogDistanceMultiplier", fogDistanceMultiplier);
    fields("cameraOrientationUp", cameraOrientationUp);
    fields("cameraOrientationDown", cameraOrientationDown);
}

void BiomeData::OnFieldsChanged() {
    // One set bit passes, as in 0100; 0000 and 0110 are reported. The value is only logged, not
    // corrected.
    if (!std::has_single_bit(surfaceLayer.bits)) Log::Error("The biome {} needs exactly one layer", Name());
}

std::string BiomeData::BiomeName() const {
    if (biomeNameKey.empty()) return {};
    std::string key = biomeNameKey;
    // Whitespace is stripped from a copy, so "Ice Cave" is looked up as "IceCave". `isspace` needs
    // an unsigned value, since a negative char is undefined behaviour.
    std::erase_if(key, [](unsigned char letter) { return std::isspace(letter); });
    return Localize(key);
}
