/*
 * Fills and orders the grid of resource cards and runs the panel with the selected resource's
 * details. Initialize creates a card per kind and a fixed stock of empty cells; Setup then only
 * activates, sorts and refreshes them. The module holds the selected card and the searched card,
 * which are independent of each other, and the cards read both back when they are set up.
 * Searching sends the guide arrow to the selected resource and closes the inventory.
 */
#include "ui/screens/inventory/inventory_resource_module.h"

#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "platform/texts/texts.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "shell/levels/level_data.h"
#include "shell/levels/level_manager.h"
#include "ui/core/game_ui.h"
#include "ui/screens/inventory/inventory_resource_item.h"
#include "ui/screens/inventory/inventory_resources.h"
#include "ui/screens/inventory/inventory_screen.h"
#include "ui/transitions/custom_animator.h"
#include "ui/transitions/transitions.h"
#include "ui/widgets/labels.h"

REGISTER_COMPONENT(InventoryResourceModule);

namespace {

constexpr char START_SEARCH_ICON[] = "MagnifierDarkTransparent";
constexpr char STOP_SEARCH_ICON[] = "MagnifierDarkDisabled";
constexpr float DETAILS_FADE_DURATION = 0.1f;
// Pause between cards that still have to load, which spreads their loading over time.
constexpr float LOAD_SPACING = 0.005f;  ///< Unscaled seconds.

}  // namespace

void InventoryResourceModule::Describe(Fields& fields) {
    InventoryModule::Describe(fields);
    fields("selectedResourceCanvasGroup", selectedResourceCanvasGroup);
    fields("selectedResourceIcon", selectedResourceIcon);
    fields("selectedResourceTitle", selectedResourceTitle);
    fields("selectedResourceAmountText", selectedResourceAmountText);
    fields("searchButton", searchButton);
    fields("searchButtonText", searchButtonText);
    fields("startSearchButtonBackground", startSearchButtonBackground);
    fields("stopSearchButtonBackground", stopSearchButtonBackground);
    fields("resourceItemTemplate", resourceItemTemplate);
    fields("emptyItemTemplate", emptyItemTemplate);
    fields("customResourceItems", customResourceItems);
    fields.Method("SearchResourceButton", &InventoryResourceModule::SearchResourceButton);
}

void InventoryResourceModule::Initialize() {
    // The search button's text embeds these icons as sprite tags, so their sprite assets are
    // requested up front.
    for (const char* icon : {STOP_SEARCH_ICON, START_SEARCH_ICON})
        AssetManager::LoadSpriteAsset(Format("SpriteAssets/UI/{0}.asset", icon));
    for (const auto& item : customResourceItems) item->Initialize();
    for (const ResourceType type : InventoryResources::ShownKinds()) {
        // Leaf gets no card even if its display settings ask for one, so SelectResourceType finds
        // nothing for it.
        if (type == ResourceType::Leaf) continue;
        const Ref<InventoryResourceItem> item = Instantiate<InventoryResourceItem>(resourceItemTemplate, ListContent());
        item->GetObject()->SetName(Format("InventoryResourceItem_{0})", type));
        item->Initialize(type, this);
        _resourceItems[type] = item;
    }
    // MinItemCount cells, 20 of them, are enough for every case: a short list needs at most 20
    // fillers and a longer one at most a row of 5.
    for (int index = 0; index < MinItemCount; ++index) {
        _emptyItems.push_back(Instantiate<SceneObject>(emptyItemTemplate, ListContent()));
        _emptyItems.back()->SetName(Format("EmptyItem ({0})", index));
    }
}

void InventoryResourceModule::Setup() {
    for (const auto& item : customResourceItems) item->Setup();
    std::vector<Ref<InventoryResourceItem>> held = ActivateHeldItems();
    // Sorts in descending order by the pair of planet and amount, so the planet decides first: 3
    // of a resource found here come before 500 of one that is not. Equal pairs keep the order of
    // the map, which is by type.
    std::ranges::stable_sort(held, std::greater{}, [](const auto& item) {
        return std::pair(InventoryResources::FoundOnPlanet(item->GetResourceType()), item->Amount());
    });
    // Sibling positions start after the active custom cards. With one of those and three held
    // resources, the held cards take indices 1 to 3 and the total becomes 4.
    int cards = CustomItemCount();
    for (const auto& item : held) item->GetTransform()->SetSiblingIndex(cards++);

    // A selection outlives closing the screen, so its details are refreshed; otherwise the panel
    // is hidden at once, without a fade, and lets touches through.
    if (_selectedItem) {
        SetupSelectedResource();
    } else {
        selectedResourceCanvasGroup->SetAlpha(0);
        selectedResourceCanvasGroup->SetBlocksRaycasts(false);
    }
    CheckEmptyItems(cards);
    RebuildLayouts();
    StartRoutine(SetUpItems(std::move(held)));
}

// Cards with nothing held are deactivated and left out. Those not yet loaded show their loading
// icon right away, because their turn in SetUpItems may come later.
std::vector<Ref<InventoryResourceItem>> InventoryResourceModule::ActivateHeldItems() {
    std::vector<Ref<InventoryResourceItem>> held;
    for (const auto& [type, item] : _resourceItems) {
        item->SetActive(item->Amount() > 0);
        if (!item->IsActive()) continue;
        if (!item->Loaded()) item->ToggleLoadingVisuals(true);
        held.push_back(item);
    }
    return held;
}

