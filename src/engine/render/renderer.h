#pragma once

#include "engine/math/geometry.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

/// Base of the components that draw their object. `SetEnabled(false)` hides one.
class Renderer : public Component {
public:
    /// In world space.
    virtual Bounds GetBounds() = 0;

    /// The first material, or the default one.
    const Asset<Material>& SharedMaterial() const { return material ? material : Material::Default(); }
    void SetSharedMaterial(Asset<Material> value);
    /// A mesh is drawn once with each.
    std::vector<Asset<Material>> SharedMaterials() const;
    void SetSharedMaterials(std::vector<Asset<Material>> values);
    /// A copy of the material for this renderer alone, made on the first call. It costs a draw of its own.
    const Asset<Material>& OwnMaterial();

    const PropertyBlock& GetPropertyBlock() const { return values; }
    void SetPropertyBlock(PropertyBlock block) { values = std::move(block); }
    /// The block, for changing in place.
    PropertyBlock& Properties() { return values; }

    /// Multiplies the colours, and costs no draw of its own.
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    void Describe(Fields& fields) override;

protected:
    Asset<Material> material;
    std::vector<Asset<Material>> extraMaterials;
    PropertyBlock values;
    Color color;
    int sortingOrder = 0;

private:
    bool _ownsMaterial = false;
};
