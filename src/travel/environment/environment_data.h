#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/math/color.h"
#include "engine/render/atmosphere.h"

struct FogData {
    void Describe(Fields& fields);

    bool enabled = true;
    FogMode mode = FogMode::Linear;
    Color color;  ///< Also the world camera's background.
    float startDistance = 80;
    float endDistance = 120;
};

struct LightingData {
    void Describe(Fields& fields);

    Color color;
    Vector3 rotation{50, 330, 0};  ///< Euler degrees.
    float intensity = 0.55f;
    float shadowStrength = 0.5f;
    Color ambientColor;
};

/// The fog and the light of a level.
class EnvironmentData : public AssetObject {
public:
    const std::string& Key() const { return key; }
    /// Outside the game, where there is no camera manager or sky light, it sets only fog and ambient light.
    void Apply() const;

    void Describe(Fields& fields) override;

    std::string key;
    FogData fog;
    LightingData lighting;
};