int InventoryResourceModule::CustomItemCount() const {
    return static_cast<int>(
        std::ranges::count_if(customResourceItems, [](const auto& item) { return item->IsResourceActive(); }));
}

// Scrolling starts with the twenty-first card. With 4 cards, 16 empty cells fill the grid; with
// 23, 2 cells complete the last row of five.
void InventoryResourceModule::CheckEmptyItems(int cards) {
    AllowScrolling(cards > MinItemCount);
    for (int index = 0; index < MinItemCount; ++index) _emptyItems[index]->SetActive(index < FillerCount(cards));
}

Routine InventoryResourceModule::SetUpItems(std::vector<Ref<InventoryResourceItem>> items) {
    for (const auto& item : items) {
        item->Setup();
        // Setup has just requested the data. A card that is loaded by now costs no wait, so a grid
        // seen before is refreshed without pauses.
        if (!item->Loaded()) co_yield Wait::UnscaledSeconds(LOAD_SPACING);
    }
}

// Pressing the selected card again clears the selection. The old card is reset before the pointer
// changes, and the details are filled only when a card remains selected; on clearing, the old text
// stays while the panel fades out.
void InventoryResourceModule::ToggleSelect(Ref<InventoryResourceItem> item) {
    if (_selectedItem) _selectedItem->ToggleSelect(false);
    _selectedItem = item == _selectedItem ? nullptr : item;
    FadeDetails(static_cast<bool>(_selectedItem));
    if (!_selectedItem) return;
    _selectedItem->ToggleSelect(true);
    SetupSelectedResource();
}

void InventoryResourceModule::SelectResourceType(ResourceType resourceType) {
    const auto found = _resourceItems.find(resourceType);
    // ToggleSelect would deselect a card that is already selected, hence the second check.
    if (found != _resourceItems.end() && found->second != _selectedItem) ToggleSelect(found->second);
}

void InventoryResourceModule::FadeDetails(bool show) {
    const Ref<CanvasGroup> details = selectedResourceCanvasGroup;
    details->SetBlocksRaycasts(show);
    // Starts from the present alpha, so reversing a fade halfway does not make the panel jump.
    const TransitionCanvasGroupAlpha fade(details, DETAILS_FADE_DURATION, details->Alpha(), show ? 1 : 0,
                                          show ? Curves::easeIn : Curves::easeOut);
    CustomAnimator::Play(GameUI::I, fade, _detailsFade, true);
}

// Needs a selected card. The button text is updated at once, while title, amount and icon wait for
// the resource's data.
void InventoryResourceModule::SetupSelectedResource() {
    UpdateSearchButtonText();
    const ResourceType type = _selectedItem->GetResourceType();
    const auto show = [this, type, item = _selectedItem](Asset<ResourceData> data) {
        // Another card may have been selected while the data was loading; its details must not be
        // overwritten by this late answer.
        if (!data || item != _selectedItem) return;
        selectedResourceTitle->SetText(Localize(ToLower(EnumName(type))));
        selectedResourceAmountText->SetText(Format("{0:N0}", item->Amount()));
        Icons::Load(selectedResourceIcon, type);
        // The button appears just for kinds that can be tracked, and not on the home level.
        searchButton->SetActive(data->canBeTracked && LevelManager::CurrentLevelData()->Type() != LevelType::Home);
    };
    AssetManager::Assets().LoadResourceData(type, {this, show});
}

void InventoryResourceModule::UpdateSearchButtonText() {
    // Two null pointers would also compare equal and read as searching, so callers make sure a
    // card is selected first.
    const bool searching = _selectedItem == _itemToSearch;
    searchButton->SetSprite(searching ? stopSearchButtonBackground : startSearchButtonBackground);
    searchButtonText->SetText(Localize(searching ? "stopSearchResourceTitle" : "startSearchResourceTitle") + " " +
                              Labels::SpriteTag(searching ? STOP_SEARCH_ICON : START_SEARCH_ICON));
}

// Acts as a switch: on the card already searched for it stops the search and leaves the screen
// open; on another card it moves the search there and closes the inventory.
void InventoryResourceModule::SearchResourceButton() {
    if (!_selectedItem || !InventoryResources::CanGuide()) return;
    if (_selectedItem == _itemToSearch) {
        StopSearchItem();
        UpdateSearchButtonText();
        return;
    }
    InventoryResources::GuideTo(_selectedItem->GetResourceType());
    if (_itemToSearch) _itemToSearch->ToggleSearch(false);
    // The new card's search icon is not switched on here; the card asks ItemToSearch when it is
    // next set up.
    _itemToSearch = _selectedItem;
    GameUI::I->GetInventoryScreen()->CloseInventoryButton();
}

// Does nothing without a running search, so the guide is left alone in that case.
void InventoryResourceModule::StopSearchItem() {
    if (!_itemToSearch) return;
    InventoryResources::StopGuiding();
    _itemToSearch->ToggleSearch(false);
    _itemToSearch = nullptr;
}
