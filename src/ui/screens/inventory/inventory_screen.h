/*
 * Declares the inventory screen, which keeps the player item slots, the previews, two total labels
 * and a module each for resources, modifiers, pets and navigation. GameScreen drives it through
 * Initialize, Open and Close, while outside code reaches the resource and navigation modules
 * through the two accessors.
 */
#pragma once

#include "audio_input/controls/controls_types.h"
#include "characters/equipment/equipment_types.h"
#include "ui/core/game_screen.h"

class InventoryNavigationModule;
class InventoryPetsModule;
class InventoryPlayerItem;
class InventoryPreviews;
class InventoryResourceModule;
class Text;
namespace UI::Screens::InventoryScreen::ResourceModule {
class InventoryModifiersModule;
}

/// The player's character with its equipment and totals, and tabs of resources, bonuses and pets.
class InventoryScreen : public GameScreen {
public:
    // Each key matches the file name in its asset path; health is spelled Healthy in both.
    static constexpr char DamageSpriteKey[] = "Damage";
    static constexpr char HealthSpriteKey[] = "Healthy";
    static constexpr char DamageSpriteAssetPath[] = "SpriteAssets/Skills/Damage.asset";
    static constexpr char HealthSpriteAssetPath[] = "SpriteAssets/Skills/Healthy.asset";

    void Initialize(Ref<GameUI> gameUI) override;
    void Open(bool animate) override;
    void Close(bool animate) override;

    void CloseInventoryButton();
    /// Puts a tool into the model's hand and swings it.
    void SetPreviewTool(ToolType toolType);

    Ref<InventoryResourceModule> ResourceModule() const { return inventoryResourceModule; }
    Ref<InventoryNavigationModule> NavigationModule() const { return inventoryNavigationModule; }

    void Describe(Fields& fields) override;

private:
    void ShowTotals();

    std::vector<Ref<InventoryPlayerItem>> inventoryPlayerItems;
    Ref<InventoryResourceModule> inventoryResourceModule;
    // The namespace InventoryScreen inside UI::Screens shares its name with this global class but
    // is a separate scope, so the type is written with its full path.
    Ref<UI::Screens::InventoryScreen::ResourceModule::InventoryModifiersModule> inventoryModifiersModule;
    Ref<InventoryPetsModule> inventoryPetsModule;
    Ref<InventoryNavigationModule> inventoryNavigationModule;
    Ref<InventoryPreviews> previews;
    Ref<Text> totalHealthText;
    Ref<Text> totalDamageText;

    ControlsType _previousControlsType = ControlsType::Touch;
};
