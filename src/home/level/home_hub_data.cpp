/*
 * Describes a room's settings by name, with a lower bound of 0 on the clipping threshold, the
 * camera offset speed and the fog multiplier; radius and gravity are given no bound here.
 */
#include "home/level/home_hub_data.h"

#include "engine/data/fields.h"
#include "travel/environment/skybox_data.h"

REGISTER_ASSET(HomeHubData);

void HomeHubData::Describe(Fields& fields) {
    fields("key", key);
    fields("surfaceRadius", surfaceRadius);
    fields("surfaceGravity", surfaceGravity);
    fields("surfaceClippingThreshold", surfaceClippingThreshold).AtLeast(0);
    fields("skybox", skybox);
    fields("cameraOffsetSpeed", cameraOffsetSpeed).AtLeast(0);
    fields("fogDistanceMultiplier", fogDistanceMultiplier).AtLeast(0);
    fields("cameraOrientationUp", cameraOrientationUp);
    fields("cameraOrientationDown", cameraOrientationDown);
}
