#pragma once

#include "engine/core/enum.h"
#include "engine/scene/component.h"

/// Lays large soft patches of lighter and darker colour over the ground, through the shaders' global values, for as
/// long as it is on.
class ColorVariationRenderer : public Component {
public:
    NESTED_ENUM(BlendMode, Additive = -1, Multiply = 1);

    void Describe(Fields& fields) override;

private:
    void OnStarted() override;
    void OnDeactivated() override;

    BlendMode blend = BlendMode::Multiply;
    float opacity = 1;
    float contrast = 0;
    float intensity = 0.5f;
    int seed = 0;
};
