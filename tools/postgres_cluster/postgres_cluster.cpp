/*
 * Runs a private PostgreSQL server as a child process, from creating its data folder to deleting
 * it. The constructor picks a user, makes the scratch folder, runs initdb to completion and then
 * launches the server, so an object that exists has had a server accept connections. Both programs
 * go through one fork-and-exec helper, which drops root and sends output to log files in the
 * scratch folder; failures quote the end of those logs. The server's process id is the shared
 * state: above zero means running, and stopping, restarting and destruction all branch on it. SQL
 * goes through libpq over loopback, with one short-lived connection for each query.
 */
#include "postgres_cluster/postgres_cluster.h"

#include <fcntl.h>
#include <grp.h>
#include <libpq-fe.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

namespace Testing {

namespace {

// Bounds how many ports the constructor tries before it gives up.
constexpr int STARTS = 3;
constexpr auto LONGEST_START = std::chrono::seconds(60);
constexpr auto POLL = std::chrono::milliseconds(20);
constexpr const char* SUPERUSER = "oravine";

/// The newest version's programs of those installed.
std::filesystem::path Programs() {
    std::filesystem::path newest;
    int newestVersion = -1;
    std::error_code error;
    // With the error code overload, a missing folder yields an empty loop, which ends in the
    // explanatory exception below instead of a filesystem error.
    for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql", error)) {
        const std::string name = entry.path().filename().string();
        if (!std::filesystem::exists(entry.path() / "bin" / "initdb")) continue;
        // Versions are compared as numbers, since as text "9" would sort after "10". A name
        // without leading digits gives 0, which still beats the initial -1, so such a folder is
        // taken only if no numbered one is found.
        const int version = std::atoi(name.c_str());
        if (version > newestVersion) {
            newestVersion = version;
            newest = entry.path() / "bin";
        }
    }
    if (newest.empty()) {
        throw std::runtime_error(
            "PostgreSQL is not installed (no /usr/lib/postgresql/*/bin/initdb): install the packages of packages.txt");
    }
    return newest;
}

// Binds a socket to port 0 so that the kernel picks an unused port, reads the choice back with
// getsockname, and closes the socket so the server can bind that port itself. Nothing reserves the
// port in between.
int FreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (probe >= 0 && bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        port = ntohs(address.sin_port);
    }
    if (probe >= 0) close(probe);
    if (port == 0) throw std::runtime_error("no free loopback port for PostgreSQL");
    return port;
}

// Answers at most the last 2000 bytes: a 5000-byte log is cut from offset 3000. A file that cannot
// be opened gives an empty string, so a log that was never created does not hide the real error.
std::string Tail(const std::filesystem::path& file) {
    std::ifstream input(file);
    std::stringstream text;
    text << input.rdbuf();
    const std::string all = text.str();
    return all.size() > 2000 ? all.substr(all.size() - 2000) : all;
}

}  // namespace

PostgresCluster::PostgresCluster(bool syncsToDisk) : _programs(Programs()), _syncsToDisk(syncsToDisk) {
    if (geteuid() == 0) {
        const passwd* account = getpwnam("postgres");
        if (!account) account = getpwnam("nobody");
        if (!account) throw std::runtime_error("no unprivileged user (postgres or nobody) to run PostgreSQL as");
        _user = account->pw_uid;
        _group = account->pw_gid;
    } else {
        _user = geteuid();
        _group = getegid();
    }
    char scratch[] = "/tmp/oravine-postgres-XXXXXX";
    if (!mkdtemp(scratch)) throw std::runtime_error("no scratch folder for PostgreSQL");
    _folder = scratch;
    // mkdtemp makes the folder as the calling user; when that is root, the unprivileged user could
    // not write in it without the chown.
    if (chown(scratch, _user, _group) != 0 || chmod(scratch, 0700) != 0) {
        // The destructor does not run when a constructor throws, so each failure from here on
        // removes the folder itself.
        std::filesystem::remove_all(_folder);
        throw std::runtime_error("the scratch folder cannot be handed to PostgreSQL's user");
    }
    const std::string data = (_folder / "data").string();
    if (Run({"initdb", "-D", data, "-U", SUPERUSER, "-A", "trust", "-E", "UTF8", "--locale=C.UTF-8", "-N"}) != 0) {
        const std::string log = Tail(_folder / "output.log");
        std::filesystem::remove_all(_folder);
        throw std::runtime_error("PostgreSQL's initdb failed:\n" + log);
    }
    // Another process may take the free port before the cluster does; then another is tried.
    for (int start = 0; start < STARTS && _server <= 0; ++start) {
        _port = FreePort();
        Launch();
    }
    if (_server <= 0) {
        const std::string log = Tail(_folder / "server.log") + Tail(_folder / "output.log");
        std::filesystem::remove_all(_folder);
        throw std::runtime_error("PostgreSQL could not start:\n" + log);
    }
}

bool PostgresCluster::Launch() {
    std::vector<std::string> arguments{"postgres",
                                       "-D",
                                       (_folder / "data").string(),
                                       "-c",
                                       "listen_addresses=127.0.0.1",
                                       "-p",
                                       std::to_string(_port),
                                       "-k",
                                       _folder.string()};
    // Settings are passed on the command line at each launch, so a restart through Start gets the
    // same ones.
    if (!_syncsToDisk) arguments.insert(arguments.end(), {"-c", "fsync=off"});
    _server = Spawn(arguments, _folder / "server.log", true);
    if (_server > 0 && !Ready()) {
        kill(_server, SIGKILL);
        waitpid(_server, nullptr, 0);
        _server = -1;
    }
    return _server > 0;
}

