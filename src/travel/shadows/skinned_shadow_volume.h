#pragma once

#include "engine/scene/component.h"
#include "travel/shadows/stencil_materials.h"

/// Casts a hard shadow from a jointed object: its renderer draws the jointed shadow mesh once for each stencil
/// material, which it keeps after its first.
class SkinnedShadowVolume : public Component {
public:
    ~SkinnedShadowVolume() override;

    bool IsSimple() const { return isSimple; }
    void SetIsSimple(bool simple);

    void SetShadowMaterials();
    /// Logs the renderer's materials; false when one is missing.
    bool IsSetupCorrectly() const;

    void Describe(Fields& fields) override;

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnStarted() override { updateMaterials = true; }
    void OnLateFrame() override { SetShadowMaterials(); }

    StencilMaterials materials;
    bool isSimple = true;
    ShadowVolumeBackend backend = ShadowVolumeBackend::StencilBuffer;  ///< The one that the list was made for.
    bool updateMaterials = false;
};
