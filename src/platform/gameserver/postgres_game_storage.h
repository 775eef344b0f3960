#pragma once

#include <memory>
#include <string>

#include "platform/gameserver/game_storage.h"

namespace Platform {

/// The game server's storage in a PostgreSQL database, which any number of server processes share: every call is one
/// serializable transaction, tried again when the database ends it for a conflict with another.
std::unique_ptr<GameStorage> OpenPostgresGameStorage(const std::string& address);

}  // namespace Platform
