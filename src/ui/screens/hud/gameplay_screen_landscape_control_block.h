#pragma once

#include "engine/scene/component.h"

/// Sorts the HUD's active feature buttons into one row when the screen is upright, and into two when it is turned.
class GameplayScreenLandscapeControlBlock : public Component {
public:
    /// Within a row the buttons end up in reverse order.
    void Setup();

    void Describe(Fields& fields) override;

private:
    std::vector<Ref<SceneObject>> buttons;
    Ref<Transform> firstRow;
    Ref<Transform> secondRow;
    int maxButtonsInFirstRow = 4;
};
