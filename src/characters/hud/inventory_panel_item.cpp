/*
 * Fills the icon and level label for one owned tool or worn armor piece. The base class sets the
 * order of a refresh, and the subclasses answer from the player's inventory by their type.
 * GetItemSprite and GetItemLevel use the piece without a null check, so InsideInventory has to be
 * true before they are called. Events per type make an item update itself and the gameplay screen.
 */
#include "characters/hud/inventory_panel_item.h"

#include "characters/equipment/armor.h"
#include "characters/equipment/tool.h"
#include "characters/inventory/player_inventory.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "platform/texts/texts.h"
#include "shell/events/event_manager.h"
#include "shell/repositories/armor_repository.h"
#include "shell/repositories/tool_repository.h"
#include "ui/core/game_ui.h"
#include "ui/screens/hud/gameplay_screen.h"

REGISTER_COMPONENT(ToolItem);
REGISTER_COMPONENT(ArmorItem);

void InventoryPanelItem::Describe(Fields& fields) {
    fields("icon", icon);
    fields("levelLabel", levelLabel);
}

void InventoryPanelItem::Initialize() {
    // Set before Refresh, which asks InsideInventory and would hide the item while the inventory
    // is null.
    _playerInventory = PlayerInventory::Current();
    Refresh();
}

void InventoryPanelItem::Refresh() {
    if (!InsideInventory()) {
        SetActive(false);
        return;
    }
    // The sprite comes through a callback, so the label below does not wait for the icon.
    GetItemSprite({this, [this](Asset<Sprite> sprite) { icon->SetSprite(sprite); }});
    // Levels count from 0, so a stored level of 0 is shown as 1 and a level of 4 as 5.
    levelLabel->SetText(Localize("lvl") + std::to_string(GetItemLevel() + 1));
}

void ToolItem::Describe(Fields& fields) {
    InventoryPanelItem::Describe(fields);
    fields("toolType", toolType);
}

void ToolItem::Initialize() {
    InventoryPanelItem::Initialize();
    // The panel initializes its items again at every Setup; removing the handler first keeps it
    // registered just once.
    EventManager::Events.RefreshTools[toolType].RemoveOwner(this);
    EventManager::Events.RefreshTools[toolType].Add(this, &ToolItem::GamePlayScreenRefreshTools);
}

void ToolItem::Teardown() {
    EventManager::Events.RefreshTools[toolType].RemoveOwner(this);
}

void ToolItem::Refresh() {
    InventoryPanelItem::Refresh();
    // Runs after the base refresh, which writes the numeric level, so that a golden tool ends up
    // with the "max" wording instead. Ownership is tested again because the base may have returned
    // early.
    if (InsideInventory() && _playerInventory->OwnedTool(toolType)->Entity()->isGolden) {
        levelLabel->SetText(Localize("max") + "!");
    }
}

bool ToolItem::InsideInventory() const {
    return _playerInventory && _playerInventory->OwnedTool(toolType);
}

void ToolItem::GetItemSprite(Action<Asset<Sprite>> callback) const {
    AssetManager::LoadAsset<Sprite>(_playerInventory->OwnedTool(toolType)->Entity()->spriteReference, callback, true);
}

int ToolItem::GetItemLevel() const {
    return _playerInventory->OwnedTool(toolType)->Entity()->level;
}

void ToolItem::GamePlayScreenRefreshTools() {
    // The screen is told first and may change which tool is shown; the item's own Refresh comes
    // last, so a tool no longer owned ends up hidden.
    GameUI::I->GetGameplayScreen()->RefreshTools(toolType);
    Refresh();
}

void ArmorItem::Describe(Fields& fields) {
    InventoryPanelItem::Describe(fields);
    fields("armorType", armorType);
}

void ArmorItem::Initialize() {
    InventoryPanelItem::Initialize();
    // Same rule as for tools: removed before it is added, because this runs at every Setup of the
    // panel.
    EventManager::Events.RefreshArmors[armorType].RemoveOwner(this);
    EventManager::Events.RefreshArmors[armorType].Add(this, &ArmorItem::GamePlayScreenRefreshArmors);
}

void ArmorItem::Teardown() {
    EventManager::Events.RefreshArmors[armorType].RemoveOwner(this);
}

bool ArmorItem::InsideInventory() const {
    // Counts only a worn piece. There is no Refresh override for armor, so its label is always the
    // numeric level.
    return _playerInventory && _playerInventory->WornArmor(armorType);
}

void ArmorItem::GetItemSprite(Action<Asset<Sprite>> callback) const {
    AssetManager::LoadAsset<Sprite>(_playerInventory->WornArmor(armorType)->Entity()->spriteReference, callback, true);
}

int ArmorItem::GetItemLevel() const {
    return _playerInventory->WornArmor(armorType)->Entity()->level;
}

void ArmorItem::GamePlayScreenRefreshArmors() {
    GameUI::I->GetGameplayScreen()->RefreshArmors(armorType);
    Refresh();
}
