/*
 * Moves a screen's content with the finger and lets it glide on after a quick release. `Bind` must
 * have supplied the content and its limits before touches arrive. Dragging and gliding both go
 * through `MoveContent`, which keeps the content within those limits, and `_isInert` tells
 * `OnUpdate` whether a glide is under way.
 */
#include "audio_input/controls/scroll_controls.h"

#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "ui/core/game_ui.h"

namespace {

constexpr float FLICK_DISTANCE = 0.2f;
constexpr float FLICK_SECONDS = 0.35f;
/// The speed loses one part in this many every frame.
constexpr float SPEED_DECREASE_DURATION = 30;
constexpr float REST_SPEED_SQUARED = 0.001f;

}  // namespace

void ScrollControls::Setup(Ref<ControlsManager> manager) {
    ControlsBase::Setup(manager);
    if (GameUI::I) Bind(*GameUI::I->CurrentScreen().As<IScrollable>());
}

void ScrollControls::Bind(const IScrollable& scrollable) {
    _content = scrollable.ScrollContentRect();
    const float height = _content->Size().y;
    const float pivot = _content->Pivot().y;
    // With pivot 0, a height of 2000 and a viewport of 800, the content can move between -1200 and
    // 0.
    _contentDownPositionY = pivot * height;
    _contentUpPositionY = (height - scrollable.ViewportRect()->Size().y) * -(1 - pivot);
}

void ScrollControls::OnPressed(TouchData& touchData) {
    _contentStartPosition = _content->AnchoredPosition();
    _isInert = false;
    _speed = Vec2::ZERO;
}

void ScrollControls::Holding(TouchData& touchData) {
    // Reckoned from where the content stood at the press, since `Delta` is the whole drag and not
    // one frame's step.
    MoveContent(_contentStartPosition.y + touchData.Delta.y * SENSITIVITY);
}

void ScrollControls::OnReleased(TouchData& touchData) {
    const float held = Time::Unscaled() - touchData.OnPressededTime;
    if (Magnitude(touchData.Delta) < FLICK_DISTANCE || held > FLICK_SECONDS) return;
    // A drag of 0.3 in 0.2 seconds starts the glide at 750 canvas units per second.
    _speed = touchData.Delta / held * SENSITIVITY;
    _isInert = true;
}

void ScrollControls::OnUpdate() {
    if (!_isInert) return;
    const bool moved = MoveContent(_content->AnchoredPosition().y + _speed.y * Time::UnscaledDelta());
    // Being clamped means that the content has hit an end, which stops the glide at once.
    _speed = moved ? _speed - _speed / SPEED_DECREASE_DURATION : Vec2::ZERO;
    _isInert = SqrMagnitude(_speed) >= REST_SPEED_SQUARED;
}

bool ScrollControls::MoveContent(float y) {
    const float clamped = Math::Clamp(y, _contentUpPositionY, _contentDownPositionY);
    _content->SetAnchoredPosition({0, clamped});
    return clamped == y;
}
