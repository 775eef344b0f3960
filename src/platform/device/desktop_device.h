#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/device/device.h"

namespace Platform {

/// A desktop in the role of the phone. Without a window it touches nothing outside its data folder.
class DesktopDevice final : public DeviceService {
public:
    /// `oravine` in the user's data directory.
    static std::filesystem::path DefaultDataFolder();
    /// `oravine-user` in the user's data directory.
    static std::filesystem::path DefaultUserFolder();
    /// What this machine is; all but the identifier and the graphics device's name.
    static DeviceFacts MachineFacts();
    /// A capable English device, so that tests run alike everywhere.
    static DeviceFacts SimulatedFacts();

    /// Creates both folders; throws when that is impossible.
    DesktopDevice(const std::filesystem::path& dataFolder, const std::filesystem::path& userFolder, DeviceFacts facts);

    const DeviceFacts& Facts() const override { return _facts; }
    DeviceFacts& EditFacts() { return _facts; }
    /// The graphics device's name comes from `ask` the first time it is asked for, which may wait for the device.
    void AskGraphicsDeviceNameOf(std::function<std::string()> ask) { _askGraphicsDeviceName = std::move(ask); }
    std::string GraphicsDeviceName() const override;

    std::filesystem::path DataFolder() const override { return _dataFolder; }
    std::filesystem::path UserFolder() const override { return _userFolder; }
    float FreeStorageMegabytes() const override;
    float UsedMemoryMegabytes() const override;
    /// For tests: reports this in place of what the disk has.
    void SimulateFreeStorage(float megabytes) { _simulatedFreeStorage = megabytes; }

    std::string Clipboard() const override;
    void SetClipboard(std::string_view text) override;

    void OpenLink(std::string_view address) override;
    const std::vector<std::string>& OpenedLinks() const { return _openedLinks; }

private:
    std::optional<float> _simulatedFreeStorage;
    std::filesystem::path _dataFolder;
    std::filesystem::path _userFolder;
    mutable DeviceFacts _facts;
    mutable std::function<std::string()> _askGraphicsDeviceName;
    std::string _clipboard;
    std::vector<std::string> _openedLinks;
};

}  // namespace Platform
