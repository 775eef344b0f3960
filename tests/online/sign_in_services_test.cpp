#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "engine/assets/content_folders.h"
#include "engine/core/files.h"
#include "engine/core/temporary_folder.h"
#include "online/auth/auth_manager.h"
#include "online/remote/remote_storage_manager.h"
#include "persistence/preference_keys.h"
#include "persistence/records/level_save.h"
#include "persistence/save_manager.h"
#include "platform/device/preferences.h"
#include "platform/gameserver/game_server.h"
#include "platform/local_services.h"
#include "platform/runtime/http_client.h"
#include "support/game/test_game.h"
#include "ui/core/game_ui.h"

using Authentication::AuthManager;
using Saves::Remote::RemoteStorageManager;

namespace {

/// The game whose identities the platform signs: its settings' application identifier.
std::string GameBundleId() {
    const TemporaryFolder noData;
    return Platform::BuildSettings::Load(ContentFolders::Project() / "settings.yaml", noData.Path())
        .applicationIdentifier;
}

/// The game on a data folder whose settings choose the sign-in service, with a game server of its own.
struct SignInGame {
    /// `sessionSeconds`: how long the server's sessions last, by its own clock.
    /// `beforeStart` runs once the server listens, before the game starts.
    explicit SignInGame(const std::string& service, std::int64_t sessionSeconds = 2 * 60 * 60,
                        std::function<void(SignInGame&)> beforeStart = {})
        : prepare(std::move(beforeStart)),
          server({.database = serverFolder.Path() / "server.db",
                  .serverKey = "oravine-local-server-key",
                  .platformPublicKey = Platform::LocalSignIn::PublicKeyIn(user.Path()),
                  .bundleId = GameBundleId(),
                  .sessionSeconds = sessionSeconds,
                  .idleSeconds = 0,
                  // An identity signature carries the device's time, which runs simulated here.
                  .followsTestClock = service != "Editor"}),
          port(server.Listen("127.0.0.1", 0)),
          game(Options(service)) {}

    LaunchOptions Options(const std::string& service) {
        if (prepare) prepare(*this);
        data.Write("settings.yaml", "signInService: " + service + "\n");
        return {.dataFolder = data.Path(),
                .userFolder = user.Path(),
                .remote = R"({"mainMenuActive": 0})",
                .gameServerPort = port};
    }

    /// Signs in from the pause screen's path and answers whether the game server took it.
    bool SignIn() {
        if (!game.RunUntilStarted()) return false;
        auto& signIn = game.Services().signIn;
        signIn.SignInAs(signIn.CreateAccount().userId);
        AuthManager::I->Authenticate();
        return game.RunUntil([] { return RemoteStorageManager::I->Enabled; }, 10);
    }

    /// A request to the game server, as anyone who holds the game's server key may send.
    Platform::RuntimeResponse Post(std::string_view route, const std::string& body, const std::string& token = "") {
        Platform::HttpRequest request{.address = fmt::format("http://127.0.0.1:{}/v1/{}", port, route),
                                      .bearerToken = token};
        if (token.empty()) request.headers.push_back("X-Server-Key: oravine-local-server-key");
        return Platform::HttpPostJson(request, body);
    }

    std::function<void(SignInGame&)> prepare;
    TemporaryFolder serverFolder;
    TemporaryFolder user;
    TemporaryFolder data;
    Platform::GameServer server;
    int port;
    TestGame game;
};

}  // namespace

TEST(SignInServices, TheEditorServiceSignsInWithTheDevicesIdentifier) {
    SignInGame setup("Editor");
    ASSERT_TRUE(setup.SignIn());
    EXPECT_TRUE(RemoteStorageManager::I->account->Created);
    EXPECT_TRUE(AuthManager::Authenticated());
}

TEST(SignInServices, TheSignatureServiceIsCheckedWithThePlatformsKey) {
    SignInGame setup("GameCenter");
    ASSERT_TRUE(setup.SignIn());
    EXPECT_TRUE(AuthManager::I->Service().Authenticated());
}

