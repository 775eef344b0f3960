/*
 * Picks PostgreSQL or SQLite to keep the data; the caller owns the storage returned.
 */
#include "platform/gameserver/game_storage.h"

#include "platform/gameserver/postgres_game_storage.h"
#include "platform/gameserver/sqlite_game_storage.h"

namespace Platform {

std::unique_ptr<GameStorage> OpenGameStorage(const GameDatabase& database) {
    // An address wins even when a file is set too.
    if (!database.address.empty()) return OpenPostgresGameStorage(database.address);
    return OpenSqliteGameStorage(database.file);
}

}  // namespace Platform
