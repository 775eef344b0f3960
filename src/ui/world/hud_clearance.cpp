#include "ui/world/hud_clearance.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/data/fields.h"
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
    fields.Inspect("covered", _covered);
}

void HudClearance::OnDeactivated() {
    _covered = false;
    group->SetAlpha(1);
}

void HudClearance::OnLateFrame() {
    _covered = UnderHeader();
    const float step = fadeSeconds > 0 ? Time::UnscaledDelta() / fadeSeconds : 1;
    const float alpha = group->Alpha();
    group->SetAlpha(_covered ? std::max(alpha - step, 0.0f) : std::min(alpha + step, 1.0f));
}

bool HudClearance::UnderHeader() const {
    // A label whose canvas is off shows nothing, whatever lies over it.
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    if (!GameUI::I || !area->ActiveInHierarchy() || (canvas && !canvas->Enabled())) return false;
    const std::optional<Rect> label = UiInspector::ScreenRect(area->GetObject());
    if (!label || label->width <= 0 || label->height <= 0) return false;
    // One cut by the top of the screen, as those of sites beyond the horizon are, goes the same way.
    if (label->YMax() > static_cast<float>(Screen::Height())) return true;
    const std::vector<Rect> header = GameUI::I->HeaderAreas();
    return std::ranges::any_of(header, [&](const Rect& part) { return part.Overlaps(*label); });
}
