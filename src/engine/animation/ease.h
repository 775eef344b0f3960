#pragma once

#include "engine/core/enum.h"

/// How a motion spreads over its time. `Step` holds the start until the very end.
ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart,
     OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc,
     InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce, Step);

/// The share of the way done at progress `t`: exactly 0 up to 0 and exactly 1 from 1 on; between, it may overshoot.
float Eased(Ease ease, float t);
