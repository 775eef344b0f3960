/*
 * Opens and closes the inventory and computes the health and damage totals shown on it. Open
 * refreshes the equipment cards, builds the previews, shows the totals and switches the controls
 * before the navigation module is set up; Close releases the previews and gives the earlier
 * controls back. Both return early when there is nothing to change, which keeps preview loading
 * and releasing paired.
 */
#include "ui/screens/inventory/inventory_screen.h"

#include "audio_input/controls/controls_manager.h"
#include "audio_input/sound/sound_manager.h"
#include "characters/attributes/pawn_attributes.h"
#include "characters/equipment/tool.h"
#include "characters/inventory/pawn_inventory.h"
#include "characters/player/player.h"
#include "engine/data/fields.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/math_ext.h"
#include "shell/repositories/tool_repository.h"
#include "ui/screens/inventory/inventory_modifiers_module.h"
#include "ui/screens/inventory/inventory_navigation_module.h"
#include "ui/screens/inventory/inventory_pets_module.h"
#include "ui/screens/inventory/inventory_player_item.h"
#include "ui/screens/inventory/inventory_previews.h"
#include "ui/screens/inventory/inventory_resource_module.h"
#include "ui/screens/play_screen.h"

REGISTER_COMPONENT(InventoryScreen);

namespace {

using namespace Pawns::Attributes;

// Compares the lower end of each tool's damage range, as a whole number. With no tools the result
// is 0.
int BestToolDamage(const Player& player) {
    int best = 0;
    for (const auto& [type, tool] : player.Inventory()->Tools()) {
        const RangeF damage =
            AttributeUtils::GetValue(tool->Entity()->attributeModifiers, AttributeModifierType::Damage);
        best = std::max(best, Math::ToInt(damage.min));
    }
    return best;
}

// Adds the flat bonuses to the best tool carried, whichever is in hand, then applies the
// percentages. With a best tool of 40, flat bonuses of 6.7 and a mean percentage of 0.5, the base
// is cut to 46 and the total is 69.
int TotalDamage(const Player& player) {
    // The tool in hand is among the modifiers, and must not count a second time.
    const Ref<Tool> inHand = player.Inventory()->GetTool();
    RangeF flat, percentage;
    for (const PawnAttributeModifier& modifier : player.Attributes()->Damage().Modifiers()) {
        // Percentages are tested first, so one that comes from the tool in hand still counts; only
        // that tool's flat damage is skipped.
        if (modifier.valueType == Core::ValueType::Percentage) {
            percentage = percentage + modifier.value;
        } else if (!inHand || modifier.key != inHand->Entity()->Id()) {
            flat = flat + modifier.value;
        }
    }
    const float base = std::trunc(static_cast<float>(BestToolDamage(player)) + flat.min);
    return Math::ToInt(base + base * percentage.GetMean());
}

std::string WithIcon(int total) {
    return "<sprite index=0> " + MathExt::GetNumberWithSuffix(total);
}

}  // namespace

void InventoryScreen::Describe(Fields& fields) {
    GameScreen::Describe(fields);
    fields("inventoryPlayerItems", inventoryPlayerItems);
    fields("inventoryResourceModule", inventoryResourceModule);
    fields("inventoryModifiersModule", inventoryModifiersModule);
    fields("inventoryPetsModule", inventoryPetsModule);
    fields("inventoryNavigationModule", inventoryNavigationModule);
    fields("previews", previews);
    fields("totalHealthText", totalHealthText);
    fields("totalDamageText", totalDamageText);
    fields.Method("CloseInventoryButton", &InventoryScreen::CloseInventoryButton);
}

void InventoryScreen::Initialize(Ref<GameUI> gameUI) {
    GameScreen::Initialize(gameUI);
    inventoryNavigationModule->Initialize({inventoryResourceModule, inventoryModifiersModule, inventoryPetsModule});
    inventoryResourceModule->Initialize();
    inventoryModifiersModule->Initialize();
    inventoryPetsModule->Initialize();
    for (const auto& card : inventoryPlayerItems) card->Initialize();
}

void InventoryScreen::Open(bool animate) {
    // A second Open would otherwise store the inventory's own control type as the previous one,
    // and Close could not restore the right controls.
    if (Opened()) return;
    GameScreen::Open(animate);
    for (const auto& card : inventoryPlayerItems) card->Setup();
    previews->Load();
    ShowTotals();
    // Must be read before the next line replaces it.
    _previousControlsType = ControlsManager::I->CurrentControlsType();
    ControlsManager::I->SetControlType(ControlsType::InventoryScreen);
    inventoryNavigationModule->Setup();
}

// Needs a current player.
void InventoryScreen::ShowTotals() {
    const Ref<Player> player = Player::Current();
    totalHealthText->SetText(WithIcon(player->Attributes()->Health().Value()));
    totalDamageText->SetText(WithIcon(TotalDamage(*player)));
}

void InventoryScreen::Close(bool animate) {
    if (!Opened()) return;
    GameScreen::Close(animate);
    previews->Release();
    ControlsManager::I->SetControlType(_previousControlsType);
}

// The closing sound belongs to this path and not to Close, so closing the screen by other means
// does not play it here.
void InventoryScreen::CloseInventoryButton() {
    if (!Opened()) return;
    SoundManager::I->BackpackOpen(false);
    ReturnToPlayScreen();
}

void InventoryScreen::SetPreviewTool(ToolType toolType) {
    previews->ShowTool(toolType);
}
