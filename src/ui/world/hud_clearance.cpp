#include "ui/world/hud_clearance.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_inspector.h"
#include "ui/core/game_ui.h"

REGISTER_COMPONENT(HudClearance);

void HudClearance::Describe(Fields& fields) {
    fields("group", group);
    fields("area", area);
    fields("fadeSeconds", fadeSeconds);
    fields.Optional("lower", lower);
    fields.Optional("gap", gap);
    fields.Inspect("covered", _covered);
}

void HudClearance::OnDeactivated() {
    _covered = false;
    group->SetAlpha(1);
    if (lower && _restingPosition) lower->SetAnchoredPosition(*_restingPosition);
}

void HudClearance::OnLateFrame() {
    if (lower) return Lower();
    _covered = UnderHeader();
    const float step = fadeSeconds > 0 ? Time::UnscaledDelta() / fadeSeconds : 1;
    const float alpha = group->Alpha();
    group->SetAlpha(_covered ? std::max(alpha - step, 0.0f) : std::min(alpha + step, 1.0f));
}

std::optional<Rect> HudClearance::AreaOnScreen() const {
    // A label whose canvas is off shows nothing, whatever lies over it.
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    if (!GameUI::I || !area->ActiveInHierarchy() || (canvas && !canvas->Enabled())) return std::nullopt;
    const std::optional<Rect> label = UiInspector::ScreenRect(area->GetObject());
    if (!label || label->width <= 0 || label->height <= 0) return std::nullopt;
    return label;
}

bool HudClearance::UnderHeader() const {
    const std::optional<Rect> label = AreaOnScreen();
    if (!label) return false;
    // One cut by the top of the screen, as those of sites beyond the horizon are, goes the same way.
    if (label->YMax() > static_cast<float>(Screen::Height())) return true;
    const std::vector<Rect> header = GameUI::I->HeaderAreas();
    return std::ranges::any_of(header, [&](const Rect& part) { return part.Overlaps(*label); });
}

float HudClearance::DropBelowHeader(Rect label) const {
    const float top = label.YMax();
    label.y = std::min(label.y, static_cast<float>(Screen::Height()) - label.height);
    const std::vector<Rect> header = GameUI::I->HeaderAreas();
    // Each pass clears one more part, and the area only goes down, so the passes end.
    for (size_t pass = 0; pass <= header.size(); ++pass) {
        const auto covering = std::ranges::find_if(header, [&](const Rect& part) { return part.Overlaps(label); });
        if (covering == header.end()) break;
        label.y = covering->y - label.height * (1 + gap);
    }
    return top - label.YMax();
}

void HudClearance::Lower() {
    if (!_restingPosition) _restingPosition = lower->AnchoredPosition();
    // Measured where the label itself puts it, since the label and the camera move from frame to frame.
    lower->SetAnchoredPosition(*_restingPosition);
    const std::optional<Rect> label = AreaOnScreen();
    const float drop = label ? DropBelowHeader(*label) : 0;
    _covered = drop > 0;
    const Ref<Canvas> canvas = _covered ? Canvas::RootOf(lower) : nullptr;
    const Ref<Camera> camera = canvas ? canvas->ViewCamera() : nullptr;
    if (!camera) return;
    const Vector3 middle = lower->Position();
    const Vector3 up = camera->GetTransform()->Up();
    const float pixelsPerUnit = camera->WorldToScreenPoint(middle + up).y - camera->WorldToScreenPoint(middle).y;
    if (pixelsPerUnit > 0) lower->SetPosition(middle - up * (drop / pixelsPerUnit));
}
