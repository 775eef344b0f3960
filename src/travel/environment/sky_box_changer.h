#pragma once

#include "engine/math/curve.h"
#include "engine/scene/component.h"

class SkyboxData;

/// Blends to another sky when a scene event asks for it.
class SkyBoxChanger : public Component {
public:
    void SetSkyBox();

    void Describe(Fields& fields) override;

private:
    Asset<SkyboxData> skyboxData;
    float speed = 1;  ///< Blends a second.
    Curve curve = Curve::Linear();
};
