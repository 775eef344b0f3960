/*
 * Turns a scroll view into pages that snap into place and go round in a loop. Buttons, the timed
 * routine and the end of a drag lead to LerpToPage, which picks the target and starts a glide;
 * FinishGlide then closes the loop, lights the dot and gives scrolling back. While a glide runs,
 * _lerp is set and drags are ignored. Initialize must come first, as it finds the view and lays
 * out the pages, and it may be repeated.
 */
#include "ui/scrolling/snap_scroll.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "shell/events/event_manager.h"
#include "ui/core/game_ui.h"

namespace Qivra::UI::Elements {

REGISTER_COMPONENT(SnapScroll);

namespace {

constexpr float SHORT_GLIDE = 0.2f;
constexpr float LONG_GLIDE = 0.6f;

}  // namespace

void SnapScroll::Describe(Fields& fields) {
    fields("startingPage", startingPage);
    fields.Optional("prevButton", prevButton);
    fields.Optional("nextButton", nextButton);
    fields.Optional("unselectedPage", unselectedPage);
    fields.Optional("selectedPage", selectedPage);
    fields.Optional("pageSelectionIcons", pageSelectionIcons);
    fields("delay", delay);
    fields("fastSwipeThresholdTime", fastSwipeThresholdTime);
    fields("fastSwipeThresholdDistance", fastSwipeThresholdDistance);
    fields.Inspect("currentPage", _currentPage);
    fields.Method("Initialize", &SnapScroll::Initialize);
}

void SnapScroll::Initialize() {
    // Makes a repeated Initialize harmless; otherwise one press would turn two pages.
    Unsubscribe();
    Subscribe();
    _glide.Stop();
    // A stopped glide never reaches FinishGlide, so its lock on scrolling is lifted here. This
    // must precede the reading of the direction below: the lock clears the very flag that is read,
    // and a vertical view would be taken for a horizontal one.
    if (std::exchange(_lerp, false)) AllowScrolling(true);

    _scrollRectComponent = GetComponent<ScrollView>();
    _content = _scrollRectComponent->GetContent();
    _horizontal = _scrollRectComponent->Horizontal() || !_scrollRectComponent->Vertical();
    if (_scrollRectComponent->Horizontal() == _scrollRectComponent->Vertical())
        Log::Warning("Confusing setting of horizontal/vertical direction. Default set to horizontal.");

    _currentPage = startingPage;
    SetPagePositions();
    InitPageSelection();
    SetPageSelection(_currentPage);
}

void SnapScroll::Teardown() {
    Unsubscribe();
    // The glide runs on GameUI rather than on this component, so it has to be stopped by hand.
    _glide.Stop();
}

void SnapScroll::Subscribe() {
    EventManager::UI.OnOrientationChanged.Add(this, &SnapScroll::SetPagePositions);
    if (nextButton) nextButton->OnClick().Add(this, &SnapScroll::TurnForward);
    if (prevButton) prevButton->OnClick().Add(this, &SnapScroll::TurnBack);
}

void SnapScroll::Unsubscribe() {
    EventManager::UI.OnOrientationChanged.RemoveOwner(this);
    if (nextButton) nextButton->OnClick().RemoveOwner(this);
    if (prevButton) prevButton->OnClick().RemoveOwner(this);
}

void SnapScroll::TurnForward() {
    NextScreen(_content->AnchoredPosition());
}

void SnapScroll::TurnBack() {
    PreviousScreen(_content->AnchoredPosition());
}

void SnapScroll::SetPagePositions() {
    const int pageSize = Math::ToInt(GetRectTransform()->Size()[Axis()]);
    const int pageCount = _content->ChildCount();
    _fastSwipeThresholdMaxLimit = pageSize;
    // Pages run to the right, or downwards, where y decreases.
    const Vector2 direction = _horizontal ? Vector2(1, 0) : Vector2(0, -1);
    _content->SetSizeDelta(glm::abs(direction) * static_cast<float>(pageCount * pageSize));

    _pagePositions.clear();
    for (int page = 0; page < pageCount; ++page) {
        // Centres the row on the content's middle: 3 pages of 100 lie at -100, 0 and 100. To show
        // a page the content moves the opposite way, so the stored positions are 100, 0 and -100.
        const int offset = page * pageSize - pageCount * pageSize / 2 + pageSize / 2;
        const Vector2 position = direction * static_cast<float>(offset);
        RectOf(_content->Child(page))->SetAnchoredPosition(position);
        _pagePositions.push_back(-position);
    }
    // After a change of orientation this keeps the same page in view at its new position.
    SetPage(_currentPage);
}

void SnapScroll::SetPage(int index) {
    if (_pagePositions.empty()) return;
    _currentPage = std::clamp(index, 0, PageCount() - 1);
    _content->SetAnchoredPosition(_pagePositions[_currentPage]);
}

void SnapScroll::LerpToPage(int index, Vector2 contentPosition) {
    if (_pagePositions.empty()) return;
    // The index changes before the movement starts, so during a glide it already names the target.
    // The clamp holds a step beyond either end on the last page there.
    _currentPage = std::clamp(index, 0, PageCount() - 1);
    _glide.Stop();
    _glide = GameUI::I->StartRoutine(Glide(contentPosition));
}

Routine SnapScroll::Glide(Vector2 start) {
    _lerp = true;
    AllowScrolling(false);
    const float distance = std::abs((_pagePositions[_currentPage] - start)[Axis()]);
    // A quick swipe, or a rest of at most half a page, takes the short time: with pages of 100, a
    // distance of 40 takes 0.2 and one of 100 takes 0.6.
    const float duration = _fastSwipe || distance <= _fastSwipeThresholdMaxLimit / 2.0f ? SHORT_GLIDE : LONG_GLIDE;

    for (float elapsed = 0, progress = 0; progress < 1 && !_dragging; elapsed += Time::FixedDelta()) {
        if (_fastSwipe) {
            progress = (elapsed + Time::FixedDelta()) / duration;
        } else {
            progress = elapsed >= duration ? 1 : 1.5f * std::pow(elapsed / duration, 3.0f);
        }
        // The target is looked up in every frame, so a glide follows pages that are laid out again
        // on the way.
        _content->SetAnchoredPosition(Lerp(start, _pagePositions.at(_currentPage), progress));
        co_yield Wait::NextFrame();
    }
    FinishGlide();
}

void SnapScroll::FinishGlide() {
    _fastSwipe = false;
    // The first and last children stand in for the pages at the opposite ends. With 5 children,
    // page 4 jumps to 1 and page 0 to 3 without a glide, so the loop seems endless if those pairs
    // look alike.
    if (_currentPage == PageCount() - 1) {
        SetPage(1);
    } else if (_currentPage == 0) {
        SetPage(PageCount() - 2);
    }
    SetPageSelection(_currentPage);
    AllowScrolling(true);
    _lerp = false;
    if (_swapEnabled && ActiveAndEnabled()) StartSwapRoutine();
}

void SnapScroll::AllowScrolling(bool allow) {
    // Takes away leftover momentum, which would otherwise push the content off its page.
    _scrollRectComponent->StopMovement();
    if (_horizontal) {
        _scrollRectComponent->SetHorizontal(allow);
    } else {
        _scrollRectComponent->SetVertical(allow);
    }
}

void SnapScroll::InitPageSelection() {
    _pageSelectionImages.clear();
    if (!unselectedPage || !selectedPage || !pageSelectionIcons || pageSelectionIcons->ChildCount() + 2 != PageCount())
        return;
    for (const Ref<Transform>& dot : pageSelectionIcons->Children()) {
        if (const Ref<Image> image = dot->GetComponent<Image>()) _pageSelectionImages.push_back(image);
    }
}

void SnapScroll::SetPageSelection(int page) {
    for (int dotPage = 1; const Ref<Image>& dot : _pageSelectionImages)
        dot->SetColor((dotPage++ == page ? selectedPage : unselectedPage)->GetColor());
}

void SnapScroll::StartSwapRoutine() {
    // A timed turn ends in FinishGlide while its own routine is still waiting, so the check keeps
    // a second one from starting.
    if (!_delayedSwap.Running()) _delayedSwap.Run(ScrollBlocks());
}

Routine SnapScroll::ScrollBlocks() {
    while (true) {
        co_yield Wait::UnscaledSeconds(delay);
        TurnForward();
    }
}

void SnapScroll::OnBeginDrag(const PointerEvent& event) {
    if (_lerp) return;
    DisableSwapRoutine();
    // The drag counts only from the first OnDrag, which records the time and place that OnEndDrag
    // measures from. A touch without movement therefore turns no page.
    _dragging = false;
}

void SnapScroll::OnDrag(const PointerEvent& event) {
    if (_lerp || _dragging || !_content) return;
    _dragging = true;
    _timeStamp = Time::Unscaled();
    _startPosition = _content->AnchoredPosition();
}

void SnapScroll::OnEndDrag(const PointerEvent& event) {
    if (!std::exchange(_dragging, false) || _lerp) return;
    const Vector2 position = _content->AnchoredPosition();
    // Positive means onwards on both axes: the content has moved left, or up.
    const float distance = _horizontal ? _startPosition.x - position.x : position.y - _startPosition.y;
    if (distance == 0) return;
    // Quick, longer than the threshold and shorter than one page; all three are needed. This
    // affects the speed of the glide, not the choice of page.
    _fastSwipe = Time::Unscaled() - _timeStamp < fastSwipeThresholdTime &&
                 std::abs(distance) > fastSwipeThresholdDistance && std::abs(distance) < _fastSwipeThresholdMaxLimit;
    // One drag turns one page, however far it went.
    LerpToPage(_currentPage + (distance > 0 ? 1 : -1), position);
}

}  // namespace Qivra::UI::Elements