void PostgresCluster::Stop() {
    if (_server <= 0) return;
    // The fast shutdown: every session is ended with a message to its client, and the server exits.
    kill(_server, SIGINT);
    // Waiting for the exit means the server has let go of its port and data folder before Start
    // can launch another on them.
    waitpid(_server, nullptr, 0);
    _server = -1;
}

void PostgresCluster::Start() {
    if (_server > 0) return;
    if (!Launch()) throw std::runtime_error("PostgreSQL could not start again:\n" + Tail(_folder / "server.log"));
}

PostgresCluster::~PostgresCluster() {
    if (_server > 0) {
        // The immediate shutdown: the cluster is thrown away.
        kill(_server, SIGQUIT);
        waitpid(_server, nullptr, 0);
    }
    std::error_code error;
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(_folder, error);
}

bool PostgresCluster::Ready() const {
    const std::string address =
        "host=127.0.0.1 port=" + std::to_string(_port) + " user=" + SUPERUSER + " dbname=postgres";
    // At 20 ms a step, 60 s allows 3000 polls.
    for (auto waited = std::chrono::milliseconds(0); waited < LONGEST_START; waited += POLL) {
        if (PQping(address.c_str()) == PQPING_OK) return true;
        // A server that has already exited, for instance because its port was taken, is noticed
        // here without waiting out the full limit.
        if (waitpid(_server, nullptr, WNOHANG) == _server) return false;
        std::this_thread::sleep_for(POLL);
    }
    return false;
}

int PostgresCluster::Run(const std::vector<std::string>& arguments) const {
    const pid_t child = Spawn(arguments, _folder / "output.log", false);
    if (child < 0) return -1;
    int status = 0;
    // A signal handled by this process can interrupt the wait, which is then resumed.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A program killed by a signal has no exit status and counts as -1. Spawn's own failure codes,
    // 126 and 127, come back as ordinary nonzero statuses.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

pid_t PostgresCluster::Spawn(const std::vector<std::string>& arguments, const std::filesystem::path& logFile,
                             bool diesWithThisProcess) const {
    // Every string and the argument array are built before the fork, because allocating memory in
    // the child could deadlock on a lock that another thread held at that moment.
    const std::string program = (_programs / arguments.front()).string();
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const std::string output = logFile.string();
    const bool root = geteuid() == 0;
    const pid_t parent = getpid();
    // Only calls that are safe in the child of a process with threads run between the fork and the exec.
    const pid_t child = fork();
    if (child != 0) return child;
    // The order matters: once setuid has given up root, the groups can no longer be changed.
    if (root && (setgroups(0, nullptr) != 0 || setgid(_group) != 0 || setuid(_user) != 0)) _exit(126);
    // A test that dies, even by a signal, takes its cluster with it.
    if (diesWithThisProcess && (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent)) _exit(126);
    // Opened after the change of user, so a new log belongs to the cluster's user. Appending keeps
    // the output of earlier attempts and restarts.
    const int log = open(output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    const int nothing = open("/dev/null", O_RDONLY);
    if (log < 0 || nothing < 0 || chdir(_folder.c_str()) != 0) _exit(126);
    dup2(nothing, STDIN_FILENO);
    dup2(log, STDOUT_FILENO);
    dup2(log, STDERR_FILENO);
    execv(program.c_str(), argv.data());
    // Reached only if execv fails. _exit skips the exit handlers and stdio buffers copied from the
    // parent.
    _exit(127);
}

std::string PostgresCluster::NewDatabase() {
    // The counter rises before use, so the names run game1, game2 and so on, and a number is not
    // reused even if the creation fails.
    const std::string name = "game" + std::to_string(++_databases);
    const std::string cluster = "host=127.0.0.1 port=" + std::to_string(_port) + " user=" + SUPERUSER;
    // The statement needs a connection to some existing database, and initdb always creates
    // "postgres".
    Query(cluster + " dbname=postgres", "CREATE DATABASE " + name);
    return cluster + " dbname=" + name;
}

// Opens a connection, runs the SQL and closes it again, so no session state carries over between
// calls. Two rows (1, a) and (2, b) come back as "1 a\n2 b\n"; a command without rows gives an
// empty string, and a null column reads as empty text.
std::string PostgresCluster::Query(const std::string& address, const std::string& sql) {
    PGconn* connection = PQconnectdb(address.c_str());
    if (PQstatus(connection) != CONNECTION_OK) {
        const std::string error = PQerrorMessage(connection);
        // libpq requires PQfinish even after a failed connection, and it frees the message, hence
        // the copy taken first.
        PQfinish(connection);
        throw std::runtime_error("cannot reach the test cluster: " + error);
    }
    PGresult* result = PQexec(connection, sql.c_str());
    const ExecStatusType status = PQresultStatus(result);
    std::string rows;
    if (status == PGRES_TUPLES_OK) {
        for (int row = 0; row < PQntuples(result); ++row) {
            for (int column = 0; column < PQnfields(result); ++column) {
                rows += (column ? " " : "") + std::string(PQgetvalue(result, row, column));
            }
            rows += "\n";
        }
    }
    // Copied before PQclear frees the result that owns the text, so that the exception can be
    // thrown after both handles are released.
    const std::string error = PQresultErrorMessage(result);
    PQclear(result);
    PQfinish(connection);
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) throw std::runtime_error("test query: " + error);
    return rows;
}

}  // namespace Testing
