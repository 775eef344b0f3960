#pragma once

#include "engine/math/curve.h"
#include "foundation/utilities/optional.h"
#include "world/level/level_element.h"

class SpriteRenderer;

/// Fades a sign's picture out with the player's distance. Distances are squared.
class SignSpriteToggler : public LevelElement, public IFixedStep {
public:
    void Initialize(Ref<Level> level, Action<> onInitialized = {}) override;
    void OnFixedStep(float fixedDeltaTime, bool force) override;

    void Describe(Fields& fields) override;

private:
    Ref<SpriteRenderer> spriteRenderer;
    Optional<float> minDistanceOverride{2800};  ///< Without these, the remote values for world labels.
    Optional<float> maxDistanceOverride{3900};

    float _maxDistance = 0;
    Curve _distanceCurve;
};
