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
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_LEQUAL);

    std::vector<Texture*> textures;
    for (const OverlayList::Run& run : _runs) textures.push_back(run.batch.texture);
    PrepareTextures(textures);

    const Program& plain = _programs.Get("overlay");
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    ShaderValues values;
    for (const auto& [batch, first, count] : _runs) {
        values.SetFloat("_Greyscale", batch.grey);
        values.SetFloat("_Additive", batch.additive);
        values.SetFloat("_Fogged", batch.fogged);
        values.SetFloat("_Blur", batch.blur * static_cast<float>(viewport[2]));
        values.SetVector("_TextureScale", Vector4(CoordinateScale(batch.texture), 0, 0));
        const Program& program = batch.blur > 0 ? _programs.Get("overlay", Define("BLUR")) : plain;
        if (!program.Use(view, {&values})) return;
        BindTexture(batch.texture);
        batch.depthTest ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
        _buffers.Draw(first, count);
    }
}

}  // namespace Gl
