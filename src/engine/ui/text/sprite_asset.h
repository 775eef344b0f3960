#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

class Sprite;

/// Sprites that texts show by `<sprite="Name" index=0>`. Loading the asset makes its name known to all texts, also to
/// those that already use it.
class SpriteAsset : public AssetObject {
public:
    /// From a loaded asset of that name; else the glyph of that name; else from an asset under "SpriteAssets/".
    static Asset<Sprite> FindSprite(std::string_view name, int index);
    /// For an asset made by code.
    static void Register(const SpriteAsset& asset);
    /// Grows with every registration.
    static int Generation();

    Asset<Sprite> At(int index) const;

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override { Register(*this); }

    std::vector<Asset<Sprite>> sprites;
};
