/*
 * Keeps the equipment panel of the HUD in step with the game. Equip events choose which tool item
 * is shown, the golden tools event starts or stops a countdown, and boss fight events lock and
 * unlock the travel button. Initialize must come before the first Setup, since it records the
 * resting position that Setup restores. Setup in turn fetches the player and inventory that the
 * countdown and the travel button read later.
 */
#include "characters/hud/inventory_item_panel.h"

#include "characters/actions/pawn_actions.h"
#include "characters/config/pawn_data.h"
#include "characters/hud/inventory_panel_item.h"
#include "characters/hud/pet_timer_panel.h"
#include "characters/inventory/player_inventory.h"
#include "characters/movement/pawn_movement.h"
#include "characters/player/player.h"
#include "daily/golden_tools/golden_tools_button_controller.h"
#include "engine/data/fields.h"
#include "engine/ui/rect_transform.h"
#include "persistence/records/game_save.h"
#include "persistence/records/time_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "progression/prestige/prestige.h"
#include "shell/events/event_manager.h"
#include "shell/levels/level_data.h"
#include "shell/levels/level_manager.h"
#include "shell/levels/level_planet_data.h"
#include "ui/widgets/countdown_label.h"
#include "ui/widgets/info_popup.h"

REGISTER_COMPONENT(InventoryItemPanel);

namespace {

// The level type is tested first, so on Home and Challenge levels neither the prestige state nor
// the planet is looked at. Elsewhere travel needs the unlocked portal and a planet other than the
// Hub.
bool TravelOffered() {
    const LevelType levelType = LevelManager::CurrentLevelData()->Type();
    if (levelType == LevelType::Home || levelType == LevelType::Challenge) return false;
    return Prestige::DynamicPortalUnlocked() && LevelManager::CurrentPlanetData()->type != PlanetType::Hub;
}

void PutAway(const InventoryPanelItem& item) {
    // Moving the item to the front of its siblings keeps hidden items ahead of the shown one in
    // the hierarchy order.
    item.GetTransform()->SetAsFirstSibling();
    item.GetObject()->SetActive(false);
}

}  // namespace

void InventoryItemPanel::Describe(Fields& fields) {
    fields("goldenToolInfoObject", goldenToolInfoObject);
    fields("goldenToolsButtonController", goldenToolsButtonController);
    fields("goldenToolsCountdown", goldenToolsCountdown);
    fields("travelButtonObject", travelButtonObject);
    fields("travelInfoPopup", travelInfoPopup);
    fields("toolItems", toolItems);
    fields("armorItems", armorItems);
    fields("petTimerPanel", petTimerPanel);
    fields.Method("TravelButton", &InventoryItemPanel::TravelButton);
}

void InventoryItemPanel::Initialize() {
    // Has to be read before anything moves the panel, because each Setup puts the panel back to
    // this position.
    _initialAnchoredPosition = GetRectTransform()->AnchoredPosition();
    goldenToolsButtonController->Initialize();
}

void InventoryItemPanel::Setup() {
    _player = Player::Current();
    _playerInventory = PlayerInventory::Current();
    // Must follow the assignment of _playerInventory, from which the countdown reads its time and
    // whose absence is its end condition.
    ToggleGoldenToolsTimer(SaveManager::I->Time()->GoldenToolSecondsLeft() > 0);

    // Setup runs at every opening, so the old handlers are removed first; otherwise each event
    // would be handled once more after each opening.
    StopListening();
    auto& events = EventManager::Events;
    events.OnGoldenToolsActivated.Add(this, &InventoryItemPanel::ToggleGoldenToolsTimer);
    events.OnSpecialBossFightStarted.Add(this, &InventoryItemPanel::DisablePortalButtonUsage);
    events.OnSpecialBossFightEnded.Add(this, &InventoryItemPanel::EnablePortalButtonUsage);
    events.OnToolEquipped.Add(this, &InventoryItemPanel::ShowEquippedTool);
    events.OnArmorEquipped.Add(this, &InventoryItemPanel::ShowEquippedArmor);

    GetRectTransform()->SetAnchoredPosition(_initialAnchoredPosition);
    // Each item fetches the current inventory, hides itself if its piece is not owned, and
    // subscribes to the refresh event of its own type.
    for (const Ref<ToolItem>& item : toolItems) item->Initialize();
    for (const Ref<ArmorItem>& item : armorItems) item->Initialize();
    travelButtonObject->SetActive(TravelOffered());
    petTimerPanel->Setup();
}

