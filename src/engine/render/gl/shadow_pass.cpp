#include "engine/render/gl/shadow_pass.h"

#include "engine/render/gl/mesh_store.h"
#include "engine/render/gl/program.h"
#include "engine/render/quality.h"

namespace Gl {
namespace {

constexpr int RESOLUTIONS[Quality::LEVEL_COUNT] = {768, 1024, 1024};
constexpr float MARGIN = 2;         // Around the middles of the meshes in view.
constexpr float CASTER_REACH = 20;  // Towards the light.
constexpr float LARGE_MESH = 12;    // A sea or a floor says nothing about where the eye is looking.
/// How far a lighter caster may stray from its mesh: on the screen, in pixels of the picture, as the soft edge of a
/// shadow is wider; or in texels of the map, as an edge is filtered over two of them.
constexpr float CASTER_FORM_PIXELS = 2.5f;
constexpr float CASTER_FORM_TEXELS = 1.5f;

/// The box around the middles of the meshes in view, in the light's space.
std::optional<Bounds> Receivers(const View& view, const DrawList& list) {
    Quaternion toLight = Quat::Inverse(view.lightRotation);
    std::optional<Bounds> box;
    for (const PosedMesh* mesh : list.Meshes()) {
        if (mesh->radius > LARGE_MESH || Distance(mesh->bounds.center, view.eye) > Quality::Current().shadowDistance)
            continue;
        Bounds around(toLight * mesh->bounds.center, Vec3::ONE * MARGIN * 2);
        if (!box) box = around;
        box->Encapsulate(around);
    }
    return box;
}

int Resolution() {
    return RESOLUTIONS[Math::Clamp(Quality::Current().level, 0, Quality::LEVEL_COUNT - 1)];
}

}  // namespace

void ShadowPass::Draw(View& view, const DrawList& list) {
    const std::optional<std::vector<PosedMesh*>> casters = Follow(view, list);
    if (!casters) return;

    const int resolution = Resolution();
    if (!_map || _map->Size().x != resolution) _map.emplace(Vector2Int(resolution), Framebuffer::DepthOnly());
    DrawCasters(view, *casters);

    view.shadowMap = _map->TextureId();
    view.values.SetVector("_Shadow", Vector3(view.shadowStrength, 1.0f / resolution, _width / resolution));
}

std::optional<std::vector<PosedMesh*>> ShadowPass::Follow(View& view, const DrawList& list) {
    std::optional<Bounds> receivers = view.shadowStrength > 0 ? Receivers(view, list) : std::nullopt;
    if (!receivers) return std::nullopt;

    const int resolution = Resolution();
    Bounds box = Frame(*receivers, resolution);
    Vector3 min = box.Min(), max = box.Max();
    view.shadowMatrix =
        Mat4::Orthographic(min.x, max.x, min.y, max.y, min.z, max.z) * Mat4::Rotate(Quat::Inverse(view.lightRotation));
    return Casters(view, list, box, _width / resolution);
}

Bounds ShadowPass::Frame(const Bounds& receivers, int resolution) {
    // The width changes seldom and the middle moves by whole texels, so that the edges of shadows keep still.
    float needed = Math::Max(Math::Max(receivers.Size().x, receivers.Size().y), 24);
    if (needed > _width || needed < _width * 0.7f) _width = needed * 1.15f;
    float texel = _width / resolution;
    Vector3 middle{std::round(receivers.center.x / texel) * texel, std::round(receivers.center.y / texel) * texel,
                   receivers.center.z};
    return {middle, {_width, _width, receivers.Size().z + CASTER_REACH * 2}};
}

std::vector<PosedMesh*> ShadowPass::Casters(const View& view, const DrawList& list, const Bounds& box, float texel) {
    Quaternion toLight = Quat::Inverse(view.lightRotation);
    Vector3 shadowWay = view.lightRotation * Vec3::FORWARD;
    std::vector<PosedMesh*> casters;
    for (PosedMesh* mesh : list.ShadowCasters()) {
        // A shadow is taken to be about as long as its caster is large.
        Vector3 middle = mesh->bounds.center;
        if (view.frustum.IntersectsSphere(middle + shadowWay * mesh->radius * 0.6f, mesh->radius * 1.6f) &&
            box.Intersects({toLight * middle, Vec3::ONE * mesh->radius * 2})) {
            float allowed =
                Math::Max(CASTER_FORM_PIXELS / view.PixelsPerUnit(middle, mesh->radius), CASTER_FORM_TEXELS * texel);
            mesh->casterForm = mesh->mesh->CasterWithin(allowed / mesh->scale, mesh->casterForm);
            casters.push_back(mesh);
        }
    }
    return casters;
}

void ShadowPass::DrawCasters(const View& view, std::span<PosedMesh* const> casters) {
    _map->Bind();
    Clear(GL_DEPTH_BUFFER_BIT);
    if (!_programs.Get("depth").Use(view)) return;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    // Only the far sides cast, so that lit faces cannot shadow themselves.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    _store.Load(casters, true);
    _store.Draw(0, casters.size());
}

}  // namespace Gl
