#pragma once

#include "engine/math/vector.h"
#include "ui/core/game_screen.h"

class InventoryCustomResourceItem;
class RectTransform;
class ResourceInventoryItem;
class ResourceInventoryPagePointer;
class ScrollSnapRect;
class Text;

/// A second resource inventory, in pages over a narrowed view of the world. A press on a card starts the search at
/// once. It has no screen type of its own: a template that carries it can stand in for another screen.
class ResourceInventoryScreenOld : public GameScreen {
public:
    static constexpr float POINTER_SPACING = 25;

    void Open(bool animate) override;
    void Close(bool animate) override;

    void CloseInventory();
    void NextPageButton();
    void PreviousPageButton();
    void ResourceItemPressed(Ref<ResourceInventoryItem> item);
    void DeselectCurrentItem();

    /// Moves the held resources to the front, and shows as many pages as they need.
    void Refresh();
    void SetCurrentPage(int index);
    int PageCount() const { return _pageCount; }

    void Describe(Fields& fields) override;

private:
    /// A cell of a page.
    struct ResourceInventoryPoint {
        void Hold(const Component& card) const;

        Ref<RectTransform> page;
        Vector2 position;  ///< From the page's top left corner.
    };

    void InitializeInventory();
    void CreatePages(int count);
    void SetupPage(Ref<RectTransform> page);
    void RefreshNavigationButtons();
    void UpdatePagePointerCount(int activePageCount);
    int PagesFor(int cells) const;

    Ref<RectTransform> contentRectTransform;
    Ref<RectTransform> pagePointerContentRectTransform;
    Ref<ScrollSnapRect> scrollSnapRect;
    Ref<SceneObject> previousPageButtonObject, nextPageButtonObject;
    Ref<Text> searchText;
    Ref<InventoryCustomResourceItem> ticketItem, crateItem;
    int rowCount = 4;
    int columnCount = 5;
    float offsetX = 4;
    float offsetY = 10;
    Vector3 cameraOffset;
    float cameraFov = 20;
    Template<ResourceInventoryItem> inventoryItemTemplate;
    Template<RectTransform> inventoryPageTemplate;
    Template<ResourceInventoryPagePointer> inventoryPagePointerTemplate;

    bool _initialized = false;
    int _currentPageIndex = 0;
    int _pageCount = 0;  ///< In use.
    float _previousFov = 30;
    Ref<ResourceInventoryItem> _selectedItem;
    std::vector<Ref<RectTransform>> _pages;
    std::vector<Ref<ResourceInventoryItem>> _allResourceItems;  ///< By kind.
    std::vector<ResourceInventoryPoint> _allPoints;             ///< Row by row; the first holds the tickets.
    std::vector<Ref<ResourceInventoryPagePointer>> _pagePointers;
};