TEST(SignInServices, ASignatureWithAnotherKeyIsRefusedAndTheBlockerGoes) {
    SignInGame setup("GameCenter");
    // The server trusts another platform's key.
    const TemporaryFolder stranger;
    Platform::GameServer other({.database = setup.serverFolder.Path() / "other.db",
                                .serverKey = "oravine-local-server-key",
                                .platformPublicKey = Platform::LocalSignIn::PublicKeyIn(stranger.Path()),
                                .bundleId = GameBundleId(),
                                .idleSeconds = 0});
    setup.server.Stop();
    ASSERT_EQ(other.Listen("127.0.0.1", setup.port), setup.port);
    EXPECT_FALSE(setup.SignIn());
    EXPECT_FALSE(RemoteStorageManager::I->account.has_value());
    EXPECT_FALSE(GameUI::I->InteractivityBlockerEnabled());
}

// Older builds signed a Play Games player in by the bare user id, as a device id, which anyone who sees the id may
// send. The account that they made is the one that the player's signed sign-in reaches, with the platform's profile,
// and the bare id reaches it no more.
TEST(SignInServices, APlayGamesPlayerReachesTheAccountOfAnOlderBuildWhichTheBareIdReachesNoMore) {
    SignInGame setup("PlayGames");
    ASSERT_TRUE(setup.game.RunUntilStarted());
    auto& signIn = setup.game.Services().signIn;
    const Platform::PlatformAccount player = signIn.CreateAccount();
    const std::string bareId = fmt::format(R"({{"id": "{}", "create": false}})", player.userId);
    const Platform::RuntimeResponse older =
        setup.Post("auth/device", fmt::format(R"({{"id": "{}", "create": true}})", player.userId));
    ASSERT_EQ(older.status, 200);
    const std::string accountId = (*ParseJson(older.body))["userId"].Text();

    signIn.SignInAs(player.userId);
    AuthManager::I->Authenticate();
    ASSERT_TRUE(setup.game.RunUntil([] { return RemoteStorageManager::I->Enabled; }, 10));
    EXPECT_EQ(RemoteStorageManager::I->account->Id, accountId);
    EXPECT_FALSE(RemoteStorageManager::I->account->Created);
    EXPECT_EQ(setup.Post("auth/device", bareId).status, 404);
    const std::string stored = Files::Read(setup.serverFolder.Path() / "server.db").value_or("") +
                               Files::Read(setup.serverFolder.Path() / "server.db-wal").value_or("");
    EXPECT_THAT(stored, testing::HasSubstr(player.displayName));
}

// The platform signs the player in, then cannot make the signature for the game server: the player is left signed out,
// as after any other failed sign-in, and may try again.
TEST(SignInServices, APlayGamesSignInWithoutASignatureLeavesThePlayerSignedOut) {
    SignInGame setup("PlayGames");
    ASSERT_TRUE(setup.game.RunUntilStarted());
    auto& signIn = setup.game.Services().signIn;
    signIn.SignInAs(signIn.CreateAccount().userId);
    // The platform's key gave way to a folder, so the platform cannot sign.
    const std::filesystem::path key = setup.user.Path() / "platform-key.pem";
    std::filesystem::remove(key);
    std::filesystem::create_directories(key / "in-the-way");

    AuthManager::I->Authenticate();
    setup.game.Advance(2);
    EXPECT_FALSE(GameUI::I->InteractivityBlockerEnabled());
    EXPECT_FALSE(RemoteStorageManager::I->account.has_value());
    EXPECT_FALSE(signIn.SignedIn().has_value());
    EXPECT_FALSE(AuthManager::Authenticated());
}

TEST(CloudUpload, ALevelChangedWhileItsUploadRunsStaysListedForTheNext) {
    SignInGame setup("PlayGames");
    ASSERT_TRUE(setup.SignIn());
    RemoteStorageManager& cloud = *RemoteStorageManager::I;
    ASSERT_TRUE(setup.game.RunUntil([&] { return !cloud.Uploading(); }, 10));
    SaveManager& hub = *SaveManager::I;
    const std::string current = hub.CurrentLevel()->FileInfo().fileName;
    auto& preferences = Platform::Preferences();
    preferences.SetString(PreferenceKeys::UPDATED_LEVELS, current + ";Level7");

    cloud.Save();
    ASSERT_TRUE(cloud.Uploading());
    hub.CurrentLevel()->Save(true);
    ASSERT_TRUE(setup.game.RunUntil([&] { return !cloud.Uploading(); }, 10));
    // The level that changed meanwhile stays; the one that did not leaves.
    EXPECT_EQ(preferences.GetString(PreferenceKeys::UPDATED_LEVELS), current);

    cloud.Save();
    ASSERT_TRUE(setup.game.RunUntil([&] { return !cloud.Uploading(); }, 10));
    EXPECT_FALSE(preferences.HasKey(PreferenceKeys::UPDATED_LEVELS));
}

