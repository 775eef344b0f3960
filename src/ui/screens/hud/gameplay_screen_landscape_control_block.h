#pragma once

#include "engine/scene/component.h"

/// Sorts the HUD's active feature buttons into one row when the screen is upright, and into two when it is turned.
/// Upright the row runs down the left edge; beyond `maxButtonsUpright` it shrinks to `crowdedScale`, so that its last
/// button stays above the lower edge. Sideways the two rows stand between the objective card and the lower edge; when
/// they cannot hold every button at `maxButtonsInFirstRow` each, the buttons shrink to `crowdedScale` and each row
/// holds one more, and when even those cannot, they shrink to `packedScale` and a third row takes the rest.
class GameplayScreenLandscapeControlBlock : public Component {
public:
    /// Within a row the buttons end up in reverse order.
    void Setup();

    void Describe(Fields& fields) override;

private:
    /// The scale of the rows and how many buttons each holds for this many shown buttons.
    struct Arrangement {
        float scale = 1;
        int perRow = 1;
    };
    Arrangement ArrangementFor(bool portrait, int shown) const;

    std::vector<Ref<SceneObject>> buttons;
    Ref<Transform> firstRow;
    Ref<Transform> secondRow;
    Ref<Transform> thirdRow;  ///< Optional; sideways it stands clear of what is beside the rows only at `packedScale`.
    int maxButtonsInFirstRow = 4;
    int maxButtonsUpright = 9;
    float crowdedScale = 0.8f;  ///< Keeps a button above the smallest touch target, 120 reference units.
    float packedScale = 0.67f;  ///< The smallest scale that does so.
};
