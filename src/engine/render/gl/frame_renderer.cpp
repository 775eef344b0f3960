#include "engine/render/gl/frame_renderer.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/gl/device_texture.h"
#include "engine/render/quality.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"

namespace Gl {
namespace {

constexpr GLbitfield DEPTH_AND_STENCIL = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;

Framebuffer& Fit(std::optional<Framebuffer>& buffer, Vector2Int size, int samples = 0) {
    if (!buffer || buffer->Size() != size || buffer->Samples() != samples) buffer.emplace(size, samples);
    return *buffer;
}

/// Whether the screen draws into the world's depth, which labels over the world test.
bool SharesDepth(const Framebuffer& world, const Framebuffer& screen) {
    return world.Samples() == 0 && world.Size() == screen.Size();
}

/// The first of the cameras whose picture on the screen can show: the last to draw to the screen over a picture that
/// covers it, opaque everywhere, and that clears the depth and stencil that later ones test; else the first. The first
/// camera that draws to the screen has nothing of the screen's beneath it, and is not asked.
std::size_t FirstShown(const std::vector<Camera*>& cameras) {
    const auto onScreen = [](const Camera* camera) { return !camera->targetTexture; };
    const auto firstOnScreen = static_cast<std::size_t>(std::ranges::find_if(cameras, onScreen) - cameras.begin());
    for (std::size_t i = cameras.size(); i-- > firstOnScreen + 1;) {
        Camera& camera = *cameras[i];
        if (camera.targetTexture || camera.clear == CameraClear::Nothing) continue;
        for (OverlaySource* source : std::vector(OverlaySource::Listed())) {
            bool covers = false;
            Guarded("An overlay", [&] { covers = source->Covers(camera); });
            if (covers) return i;
        }
    }
    return 0;
}

}  // namespace

RenderStats& LastFrame() {
    static RenderStats stats;
    return stats;
}

const Framebuffer& FrameRenderer::DrawFrame() {
    _stats = {};
    const int compiled = _programs.Compiled();
    // The screen draws into the world's depth where the two are of a size, and makes its own only where it must.
    if (!_screen || _screen->Size() != Screen::Size()) _screen.emplace(Screen::Size(), Framebuffer::DepthWhenOwn());
    _screen->Bind();
    Clear(GL_COLOR_BUFFER_BIT, Color::BLACK);
    const std::vector<Camera*> cameras = Camera::Active();
    const std::size_t firstShown = FirstShown(cameras);
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        // A camera with a texture of its own draws it for later ones to show.
        i < firstShown && !cameras[i]->targetTexture ? PassOver(*cameras[i]) : DrawCamera(*cameras[i]);
    }
    _stats.programsCompiled = _programs.Compiled() - compiled;
    LastFrame() = _stats;
    return *_screen;
}

std::vector<ProgramKey> FrameRenderer::AheadPrograms() {
    return {
        FirstProgram(), {"sky", Define("SKY_PICTURE", false)}, {"smooth_edges", Define("SAME_SIZE")}, {"water", ""}};
}

void FrameRenderer::DrawAhead(std::span<const std::string> sources) {
    const std::vector<ProgramKey> keys = AheadPrograms();
    std::vector<const Program*> programs;
    for (std::size_t i = 0; i < std::min(keys.size(), sources.size()); ++i)
        programs.push_back(sources[i].empty() ? nullptr : &_programs.CompileAhead(keys[i], sources[i]));
    // The sending of pictures goes on beside the compiling, but never beside a draw, as beside a frame.
    const SendingHeld held;
    const Framebuffer target({16, 16});
    target.Bind();
    for (std::size_t i = 0; i < programs.size(); ++i) {
        if (!programs[i]) continue;
        i == 0 ? _overlays.Rehearse(*programs[i]) : RehearseOverScreen(*programs[i]);
    }
    glFinish();
}

void FrameRenderer::RehearseOverScreen(const Program& program) {
    if (!program.Id()) return;
    glUseProgram(program.Id());
    glDisable(GL_DEPTH_TEST);
    DrawOverScreen();
}

