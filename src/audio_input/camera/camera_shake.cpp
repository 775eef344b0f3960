/*
 * Holds a shake asset and a component whose Shake hands its asset to the camera manager's shaker,
 * and does nothing while there is no manager or shaker.
 */
#include "audio_input/camera/camera_shake.h"

#include "audio_input/camera/camera_manager.h"
#include "engine/data/fields.h"

REGISTER_ASSET(CameraShakeImpactData);
REGISTER_COMPONENT(CameraShake);

void CameraShakeImpactData::Describe(Fields& fields) {
    fields("shakeData", shakeData);
    fields("haptic", haptic);
}

void CameraShake::Describe(Fields& fields) {
    fields("shakeData", shakeData);
    fields.Method("Shake", &CameraShake::Shake);
}

void CameraShake::Shake() {
    if (CameraManager::I && CameraManager::I->Shaker()) CameraManager::I->Shaker()->Shake(shakeData);
}