TEST(CloudUpload, ASessionThatTheServerEndedIsRefreshedAndTheWriteSentAgain) {
    // The server's sessions end after a second of its own clock, which the device's does not follow.
    SignInGame setup("PlayGames", 1);
    ASSERT_TRUE(setup.SignIn());
    RemoteStorageManager& cloud = *RemoteStorageManager::I;
    ASSERT_TRUE(setup.game.RunUntil([&] { return !cloud.Uploading(); }, 10));
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));

    cloud.Save();
    ASSERT_TRUE(setup.game.RunUntil([&] { return !cloud.Uploading(); }, 10));
    EXPECT_THAT(setup.game.TakeErrors(), testing::Not(testing::Contains(testing::HasSubstr("[Save]"))));
}

TEST(CloudUpload, AListingReadsAtMostFiveHundredObjectsAndADeletionTakesOnlyThose) {
    using Saves::Remote::Storages::Outcome;
    using Saves::Remote::Storages::StorageEntry;
    SignInGame setup("PlayGames");
    ASSERT_TRUE(setup.SignIn());
    RemoteStorageManager& cloud = *RemoteStorageManager::I;
    ASSERT_TRUE(setup.game.RunUntil([&] { return !cloud.Uploading(); }, 10));
    std::vector<StorageEntry> notes;
    for (int i = 0; i < 650; ++i) notes.emplace_back(fmt::format("n{:03}", i), R"({"n":1})", "notes");
    const auto written = std::make_shared<bool>(false);
    cloud.StartRoutine(cloud.Storage->Save(notes, written));
    ASSERT_TRUE(setup.game.RunUntil([&] { return *written; }, 10));

    const auto list = [&] {
        const auto listed = std::make_shared<Outcome<std::vector<StorageEntry>>>();
        cloud.StartRoutine(cloud.Storage->LoadAll("notes", listed));
        setup.game.RunUntil([&] { return listed->value || !listed->error.empty(); }, 10);
        return listed->value.value_or(std::vector<StorageEntry>{});
    };
    const std::vector<StorageEntry> first = list();
    ASSERT_EQ(first.size(), 500);
    EXPECT_EQ(first.front().Key, "n000");
    EXPECT_EQ(first.back().Key, "n499");
    EXPECT_TRUE(std::ranges::all_of(first, [](const StorageEntry& entry) { return entry.Collection == "saves"; }));

    const auto deleted = std::make_shared<bool>(false);
    cloud.StartRoutine(cloud.Storage->Delete("notes", deleted, {}));
    ASSERT_TRUE(setup.game.RunUntil([&] { return *deleted; }, 10));
    const std::vector<StorageEntry> rest = list();
    ASSERT_EQ(rest.size(), 150);
    EXPECT_EQ(rest.front().Key, "n500");
}

