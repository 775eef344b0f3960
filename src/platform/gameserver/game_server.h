#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gameserver/game_storage.h"

namespace Platform {

/// What the game server allows each connection.
struct ConnectionLimits {
    /// Requests answered at once.
    int workers = 8;
    /// A request's header must have arrived this long after its connection opened, or after the answer before it on a
    /// kept-alive connection; a connection that is slower is closed.
    double headerSeconds = 5;
    /// And its body this long after its header.
    double bodySeconds = 30;
    /// Bytes of bodies larger than a sign-in's (64 KB) that the gate holds at once, from when their caller is known
    /// until their answer: as many of the largest bodies that the storage takes (24 MB) as there are workers, so that
    /// every worker may take one while the process stays within some 200 MB for them. A body that does not fit waits
    /// in its socket, unread, until one before it is answered; its time runs on.
    std::size_t heldBodyBytes = 192 << 20;
    /// Connections that one address may hold open at once; more are closed as they come.
    int connectionsPerAddress = 64;
    int keepAliveRequests = 100;
    /// Connections that may wait to be accepted.
    int backlog = 512;
};

/// What a game server runs with. Only a server operator sets these.
struct GameServerOptions {
    GameDatabase database;
    /// Authentication requests must carry it.
    std::string serverKey;
    /// PEM text of the key that checks the platform's identity signatures; without one they are refused.
    std::string platformPublicKey;
    /// The game's own bundle id: the platform signs identities for every game, and one signed for another game is
    /// refused, as is every one while this is empty.
    std::string bundleId;
    std::int64_t sessionSeconds = 2 * 60 * 60;
    std::int64_t refreshSeconds = 30 * 24 * 60 * 60;
    /// The server ends itself after this long without a request; 0 for never.
    double idleSeconds = 10 * 60;
    /// For tests only: a request's "X-Test-Time" header, in Unix seconds, is the server's time.
    bool followsTestClock = false;
    /// An identity signature is taken only this near the server's time, and each salt once within it.
    std::int64_t signatureSeconds = 10 * 60;
    ConnectionLimits connections;
};

/// The game server: accounts, sessions and storage objects over HTTP with JSON bodies, kept in a `GameStorage` and
/// nowhere else, so that any number of servers may answer for one database. Tokens are kept only as hashes, and no
/// token, key or account id reaches its log. docs/platform.md describes the protocol.
class GameServer {
public:
    /// Opens or makes the database; throws when that is impossible.
    explicit GameServer(GameServerOptions options);
    ~GameServer();

    /// Starts answering on a thread of its own; port 0 takes a free one. Answers the port, or -1.
    int Listen(const std::string& host, int port);
    /// Blocks until the server has stopped: through `Stop` or for want of requests.
    void WaitUntilStopped();
    void Stop();

    struct State;

private:
    std::unique_ptr<State> _state;
};

/// What a server operator changes in a database directly, whether or not servers run on it.
namespace GameServerOperator {

/// Operations that can be made to fail: "signin", "list", "read", "write".
void SetFailing(const GameDatabase& database, std::string_view operation, bool failing);
/// Sets a member of a stored JSON object of the account with that user name to a JSON value, or to a text for one that
/// is no JSON; false when there is no such object.
bool SetField(const GameDatabase& database, std::string_view userName, std::string_view collection,
              std::string_view key, std::string_view field, std::string_view jsonValue);

using StoredObject = Platform::StoredObject;
/// The objects of the account with that user name, by collection and key.
std::vector<StoredObject> Objects(const GameDatabase& database, std::string_view userName);
/// The account ids by which the game signs its accounts in, oldest first.
std::vector<std::string> AccountIds(const GameDatabase& database);

}  // namespace GameServerOperator

}  // namespace Platform
