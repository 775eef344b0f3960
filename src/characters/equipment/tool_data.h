#pragma once

#include "characters/attributes/attribute_modifier.h"
#include "characters/effects/effect_record_list.h"
#include "characters/equipment/equipment_types.h"
#include "refining/refineries/refinery_type.h"
#include "shell/assets/asset_manager.h"

class PickupObject;
class Sprite;
class Tool;

/// One tool of one level. Stats that the remote configuration may change are read from its `ToolEntity`.
class ToolData : public AssetObject {
public:
    const std::string& Id() const { return Name(); }

    void LoadSprite(Action<Asset<Sprite>> callback) const;
    void GetToolSpriteAsset(Action<Asset<SpriteAsset>> callback) const;
    template <class T = Tool>
    void GetToolTemplate(TemplateCallback<T> callback) const {
        AssetManager::LoadTemplate<T>(toolTemplateReference, callback, true);
    }
    template <class T = PickupObject>
    void GetPickupTemplate(TemplateCallback<T> callback) const {
        AssetManager::LoadTemplate<T>(toolPickupReference, callback, true);
    }

    void Describe(Fields& fields) override;

    AssetReference toolTemplateReference;
    AssetReference toolPickupReference;
    ToolType type = ToolType::None;
    RefineryType refineryType = RefineryType::None;  ///< The refinery that makes it.
    Hand hand = Hand::Right;
    int level = 0;  ///< Counted from 0, shown from 1.
    int actionAnimationId = 1;
    AssetReference spriteReference;
    AssetReference offerSpriteReference;
    AssetReference spriteAssetReference;
    RangeF cooldown;                  ///< Seconds from the start of a swing to the next action.
    RangeF holsterDelay{0.2f, 0.2f};  ///< Seconds from the end of a swing until it is put away.
    bool isGolden = false;
    bool isSkin = false;  ///< It belongs to a character skin.
    EffectRecordList effects;
    std::vector<Pawns::Attributes::AttributeModifier> attributeModifiers;
};
