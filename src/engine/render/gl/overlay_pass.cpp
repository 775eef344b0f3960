/*
 * Gathers the triangles of the overlay sources into one list and draws them run by run from shared
 * buffers. `Collect` comes first: it refills the list and keeps its runs, which `Draw` uploads and
 * draws in order. `Rehearse` stands apart from both and puts a triangle of its own into the same
 * buffers, which `Draw` fills again each time.
 */
#include "engine/render/gl/overlay_pass.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/gl/device_texture.h"
#include "engine/render/gl/program.h"

namespace Gl {

OverlayPass::OverlayPass(ProgramCache& programs, RenderStats& stats)
    : _programs(programs),
      _buffers(sizeof(OverlayVertex),
               {{Input::Position, 3, offsetof(OverlayVertex, position)},
                {Input::Uv, 2, offsetof(OverlayVertex, uv)},
                {Input::Color, 4, offsetof(OverlayVertex, color)},
                {Input::Extra, 1, offsetof(OverlayVertex, edge)}},
               stats) {}

bool OverlayPass::Collect(const Camera& camera) {
    _list.Clear();
    // Goes over a copy, so that a source that changes the listing while it draws does not upset
    // the loop.
    for (OverlaySource* source : std::vector(OverlaySource::Listed())) {
        Guarded("An overlay", [&] { source->Draw(camera, _list); });
    }
    _runs = _list.Finish();
    return std::ranges::any_of(_runs, [](const OverlayList::Run& run) { return run.batch.depthTest; });
}

void OverlayPass::Draw(const View& view) {
    if (_runs.empty()) return;
    _buffers.SetVertices(_list.Vertices().data(), _list.Vertices().size());
    _buffers.SetIndices(_list.Indices());
    SetState();

    std::vector<Texture*> textures;
    for (const OverlayList::Run& run : _runs) textures.push_back(run.batch.texture);
    PrepareTextures(textures);

    const ProgramKey plainKey = PlainProgram();
    const Program& plain = _programs.Get(plainKey.shader, plainKey.defines);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    ShaderValues values;
    for (const auto& [batch, first, count] : _runs) {
        values.SetFloat("_Greyscale", batch.grey);
        values.SetFloat("_Additive", batch.additive);
        values.SetFloat("_Fogged", batch.fogged);
        // The blur is a share of the viewport's width: 0.01 of 1920 pixels gives 19.2.
        values.SetFloat("_Blur", batch.blur * static_cast<float>(viewport[2]));
        values.SetVector("_TextureScale", Vector4(CoordinateScale(batch.texture), 0, 0));
        const Program& program = batch.blur > 0 ? _programs.Get(plainKey.shader, Define("BLUR")) : plain;
        if (!program.Use(view, {&values})) return;
        // Has to follow `Use`, which binds textures itself from shader values, where the run's
        // picture is not set.
        BindTexture(batch.texture);
        batch.depthTest ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
        _buffers.Draw(first, count);
    }
}

void OverlayPass::Rehearse(const Program& program) {
    if (!program.Id()) return;
    // One triangle over the whole target, its corners already where the target has them.
    const OverlayVertex corners[] = {{.position = {-1, -1, 0}, .uv = {0, 0}, .color = {255, 255, 255}},
                                     {.position = {3, -1, 0}, .uv = {1, 0}, .color = {255, 255, 255}},
                                     {.position = {-1, 3, 0}, .uv = {0, 1}, .color = {255, 255, 255}}};
    const std::uint32_t indices[] = {0, 1, 2};
    _buffers.SetVertices(corners, std::size(corners));
    _buffers.SetIndices(indices);
    SetState();
    glUseProgram(program.Id());
    const Matrix4 identity(1.0f);
    // Uniforms of a newly linked program are zero, which suits the others, but a zero matrix would
    // collapse the triangle to nothing.
    glUniformMatrix4fv(glGetUniformLocation(program.Id(), "_ViewProjection"), 1, GL_FALSE, &identity[0].x);
    // A sampler uniform that was never set reads from unit 0.
    glActiveTexture(GL_TEXTURE0);
    BindTexture(nullptr);
    glDisable(GL_DEPTH_TEST);
    _buffers.Draw(0, std::size(indices));
}

// Colours come with their alpha multiplied in: 0.2 at alpha 0.5 over 0.6 gives 0.2 + 0.3 = 0.5.
// Depth is never written, so runs cover each other by order alone, and those that test it still
// yield to nearer things.
void OverlayPass::SetState() {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_LEQUAL);
}

}  // namespace Gl
