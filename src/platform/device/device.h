#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/texts/trelkit_language.h"

namespace Platform {

/// What does not change while the game runs.
struct DeviceFacts {
    /// The same in every run on this device.
    std::string uniqueIdentifier;
    std::string model;
    /// Ends in the level of the system's interfaces: "Linux / API-33 (desktop)".
    std::string operatingSystem;
    int apiLevel = 0;
    int systemMemoryMegabytes = 0;
    int graphicsMemoryMegabytes = 0;
    /// Read through `DeviceService::GraphicsDeviceName`: a device may learn it only once it is asked for.
    std::string graphicsDeviceName;
    TrelkitLanguage systemLanguage = TrelkitLanguage::English;
};

/// The device that the game runs on.
class DeviceService {
public:
    virtual ~DeviceService() = default;

    virtual const DeviceFacts& Facts() const = 0;
    /// The graphics device's name, asked for on the drawing thread.
    virtual std::string GraphicsDeviceName() const { return Facts().graphicsDeviceName; }

    /// Where the game keeps its saves. It exists. Safe on any thread, as is the free storage.
    virtual std::filesystem::path DataFolder() const = 0;
    /// What belongs to the machine's user rather than to this device: the platform's accounts, the game server's
    /// database, the store's ledger and the achievements. Two data folders beside one user folder are two devices
    /// of one player. It exists, lies outside the data folder and is safe on any thread.
    virtual std::filesystem::path UserFolder() const = 0;
    virtual float FreeStorageMegabytes() const = 0;
    /// The memory that the game holds now.
    virtual float UsedMemoryMegabytes() const = 0;

    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(std::string_view text) = 0;

    /// Opens a web or mail address outside the game; any other kind is refused with a warning.
    virtual void OpenLink(std::string_view address) = 0;
};

DeviceService& Device();

}  // namespace Platform
