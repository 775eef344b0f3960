#pragma once

#include <optional>

#include "engine/render/gl/draw_list.h"
#include "engine/render/gl/framebuffer.h"

namespace Gl {

class MeshStore;
class ProgramCache;

/// Draws the sun's shadow map over the part of the world that is in view.
class ShadowPass {
public:
    ShadowPass(ProgramCache& programs, MeshStore& store) : _programs(programs), _store(store) {}

    /// Gives the view its shadow map, when there are shadows to be seen.
    void Draw(View& view, const DrawList& list);
    /// Frames the map and chooses the casters and their forms as `Draw` does, and draws nothing: what one frame hands
    /// on to the next, kept for a view that is not drawn. Nothing where there are no shadows to be seen.
    std::optional<std::vector<PosedMesh*>> Follow(View& view, const DrawList& list);

private:
    /// A box in the light's space, square across the light.
    Bounds Frame(const Bounds& receivers, int resolution);
    /// `texel` is the width of a texel of the map in the world.
    std::vector<PosedMesh*> Casters(const View& view, const DrawList& list, const Bounds& box, float texel);
    void DrawCasters(const View& view, std::span<PosedMesh* const> casters);

    ProgramCache& _programs;
    MeshStore& _store;
    std::optional<Framebuffer> _map;
    float _width = 0;
};

}  // namespace Gl
