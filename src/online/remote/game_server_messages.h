#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/data/data_node.h"
#include "online/remote/game_server_remote_storage.h"

// What the game server's requests send and its answers hold, for the storage's requests and its sign-ins.

namespace Saves::Remote::Storages {

/// The session that a sign-in answer gave.
struct GameServerRemoteStorage::Session {
    std::string token;
    std::string refreshToken;
    std::string userId;
    std::string userName;
    bool created = false;
    std::int64_t expiresAt = 0;
    std::int64_t refreshExpiresAt = 0;
};

/// A JSON object text of these members.
std::string Body(std::initializer_list<std::pair<const char*, DataNode>> members);
DataNode Object(std::initializer_list<std::pair<const char*, DataNode>> members);
/// The answer's object, or a null node when the text is no JSON object.
DataNode Read(std::string_view text);
/// The device clock in Unix seconds.
std::int64_t Now();
/// The server's message of a refusal, or the reason why there was no answer.
std::string Message(const GameServerRemoteStorage::Reply& reply);

}  // namespace Saves::Remote::Storages
