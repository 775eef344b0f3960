/*
 * Reads touches and remote settings for the maps: pinch, presses over the interface and zoom
 * speed.
 */
#include "travel/maps/map_input.h"

#include "audio_input/camera/camera_manager.h"
#include "audio_input/camera/game_camera.h"
#include "audio_input/controls/touch_data.h"
#include "engine/input/input.h"
#include "engine/math/vector.h"
#include "engine/ui/events/pointers.h"
#include "shell/publisher/remotes.h"

namespace MapInput {

namespace {

constexpr float DEFAULT_ZOOM_SENSITIVITY = 0.01f;

}  // namespace

std::optional<float> PinchChange() {
    const auto& touches = Input::Touches();
    if (touches.size() < 2) return std::nullopt;
    const float current = Distance(touches[0].position, touches[1].position);
    // Taking each finger's delta from its position gives where it was before this frame's move.
    // Fingers now at x 100 and 220 with deltas -5 and 5 were 110 apart and are 120 apart: the
    // result is 10, positive when they spread.
    const float previous =
        Distance(touches[0].position - touches[0].deltaPosition, touches[1].position - touches[1].deltaPosition);
    return current - previous;
}

bool PressOverScreenInterface(const TouchData& touchData) {
    const auto hit = Pointers::Raycast(touchData.touch.position);
    return hit && hit->camera != CameraManager::I->WorldCamera()->GetCamera();
}

float ZoomSensitivity() {
    const auto& remote = Remotes::Config();
    return remote.levelMapUseRemoteValues == 1 ? remote.levelMapZoomSensitivity : DEFAULT_ZOOM_SENSITIVITY;
}

}  // namespace MapInput
