#pragma once

#include "engine/scene/component.h"
#include "foundation/utilities/range.h"

class EnvironmentData;
class Light;

/// Holds the game scene's sky light and applies the level's environment.
class EnvironmentManager : public Component {
public:
    static inline Ref<EnvironmentManager> I;

    /// After the level has loaded.
    void Initialize();
    static void ApplyFog(float startDistance, float endDistance);
    Ref<Light> Skylight() const { return skylight; }

    void Describe(Fields& fields) override;

private:
    void OnCreated() override { ClaimInstance(I); }

    Ref<Light> skylight;
    Asset<EnvironmentData> defaultEnvironmentData;
    RangeF fadeDistance{50, 55};  ///< Where distant geometry fades out.
};
