#pragma once

#include <filesystem>
#include <memory>

#include "platform/gameserver/game_storage.h"

namespace Platform {

/// The game server's storage in one SQLite file, for one process: the default, on a player's own machine and in tests.
std::unique_ptr<GameStorage> OpenSqliteGameStorage(const std::filesystem::path& file);

}  // namespace Platform
