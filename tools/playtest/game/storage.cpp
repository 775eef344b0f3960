// A device whose storage runs full.

#include <filesystem>
#include <vector>

#include "persistence/save_base.h"
#include "persistence/save_manager.h"
#include "platform/device/desktop_device.h"
#include "playtest/registry.h"

namespace Playtest {

namespace {

constexpr float FULL = 0;
constexpr float ROOMY = 4096;

/// What stands in the way of the saves' temporary files while the device is full.
std::vector<std::filesystem::path>& Obstacles() {
    static std::vector<std::filesystem::path> obstacles;
    return obstacles;
}

Platform::DesktopDevice& Desktop() {
    auto* desktop = dynamic_cast<Platform::DesktopDevice*>(&Platform::Device());
    if (!desktop) throw Failure("the device is not a simulated one");
    return *desktop;
}

/// `disk full` reports no free storage and lets no save file be written; `disk free` gives room again.
void SetDisk(Session&, const Line& line) {
    if (!SaveManager::I) throw Failure("there is no save hub");
    SaveManager::I->WaitForFiles();
    if (line.Choice(0, {"full", "free"}) == 0) {
        Desktop().SimulateFreeStorage(FULL);
        for (const SaveBase* record : SaveManager::I->Records()) {
            const std::filesystem::path obstacle = record->FileInfo().TemporaryPath();
            if (std::filesystem::create_directories(obstacle)) Obstacles().push_back(obstacle);
        }
    } else {
        for (const std::filesystem::path& obstacle : Obstacles()) std::filesystem::remove(obstacle);
        Obstacles().clear();
        Desktop().SimulateFreeStorage(ROOMY);
    }
}

const RegisterCommand DISK("disk full|free", SetDisk);

}  // namespace

}  // namespace Playtest
