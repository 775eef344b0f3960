/*
 * Gives a material its starting values, copies it and lists its fields for storage. Colours,
 * textures and blend factors live among the shader values under their shader names, while culling,
 * depth and stencil settings are plain members.
 */
#include "engine/render/material.h"

#include "engine/core/immortal.h"
#include "engine/data/fields.h"

REGISTER_ASSET(Material);

namespace {

const ShaderProperty MAIN_COLOR("_Color");
const ShaderProperty MAIN_TEXTURE("_MainTex");

struct DefaultMaterial {
    Asset<Material> material = MakeShared<Material>();
};

}  // namespace

void StencilState::Describe(Fields& fields) {
    fields("test", test);
    fields("reference", reference);
    fields("front", front);
    fields("back", back);
}

Material::Material() {
    SetMainColor(Color::WHITE);
    SetColor("_AlbedoTint", Color::WHITE);
    SetFloat("_Visibility", 1);
    SetFloat("_ShadowIntensity", 1);
    // One and Zero let the new colour replace what is there, which makes the material opaque.
    SetFloat("_SrcBlend", static_cast<float>(BlendFactor::One));
    SetFloat("_DstBlend", static_cast<float>(BlendFactor::Zero));
    SetFloat("_ZWrite", 1);
}

const Asset<Material>& Material::Default() {
    // All callers share this one material, so a change to it shows wherever it is used.
    return ProcessWide<DefaultMaterial>().material;
}

Asset<Material> Material::Clone() const {
    auto copy = MakeShared<Material>();
    CopyRecord(*copy, *this, Cloner());
    // `Describe` does not list the name, so it is carried over separately.
    copy->SetName(Name());
    return copy;
}

Color Material::MainColor() const {
    return GetColor(MAIN_COLOR);
}

void Material::SetMainColor(Color color) {
    SetColor(MAIN_COLOR, color);
}

Asset<Texture> Material::MainTexture() const {
    return GetTexture(MAIN_TEXTURE);
}

void Material::SetMainTexture(Asset<Texture> texture) {
    SetTexture(MAIN_TEXTURE, std::move(texture));
}

void Material::Describe(Fields& fields) {
    fields("shader", shader);
    fields("tag", tag);
    // The cast picks out the base class, so the shader values are stored as a record of their own.
    fields("values", static_cast<ShaderValues&>(*this));
    fields("keywords", keywords);
    fields("queue", queue);
    fields("cull", cull);
    fields("depthTest", depthTest);
    fields("writesColor", writesColor);
    fields("stencil", stencil);
}
