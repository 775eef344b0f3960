#pragma once

#include <span>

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
    /// That variant first, then those whose first draws in a frame of the world take the device longest: the sky's
    /// without a picture, the edge filter's at the world's own size, and the water's without keywords, whose draws
    /// set up their triangles with the same code as its variants with keywords that its fragment stage ignores, such
    /// as the dithering ones.
    static std::vector<ProgramKey> AheadPrograms();
    /// Compiles each of those variants from its text (`Program::Source`, one for each, empty for one that the content
    /// lacks), and draws with each once into a target of the world's formats: the first as the first frame's first
    /// draw does, the others over the target. The software renderer builds the code that sets up a draw's triangles
    /// for the inputs that its fragment stage reads, whatever the rest of the state, and keeps that code for the
    /// context alone, not in its disk cache as it does the rest of a draw's code; the first frames then find it built.
    /// It reads nothing of the content or the scenes, and may run on another thread before any frame is drawn. The
    /// pictures painted ahead are sent while it compiles, and not while it draws (`SendingHeld`), which it does once
    /// every variant is compiled.
    void DrawAhead(std::span<const std::string> sources);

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
    /// One draw over the bound target with `program` and nothing else set, for the device to make its code.
    void RehearseOverScreen(const Program& program);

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
