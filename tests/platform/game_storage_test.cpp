#include <gmock/gmock.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <functional>
#include <optional>
#include <thread>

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

class GameStorageTest : public testing::TestWithParam<bool> {
protected:
    GameStorageTest() {
        if (GetParam()) {
            cluster.emplace();
            database = GameDatabase::Address(cluster->NewDatabase());
        } else {
            database = folder.Path() / "server.db";
        }
    }

    /// Takes the database back to the oldest schema that held accounts: for SQLite that of the builds that kept no
    /// version, for PostgreSQL its first; the steps since then added the table of used signature salts and the index
    /// of sessions by their end, and deleted the sessions that those builds kept revoked, as one here.
    void MakeOlder() {
        constexpr const char* REVOKED =
            "INSERT INTO sessions (token, refresh, user_id, expires, refresh_expires, "
            "revoked) VALUES ('revoked', 'revoked-refresh', 'user-1', 100, 200, 1 = 1)";
        if (cluster) {
            Testing::PostgresCluster::Query(
                database.address,
                fmt::format(
                    "UPDATE schema_version SET version = 1; DROP TABLE used_salts; DROP INDEX sessions_by_end; {}",
                    REVOKED));
        } else {
            OnSqliteFile(
                database.file,
                fmt::format("PRAGMA user_version = 0; DROP TABLE used_salts; DROP INDEX sessions_by_end; {}", REVOKED)
                    .c_str());
        }
    }

    /// How many sessions have this token hash.
    int SessionsOf(std::string_view token) {
        return Count(fmt::format("SELECT count(*) FROM sessions WHERE token = '{}'", token));
    }

    /// The answer of a query that counts.
    int Count(const std::string& sql) {
        if (cluster) return std::stoi(Testing::PostgresCluster::Query(database.address, sql));
        sqlite3* opened = nullptr;
        int count = -1;
        if (sqlite3_open(database.file.c_str(), &opened) == SQLITE_OK) {
            sqlite3_exec(
                opened, sql.c_str(),
                [](void* found, int, char** values, char**) {
                    *static_cast<int*>(found) = std::stoi(values[0]);
                    return 0;
                },
                &count, nullptr);
        }
        sqlite3_close(opened);
        return count;
    }

    /// How many sessions the user has.
    int SessionsOfUser(std::string_view user) {
        return Count(fmt::format("SELECT count(*) FROM sessions WHERE user_id = '{}'", user));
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

std::optional<SessionAccount> SignIn(GameStorage& storage, const char* token, bool create,
                                     const std::string& id = "player", const std::string& user = "user-1") {
    std::optional<NewAccount> account;
    if (create) account = NewAccount{user, 1, [user] { return "NAME-" + user; }};
    return storage.SignIn("custom", id, account, {token, std::string(token) + "-refresh", 100, 200});
}

}  // namespace

// A database of an older schema steps up when it is opened and keeps its accounts and objects; one of a newer build
// is left alone and refused.
TEST_P(GameStorageTest, StepsUpFromAnOlderVersionAndRefusesANewerOne) {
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
        EXPECT_EQ(storage->ObjectsOf("NAME-user-1").size(), 1u);
        EXPECT_TRUE(storage->UseSalt("salt", 10, 20));
        EXPECT_FALSE(storage->UseSalt("salt", 11, 21));
        EXPECT_TRUE(storage->SessionOf("first"));
    }
    EXPECT_EQ(SessionsOf("revoked"), 0);
    EXPECT_EQ(SessionsOf("first"), 1);
    // Opening it again takes no step twice.
    EXPECT_NO_THROW(OpenGameStorage(database));
    MakeNewer();
    EXPECT_THAT([&] { OpenGameStorage(database); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("newer build")));
}

