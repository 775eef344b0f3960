/*
 * Copies the world camera's rotation to its object each late frame; without a camera manager the
 * rotation stays.
 */
#include "world/buildings/generic_billboard.h"

#include "audio_input/camera/camera_manager.h"
#include "engine/data/fields.h"
#include "engine/scene/transform.h"

namespace World {

REGISTER_COMPONENT(GenericBillboard);

void GenericBillboard::OnLateFrame() {
    if (CameraManager::I) GetTransform()->SetRotation(CameraManager::I->WorldCameraRotation());
}

}  // namespace World
