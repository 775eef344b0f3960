#pragma once

#include "engine/assets/asset.h"
#include "engine/core/routine.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"

class Texture;

/// A sky: a gradient from the bottom of the view to its top, and an optional picture over it.
class SkyboxData : public AssetObject {
public:
    void Apply() const;
    void Remove() const;
    /// Blends from the present sky in 1 / `speed` seconds.
    Routine ApplySkyBoxWithAnimation(float speed, Curve curve) const;

    void Describe(Fields& fields) override;

    Asset<Texture> texture;
    Color overlayStart;
    Color overlayEnd;
};
