#pragma once

#include <optional>

struct TouchData;

/// The input that both maps share.
namespace MapInput {

/// The change of the distance between the first two fingers in this frame, in pixels; none with fewer fingers.
std::optional<float> PinchChange();
/// Whether the press lies over the screen's interface. The map's own labels stand in the world and do not count.
bool PressOverScreenInterface(const TouchData& touchData);
/// The remote `levelMapZoomSensitivity` while `levelMapUseRemoteValues` is 1, else the default.
float ZoomSensitivity();

}  // namespace MapInput
