/*
 * Keeps the first material apart from the extra ones, joins them into one list for callers, and
 * notes in a flag whether the first is already this renderer's own copy.
 */
#include "engine/render/renderer.h"

#include "engine/data/fields.h"

void Renderer::SetSharedMaterial(Asset<Material> value) {
    material = std::move(value);
    _ownsMaterial = false;
}

std::vector<Asset<Material>> Renderer::SharedMaterials() const {
    std::vector<Asset<Material>> all{SharedMaterial()};
    all.insert(all.end(), extraMaterials.begin(), extraMaterials.end());
    return all;
}

void Renderer::SetSharedMaterials(std::vector<Asset<Material>> values) {
    SetSharedMaterial(values.empty() ? nullptr : values.front());
    // `!values.empty()` counts as 1 or 0, so the first value is skipped where there is one: {A, B,
    // C} leaves {B, C} here, and an empty list clears the extras.
    extraMaterials.assign(values.begin() + !values.empty(), values.end());
}

const Asset<Material>& Renderer::OwnMaterial() {
    if (!_ownsMaterial) material = SharedMaterial()->Clone();
    _ownsMaterial = true;
    return material;
}

void Renderer::Describe(Fields& fields) {
    fields.Optional("material", material);
    fields("extraMaterials", extraMaterials);
    fields("values", values);
    fields("color", color);
    fields("sortingOrder", sortingOrder);
    fields.Method("SetColor", &Renderer::SetColor);
    fields.Method("SetSharedMaterial", &Renderer::SetSharedMaterial);
}