// An account that an older version made, which linked its public user id as its custom id, signs in by the remembered
// id as before; that sign-in links the device's own id and unlinks the public one, which then signs in to nothing.
TEST(SignInServices, AnAccountOfAnOlderVersionKeepsWorkingAndItsPublicIdSignsInNoMore) {
    std::string userId;
    SignInGame setup("PlayGames", 2 * 60 * 60, [&](SignInGame& game) {
        const DataNode account = *ParseJson(game.Post("auth/device", R"({"id": "old-device", "create": true})").body);
        userId = account["userId"].Text();
        ASSERT_EQ(
            game.Post("account/link/custom", fmt::format(R"({{"id": "{}"}})", userId), account["token"].Text()).status,
            200);
        DataNode preferences = DataNode::Map();
        preferences.Set("LocalIdentity", fmt::format(R"({{"previousAccountId":"","accountId":"{}"}})", userId));
        game.data.Write("preferences.json", WriteJson(preferences));
    });
    ASSERT_FALSE(userId.empty());
    ASSERT_TRUE(setup.game.RunUntilStarted());
    ASSERT_TRUE(setup.game.RunUntil([] { return RemoteStorageManager::I->account.has_value(); }, 10));
    EXPECT_EQ(RemoteStorageManager::I->account->Id, userId);

    EXPECT_EQ(setup.Post("auth/custom", fmt::format(R"({{"id": "{}"}})", userId)).status, 404);
    const std::vector<std::string> ids =
        Platform::GameServerOperator::AccountIds(setup.serverFolder.Path() / "server.db");
    ASSERT_EQ(ids.size(), 1u);
    const Platform::RuntimeResponse own = setup.Post("auth/custom", fmt::format(R"({{"id": "{}"}})", ids[0]));
    EXPECT_EQ(own.status, 200);
    EXPECT_EQ((*ParseJson(own.body))["userId"].Text(), userId);
}

namespace {

/// How the platform stands on a second device of an account whose public id another device has retired.
enum class SecondDevicePlatform { SignedIn, SignedOut, AnotherAccount };

/// The start-up sign-in of that device: how many events it raised, and whether it reached the account.
void SignInOnSecondDevice(SecondDevicePlatform platform) {
    SignInGame setup("PlayGames");
    ASSERT_TRUE(setup.SignIn());
    RemoteStorageManager& cloud = *RemoteStorageManager::I;
    ASSERT_TRUE(setup.game.RunUntil([&] { return !cloud.Uploading(); }, 10));
    const std::string accountId = cloud.account->Id;
    // The sign-in ids that the server has linked.
    const auto linkedIds = [&] {
        return Platform::GameServerOperator::AccountIds(setup.serverFolder.Path() / "server.db").size();
    };

    // This device as a second one: a secret of its own that the account has not linked.
    Platform::Preferences().DeleteKey(PreferenceKeys::CLOUD_SIGN_IN_SECRET);
    auto& signIn = setup.game.Services().signIn;
    if (platform == SecondDevicePlatform::SignedOut) signIn.SignOut();
    if (platform == SecondDevicePlatform::AnotherAccount) {
        const Platform::PlatformAccount other = signIn.CreateAccount();
        signIn.SignInAs(other.userId);
        // The other platform account has a cloud account of its own.
        ASSERT_EQ(setup.Post("auth/device", fmt::format(R"({{"id": "{}", "create": true}})", other.userId)).status,
                  200);
    }
    const std::size_t before = linkedIds();
    cloud.StartRoutine(cloud.Storage->Disconnect());
    ASSERT_TRUE(setup.game.RunUntil([&] { return !cloud.Storage->IsAuthenticated(); }, 10));
    cloud.account.reset();

    const Tracked listener;
    int succeeded = 0;
    int failed = 0;
    cloud.Storage->Authenticated().Add(&listener, [&](const Saves::Remote::Account&) { ++succeeded; });
    cloud.Storage->AuthenticationFailed().Add(&listener, [&](const std::string&) { ++failed; });
    cloud.StartRoutine(cloud.Authenticate());
    ASSERT_TRUE(setup.game.RunUntil([&] { return succeeded + failed > 0; }, 20));
    setup.game.Advance(2);
    setup.game.TakeErrors();
    EXPECT_EQ(succeeded + failed, 1);
    const bool reaches = platform == SecondDevicePlatform::SignedIn;
    EXPECT_EQ(succeeded, reaches ? 1 : 0);
    EXPECT_EQ(cloud.Storage->IsAuthenticated(), reaches);
    if (reaches) {
        ASSERT_TRUE(cloud.account.has_value());
        EXPECT_EQ(cloud.account->Id, accountId);
        // This device's own id is linked now: it signs in by the remembered id alone.
        cloud.StartRoutine(cloud.Storage->Disconnect());
        ASSERT_TRUE(setup.game.RunUntil([&] { return !cloud.Storage->IsAuthenticated(); }, 10));
        signIn.SignOut();
        cloud.StartRoutine(cloud.Authenticate());
        ASSERT_TRUE(setup.game.RunUntil([&] { return succeeded == 2 || failed > 0; }, 20));
        EXPECT_EQ(failed, 0);
    }
    EXPECT_EQ(cloud.AccountId(), accountId);
    // Only this device's own id was linked, and only to its account.
    EXPECT_EQ(linkedIds(), before + (reaches ? 1 : 0));
    cloud.Storage->Authenticated().RemoveOwner(&listener);
    cloud.Storage->AuthenticationFailed().RemoveOwner(&listener);
}

}  // namespace

