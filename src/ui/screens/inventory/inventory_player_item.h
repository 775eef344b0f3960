#pragma once

#include "characters/equipment/equipment_types.h"
#include "engine/assets/asset.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

class AnimatorEventHandler;
class Image;
class Sprite;
class Text;
struct AssetReference;

namespace UI::Screens::InventoryScreen {
ENUM(InventoryPlayerItemType, Sword, Pickaxe, Axe, Helmet, Chest, Pet);
}

/// A card beside the inventory's character: a tool or a piece of armor, which flips to its stats, or the pet.
class InventoryPlayerItem : public Component {
public:
    void Initialize();
    /// Shows what is equipped now, face up.
    void Setup();
    void SelectButton();

    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;

private:
    using ItemType = UI::Screens::InventoryScreen::InventoryPlayerItemType;

    /// `None` for a card of something else.
    ToolType GetToolType() const;
    ArmorType GetArmorType() const;

    void SetToolByType(ToolType toolType);
    void SetArmorByType(ArmorType armorType);
    void SetPet();
    void ShowEquipment(const AssetReference& sprite, int level, const std::string& description);
    void OnFlip();
    void ShowFace();

    ItemType itemType = ItemType::Sword;
    Ref<Image> background;
    Asset<Sprite> inactiveBackground, defaultBackground, flippedBackground;
    Color inactiveTextColor, activeTextColor;
    Ref<Image> activeIcon, inactiveIcon;
    Ref<Text> titleText, levelText, descriptionText;
    Ref<AnimatorEventHandler> animatorEventHandler;

    bool _flipped = false;
    bool _itemEquipped = false;
};
