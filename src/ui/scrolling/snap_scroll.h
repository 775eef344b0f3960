#pragma once

#include "engine/ui/events/pointer_event.h"
#include "engine/ui/ui_component.h"
#include "foundation/processes/process_handle.h"

class Button;
class Image;
class ScrollView;

namespace Qivra::UI::Elements {

/// Beside a scroll view: makes it an endless carousel with one page for each child of its content. The first child is a
/// copy of the last real page, and the last child a copy of the first.
class SnapScroll : public UiComponent, public DragHandler {
public:
    /// Once the pages exist; may be repeated.
    void Initialize();
    int StartingPage() const { return startingPage; }
    void SetStartingPage(int page) { startingPage = page; }
    int CurrentPage() const { return _currentPage; }

    void SetPage(int index);
    /// Replaces a running glide.
    void LerpToPage(int index, Vector2 contentPosition);
    void NextScreen(Vector2 contentPosition) { LerpToPage(_currentPage + 1, contentPosition); }
    void PreviousScreen(Vector2 contentPosition) { LerpToPage(_currentPage - 1, contentPosition); }
    void SetPagePositions();

    /// Whether automatic paging starts again after each glide.
    void EnableSwap(bool enable) { _swapEnabled = enable; }
    void StartSwapRoutine();
    void DisableSwapRoutine() { _delayedSwap.Kill(); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

private:
    void OnDeactivated() override { DisableSwapRoutine(); }
    void Teardown() override;
    void Subscribe();
    void Unsubscribe();
    void TurnForward();
    void TurnBack();
    int Axis() const { return _horizontal ? 0 : 1; }
    int PageCount() const { return static_cast<int>(_pagePositions.size()); }
    void AllowScrolling(bool allow);
    void InitPageSelection();
    void SetPageSelection(int page);
    Routine Glide(Vector2 start);
    void FinishGlide();
    Routine ScrollBlocks();

    int startingPage = 1;
    Ref<Button> prevButton;
    Ref<Button> nextButton;
    Ref<Image> unselectedPage;  ///< These two lend their colours to the dots.
    Ref<Image> selectedPage;
    Ref<Transform> pageSelectionIcons;
    float delay = 8;                      ///< Unscaled seconds between automatic turns.
    float fastSwipeThresholdTime = 0.3f;  ///< Seconds of unscaled time.
    int fastSwipeThresholdDistance = 100;

    Ref<ScrollView> _scrollRectComponent;
    Ref<RectTransform> _content;
    std::vector<Vector2> _pagePositions;  ///< Of the content, for each page.
    std::vector<Ref<Image>> _pageSelectionImages;
    int _fastSwipeThresholdMaxLimit = 0;
    int _currentPage = 0;
    bool _horizontal = true;
    bool _fastSwipe = false;
    bool _lerp = false;
    bool _dragging = false;
    bool _swapEnabled = false;
    float _timeStamp = 0;  ///< Seconds of unscaled time.
    Vector2 _startPosition;
    RoutineToken _glide;
    ProcessHandle _delayedSwap{"SnapScroll/ScrollBlocks"};
};

}  // namespace Qivra::UI::Elements
