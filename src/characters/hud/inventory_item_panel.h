#pragma once

#include "characters/equipment/equipment_types.h"
#include "engine/math/vector.h"
#include "engine/ui/ui_component.h"

class ArmorItem;
class CountdownLabel;
class InfoPopup;
class PetTimerPanel;
class Player;
class PlayerInventory;
class ToolItem;
namespace UI::Elements {
class GoldenToolsButtonController;
}

/// The HUD's equipment panel: the current tool, the timers of golden tools and a borrowed pet, and the travel button.
class InventoryItemPanel : public UiComponent {
public:
    void Initialize();
    /// At every opening of the screen.
    void Setup();

    /// Makes a type the shown one, unless it is `None` or the screen is only opening.
    void RefreshTools(ToolType type, bool onOpen = false);
    void RefreshArmors();
    bool ShouldShowTool(Ref<ToolItem> item) const;
    bool ShouldShowArmor(Ref<ArmorItem> item) const { return false; }
    void ToggleInventoryPanel();

    void ToggleGoldenToolsTimer(bool on);
    /// Shows the timer's group while golden tools run; never hides it.
    void CheckGoldenToolsActive();
    Ref<PetTimerPanel> GetPetTimerPanel() const { return petTimerPanel; }

    void TravelButton();
    void SetPortalButtonUsage(bool allowed) { _portalUsageAllowed = allowed; }
    void EnablePortalButtonUsage() { SetPortalButtonUsage(true); }
    void DisablePortalButtonUsage() { SetPortalButtonUsage(false); }

    void Describe(Fields& fields) override;

private:
    void StopListening();
    void Teardown() override;
    void ShowEquippedTool(ToolType type) { RefreshTools(type); }
    void ShowEquippedArmor(ArmorType type) { RefreshArmors(); }

    Ref<SceneObject> goldenToolInfoObject;
    Ref<UI::Elements::GoldenToolsButtonController> goldenToolsButtonController;
    Ref<CountdownLabel> goldenToolsCountdown;  ///< The golden tools' time left, while they run.
    Ref<SceneObject> travelButtonObject;
    Ref<InfoPopup> travelInfoPopup;
    std::vector<Ref<ToolItem>> toolItems;
    std::vector<Ref<ArmorItem>> armorItems;
    Ref<PetTimerPanel> petTimerPanel;

    Vector2 _initialAnchoredPosition;
    bool _portalUsageAllowed = true;
    Ref<Player> _player;
    Ref<PlayerInventory> _playerInventory;
    ToolType _currentlyEquippedTool = ToolType::Axe;
};
