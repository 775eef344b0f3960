#include <gmock/gmock.h>
#include <sqlite3.h>

#include <optional>

#include "engine/core/temporary_folder.h"
#include "platform/gameserver/game_storage.h"
#include "postgres_cluster/postgres_cluster.h"

using namespace Platform;

namespace {

/// Runs statements on an SQLite file as an older build would have left it.
void OnSqliteFile(const std::filesystem::path& file, const char* sql) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}

class GameStorageSchema : public testing::TestWithParam<bool> {
protected:
    GameStorageSchema() {
        if (GetParam()) {
            cluster.emplace();
            database = GameDatabase::Address(cluster->NewDatabase());
        } else {
            database = folder.Path() / "server.db";
        }
    }

    /// Takes the database back to the oldest schema that held accounts: for SQLite that of the builds that kept no
    /// version, for PostgreSQL its first; the steps since then added the table of used signature salts.
    void MakeOlder() {
        if (cluster) {
            Testing::PostgresCluster::Query(database.address,
                                            "UPDATE schema_version SET version = 1; DROP TABLE used_salts");
        } else {
            OnSqliteFile(database.file, "PRAGMA user_version = 0; DROP TABLE used_salts");
        }
    }

    void MakeNewer() {
        if (cluster) {
            Testing::PostgresCluster::Query(database.address, "UPDATE schema_version SET version = 999");
        } else {
            OnSqliteFile(database.file, "PRAGMA user_version = 999");
        }
    }

    TemporaryFolder folder;
    std::optional<Testing::PostgresCluster> cluster;
    GameDatabase database;
};

std::optional<SessionAccount> SignIn(GameStorage& storage, const char* token, bool create) {
    std::optional<NewAccount> account;
    if (create) account = NewAccount{"user-1", 1, [] { return std::string("NAME234567"); }};
    return storage.SignIn("custom", "player", account, {token, std::string(token) + "-refresh", 100, 200});
}

}  // namespace

// A database of an older schema steps up when it is opened and keeps its accounts and objects; one of a newer build
// is left alone and refused.
TEST_P(GameStorageSchema, StepsUpFromAnOlderVersionAndRefusesANewerOne) {
    {
        const std::unique_ptr<GameStorage> storage = OpenGameStorage(database);
        ASSERT_TRUE(SignIn(*storage, "first", true));
        storage->Write("user-1", {{"saves", "slot", R"({"n":1})"}});
    }
    MakeOlder();
    {
        const std::unique_ptr<GameStorage> storage = OpenGameStorage(database);
        const std::optional<SessionAccount> again = SignIn(*storage, "second", false);
        ASSERT_TRUE(again);
        EXPECT_EQ(again->userId, "user-1");
        EXPECT_EQ(storage->ObjectsOf("NAME234567").size(), 1u);
        EXPECT_TRUE(storage->UseSalt("salt", 10, 20));
        EXPECT_FALSE(storage->UseSalt("salt", 11, 21));
    }
    // Opening it again takes no step twice.
    EXPECT_NO_THROW(OpenGameStorage(database));
    MakeNewer();
    EXPECT_THAT([&] { OpenGameStorage(database); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("newer build")));
}

INSTANTIATE_TEST_SUITE_P(Storages, GameStorageSchema, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "PostgreSQL" : "SQLite"; });
