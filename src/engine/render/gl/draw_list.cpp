#include "engine/render/gl/draw_list.h"

#include <algorithm>
#include <tuple>

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace Gl {
namespace {

/// Around the line of sight to the player: as far as the lit shader clears anything away.
constexpr float SEE_THROUGH_REACH = 3.5f;
/// How far on the screen a lighter form may stray from its mesh, in pixels of the picture. A thin part that stands
/// out of another by less, a hat's band say, may vanish into it in a lighter form, and a whole crowd of such changes
/// shows even where each is a pixel.
constexpr float FORM_PIXELS = 0.5f;

const ShaderProperty VISIBILITY("_Visibility");
const ShaderProperty OUTLINE_DASHED("_OutlineDashToggle");
const PropertyBlock NO_BLOCK;

}  // namespace

float DrawList::Look::GetFloat(ShaderProperty property) const {
    return block->Has(property) ? block->GetFloat(property) : material->GetFloat(property);
}

bool DrawList::Look::operator==(const Look& other) const {
    return material == other.material && receivesShadows == other.receivesShadows && blocksSight == other.blocksSight &&
           position == other.position && *block == *other.block;
}

DrawList::DrawList(const View& view) : _view(view) {
    if (view.showsWorld && ShaderGlobals().GetFloat("_XRayIntensity") > 0.02f) {
        _seeThroughTo = ShaderGlobals().GetVector("_PlayerPos");
    }
    for (MeshRenderer* renderer : MeshRenderer::Active()) {
        if (renderer->GetMesh() && view.camera.Sees(renderer->GetObject()->Layer())) AddRenderer(*renderer);
    }
    AddLooseMeshes();
    FormBatches();
}

void DrawList::AddRenderer(MeshRenderer& renderer) {
    PosedMesh& mesh = renderer.Pose();
    if (!(mesh.radius > 0) || _view.behindHorizon.Hides(mesh.bounds.center, mesh.radius)) return;

    Look look{renderer.SharedMaterial().Get(), &renderer.GetPropertyBlock(), renderer.ReceivesShadows()};
    float visibility = look.GetFloat(VISIBILITY);
    if (renderer.CastsShadows() && !look.material->Transparent() && visibility > 0.5f) _casters.push_back(&mesh);
    if (visibility <= 0 || !_view.frustum.IntersectsSphere(mesh.bounds.center, mesh.radius)) return;

    float pixels = _view.PixelsPerUnit(mesh.bounds.center, mesh.radius) * mesh.scale;
    mesh.form = mesh.mesh->FormWithin(FORM_PIXELS / pixels, mesh.form);
    look.blocksSight = BlocksSight(mesh);
    if (look.GetFloat(OUTLINE_DASHED) > 0) look.position = mesh.bounds.center;
    Add(mesh, look);
    for (const Asset<Material>& material : renderer.ExtraMaterials()) {
        look.material = material.Get();
        if (material) Add(mesh, look);
    }
}

void DrawList::AddLooseMeshes() {
    for (const Camera::LooseMesh& loose : _view.camera.LooseMeshes()) {
        if (!_view.camera.Sees(loose.layer)) continue;
        PosedMesh& mesh = _looseMeshes.emplace_back(PosedMesh{.mesh = loose.mesh});
        mesh.matrices.assign(1 + loose.mesh->Data().joints.size(), loose.matrix);
        mesh.bounds.center = loose.matrix[3];
        Add(mesh, {loose.material.Get(), &NO_BLOCK});
    }
}

void DrawList::Add(PosedMesh& mesh, const Look& look) {
    auto index = std::ranges::find(_looks, look) - _looks.begin();
    if (index == _looks.size()) _looks.push_back(look);
    _items.push_back({&mesh, static_cast<int>(index), Distance(mesh.bounds.center, _view.eye)});
}

bool DrawList::BlocksSight(const PosedMesh& mesh) const {
    if (!_seeThroughTo) return false;
    Vector3 sight = *_seeThroughTo - _view.eye;
    float along = Math::Clamp01(Dot(mesh.bounds.center - _view.eye, sight) / SqrMagnitude(sight));
    return Distance(mesh.bounds.center, _view.eye + sight * along) < mesh.radius + SEE_THROUGH_REACH;
}

void DrawList::FormBatches() {
    // Opaque meshes go by their look and then from front to back, which spares hidden pixels.
    std::ranges::stable_sort(_items, {}, [this](const Item& item) {
        const Material& material = *_looks[item.look].material;
        return material.Transparent() ? std::tuple(material.RenderQueue(), 0, -item.distance)
                                      : std::tuple(material.RenderQueue(), item.look, item.distance);
    });

    int look = -1;
    for (const Item& item : _items) {
        if (std::exchange(look, item.look) != item.look) _batches.push_back({_looks[look], _meshes.size(), 0});
        _meshes.push_back(item.mesh);
        _batches.back().end = _meshes.size();
    }
}

}  // namespace Gl
