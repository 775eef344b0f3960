#pragma once

#include <string_view>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/render/shader_values.h"
#include "engine/scene/component.h"

class Material;
class MeshRenderer;
class Renderer;
class SceneObject;

/// Lets a group of renderers fade as one: each shared material is swapped for one copy that the group shares, which
/// can then be faded without touching anything else that uses the material, and swapped back afterwards.
namespace Pellucor::Experimental::RendererExt {

/// "_Visibility".
extern const ShaderProperty VISIBILITY_PROPERTY;
inline constexpr std::string_view TRANSPARENCY_KEYWORD = "TRANSPARENCY";

/// Each shared material with the renderers that use it, in order of first use.
using SharedMaterials = OrderedMap<Asset<Material>, std::vector<Ref<Renderer>>>;

std::vector<Ref<Renderer>> GetRenderersInChildren(const SceneObject& object, bool includeInactive);
std::vector<Ref<MeshRenderer>> GetMeshRenderersInChildren(const SceneObject& object, bool includeInactive);
/// Renderers without a material of their own are left out.
SharedMaterials GetSharedMaterials(const std::vector<Ref<Renderer>>& renderers);
/// The copies, one for each group: the first renderer's own material, which the others then share.
std::vector<Asset<Material>> ReplaceSharedMaterialsWithSharedInstanceMaterials(const SharedMaterials& dictionary);
/// The two steps above; with `debugInfo` it logs the counts.
std::vector<Asset<Material>> ReplaceSharedMaterialsWithSharedInstanceMaterials(
    const std::vector<Ref<Renderer>>& renderers, bool debugInfo);
std::vector<Asset<Material>> ReplaceSharedMaterialsWithSharedInstanceMaterials(const SceneObject& object,
                                                                               bool includeInactiveRenderers,
                                                                               bool debugInfo);
void EnableTransparencyOnInstanceMaterials(const std::vector<Asset<Material>>& materials);
void SetVisibilityOnInstanceMaterials(const std::vector<Asset<Material>>& materials, float value);
/// Gives every renderer back the material that it shared before.
void RestoreSharedMaterials(const SharedMaterials& dictionary);

}  // namespace Pellucor::Experimental::RendererExt
