#pragma once

#include "engine/ui/widgets/scroll_view.h"

class ResourceInventoryScreenOld;

/// The paged inventory's scroll view, which comes to rest on a page: the next after a fast swipe, else the nearest.
class ScrollSnapRect : public ScrollView {
public:
    /// The children of the content are the pages.
    void Initialize(Ref<ResourceInventoryScreenOld> inventoryScreen);
    /// Takes the number of pages in use from the screen.
    void RefreshPageCount();

    /// Both clamp the index.
    void SetPage(int index);
    void LerpToPage(int index);
    void NextScreen() { LerpToPage(_currentPage + 1); }
    void PreviousScreen() { LerpToPage(_currentPage - 1); }
    int GetCurrentPageIndex() const { return _currentPage; }
    int GetPageCount() const { return static_cast<int>(_pagePositions.size()); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    void Describe(Fields& fields) override;

private:
    void OnFrame() override;
    void SetPagePositions(int pageCount);
    void ChoosePage(int index);
    int NearestPage() const;

    int startingPage = 0;
    float fastSwipeThresholdTime = 0.3f;  ///< Unscaled seconds.
    int fastSwipeThresholdDistance = 100;
    float snapRate = 10;

    Ref<ResourceInventoryScreenOld> _inventoryScreen;
    Vector2 _pageDirection{1, 0};  ///< From a page to the next.
    float _pageSize = 0;
    std::vector<Vector2> _pagePositions;  ///< Of the content, to show each page.
    int _currentPage = 0;
    bool _lerp = false;
    float _timeStamp = 0;  ///< Of the drag's start, unscaled.
    Vector2 _startPosition;
};