// Two connections to one database stand for two server processes: of eight sign-ins that bring one salt at once, one
// takes it, and it is free again once its time is over.
TEST_P(GameStorageTest, ASaltIsTakenOnceOverEveryConnectionUntilItsTimeIsOver) {
    const std::array<std::unique_ptr<GameStorage>, 2> storages{OpenGameStorage(database), OpenGameStorage(database)};
    for (int round = 0; round < 10; ++round) {
        const std::string salt = "salt" + std::to_string(round);
        std::atomic<int> taken = 0;
        std::atomic<int> ready = 0;
        {
            std::vector<std::jthread> signIns;
            for (int signIn = 0; signIn < 8; ++signIn) {
                signIns.emplace_back([&, signIn] {
                    ++ready;
                    while (ready < 8) std::this_thread::yield();
                    if (storages[signIn % 2]->UseSalt(salt, 100, 200)) ++taken;
                });
            }
        }
        EXPECT_EQ(taken, 1) << salt;
        EXPECT_FALSE(storages[1]->UseSalt(salt, 199, 299)) << salt;
    }
    EXPECT_TRUE(storages[0]->UseSalt("salt0", 200, 300));
    EXPECT_FALSE(storages[1]->UseSalt("salt0", 250, 350));
}

// Eight first sign-ins with one id at once, over two connections: one account is made, and every session is its.
TEST_P(GameStorageTest, SignInsThatMakeOneAccountAtOnceMakeItOnce) {
    const std::array<std::unique_ptr<GameStorage>, 2> storages{OpenGameStorage(database), OpenGameStorage(database)};
    std::array<std::optional<SessionAccount>, 8> accounts;
    std::atomic<int> ready = 0;
    {
        std::vector<std::jthread> signIns;
        for (int signIn = 0; signIn < 8; ++signIn) {
            signIns.emplace_back([&, signIn] {
                const std::string token = "token" + std::to_string(signIn);
                ++ready;
                while (ready < 8) std::this_thread::yield();
                accounts[signIn] =
                    SignIn(*storages[signIn % 2], token.c_str(), true, "player", "user-" + std::to_string(signIn));
            });
        }
    }
    ASSERT_TRUE(std::ranges::all_of(accounts, [](const auto& account) { return account.has_value(); }));
    EXPECT_EQ(std::ranges::count_if(accounts, [](const auto& account) { return account->created; }), 1);
    EXPECT_TRUE(
        std::ranges::all_of(accounts, [&](const auto& account) { return account->userId == accounts[0]->userId; }));
}

// An identity that an account gives up (a device id that moves, a custom id that it unlinks) while sign-ins by it and
// refreshes of its session go on over another connection leaves the account no session of them: each came before, and
// its session ended, or after, and found nothing to sign in to or to refresh. The session that unlinks is kept.
TEST_P(GameStorageTest, AnIdentityGivenUpDuringItsSignInsAndRefreshesLeavesNoSessionOfThem) {
    const std::array<std::unique_ptr<GameStorage>, 2> storages{OpenGameStorage(database), OpenGameStorage(database)};
    struct Case {
        const char* kind;
        /// Answers whether it gave the identity up; `keeper` is the token of the session that gives it up.
        std::function<bool(GameStorage&, const std::string& user, const std::string& id, const std::string& keeper)>
            giveUp;
        int kept;
    };
    const std::vector<Case> cases{
        {"device",
         [](GameStorage& storage, auto&, auto& id, auto&) { return storage.MoveIdentity("device", "playgames", id); },
         0},
        {"custom",
         [](GameStorage& storage, auto& user, auto& id, auto& keeper) {
             return storage.UnlinkCustomId(user, id, keeper);
         },
         1},
    };
    constexpr int ROUNDS = 5;
    constexpr int SIGN_INS = 3;
    constexpr int ATTEMPTS = 100;
    for (const Case& test : cases) {
        for (int round = 0; round < ROUNDS; ++round) {
            const std::string id = fmt::format("{}-{}", test.kind, round);
            const std::string user = "user-" + id;
            const NewAccount account{user, 1, [user] { return "NAME-" + user; }};
            const auto session = [&](const std::string& token) {
                return NewSession{token, token + "-refresh", 100, 200};
            };
            ASSERT_TRUE(storages[0]->SignIn(test.kind, id, account, session(id + "-first")));
            const std::string keeper = id + "-keeper";
            ASSERT_TRUE(storages[0]->SignIn(test.kind, id, std::nullopt, session(keeper)));
            std::atomic<int> ready = 0;
            {
                std::vector<std::jthread> signIns;
                for (int signIn = 0; signIn < SIGN_INS; ++signIn) {
                    signIns.emplace_back([&, signIn] {
                        ++ready;
                        for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
                            const std::string token = fmt::format("{}-{}-{}", id, signIn, attempt);
                            if (!storages[1]->SignIn(test.kind, id, std::nullopt, session(token))) return;
                        }
                    });
                }
                signIns.emplace_back([&] {
                    ++ready;
                    std::string refresh = id + "-first-refresh";
                    for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
                        const std::string token = fmt::format("{}-refreshed-{}", id, attempt);
                        if (storages[1]->Refresh(refresh, 100, session(token)).outcome !=
                            Refreshed::Outcome::Refreshed) {
                            return;
                        }
                        refresh = token + "-refresh";
                    }
                });
                while (ready < SIGN_INS + 1) std::this_thread::yield();
                EXPECT_TRUE(test.giveUp(*storages[0], user, id, keeper)) << id;
            }
            EXPECT_EQ(SessionsOfUser(user), test.kept) << id;
        }
    }
}

