#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/tracked.h"

class Component;
class RectTransform;

namespace Qivra::UI::Elements {

/// The pop of the grand prize's point icon as points land, on the quest screen's key and the chest boost's skull: the
/// shared `keyPop` curve on the icon's local scale, on unscaled time, started at most once per gap.
class GrandPrizeKeyPop : public Tracked {
public:
    /// Starts the pop on `runner` in place of the running one, unless the last one started less than the gap ago.
    void Play(Component& runner, Ref<RectTransform> icon);

private:
    Routine Sequence(Ref<RectTransform> icon);

    float _next = 0;  ///< Unscaled seconds.
    RoutineToken _running;
};

}  // namespace Qivra::UI::Elements
