/*
 * Scales an icon along a shared curve when points land, dropping requests that come too close
 * together.
 */
#include "progression/quests/grand_prize_key_pop.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/curve_data.h"

namespace Qivra::UI::Elements {

namespace {

constexpr float POP_GAP = 0.1f;  ///< Unscaled seconds.

}  // namespace

void GrandPrizeKeyPop::Play(Component& runner, Ref<RectTransform> icon) {
    if (Time::Unscaled() < _next) return;
    _next = Time::Unscaled() + POP_GAP;
    // Two sequences at once would both write the icon's scale.
    _running.Stop();
    _running = runner.StartRoutine(Sequence(icon));
}

Routine GrandPrizeKeyPop::Sequence(Ref<RectTransform> icon) {
    const Curve& curve = AssetManager::Curves().keyPop;
    const float length = curve.Duration();
    float t = 0;
    // The icon is tested again after each wait, as it may be gone by then.
    while (t < length && icon) {
        t += Time::UnscaledDelta();
        // Capping the time makes the last step land on the curve's end value.
        const float scale = curve.Evaluate(std::min(t, length));
        icon->SetLocalScale({scale, scale, scale});
        co_yield Wait::NextFrame();
    }
}

}  // namespace Qivra::UI::Elements
