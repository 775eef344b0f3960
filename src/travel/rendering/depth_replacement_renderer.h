#pragma once

#include "engine/scene/component.h"

class Camera;

/// Makes a camera draw what must stand in its depth picture with a depth shader.
class DepthReplacementRenderer : public Component {
public:
    /// Nothing without a camera or a shader.
    void ApplyDepthShader();

    void Describe(Fields& fields) override;

private:
    std::string depthShader;  ///< A file of `content/shaders/`.
    Ref<Camera> cam;
};
