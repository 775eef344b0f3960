/*
 * Tests each late frame whether the preview stands between the camera's eye and the player, picks
 * `fadedAlpha` or 1 as the target and moves `_alpha` one step towards it. SetAlpha writes the
 * value to the child renderers, and deactivation puts it back to 1 at once.
 */
#include "world/construction/ghost_gives_way.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/render/mesh_renderer.h"
#include "ui/world/player_view.h"

REGISTER_COMPONENT(GhostGivesWay);

void GhostGivesWay::Describe(Fields& fields) {
    fields("fadedAlpha", fadedAlpha);
    fields("fadeSeconds", fadeSeconds);
    fields.Inspect("alpha", _alpha);
}

void GhostGivesWay::OnDeactivated() {
    SetAlpha(1);
}

bool GhostGivesWay::HidesPlayer() const {
    const std::optional<PlayerView::Sight> sight = PlayerView::Current();
    if (!sight) return false;
    const Vector3 toPlayer = sight->middle - sight->eye;
    const float distance = Magnitude(toPlayer);
    if (distance <= 0) return false;
    const Ray line(sight->eye, toPlayer);
    for (const Ref<MeshRenderer>& renderer : GetComponentsInChildren<MeshRenderer>()) {
        if (!renderer->Enabled()) continue;
        const std::optional<float> entry = renderer->GetBounds().Raycast(line);
        // An entry farther off than the player lies behind him and hides nothing.
        if (entry && *entry <= distance) return true;
    }
    return false;
}

void GhostGivesWay::OnLateFrame() {
    const float target = HidesPlayer() ? fadedAlpha : 1;
    // With 0.2 seconds and a frame of 0.05 the step is 0.25: the alpha goes 1, 0.75, 0.5, 0.25 and
    // stops at 0.15. Zero seconds gets there in one frame.
    const float step = fadeSeconds > 0 ? Time::UnscaledDelta() / fadeSeconds : 1;
    SetAlpha(_alpha < target ? std::min(_alpha + step, target) : std::max(_alpha - step, target));
}

void GhostGivesWay::SetAlpha(float alpha) {
    if (alpha == _alpha) return;
    _alpha = alpha;
    for (const Ref<MeshRenderer>& renderer : GetComponentsInChildren<MeshRenderer>(true)) {
        Color color = renderer->GetColor();
        color.a = alpha;
        renderer->SetColor(color);
    }
}
