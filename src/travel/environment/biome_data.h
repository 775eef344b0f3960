#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/scene/layers.h"
#include "foundation/animation/orientation.h"

class Material;

/// A kind of ground: its physics layer, its material, and perhaps its own view of the player.
class BiomeData : public AssetObject {
public:
    BiomeData() = default;
    BiomeData(LayerMask layer, Asset<Material> material)
        : surfaceLayer(layer), surfacePrimaryMaterial(std::move(material)) {}

    /// Localised; empty without a key.
    std::string BiomeName() const;

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

    LayerMask surfaceLayer;  ///< Exactly one layer.
    Asset<Material> surfacePrimaryMaterial;
    std::string biomeNameKey;
    bool overrideCameraProperties = false;  ///< Whether the four fields below count.
    float cameraOffsetSpeed = 2;
    float fogDistanceMultiplier = 1;
    Orientation cameraOrientationUp;
    Orientation cameraOrientationDown;
};
