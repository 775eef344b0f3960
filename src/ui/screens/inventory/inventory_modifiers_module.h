#pragma once

#include "engine/assets/asset.h"
#include "engine/core/enum.h"
#include "ui/screens/inventory/inventory_module.h"

class Image;
class Sprite;
namespace UI {
class UIModifierEntity;
}

namespace UI::Screens::InventoryScreen::ResourceModule {

class InventoryModifierItem;

ENUM(ModifierSourceType, Skin, Prestige, BoosterWheel, SeasonEventShop);

/// The inventory's list of the bonuses that the player has, one row for each kind.
class InventoryModifiersModule : public InventoryModule {
public:
    /// The list scrolls from this many rows on.
    static constexpr int MinItemCount = 8;

    void Initialize();
    void Setup() override;
    void ToggleInfoButton() { ShowInfo(!_infoToggled); }
    /// Whether the helpful bonuses come first or last.
    void SelectSorting(bool positive);

    void Describe(Fields& fields) override;

private:
    void CollectModifiers();
    void Add(const UIModifierEntity& modifier, ModifierSourceType source);
    Ref<InventoryModifierItem> CreateRow(const UIModifierEntity& modifier);
    void ShowInfo(bool show);

    Ref<SceneObject> infoButton;
    Ref<Image> infoButtonImage;
    Asset<Sprite> infoButtonOpenedSprite, infoButtonClosedSprite;
    Template<InventoryModifierItem> modifierItemTemplate;
    Ref<SceneObject> noModifierText;
    Ref<SceneObject> sortingPanel;
    Ref<Image> positiveSelectionBackground, negativeSelectionBackground;

    std::vector<Ref<InventoryModifierItem>> _modifierItems;  ///< Hidden when unused, never removed.
    bool _infoToggled = false;
    bool _positiveSorting = true;
};

}  // namespace UI::Screens::InventoryScreen::ResourceModule
