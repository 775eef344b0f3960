#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/gameserver/game_server.h"
#include "platform/gameserver/game_storage.h"
#include "platform/gameserver/request_limits.h"

// The handlers of the game server's routes, by what they serve: the sign-ins, sessions and accounts
// (`account_routes.cpp`) and the stored objects (`storage_routes.cpp`). The server admits a request, checks its caller
// and its size, and hands it to the handler that its route names; a handler refuses by throwing a `Refusal`.

namespace Platform::GameRoutes {

/// What a route's handler is given: the server's options and storage, the request's body, the server's time and, on a
/// route for a session, its user and token.
struct Call {
    const GameServerOptions& options;
    GameStorage& storage;
    nlohmann::json body;
    std::int64_t now = 0;  ///< Unix seconds.
    std::string user;
    std::string token;  ///< The session token that the request came with; empty on a route for a key holder.
};

/// Refused with 403 while the operator makes the operation ("signin", "list", "read", "write") fail.
inline void RefuseFailing(const Call& call, std::string_view operation) {
    if (call.storage.Failing(operation)) {
        throw GameRequests::Refusal{403, fmt::format("the operator made {} fail", operation)};
    }
}

/// What the storage keeps of a token or a salt: its SHA-256, in hex.
std::string Hash(std::string_view token);

// Sign-ins, sessions and accounts. A sign-in or a refresh answers the new session.
nlohmann::json SignInByCustomId(const Call& call);
nlohmann::json SignInByDevice(const Call& call);
nlohmann::json SignInBySignature(const Call& call);
nlohmann::json SignInByPlayGames(const Call& call);
nlohmann::json RefreshSession(const Call& call);
nlohmann::json Logout(const Call& call);
nlohmann::json LinkCustomId(const Call& call);
nlohmann::json UnlinkCustomId(const Call& call);
nlohmann::json UpdateAccount(const Call& call);

// The objects of the session's user.
nlohmann::json Write(const Call& call);
nlohmann::json Read(const Call& call);
nlohmann::json List(const Call& call);
nlohmann::json Delete(const Call& call);

}  // namespace Platform::GameRoutes
