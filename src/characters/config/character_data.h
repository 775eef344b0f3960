#pragma once

#include "characters/attributes/attribute_modifier.h"
#include "characters/effects/effect_record_list.h"
#include "characters/equipment/equipment_types.h"
#include "foundation/animation/orientation.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/resource_type.h"
#include "ui/orientation/rect_transform_data.h"

class ArmorData;
class LevelRecord;
class PawnSkin;
class SpecialOfferData;
class Sprite;
class ToolData;
struct LevelEntity;
namespace Data::IAP {
class ComboOfferData;
}

/// A character that the player can wear.
class CharacterData : public AssetObject {
public:
    /// "Characters/Character", the key without blanks, ".asset".
    static std::string AddressOf(std::string_view key);

    /// The character's own equipment of a type, if it has any.
    Asset<ToolData> GetTool(ToolType type) const;
    Asset<ArmorData> GetArmor(ArmorType type) const;
    Shared<LevelEntity> GetLevelEntity() const;
    template <class T = PawnSkin>
    void GetPawnSkinTemplate(TemplateCallback<T> callback) const {
        AssetManager::LoadTemplate<T>(pawnSkinTemplateReference, callback, true);
    }
    /// Unlocks it and puts it on the player.
    void Apply() const;

    void Describe(Fields& fields) override;

    std::string key;  ///< Stored in the skin save.
    AssetReference pawnSkinTemplateReference;
    std::string title;
    CharacterPurchaseType purchaseType = CharacterPurchaseType::Default;
    int price = 0;  ///< Or the all-time total to collect.
    ResourceType priceResource = ResourceType::Token;
    /// The offers that contain it, when it is sold in one.
    Asset<Data::IAP::ComboOfferData> comboOfferData;
    Asset<SpecialOfferData> offerData;
    bool available = true;
    std::vector<Asset<ToolData>> tools;
    std::vector<Asset<ArmorData>> armors;
    Asset<LevelRecord> levelRecord;  ///< The planet it belongs to.
    Asset<Sprite> characterSprite, offerSprite, lockedSprite;
    Orientation iconOrientation;
    Orientation previewOrientation;
    RectTransformData avatarIconRectTransformData;
    std::string axeTitle, axeDescription, swordTitle, swordDescription, pickaxeTitle, pickaxeDescription;
    EffectRecordList effects;
    std::vector<Pawns::Attributes::AttributeModifier> attributeModifiers;
};

/// All characters that the player can wear.
class CharacterCollectionData : public AssetObject {
public:
    int QuestCount() const { return static_cast<int>(characterData.size()); }
    Asset<CharacterData> GetCharacterByIndex(int index) const { return characterData.at(index); }
    void Describe(Fields& fields) override;

    std::vector<Asset<CharacterData>> characterData;
};
