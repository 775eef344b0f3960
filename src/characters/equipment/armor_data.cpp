/*
 * Ties an armor asset's fields to their authored names and loads its sprite on request, handing it
 * to the caller's callback.
 */
#include "characters/equipment/armor_data.h"

#include "characters/effects/effect_records.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"

REGISTER_ASSET(ArmorData);

void ArmorData::Describe(Fields& fields) {
    fields("armorTemplateReference", armorTemplateReference);
    fields("armorPickupReference", armorPickupReference);
    fields("type", type);
    fields("refineryType", refineryType);
    fields("level", level);
    fields("spriteReference", spriteReference);
    fields("offerSpriteReference", offerSpriteReference);
    fields("effects", effects);
    fields("attributeModifiers", attributeModifiers);
}

// Fetches the sprite of spriteReference; the one for offers has its own reference and is not
// loaded here.
void ArmorData::LoadSprite(Action<Asset<Sprite>> callback) const {
    AssetManager::LoadAsset<Sprite>(spriteReference, callback, true);
}
