#pragma once

#include "engine/ui/canvas_walk.h"
#include "engine/ui/events/pointers.h"

/// The graphics that catch touches right now, for any number of queries. Good until the tree changes.
class HitTester {
public:
    HitTester();

    std::optional<PointerHit> Raycast(Vector2 screenPoint) const;

private:
    struct Target {
        ShownGraphic shown;
        Ref<Camera> camera;
        bool onScreen = false;
        float distance = 0;
    };

    std::vector<Target> _targets;  ///< Back to front.
};
