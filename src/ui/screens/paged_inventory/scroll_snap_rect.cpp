/*
 * Keeps a scroll view resting on whole pages. SetPagePositions lays the pages out along one axis
 * and records, for each of them, the content position that shows it. SetPage jumps to such a
 * position, while LerpToPage raises a flag that OnFrame works off over the following frames. A
 * drag lowers the flag, and its end chooses the page to glide to. Initialize comes first, because
 * ChoosePage reports to the inventory screen.
 */
#include "ui/screens/paged_inventory/scroll_snap_rect.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/ui/rect_transform.h"
#include "ui/screens/paged_inventory/resource_inventory_screen_old.h"

REGISTER_COMPONENT(ScrollSnapRect);

namespace {

constexpr float ARRIVAL_DISTANCE = 0.5f;

}  // namespace

void ScrollSnapRect::Describe(Fields& fields) {
    ScrollView::Describe(fields);
    fields("startingPage", startingPage);
    fields("fastSwipeThresholdTime", fastSwipeThresholdTime);
    fields("fastSwipeThresholdDistance", fastSwipeThresholdDistance);
    fields("snapRate", snapRate);
}

void ScrollSnapRect::Initialize(Ref<ResourceInventoryScreenOld> inventoryScreen) {
    _inventoryScreen = inventoryScreen;
    if (Horizontal() == Vertical())
        Log::Warning("Confusing setting of horizontal/vertical direction. Default set to horizontal.");
    _pageDirection = Vertical() && !Horizontal() ? Vector2{0, -1} : Vector2{1, 0};
    SetPagePositions(GetContent()->ChildCount());
    SetPage(startingPage);
}

void ScrollSnapRect::RefreshPageCount() {
    SetPagePositions(_inventoryScreen->PageCount());
}

// Needs at least one page, since the current page is looked up with a bounds check at the end.
void ScrollSnapRect::SetPagePositions(int pageCount) {
    // Squaring each component drops the sign of the vertical direction, so sizes stay positive.
    const Vector2 axis = _pageDirection * _pageDirection;
    _pageSize = std::trunc(Dot(GetRectTransform()->Size(), axis));
    const float length = _pageSize * static_cast<float>(pageCount);
    GetContent()->SetSizeDelta(axis * length);
    _pagePositions.clear();
    for (int page = 0; page < pageCount; ++page) {
        // Pages are placed around the content's middle: three of 400 sit at -400, 0 and 400 along
        // the direction, and the content moves by the opposite amount to show them.
        const Vector2 place = _pageDirection * ((_pageSize - length) / 2 + static_cast<float>(page) * _pageSize);
        RectOf(GetContent()->Child(page))->SetAnchoredPosition(place);
        _pagePositions.push_back(-place);
    }
    _currentPage = std::min(_currentPage, pageCount - 1);
    GetContent()->SetAnchoredPosition(_pagePositions.at(_currentPage));
}

void ScrollSnapRect::SetPage(int index) {
    _lerp = false;
    ChoosePage(index);
    GetContent()->SetAnchoredPosition(_pagePositions.at(_currentPage));
}

void ScrollSnapRect::LerpToPage(int index) {
    _lerp = true;
    ChoosePage(index);
}

void ScrollSnapRect::ChoosePage(int index) {
    _currentPage = Math::Clamp(index, 0, GetPageCount() - 1);
    _inventoryScreen->SetCurrentPage(_currentPage);
}

void ScrollSnapRect::OnFrame() {
    if (!_lerp) return;
    const Vector2 target = _pagePositions.at(_currentPage);
    // Covers a share of the remaining way, a fifth at rate 10 and 0.02 seconds, so it would only
    // creep closer without the arrival distance.
    const Vector2 position = Lerp(GetContent()->AnchoredPosition(), target, snapRate * Time::Delta());
    _lerp = Distance(position, target) >= ARRIVAL_DISTANCE;
    GetContent()->SetAnchoredPosition(_lerp ? position : target);
    if (!_lerp) StopMovement();
}

void ScrollSnapRect::OnBeginDrag(const PointerEvent& event) {
    ScrollView::OnBeginDrag(event);
    _lerp = false;
    _timeStamp = Time::Unscaled();
    _startPosition = GetContent()->AnchoredPosition();
}

void ScrollSnapRect::OnEndDrag(const PointerEvent& event) {
    ScrollView::OnEndDrag(event);
    // The content moves against the page direction: dragged from 0 to -150 horizontally, it has
    // advanced by 150, towards the next page.
    const float advance = Dot(_startPosition - GetContent()->AnchoredPosition(), _pageDirection);
    const bool fastSwipe = Time::Unscaled() - _timeStamp < fastSwipeThresholdTime &&
                           std::abs(advance) > static_cast<float>(fastSwipeThresholdDistance) &&
                           std::abs(advance) < _pageSize;
    LerpToPage(fastSwipe ? _currentPage + (advance > 0 ? 1 : -1) : NearestPage());
}

int ScrollSnapRect::NearestPage() const {
    const auto distance = [this](const Vector2& page) { return Distance(page, GetContent()->AnchoredPosition()); };
    // Between two equally near pages the lower index wins.
    return static_cast<int>(std::ranges::min_element(_pagePositions, {}, distance) - _pagePositions.begin());
}
