#pragma once

#include <map>

#include "engine/assets/asset.h"
#include "shell/config/resource_type.h"
#include "ui/screens/inventory/inventory_module.h"

class CanvasGroup;
class Image;
class InventoryCustomResourceItem;
class InventoryResourceItem;
class Sprite;
class Text;

/// The inventory's grid of resource cards, with the details of the selected one and the button that searches for it.
class InventoryResourceModule : public InventoryModule {
public:
    static constexpr int ItemsInRow = 5;
    static constexpr int MinColumns = 4;
    static constexpr int MinItemCount = ItemsInRow * MinColumns;

    /// How many empty cells follow this many cards.
    static int FillerCount(int cards) {
        return cards <= MinItemCount ? MinItemCount - cards : ItemsInRow - cards % ItemsInRow;
    }

    void Initialize();
    void Setup() override;
    void ToggleSelect(Ref<InventoryResourceItem> item);
    /// Leaves a selected card selected, and does nothing for a kind without a card.
    void SelectResourceType(ResourceType resourceType);
    void SearchResourceButton();
    void StopSearchItem();

    Ref<InventoryResourceItem> SelectedItem() const { return _selectedItem; }
    /// The card whose resource the guide arrow was sent to.
    Ref<InventoryResourceItem> ItemToSearch() const { return _itemToSearch; }

    void Describe(Fields& fields) override;

private:
    std::vector<Ref<InventoryResourceItem>> ActivateHeldItems();
    int CustomItemCount() const;
    void CheckEmptyItems(int cards);
    Routine SetUpItems(std::vector<Ref<InventoryResourceItem>> items);
    void FadeDetails(bool show);
    void SetupSelectedResource();
    void UpdateSearchButtonText();

    Ref<CanvasGroup> selectedResourceCanvasGroup;
    Ref<Image> selectedResourceIcon;
    Ref<Text> selectedResourceTitle;
    Ref<Text> selectedResourceAmountText;
    Ref<Image> searchButton;
    Ref<Text> searchButtonText;
    Asset<Sprite> startSearchButtonBackground;
    Asset<Sprite> stopSearchButtonBackground;
    Template<InventoryResourceItem> resourceItemTemplate;
    Template<SceneObject> emptyItemTemplate;
    std::vector<Ref<InventoryCustomResourceItem>> customResourceItems;

    std::map<ResourceType, Ref<InventoryResourceItem>> _resourceItems;
    std::vector<Ref<SceneObject>> _emptyItems;
    Ref<InventoryResourceItem> _selectedItem;
    Ref<InventoryResourceItem> _itemToSearch;
    RoutineToken _detailsFade;
};
