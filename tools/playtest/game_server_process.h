#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/temporary_folder.h"
#include "platform/settings.h"
#include "postgres_cluster/postgres_cluster.h"

namespace Playtest {

/// The game server program on a free loopback port with a database of its own, for one run of a script: the SQLite file
/// of its folder, or the PostgreSQL database whose address the folder's "database" file holds. It follows the
/// script's clock and ends with this object. A script may stop it and start it again on the same port and database
/// from any of the run's processes: the one that serves is named in "server.pid" beside the database.
class GameServerProcess {
public:
    /// The file of a server's folder that names a PostgreSQL database in place of its own SQLite file.
    static constexpr const char* ADDRESS_FILE = "database";

    /// With the game's server key, and taking the identities that the platform signs for the game. Does nothing when
    /// the program is not beside this one.
    GameServerProcess(const std::filesystem::path& folder, const Platform::BuildSettings& settings,
                      const std::filesystem::path& userFolder);
    ~GameServerProcess();
    GameServerProcess(const GameServerProcess&) = delete;
    GameServerProcess& operator=(const GameServerProcess&) = delete;

    /// 0 when none runs.
    int Port() const { return _port; }

    /// The port of the server of `folder`, whether it runs or was stopped; 0 for none.
    static int PortOf(const std::filesystem::path& folder);
    /// Ends the server of `folder` and waits until its port refuses connections. False when none was running.
    static bool Stop(const std::filesystem::path& folder, int port);
    /// Starts the server of `folder` again on `port`, over the database that it left. False when it cannot listen.
    static bool Start(const std::filesystem::path& folder, const Platform::BuildSettings& settings, int port);

private:
    std::filesystem::path _folder;
    pid_t _pid = -1;
    int _port = 0;
};

/// The run's game server: one process on SQLite, or several on one throwaway PostgreSQL database, each with a folder of
/// its own. Device N reaches process ((N - 1) mod count) + 1; the operator's commands reach the first.
class GameServers {
public:
    /// No processes on PostgreSQL for the one on SQLite.
    GameServers(int postgresProcesses, const Platform::BuildSettings& settings,
                const std::filesystem::path& userFolder);

    int PortFor(int device) const;
    const std::filesystem::path& FirstFolder() const { return _folders.front()->Path(); }

private:
    // In this order, so that the processes end before the cluster that they use.
    std::optional<Testing::PostgresCluster> _cluster;
    std::vector<std::unique_ptr<TemporaryFolder>> _folders;
    std::vector<std::unique_ptr<GameServerProcess>> _processes;
};

}  // namespace Playtest
