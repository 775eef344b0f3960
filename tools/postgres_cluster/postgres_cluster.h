#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Testing {

/// A throwaway PostgreSQL cluster for tests and play scripts: made in a scratch folder, started on a free loopback port
/// by an unprivileged user (the database refuses to run as root; as root the cluster runs as "postgres", or "nobody"
/// without it), and stopped and removed with this object, or killed with the process that made it should that die
/// first. Throws, saying what went wrong, when it cannot start.
class PostgresCluster {
public:
    /// A cluster that does not sync to disk leaves the disk to the tests beside it: tests kill server processes, never
    /// the database. Figures of speed are measured on one that syncs, as a host's does.
    explicit PostgresCluster(bool syncsToDisk = false);
    ~PostgresCluster();
    PostgresCluster(const PostgresCluster&) = delete;
    PostgresCluster& operator=(const PostgresCluster&) = delete;

    int Port() const { return _port; }
    /// Makes a new, empty database in the cluster and answers its connection address.
    std::string NewDatabase();
    /// The rows that a query answers, each a line of its columns' texts joined by spaces.
    static std::string Query(const std::string& address, const std::string& sql);

    /// Shuts the database down as an operator would (every connection is told and closed), and waits for it.
    void Stop();
    /// Starts it again on the same port, with what it kept; throws when it cannot.
    void Start();

private:
    /// Starts the server on `_port`; false when it ended or did not take connections.
    bool Launch();

    /// Runs a program of the database's as the cluster's user, and answers its exit status.
    int Run(const std::vector<std::string>& arguments) const;
    /// Starts one, its output in the log file; -1 when it cannot.
    pid_t Spawn(const std::vector<std::string>& arguments, const std::filesystem::path& logFile,
                bool diesWithThisProcess) const;
    /// Waits until the server takes connections; false when it ended or did not within a minute.
    bool Ready() const;

    std::filesystem::path _programs;
    std::filesystem::path _folder;
    uid_t _user = 0;
    gid_t _group = 0;
    int _port = 0;
    int _databases = 0;
    pid_t _server = -1;
    bool _syncsToDisk = false;
};

}  // namespace Testing