// A custom id that is another account's user id is never linked to anyone else nor made an account of its own, and
// only its own account unlinks a custom id.
TEST_P(GameStorageTest, AnotherAccountsUserIdIsNeitherLinkedNorTakenAndOnlyItsOwnerUnlinks) {
    const std::unique_ptr<GameStorage> storage = OpenGameStorage(database);
    ASSERT_TRUE(SignIn(*storage, "first", true, "player", "user-1"));
    ASSERT_TRUE(SignIn(*storage, "second", true, "other", "user-2"));
    EXPECT_TRUE(storage->UserExists("user-1"));
    EXPECT_FALSE(storage->UserExists("user-3"));
    EXPECT_EQ(storage->LinkCustomId("user-2", "user-1"), CustomIdLink::AnotherAccounts);
    EXPECT_FALSE(SignIn(*storage, "third", true, "user-1", "user-3"));
    EXPECT_FALSE(storage->UserExists("user-3"));
    EXPECT_EQ(storage->LinkCustomId("user-1", "user-1"), CustomIdLink::Linked);
    EXPECT_EQ(storage->LinkCustomId("user-1", "user-1"), CustomIdLink::AlreadyTheirs);
    EXPECT_EQ(storage->LinkCustomId("user-2", "player"), CustomIdLink::AnotherAccounts);
    EXPECT_FALSE(storage->UnlinkCustomId("user-2", "player", ""));
    EXPECT_TRUE(storage->UnlinkCustomId("user-1", "player", ""));
    EXPECT_FALSE(SignIn(*storage, "fourth", false, "player"));
    EXPECT_EQ(storage->CustomIds(), (std::vector<std::string>{"other", "user-1"}));
}

// A read gives what exists in the order asked, and stops after the object whose value passes its bytes.
TEST_P(GameStorageTest, AReadStopsOnceItsValuesPassItsBytes) {
    const std::unique_ptr<GameStorage> storage = OpenGameStorage(database);
    ASSERT_TRUE(SignIn(*storage, "first", true));
    storage->Write("user-1", {{"saves", "a", "0123456789"}, {"saves", "b", "0123456789"}, {"saves", "c", "01234"}});
    const auto keysOf = [](const std::vector<StoredObject>& objects) {
        std::vector<std::string> keys;
        for (const StoredObject& object : objects) keys.push_back(object.key);
        return keys;
    };
    const std::vector<ObjectKey> asked{
        {"saves", "c"}, {"saves", "none"}, {"saves", "a"}, {"saves", "a"}, {"saves", "b"}};
    EXPECT_EQ(keysOf(storage->Read("user-1", asked, 100)), (std::vector<std::string>{"c", "a", "a", "b"}));
    EXPECT_EQ(keysOf(storage->Read("user-1", asked, 14)), (std::vector<std::string>{"c", "a"}));
    EXPECT_EQ(keysOf(storage->Read("user-1", asked, 0)), (std::vector<std::string>{"c"}));
    EXPECT_TRUE(storage->Read("user-2", asked, 100).empty());
}

INSTANTIATE_TEST_SUITE_P(Storages, GameStorageTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "PostgreSQL" : "SQLite"; });
