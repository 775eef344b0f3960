/*
 * Sorts the device into a quality tier from its memory, graphics chip and API level, and builds
 * the version text.
 */
#include "shell/game/device_info.h"

#include <algorithm>

#include "platform/device/device.h"
#include "platform/settings.h"

namespace {

constexpr std::string_view BAD_GPUS[] = {"Adreno (TM) 308", "Mali-T830"};
constexpr int MIN_SYSTEM_MEGABYTES = 2048;
constexpr int MIN_GRAPHICS_MEGABYTES = 768;
constexpr int MIN_API_LEVEL = 28;

}  // namespace

QualityTierType DeviceInfo::QualityTier() {
    Platform::DeviceFacts device = Platform::Device().Facts();
    // The name is filled in separately because the tier check compares it with BAD_GPUS.
    device.graphicsDeviceName = Platform::Device().GraphicsDeviceName();
    return QualityTier(device);
}

QualityTierType DeviceInfo::QualityTier(const Platform::DeviceFacts& device) {
    // One failed test is enough for Low. Values equal to a minimum pass, and a chip name must
    // match exactly.
    const bool weak = device.systemMemoryMegabytes < MIN_SYSTEM_MEGABYTES ||
                      device.graphicsMemoryMegabytes < MIN_GRAPHICS_MEGABYTES ||
                      std::ranges::count(BAD_GPUS, device.graphicsDeviceName) > 0 || device.apiLevel < MIN_API_LEVEL;
    return weak ? QualityTierType::Low : QualityTierType::High;
}

std::string DeviceInfo::GameVersionInfo() {
    return "V" + Platform::Settings().applicationVersion + " (181)";
}
