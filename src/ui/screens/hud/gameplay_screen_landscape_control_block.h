#pragma once

#include "engine/scene/component.h"

/// Sorts the HUD's active feature buttons into one row when the screen is upright, and into two when it is turned.
/// Sideways the two rows stand between the objective card and the lower edge; when they cannot hold every button at
/// `maxButtonsInFirstRow` each, the buttons shrink to `crowdedScale` and each row holds one more.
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
    float crowdedScale = 0.8f;  ///< Keeps a button above the smallest touch target, 120 reference units.
};
