#pragma once

/// How a part of a label or screen is shown or hidden: `ToggleHealthBar(true, {.animate = true})`.
struct Toggling {
    bool animate = false;  ///< Ease it in or out instead of switching at once.
    bool force = false;    ///< Apply it even when the part is in that state already.
};
