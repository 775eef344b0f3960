/*
 * Drives the cards of the resource grid. A resource card loads its configuration on its first
 * Setup, shows a loading icon meanwhile, and runs Setup again once the data is there. Selection
 * and search are not kept in the card: it asks the module which card is selected or searched for,
 * and its button only reports the press to the module. The second kind of card, for tickets or
 * crates, reads its count directly and opens a pop-up when pressed.
 */
#include "ui/screens/inventory/inventory_resource_item.h"

#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/math_ext.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "shell/events/event_manager.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/screens/inventory/inventory_resource_module.h"
#include "ui/screens/inventory/inventory_resources.h"
#include "ui/transitions/custom_animator.h"
#include "ui/transitions/transitions.h"
#include "ui/widgets/labels.h"

REGISTER_COMPONENT(InventoryResourceItem);
REGISTER_COMPONENT(InventoryCustomResourceItem);

void InventoryResourceItem::Describe(Fields& fields) {
    fields("resourceIcon", resourceIcon);
    fields("amountText", amountText);
    fields("loadingIcon", loadingIcon);
    fields("background", background);
    fields("defaultBackgroundSprite", defaultBackgroundSprite);
    fields("currentPlanetBackgroundSprite", currentPlanetBackgroundSprite);
    fields("selectedDefaultBackgroundSprite", selectedDefaultBackgroundSprite);
    fields("selectedCurrentPlanetBackgroundSprite", selectedCurrentPlanetBackgroundSprite);
    fields("content", content);
    fields("searchIcon", searchIcon);
    fields("appearCurve", appearCurve);
    fields.Method("SelectButton", &InventoryResourceItem::SelectButton);
}

// Must run before Setup, which reads the module. The card starts unselected and without the search
// icon.
void InventoryResourceItem::Initialize(ResourceType resourceType,
                                       Ref<InventoryResourceModule> inventoryResourceModule) {
    _resourceType = resourceType;
    _inventoryResourceModule = inventoryResourceModule;
    ToggleSearch(false);
    background->SetSprite(Background(false));
}

void InventoryResourceItem::OnDeactivated() {
    // Deactivation cuts the icon's appearance short.
    if (resourceIcon) resourceIcon->GetTransform()->SetLocalScale(Vec3::ONE);
}

int InventoryResourceItem::Amount() const {
    return InventoryResources::HeldAmount(_resourceType);
}

// Selection, search and amount are all read afresh, so calling this again brings the card up to
// date with the module and the save.
void InventoryResourceItem::Setup() {
    if (!_loaded) return Load();
    ToggleSelect(_inventoryResourceModule->SelectedItem() == this);
    ToggleSearch(_inventoryResourceModule->ItemToSearch() == this);
    // Rounding down keeps a shortened number from showing more than is held.
    amountText->SetText(MathExt::GetNumberWithSuffix(Amount(), 1, false, -1, false, RoundingType::Down));
}

void InventoryResourceItem::Load() {
    const auto onLoaded = [this](Asset<ResourceData> data) {
        // Without data the card stays unloaded, so its next Setup tries again.
        if (!data) return;
        Icons::Load(resourceIcon, data->spriteReference);
        ToggleLoadingVisuals(false);
        // Set before Setup is called, which would otherwise start another load instead of filling
        // in the card.
        _loaded = true;
        Setup();
    };
    AssetManager::Assets().LoadResourceData(_resourceType, {this, onLoaded});
}

// The loading icon and the pair of icon and amount exclude each other. Leaving the loading state
// also plays the icon's growth along appearCurve; OnDeactivated restores full scale if that is
// interrupted.
void InventoryResourceItem::ToggleLoadingVisuals(bool value) {
    amountText->SetActive(!value);
    resourceIcon->SetActive(!value);
    loadingIcon->SetActive(value);
    if (!value)
        CustomAnimator::Play(this, TransitionLocalScale(resourceIcon->GetTransform(), appearCurve), _appearance, true);
}

void InventoryResourceItem::ToggleSelect(bool value) {
    // The scale is set outright rather than multiplied, so selecting twice still gives 1.11 and
    // deselecting gives exactly 1.
    content->SetLocalScale(Vec3::ONE * (value ? SelectedScaleMultiplier : 1));
    background->SetSprite(Background(value));
}

// Two yes-or-no questions choose among four sprites. The planet is looked up at each call, so a
// card picks up a change of planet the next time its background is set.
const Asset<Sprite>& InventoryResourceItem::Background(bool selected) const {
    if (InventoryResources::FoundOnPlanet(_resourceType)) {
        return selected ? selectedCurrentPlanetBackgroundSprite : currentPlanetBackgroundSprite;
    }
    return selected ? selectedDefaultBackgroundSprite : defaultBackgroundSprite;
}

void InventoryResourceItem::ToggleSearch(bool value) {
    searchIcon->SetActive(value);
}

// The module decides whether this press selects or deselects, and calls ToggleSelect back on the
// cards concerned.
void InventoryResourceItem::SelectButton() {
    _inventoryResourceModule->ToggleSelect(this);
}

void InventoryCustomResourceItem::Describe(Fields& fields) {
    fields("type", type);
    fields("amountText", amountText);
    fields.Method("SelectButton", &InventoryCustomResourceItem::SelectButton);
}

// A card whose kind is not active hides itself and does not subscribe. The tickets card refreshes
// its number whenever the ticket count changes.
void InventoryCustomResourceItem::Initialize() {
    if (!IsResourceActive()) return SetActive(false);
    EventManager::Events.TicketCountChanged.Add(this, &InventoryCustomResourceItem::Setup);
}

void InventoryCustomResourceItem::Setup() {
    const bool tickets = type == CustomResourceItemType::Tickets;
    amountText->SetText(Format("{0}", tickets ? SaveManager::I->Game()->RewardTickets()
                                              : InventoryResources::HeldAmount(ResourceType::ResourceCrate)));
}

void InventoryCustomResourceItem::SelectButton() {
    if (type == CustomResourceItemType::Tickets) {
        GameUI::I->popPopUpManager->OpenTicketPopUp(true);
    } else {
        GameUI::I->popPopUpManager->AddPopUpToSequence(PopUpType::CrateOffer);
    }
}
