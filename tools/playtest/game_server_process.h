#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace Playtest {

/// The game server program on a free loopback port with a database of its own, for one run of a script; it follows the
/// script's clock and ends with this object. A script may stop it and start it again on the same port and database
/// from any of the run's processes: the one that serves is named in "server.pid" beside the database.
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

    /// Ends the server of `folder` and waits until its port refuses connections. False when none was running.
    static bool Stop(const std::filesystem::path& folder, int port);
    /// Starts the server of `folder` again on `port`, over the database that it left. False when it cannot listen.
    static bool Start(const std::filesystem::path& folder, const std::string& serverKey, int port);

private:
    std::filesystem::path _folder;
    pid_t _pid = -1;
    int _port = 0;
};

}  // namespace Playtest
