// The game server as a program of its own, and its operator interface.

#include <fmt/format.h>

#include <iostream>
#include <map>

#include "engine/core/files.h"
#include "platform/gameserver/game_server.h"

namespace {

// Serve sets the host and port defaults told here; those for idle time, signature minutes and
// connections come from GameServerOptions, which Serve changes only when the option is given. A
// changed default needs its text changed too.
constexpr std::string_view USAGE = R"(Usage: oravine-server COMMAND (--data DIR | --database ADDRESS) [OPTION]...
The game server that keeps accounts and cloud saves: in the SQLite file DIR/server.db, for one server process, or in
the PostgreSQL database at ADDRESS ("postgresql://USER@HOST:PORT/NAME" or "host=... dbname=..."), which any number of
server processes share. A password belongs in libpq's password file or PGPASSWORD, never in the address.

  serve [--host H] [--port N] [--idle S] [--public-key FILE --bundle-id ID] [--signature-minutes M]
        [--connections-per-address C] [--test-clock]
        answer on H:N (default 127.0.0.1, a free port); reads the server key as the first line of the standard
        input; prints the port; ends after S seconds without a request (default 600, 0 for never); takes identity
        signatures under the platform's key in FILE that were made for the game ID within M minutes of its time
        (default 10); takes at most C connections at once from one address (default 64; behind a load balancer
        every connection is its address's)
  fail OPERATION on|off
        make signin, list, read or write fail, or work again
  set USERNAME COLLECTION KEY FIELD JSON
        set a member of a stored object, such as: set ABCD2345EF metadata metadata overwrite true
)";

// The first operand is the command. Options are kept under their full name with the dashes, and a
// repeated one keeps its last value.
struct Arguments {
    std::vector<std::string> operands;
    std::map<std::string, std::string> options;
};

// Options and operands may come in any order: "serve --port 8080 --data d" gives the operand serve
// and two options. A single dash starts no option, so a JSON value of -5 stays an operand.
Arguments Read(int count, char** arguments) {
    Arguments read;
    for (int i = 1; i < count; ++i) {
        const std::string argument = arguments[i];
        // These two take no value; without this case "--test-clock --port 80" would take "--port"
        // as the value of the first.
        if (argument == "--test-clock" || argument == "--help") {
            read.options[argument] = "1";
        } else if (argument.starts_with("--")) {
            if (i + 1 >= count) throw std::invalid_argument(argument + " needs a value");
            read.options[argument] = arguments[++i];
        } else {
            read.operands.push_back(argument);
        }
    }
    return read;
}

// Blocks until the server stops and returns the exit status of the program.
int Serve(const Arguments& arguments, const Platform::GameDatabase& database) {
    std::string key;
    // Read from the standard input, the key doesn't show in the argument list, which other
    // processes may be able to read.
    std::getline(std::cin, key);
    Platform::GameServerOptions options{.database = database, .serverKey = key};
    if (arguments.options.contains("--public-key")) {
        options.platformPublicKey = Files::Read(arguments.options.at("--public-key")).value_or("");
    }
    if (arguments.options.contains("--bundle-id")) options.bundleId = arguments.options.at("--bundle-id");
    if (arguments.options.contains("--idle")) options.idleSeconds = std::stod(arguments.options.at("--idle"));
    if (arguments.options.contains("--signature-minutes")) {
        // Minutes become seconds: 10 gives 600.
        options.signatureSeconds = 60 * std::stoll(arguments.options.at("--signature-minutes"));
    }
    options.followsTestClock = arguments.options.contains("--test-clock");
    if (arguments.options.contains("--connections-per-address")) {
        options.connections.connectionsPerAddress = std::stoi(arguments.options.at("--connections-per-address"));
        // Tested before the server is made, so a count of 0 ends the program without a port ever
        // being opened.
        if (options.connections.connectionsPerAddress < 1) {
            throw std::invalid_argument("--connections-per-address must be at least 1");
        }
    }
    const std::string host = arguments.options.contains("--host") ? arguments.options.at("--host") : "127.0.0.1";
    // With port 0 the system picks a free one, which is why the number that Listen returns is
    // printed and not this one.
    const int port = arguments.options.contains("--port") ? std::stoi(arguments.options.at("--port")) : 0;

    // The options are moved away here and must not be read below.
    Platform::GameServer server(std::move(options));
    const int bound = server.Listen(host, port);
    if (bound < 0) {
        fmt::print(stderr, "oravine-server: cannot listen on {}:{}\n", host, port);
        return 1;
    }
    // Printed only once the server listens, so whoever reads the line can connect at once.
    fmt::print("{}\n", bound);
    // Output to a pipe is buffered; without the flush a parent process would wait for the port as
    // long as the server runs.
    std::fflush(stdout);
    server.WaitUntilStopped();
    return 0;
}

}  // namespace

int main(int count, char** argumentList) {
    try {
        const Arguments arguments = Read(count, argumentList);
        const bool data = arguments.options.contains("--data");
        const bool address = arguments.options.contains("--database");
        // `data == address` holds when both or neither are given, as exactly one database must be
        // named. "serve" alone prints the usage and returns 2, while --help or no command returns
        // 0.
        if (arguments.operands.empty() || arguments.options.contains("--help") || data == address) {
            fmt::print("{}", USAGE);
            return arguments.operands.empty() || arguments.options.contains("--help") ? 0 : 2;
        }
        const Platform::GameDatabase database =
            address ? Platform::GameDatabase::Address(arguments.options.at("--database"))
                    : Platform::GameDatabase(std::filesystem::path(arguments.options.at("--data")) / "server.db");
        const std::string& command = arguments.operands[0];
        if (command == "serve") return Serve(arguments, database);
        // The count includes the command itself. A wrong count matches no case and falls through
        // to the usage text and status 2.
        if (command == "fail" && arguments.operands.size() == 3) {
            Platform::GameServerOperator::SetFailing(database, arguments.operands[1], arguments.operands[2] == "on");
            return 0;
        }
        if (command == "set" && arguments.operands.size() == 6) {
            const auto& operands = arguments.operands;
            // The operands after the command are the user name, collection, key, field and JSON
            // value, in that order.
            if (Platform::GameServerOperator::SetField(database, operands[1], operands[2], operands[3], operands[4],
                                                       operands[5])) {
                return 0;
            }
            fmt::print(stderr, "oravine-server: there is no such object\n");
            return 1;
        }
        fmt::print(stderr, "{}", USAGE);
        return 2;
    } catch (const std::exception& error) {
        // Ends up here for a missing option value, a number that can't be read or a database error
        // alike: one line on the error output and status 1.
        fmt::print(stderr, "oravine-server: {}\n", error.what());
        return 1;
    }
}
