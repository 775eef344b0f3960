// A device whose storage runs full or turns read-only, and save files that get damaged.

#include <unistd.h>

#include <filesystem>
#include <vector>

#include "engine/core/files.h"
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

/// Someone who owns nothing; the superuser takes this identity so that permissions hold for it too.
constexpr uid_t NOBODY = 65534;

/// Takes the write permission from the data folder and everything in it, or gives it back.
void SetWritable(bool writable) {
    namespace fs = std::filesystem;
    using enum fs::perms;
    const auto set = [writable](const fs::path& path) {
        const fs::perms readable = fs::is_directory(path)
                                       ? owner_all | group_read | group_exec | others_read | others_exec
                                       : owner_read | owner_write | group_read | others_read;
        fs::permissions(path, writable ? readable : readable & ~owner_write);
    };
    // A real user id of the superuser keeps the way back to its own identity.
    if (writable && getuid() == 0 && seteuid(0) != 0) throw Failure("cannot take the superuser's identity back");
    const fs::path folder = Platform::Device().DataFolder();
    set(folder);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) set(entry.path());
    if (!writable && geteuid() == 0 && seteuid(NOBODY) != 0) throw Failure("cannot give up the superuser's identity");
}

/// `disk full` reports no free storage and lets no save file be written; `disk read-only` lets nothing in the data
/// folder change; `disk free` undoes either.
void SetDisk(Session&, const Line& line) {
    if (!SaveManager::I) throw Failure("there is no save hub");
    SaveManager::I->WaitForFiles();
    switch (line.Choice(0, {"full", "read-only", "free"})) {
        case 0:
            Desktop().SimulateFreeStorage(FULL);
            for (const SaveBase* record : SaveManager::I->Records()) {
                const std::filesystem::path obstacle = record->FileInfo().TemporaryPath();
                if (std::filesystem::create_directories(obstacle)) Obstacles().push_back(obstacle);
            }
            break;
        case 1: SetWritable(false); break;
        default:
            SetWritable(true);
            for (const std::filesystem::path& obstacle : Obstacles()) std::filesystem::remove(obstacle);
            Obstacles().clear();
            Desktop().SimulateFreeStorage(ROOMY);
    }
}

/// `damage FILE truncate|garble|remove`, FILE being a path in the data folder: cuts the file to half its length,
/// spoils its first bytes, or deletes it.
void Damage(Session&, const Line& line) {
    if (SaveManager::I) SaveManager::I->WaitForFiles();
    const std::filesystem::path file = Platform::Device().DataFolder() / line.Text(0);
    if (!std::filesystem::is_regular_file(file)) throw Failure("there is no file " + file.string());
    switch (line.Choice(1, {"truncate", "garble", "remove"})) {
        case 0: std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2); break;
        case 1: {
            std::string bytes = Files::Read(file).value();
            for (std::size_t i = 0; i < std::min<std::size_t>(bytes.size(), 16); ++i) bytes[i] ^= 0x5a;
            Files::ReplaceAtomically(file, bytes);
            break;
        }
        default: std::filesystem::remove(file);
    }
}

const RegisterCommand DISK("disk full|read-only|free", SetDisk);
const RegisterCommand DAMAGE("damage FILE truncate|garble|remove", Damage);

}  // namespace

}  // namespace Playtest