void FrameRenderer::DrawCamera(const Camera& camera) {
    View view(camera);
    DrawList list(view);
    glFrontFace(view.upsideDown ? GL_CCW : GL_CW);
    if (view.showsWorld) {
        DrawWorld(view, list);
        return;
    }
    if (!camera.targetTexture && !_screen->HasDepth()) _screen->ShareDepth(nullptr);
    DrawScene(view, list, camera.targetTexture ? TargetOf(*camera.targetTexture) : *_screen);
    _overlays.Collect(camera);
    _overlays.Draw(view);
}

void FrameRenderer::PassOver(const Camera& camera) {
    // The forms of the meshes, the frame of the shadow map and the forms of their casters each hold to their last
    // choice until the view has moved well away from it; the glyphs of labels take their places on the page as they
    // are first collected. The world's target is made as its drawing would make it, so that the screen draws into
    // its depth and makes none of its own meanwhile.
    View view(camera);
    DrawList list(view);
    if (view.showsWorld) {
        _shadows.Follow(view, list);
        WorldTarget();
    }
    _overlays.Collect(camera);
}

Framebuffer& FrameRenderer::WorldTarget() {
    Framebuffer& world = Fit(_world, Screen::Resolution(), Quality::Current().antiAliasing);
    _screen->ShareDepth(SharesDepth(world, *_screen) ? &world : nullptr);
    return world;
}

void FrameRenderer::DrawWorld(View& view, const DrawList& list) {
    const Quality& quality = Quality::Current();
    _shadows.Draw(view, list);
    Framebuffer& world = WorldTarget();
    const bool sharesDepth = SharesDepth(world, *_screen);
    DrawScene(view, list, world);
    bool overlaysNeedDepth = _overlays.Collect(view.camera);

    if (quality.antiAliasing > 0) {
        _overlays.Draw(view);
        bool scaled = _world->Size() != _screen->Size();
        _world->CopyTo(scaled ? Fit(_resolvedWorld, _world->Size()) : *_screen, GL_COLOR_BUFFER_BIT);
        if (scaled) _resolvedWorld->CopyTo(*_screen, GL_COLOR_BUFFER_BIT);
        return;
    }

    // Labels come after the filter, which would blur their text.
    quality.level > 0 ? SmoothEdges(view) : _world->CopyTo(*_screen, GL_COLOR_BUFFER_BIT);
    if (overlaysNeedDepth && !sharesDepth) _world->CopyTo(*_screen, DEPTH_AND_STENCIL);
    _screen->Bind();
    _overlays.Draw(view);
}

void FrameRenderer::DrawScene(const View& view, const DrawList& list, const Framebuffer& target) {
    const Camera& camera = view.camera;
    target.Bind();
    if (camera.clear != CameraClear::Nothing) {
        Clear(DEPTH_AND_STENCIL | (camera.ClearsColor() ? GL_COLOR_BUFFER_BIT : 0), camera.backgroundColor);
    }
    _store.Load(list.Meshes());
    _meshes.DrawOpaque(view, list);
    if (camera.clear == CameraClear::Sky) DrawSky(view);
    _meshes.DrawTransparent(view, list);
}

void FrameRenderer::DrawSky(const View& view) {
    bool picture = ShaderGlobals().GetFloat("_UseSkybox") > 0 && ShaderGlobals().GetTexture("_SkyTexture");
    if (!_programs.Get("sky", Define("SKY_PICTURE", picture)).Use(view)) return;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    DrawOverScreen();
}

void FrameRenderer::SmoothEdges(const View& view) {
    _screen->Bind();
    ShaderValues values;
    values.SetVector("_Texel", Vector3(1.0f / Vector2(_world->Size()), 0));
    if (!_programs.Get("smooth_edges", Define("SAME_SIZE", _world->Size() == _screen->Size())).Use(view, {&values}))
        return;
    glBindTexture(GL_TEXTURE_2D, _world->TextureId());
    glDisable(GL_DEPTH_TEST);
    DrawOverScreen();
}

void FrameRenderer::DrawOverScreen() {
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++_stats.draws;
}

}  // namespace Gl
