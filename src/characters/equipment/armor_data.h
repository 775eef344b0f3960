/*
 * Holds the authored data of an armor piece, with its models and sprites kept as references. The
 * loaders pass such a reference to AssetManager together with the caller's callback, so a result
 * comes through that callback and not as a return value.
 */
#pragma once

#include "characters/attributes/attribute_modifier.h"
#include "characters/effects/effect_record_list.h"
#include "characters/equipment/equipment_types.h"
#include "refining/refineries/refinery_type.h"
#include "shell/assets/asset_manager.h"

class Armor;
class PickupObject;
class Sprite;

/// One armor piece of one level. Stats that the remote configuration may change are read from its `ArmorEntity`.
class ArmorData : public AssetObject {
public:
    // The asset's name doubles as its id, so renaming the asset changes the id.
    const std::string& Id() const { return Name(); }

    void LoadSprite(Action<Asset<Sprite>> callback) const;
    // T lets a caller receive the template as another type than Armor.
    template <class T = Armor>
    void GetArmorTemplate(TemplateCallback<T> callback) const {
        AssetManager::LoadTemplate<T>(armorTemplateReference, callback, true);
    }
    template <class T = PickupObject>
    void GetPickupTemplate(TemplateCallback<T> callback) const {
        AssetManager::LoadTemplate<T>(armorPickupReference, callback, true);
    }

    void Describe(Fields& fields) override;

    AssetReference armorTemplateReference;
    AssetReference armorPickupReference;
    ArmorType type = ArmorType::None;
    RefineryType refineryType = RefineryType::Tailor;  ///< The refinery that makes it.
    int level = 0;                                     ///< Counted from 0.
    AssetReference spriteReference;
    AssetReference offerSpriteReference;
    EffectRecordList effects;
    std::vector<Pawns::Attributes::AttributeModifier> attributeModifiers;
};
