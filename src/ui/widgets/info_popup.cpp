#include "ui/widgets/info_popup.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_inspector.h"
#include "ui/transitions/transitions.h"

REGISTER_COMPONENT(InfoPopup);

namespace {

constexpr float START_SCALE = 0.35f;
constexpr float GROW_DURATION = 0.22f;
constexpr float RISE = 0.1f;
constexpr float RISE_DURATION = 1.35f;
/// Room kept between a tooltip on the screen and the edge of the safe area, as a share of the screen's shorter side.
constexpr float EDGE_ROOM = 0.01f;

/// The distance that moves `from` inside `bounds`, along one axis; one too large for them is centred in them.
float IntoRange(float from, float to, float boundsFrom, float boundsTo) {
    if (to - from > boundsTo - boundsFrom) return (boundsFrom + boundsTo - from - to) / 2;
    if (from < boundsFrom) return boundsFrom - from;
    if (to > boundsTo) return boundsTo - to;
    return 0;
}

Rect Union(const Rect& a, const Rect& b) {
    return Rect::FromMinMax(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

}  // namespace

void InfoPopup::Describe(Fields& fields) {
    fields("rect", rect);
    fields("titleText", titleText);
    fields("animationType", animationType);
    fields("titleTextAlphaCurve", titleTextAlphaCurve);
    fields("titleTextCustomCurve", titleTextCustomCurve);
    fields("useUnscaledTime", useUnscaledTime);
    fields.Optional("backdrop", backdrop);
    fields("closesOnTouch", closesOnTouch);
    fields.Method("Show", &InfoPopup::ShowAsAuthored);
}

void InfoPopup::Show(const std::string& text, Action<> callback) {
    // Placed again where it stands, less what kept the last show on the screen.
    ReturnToPlace();
    Show(rect->Position(), rect->Rotation(), rect->LocalScale(), nullptr, text, std::move(callback));
}

void InfoPopup::Show(Vector3 position, Quaternion rotation, Vector3 localScale, Ref<Transform> parent,
                     const std::string& text, Action<> callback) {
    if (parent) GetTransform()->SetParent(parent);
    rect->SetPose(position, rotation);
    rect->SetLocalScale(localScale);
    _placedAt.reset();
    if (!text.empty()) titleText->SetText(text);
    Clear();
    KeepOnScreen();
    std::vector<Routine> routines = animationType == AnimationType::UI ? UIAnimation() : WorldAnimation(localScale);
    if (animationType == AnimationType::UI) routines.push_back(StayOnScreen());
    _showProcess.Run(std::move(routines), {}, std::move(callback));
    if (closesOnTouch) _closeProcess.Run(CloseAtNextTouch());
}

void InfoPopup::Clear() {
    _showProcess.Kill();
    titleText->GetTransform()->SetLocalScale(Vec3::ONE);
    titleText->SetAlpha(0);
    if (backdrop) backdrop->SetAlpha(0);
}

void InfoPopup::OnDeactivated() {
    _closeProcess.Kill();
    Clear();
    ReturnToPlace();
}

std::vector<Routine> InfoPopup::UIAnimation() const {
    std::vector<Routine> routines = Routines(
        TransitionTextAlpha(titleText, titleTextAlphaCurve).GetTransition(true),
        TransitionAnchoredPosition(titleText->GetRectTransform(), CustomTransition::Axis::Y, titleTextCustomCurve)
            .GetTransition(true));
    if (backdrop) routines.push_back(TransitionCanvasGroupAlpha(backdrop, titleTextAlphaCurve).GetTransition(true));
    return routines;
}

std::vector<Routine> InfoPopup::WorldAnimation(Vector3 localScale) const {
    const Vector3 start = rect->LocalPosition();
    std::vector<Routine> routines = Routines(
        TransitionTextAlpha(titleText, titleTextAlphaCurve).GetTransition(useUnscaledTime),
        TransitionLocalScale(titleText->GetTransform(), titleTextCustomCurve).GetTransition(useUnscaledTime),
        TransitionLocalScale(rect, GROW_DURATION, Vector3(START_SCALE), localScale).GetTransition(useUnscaledTime),
        TransitionLocalPosition(rect, RISE_DURATION, start, start + rect->Up() * RISE).GetTransition(useUnscaledTime));
    if (backdrop) {
        routines.push_back(TransitionCanvasGroupAlpha(backdrop, titleTextAlphaCurve).GetTransition(useUnscaledTime));
    }
    return routines;
}

std::optional<InfoPopup::Area> InfoPopup::ShownArea() const {
    const std::optional<Rect> own = UiInspector::ScreenRect(GetObject());
    const Rect local = rect->GetRect();
    if (!own || local.width <= 0 || local.height <= 0) return std::nullopt;
    // The title's box in the tooltip's own units, from the lowest to the highest place that its curve takes it to.
    const Ref<RectTransform> title = titleText->GetRectTransform();
    const Rect box = title->GetRect();
    const Vector2 at = Vector2(title->LocalPosition()) - Vector2(0, title->AnchoredPosition().y);
    float low = 0, high = 0;
    if (!titleTextCustomCurve.keys.empty()) {
        const auto [lowest, highest] = std::ranges::minmax(titleTextCustomCurve.keys, {}, &CurveKey::value);
        low = lowest.value;
        high = highest.value;
    }
    const Rect travel = Rect::FromMinMax(at + box.Min() + Vector2(0, low), at + box.Max() + Vector2(0, high));
    // A tooltip in a panel stands square to the screen, one on a world label faces it, perhaps leaning back: its
    // units map to pixels by one factor across and one up.
    const Vector2 pixels = own->Size() / local.Size();
    const Rect whole = Union(local, travel);
    const Vector2 from = own->Min() + (whole.Min() - local.Min()) * pixels;
    return Area{.pixels = {from.x, from.y, whole.width * pixels.x, whole.height * pixels.y}, .pixelsPerUnit = pixels};
}

void InfoPopup::KeepOnScreen() {
    // A tooltip of the world stands where the world puts it; one in a panel, on the screen or on a world label that
    // faces it, keeps inside the screen.
    if (animationType != AnimationType::UI || !Canvas::RootOf(GetTransform())) return;
    const std::optional<Area> area = ShownArea();
    if (!area) return;
    const Rect bounds = Screen::SafeArea();
    const float room = EDGE_ROOM * std::min(Screen::Size().x, Screen::Size().y);
    const Rect safe{bounds.x + room, bounds.y + room, bounds.width - 2 * room, bounds.height - 2 * room};
    const Rect& shown = area->pixels;
    const Vector2 pixels(IntoRange(shown.x, shown.XMax(), safe.x, safe.XMax()),
                         IntoRange(shown.y, shown.YMax(), safe.y, safe.YMax()));
    if (pixels == Vector2{}) return;
    // The anchored position is in the parent's units, which the tooltip's own scale stretches.
    _placedAt = rect->AnchoredPosition();
    rect->SetAnchoredPosition(*_placedAt + pixels / (area->pixelsPerUnit / Vector2(rect->LocalScale())));
    _movedTo = rect->AnchoredPosition();
}

// The button that a touch has just pressed, and its tooltip with it, stands larger than at rest until it has shrunk
// back: measured once, the tooltip would keep the press's room from the edge and stand off its place once it has.
Routine InfoPopup::StayOnScreen() {
    const float end = Time::Unscaled() + ShowDuration();
    while (Time::Unscaled() < end) {
        co_yield Wait::NextFrame();
        ReturnToPlace();
        KeepOnScreen();
    }
}

void InfoPopup::ReturnToPlace() {
    if (!_placedAt) return;
    // A layout that has placed it anew since, as a turn of the screen does, says where it stands now.
    if (rect->AnchoredPosition() == _movedTo) rect->SetAnchoredPosition(*_placedAt);
    _placedAt.reset();
}

Routine InfoPopup::CloseAtNextTouch() {
    const float end = Time::Unscaled() + ShowDuration();
    while (Time::Unscaled() < end) {
        co_yield Wait::NextFrame();
        const auto began = [](const Touch& touch) { return touch.phase == TouchPhase::Began && !touch.fromWheel; };
        if (std::ranges::any_of(Input::Touches(), began)) {
            Clear();
            co_return;
        }
    }
}
