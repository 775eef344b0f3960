#pragma once

#include "audio_input/camera/camera_shaker.h"
#include "audio_input/haptics/haptic_types.h"
#include "engine/assets/asset.h"

/// An impact: a shake and the vibration that goes with it.
class CameraShakeImpactData : public AssetObject {
public:
    void Describe(Fields& fields) override;

    CameraShaker::ShakeData shakeData;
    Pellucor::HapticTypes haptic = Pellucor::HapticTypes::None;
};

/// Lets a wired event or an animation shake the world camera.
class CameraShake : public Component {
public:
    void Shake();

    void Describe(Fields& fields) override;

private:
    Asset<CameraShakeImpactData> shakeData;
};