// A second device of an account whose public id another device has retired signs in at start-up through the platform
// account that it has signed in, and links its own id; it never makes an account nor reaches another.
TEST(SignInServices, ASecondDeviceOfAnAccountWhosePublicIdIsRetiredSignsInThroughThePlatform) {
    SignInOnSecondDevice(SecondDevicePlatform::SignedIn);
}

TEST(SignInServices, ASecondDeviceSignedOutOfThePlatformFailsOnceWithoutAnAccountMade) {
    SignInOnSecondDevice(SecondDevicePlatform::SignedOut);
}

TEST(SignInServices, ASecondDeviceOnAnotherPlatformAccountReachesNoOtherCloudAccount) {
    SignInOnSecondDevice(SecondDevicePlatform::AnotherAccount);
}

// A device whose platform account stays signed in after its game data was reset knows no cloud account: its start-up
// sign-in asks the server nothing, so the pause screen must not say that the cloud is out of reach.
TEST(SignInServices, AStartWithoutAKnownAccountIsNoFailedSignIn) {
    SignInGame setup("PlayGames");
    ASSERT_TRUE(setup.game.RunUntilStarted());
    auto& signIn = setup.game.Services().signIn;
    signIn.SignInAs(signIn.CreateAccount().userId);
    ASSERT_TRUE(AuthManager::Authenticated());
    RemoteStorageManager& cloud = *RemoteStorageManager::I;
    ASSERT_TRUE(cloud.AccountId().empty());

    const Tracked listener;
    int failed = 0;
    cloud.Storage->AuthenticationFailed().Add(&listener, [&](const std::string&) { ++failed; });
    cloud.StartRoutine(cloud.Authenticate());
    ASSERT_TRUE(setup.game.RunUntil([&] { return failed > 0; }, 10));
    EXPECT_FALSE(AuthManager::ServerSignInFailed());
    cloud.Storage->AuthenticationFailed().RemoveOwner(&listener);
}

// An account that an older build signed in to by the id kept in "CLOUD_DATA", and that then linked its public user id:
// once this device has linked its own id, neither of the two signs in.
TEST(SignInServices, AnAccountOfTheLegacyIdentityKeepsNeitherOfItsOldIdsSigningIn) {
    std::string userId;
    SignInGame setup("PlayGames", 2 * 60 * 60, [&](SignInGame& game) {
        const DataNode account =
            *ParseJson(game.Post("auth/custom", R"({"id": "legacy-device-id", "create": true})").body);
        userId = account["userId"].Text();
        ASSERT_EQ(
            game.Post("account/link/custom", fmt::format(R"({{"id": "{}"}})", userId), account["token"].Text()).status,
            200);
        DataNode preferences = DataNode::Map();
        preferences.Set("CLOUD_DATA", R"({"accountId":"legacy-device-id"})");
        game.data.Write("preferences.json", WriteJson(preferences));
    });
    ASSERT_FALSE(userId.empty());
    ASSERT_TRUE(setup.game.RunUntilStarted());
    ASSERT_TRUE(setup.game.RunUntil([] { return RemoteStorageManager::I->account.has_value(); }, 10));
    EXPECT_EQ(RemoteStorageManager::I->account->Id, userId);

    for (const std::string& old : {std::string("legacy-device-id"), userId}) {
        SCOPED_TRACE(old);
        EXPECT_EQ(setup.Post("auth/custom", fmt::format(R"({{"id": "{}"}})", old)).status, 404);
    }
}
