#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

class Material;
class Texture;

/// Changes a material itself, and with it every renderer that shares it, when scene events call it.
class RuntimeShaderEditor : public Component {
public:
    /// At once, or faded from the colour that the material had when this was created.
    void ChangeColour();
    void ChangeFloatValue();
    void ChangeTexture();

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    Routine FadeColour();

    Asset<Material> targetMaterial;
    Color newColor;
    bool shouldLerp = false;
    int lerpDuration = 0;  ///< Seconds.
    float smoothness = 0;  ///< Seconds between the steps of a fade.
    Color startColor;
    Color currentColor;
    float progress = 0;
    float increment = 0;
    Asset<Texture> newTexture;
    float floatValue = 0;
    std::string shaderProperty;  ///< Of a float.
};
