#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "foundation/animation/orientation.h"

class SkyboxData;

/// The settings of a room of the home planet: the flat floor that stands in for the planet while the player is
/// inside, its sky and the camera's view of it.
class HomeHubData : public AssetObject {
public:
    void Describe(Fields& fields) override;

    const std::string& Key() const { return key; }

    std::string key;          ///< The room's name for `HomeLevel::EnterHub` and `ExitHub`.
    float surfaceRadius = 0;  ///< The floor's height; the camera stands this far above the player's pivot.
    float surfaceGravity = 0;
    float surfaceClippingThreshold = 0;  ///< How far below the floor a fallen character is put back on it.
    Asset<SkyboxData> skybox;
    float cameraOffsetSpeed = 2;
    float fogDistanceMultiplier = 1;
    Orientation cameraOrientationUp;
    Orientation cameraOrientationDown;
};
