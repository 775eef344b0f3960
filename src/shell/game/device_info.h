#pragma once

#include <string>

#include "shell/game/quality_tier_type.h"

namespace Platform {
struct DeviceFacts;
}

/// What the device can do, and which build runs on it.
class DeviceInfo {
public:
    /// Low or High, never Medium.
    static QualityTierType QualityTier();
    static QualityTierType QualityTier(const Platform::DeviceFacts& device);
    /// Such as "V1.2.3 (181)".
    static std::string GameVersionInfo();
};