void InventoryItemPanel::StopListening() {
    auto& events = EventManager::Events;
    events.OnGoldenToolsActivated.RemoveOwner(this);
    events.OnSpecialBossFightStarted.RemoveOwner(this);
    events.OnSpecialBossFightEnded.RemoveOwner(this);
    events.OnToolEquipped.RemoveOwner(this);
    events.OnArmorEquipped.RemoveOwner(this);
}

void InventoryItemPanel::Teardown() {
    StopListening();
}

void InventoryItemPanel::RefreshTools(ToolType type, bool onOpen) {
    // With Axe shown, a call for another type with onOpen set leaves Axe in place; the same call
    // without onOpen switches to that type.
    if (type != ToolType::None && !onOpen) _currentlyEquippedTool = type;
    // The mapped type is stored, not just used, because ShouldShowTool compares the items with
    // this field.
    _currentlyEquippedTool = PlayerInventory::OrUniversal(_currentlyEquippedTool);
    for (const Ref<ToolItem>& item : toolItems) {
        if (ShouldShowTool(item)) {
            item->SetActive(true);
        } else {
            PutAway(*item);
        }
    }
}

// If the player does not own the current type, no item passes and the tool area stays empty.
bool InventoryItemPanel::ShouldShowTool(Ref<ToolItem> item) const {
    return item->GetToolType() == _currentlyEquippedTool && item->InsideInventory();
}

// Armor is never shown here, in line with ShouldShowArmor, which is false for any item.
void InventoryItemPanel::RefreshArmors() {
    for (const Ref<ArmorItem>& item : armorItems) PutAway(*item);
}

void InventoryItemPanel::ToggleInventoryPanel() {
    const Ref<Player> player = Player::Current();
    // A missing player does not hide the panel by itself; then only the save id of the current
    // level decides, and an empty one hides it.
    const bool allowed = !player || player->PawnData()->inventoryPanelEnabled;
    SetActive(allowed && !SaveManager::I->Game()->CurrentLevelSaveId().empty());
}

void InventoryItemPanel::ToggleGoldenToolsTimer(bool on) {
    goldenToolInfoObject->SetActive(on);
    if (!on) return goldenToolsCountdown->Stop();
    // It stays at 0 until the golden tools are switched off, which their own timer does.
    goldenToolsCountdown->SetWording(&PetTimerPanel::ConvertTime);
    // Both functions read the field at each call instead of a captured inventory, so a countdown
    // that is already running follows an inventory replaced by a later Setup.
    goldenToolsCountdown->FollowUntil(
        this, [this] { return static_cast<double>(Math::ToInt(_playerInventory->GetGoldenToolsTimeLeft())); },
        [this] { return !_playerInventory; }, {});
}

// Touches only the visibility; the countdown itself is started by ToggleGoldenToolsTimer.
void InventoryItemPanel::CheckGoldenToolsActive() {
    if (_playerInventory && _playerInventory->GoldenToolsActivated()) goldenToolInfoObject->SetActive(true);
}

void InventoryItemPanel::TravelButton() {
    // The portal is requested only when no boss fight blocks it, the player stands on found ground
    // and no interaction is under way. If one of these fails, the tap shows the explanation popup
    // instead.
    if (_portalUsageAllowed && _player->Movement()->GroundTileFound() && _player->Actions()->Interactions().empty()) {
        EventManager::Events.OnSpawnDynamicPortal.Raise();
    } else {
        travelInfoPopup->Show(Localize("travelInfoPopup"));
    }
}
