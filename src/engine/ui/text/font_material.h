#pragma once

#include "engine/assets/asset.h"
#include "engine/math/color.h"

/// The look of letters. Lengths are in font sizes; weight and outline together reach 0.15 at most.
class FontMaterial : public AssetObject {
public:
    void Describe(Fields& fields) override;

    float weight = 0;
    float outline = 0;
    float shadow = 0;  ///< How far the outline is drawn out downwards.
    Color outlineColor = Color::BLACK;

    /// What a text starts with when `font:` names this material.
    float fontSize = 52;
    Color color;
};
