#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

/// The sun: it shines along its z axis. Of several, the one activated last counts.
class Light : public Component {
public:
    static Ref<Light> Current();

    void Describe(Fields& fields) override;

    Color color;
    float intensity = 0.55f;
    float shadowStrength = 0.5f;  ///< 0 casts no shadows; from 0.5 on, no sunlight is left in them.

private:
    void OnActivated() override;
    void OnDeactivated() override;
};
