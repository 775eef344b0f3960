#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace Playtest {

/// The game server program on a free loopback port with a database of its own, for one run of a script; it follows the
/// script's clock and ends with this object.
class GameServerProcess {
public:
    /// Does nothing when the program is not beside this one.
    GameServerProcess(const std::filesystem::path& folder, const std::string& serverKey,
                      const std::filesystem::path& userFolder);
    ~GameServerProcess();
    GameServerProcess(const GameServerProcess&) = delete;
    GameServerProcess& operator=(const GameServerProcess&) = delete;

    /// 0 when none runs.
    int Port() const { return _port; }

private:
    pid_t _pid = -1;
    int _port = 0;
};

}  // namespace Playtest
