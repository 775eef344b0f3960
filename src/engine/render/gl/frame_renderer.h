#pragma once

#include "engine/render/gl/mesh_pass.h"
#include "engine/render/gl/mesh_store.h"
#include "engine/render/gl/overlay_pass.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/shadow_pass.h"

namespace Gl {

/// The statistics of the frame drawn last, by any renderer.
RenderStats& LastFrame();

/// Draws all cameras into one picture of the screen's size. What cameras would draw to the screen under a later one
/// that covers it with a picture of its own, opaque everywhere, is not drawn.
class FrameRenderer {
public:
    const Framebuffer& DrawFrame();
    RenderStats Stats() const { return _stats; }

    /// The variant that the first frame drawn compiles first.
    static ProgramKey FirstProgram() { return OverlayPass::PlainProgram(); }
    /// Compiles that variant from its text (`Program::Source`), and draws with it once as the first frame's first
    /// draw does, into a target of the screen's formats: the device's code for a draw follows the formats and the
    /// state, not the size. The first frame then finds both made. It reads nothing of the content or the scenes, and
    /// may run on another thread before any frame is drawn.
    void DrawAhead(const std::string& source);

private:
    void DrawCamera(const Camera& camera);
    /// For a camera whose picture on the screen a later one covers: the device draws nothing of it, and what its
    /// drawing hands on to later frames is kept as if it had drawn, so that they are drawn as they would have been.
    void PassOver(const Camera& camera);
    /// The world is drawn apart from the screen, at the render scale, and smoothed on its way there.
    void DrawWorld(View& view, const DrawList& list);
    /// The world's picture, fitted to the render scale. Labels over the world test its depth: where the screen can, it
    /// draws into the world's own.
    Framebuffer& WorldTarget();
    void DrawScene(const View& view, const DrawList& list, const Framebuffer& target);
    void DrawSky(const View& view);
    void SmoothEdges(const View& view);
    void DrawOverScreen();

    RenderStats _stats;
    ProgramCache _programs;
    MeshStore _store{_stats};
    ShadowPass _shadows{_programs, _store};
    MeshPass _meshes{_programs, _store};
    OverlayPass _overlays{_programs, _stats};
    std::optional<Framebuffer> _screen;
    std::optional<Framebuffer> _world;
    std::optional<Framebuffer> _resolvedWorld;
};

}  // namespace Gl
