/*
 * Hands a camera a replacement shader and the tag that goes with it, when ApplyDepthShader is
 * called by name or from code.
 */
#include "travel/rendering/depth_replacement_renderer.h"

#include "engine/data/fields.h"
#include "engine/render/camera.h"

REGISTER_COMPONENT(DepthReplacementRenderer);

namespace {

constexpr char WRITES_DEPTH[] = "WriteDepth";

}  // namespace

void DepthReplacementRenderer::Describe(Fields& fields) {
    fields.Optional("depthShader", depthShader);
    fields.Optional("cam", cam);
    fields.Method("ApplyDepthShader", &DepthReplacementRenderer::ApplyDepthShader);
}

void DepthReplacementRenderer::ApplyDepthShader() {
    // Tested before either write, so the camera never gets the tag without a shader.
    if (!cam || depthShader.empty()) return;
    cam->replacementShader = depthShader;
    cam->replacementTag = WRITES_DEPTH;
}
