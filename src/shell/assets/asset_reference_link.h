#pragma once

#include "engine/assets/asset.h"

/// Lets configuration point at content without loading it. A kind of content derives its own link from this.
class AssetReferenceLink : public AssetObject {
public:
    void Describe(Fields& fields) override;

    AssetReference assetReference;
};

/// A link to the biome of a ground tile.
class BiomeDataAssetReferenceLink : public AssetReferenceLink {};
