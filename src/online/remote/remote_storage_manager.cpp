/*
 * Carries the player from a sign-in to the game server to a decision about whose saves count.
 * Authenticate makes sure of a server and asks the storage, whose Authenticated event leads
 * through OnAuthentication to SignInOutcome. That routine uploads for a new account, imports after
 * a switch of accounts, and otherwise hands over to ValidateSignIn, which compares both sides and
 * asks the player only when the cloud is ahead. The routines pass results back through shared
 * pointers, and they share the pair of flags that AllowUploads sets and Disconnect clears.
 */
#include "online/remote/remote_storage_manager.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/task.h"
#include "engine/data/type_registry.h"
#include "engine/scene/scene_object.h"
#include "online/auth/auth_manager.h"
#include "online/popups/cloud_pop_ups.h"
#include "online/remote/cloud_records.h"
#include "online/versions/version_validator.h"
#include "persistence/preference_keys.h"
#include "persistence/records/game_save.h"
#include "persistence/save_loading.h"
#include "persistence/store/integrity.h"
#include "platform/device/device.h"
#include "platform/device/preferences.h"
#include "platform/gameserver/game_server_launcher.h"
#include "platform/settings.h"
#include "platform/signin/sign_in.h"
#include "platform/texts/texts.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/game/game_manager.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up.h"
#include "ui/popups/pop_up_manager.h"

namespace Saves::Remote {

REGISTER_COMPONENT(RemoteStorageManager);

using Storages::Metadata;
using Storages::Outcome;
using Storages::StorageEntry;

namespace {

constexpr int POPUP_ORDER = 100;
constexpr int CONFLICT_ORDER = 101;
constexpr float DEVICE_WARNING_BLOCKER_SECONDS = 2;
/// Seconds of unscaled time that the note of a failed import stays.
constexpr float IMPORT_FAILED_NOTE_SECONDS = 4;
constexpr std::string_view SERVER_NOT_STARTED = "the game server could not be started";

/// Stands for a cloud copy as this version of the game reads it.
std::string FingerprintOf(const std::vector<StorageEntry>& entries) {
    // The application version is part of the hash, so a refused copy is tried again after an
    // update of the game even when its entries are the same.
    std::string all = Platform::Settings().applicationVersion;
    for (const StorageEntry& entry : entries) all += '\n' + entry.Key + '\n' + entry.Data;
    return Core::Integrity::HashOf(all);
}

/// The copy is the one whose records could not be used the last time.
bool RefusedBefore(const std::vector<StorageEntry>& entries) {
    Platform::PreferenceStore& preferences = Platform::Preferences();
    // No stored fingerprint means that nothing was refused, and a changed copy gives a different
    // one; both cases let the import go ahead.
    if (!preferences.HasKey(PreferenceKeys::REFUSED_CLOUD_SAVES) ||
        preferences.GetString(PreferenceKeys::REFUSED_CLOUD_SAVES) != FingerprintOf(entries))
        return false;
    Log::Warning("The cloud saves could not be imported before and are unchanged, so the local ones stay");
    return true;
}

/// The player learns that the device's saves stay. A copy that cannot be used is remembered; one that only could not
/// be written is tried again at the next sign-in.
void TellImportFailed(const std::vector<StorageEntry>& entries, RemoteStorageManager::Import failure) {
    if (failure == RemoteStorageManager::Import::Unusable) {
        Platform::Preferences().SetString(PreferenceKeys::REFUSED_CLOUD_SAVES, FingerprintOf(entries));
        Platform::Preferences().Save();
    }
    if (GameUI::I)
        GameUI::I->ShowInteractivityBlocker(IMPORT_FAILED_NOTE_SECONDS, Localize("cloudImportFailed"), POPUP_ORDER);
}

// The first GameData entry decides, even when it does not parse; 0 stands for that case and for a
// copy without such an entry.
int MilestoneOf(const std::vector<StorageEntry>& entries) {
    for (const StorageEntry& entry : entries) {
        if (entry.Key != "GameData") continue;
        GameSave game;
        return ParseRecord(entry.Data, game) ? game.MilestoneIndex() : 0;
    }
    return 0;
}

}  // namespace

RemoteStorageManager::RemoteStorageManager() = default;
RemoteStorageManager::~RemoteStorageManager() = default;

void RemoteStorageManager::OnCreated() {
    // When the claim fails, Storage stays null, which is why the activation, deactivation and quit
    // handlers test it first.
    if (!ClaimInstance(I)) return;
    GetObject()->KeepAcrossScenes();
    settings = RemoteStorageSettings::FromBuild();
    Storage = std::make_unique<Storages::GameServerRemoteStorage>(settings.Scheme, settings.Host, settings.Port,
                                                                  settings.Key, settings.Timeout);
}

void RemoteStorageManager::OnActivated() {
    if (!Storage) return;
    // Each handler is registered with this component as its owner, so OnDeactivated can remove
    // them by owner alone.
    Storage->Authenticated().Add(this, &RemoteStorageManager::OnAuthentication);
    Authentication::AuthManager::OnLogout.Add(this, &RemoteStorageManager::Disconnect);
    GameManager::OnConnectivityChanged.Add(this, &RemoteStorageManager::OnConnectivityChanged);
}

void RemoteStorageManager::OnDeactivated() {
    if (!Storage) return;
    Storage->Authenticated().RemoveOwner(this);
    Authentication::AuthManager::OnLogout.RemoveOwner(this);
    GameManager::OnConnectivityChanged.RemoveOwner(this);
}

void RemoteStorageManager::OnApplicationQuit() {
    // Quitting waits for no upload; the saves stay on the disk for the next one.
    if (Storage) Storage->Abandon();
}

std::string RemoteStorageManager::AccountId() const {
    return AssumedAccountId && !AssumedAccountId->empty() ? *AssumedAccountId : _accountId;
}

std::string RemoteStorageManager::AccountInUse() const {
    std::string id = AccountId();
    return id.empty() && account ? account->Id : id;
}

Wait RemoteStorageManager::SavesLoaded() {
    // The singletons are looked up again at each test, so a hub that a reload has made anew is the
    // one that counts.
    return Wait::Until(
        [] { return SaveManager::I && SaveManager::I->Game() && GameManager::I && GameManager::I->Ready(); });
}

// Callers read running only after their co_yield has ended: it is true when startsLocal is off,
// and otherwise holds what EnsureGameServer returned.
Routine RemoteStorageManager::StartServer(std::shared_ptr<bool> running) {
    *running = true;
    if (!Platform::Settings().gameServer.startsLocal) co_return;
    // Everything the task needs is copied before it starts, so its lambda holds no pointer to this
    // component.
    const Platform::BuildSettings::GameServer server = Platform::Settings().gameServer;
    const std::filesystem::path userFolder = Platform::Device().UserFolder();
    const std::string publicKey = Platform::SignIn().PublicKey();
    const std::string bundleId = Platform::Settings().applicationIdentifier;
    co_yield Task::Run([server, userFolder, publicKey, bundleId, running](CancellationToken) {
        *running = Platform::EnsureGameServer(server, userFolder, publicKey, bundleId);
    });
}

Routine RemoteStorageManager::Authenticate() {
    // A player who never signed in needs no server.
    if (!AccountId().empty()) {
        const auto running = std::make_shared<bool>(false);
        co_yield StartServer(running);
        if (!*running) {
            // Storage is not asked on this path, so the failure is raised here; its listeners
            // would otherwise wait for an answer that does not come.
            Storage->AuthenticationFailed().Raise(std::string(SERVER_NOT_STARTED));
            co_return;
        }
    }
    // Read only after the wait for the server, so an id that Disconnect has cleared in the
    // meantime is not used.
    const std::string accountId = AccountId();
    co_yield Storage->Authenticate(accountId);
    // The flag is read once the request has ended, and the second attempt sends the same account
    // id together with a platform identity.
    if (Storage->PublicIdRetired()) co_yield SignInThroughPlatform(accountId);
}

Routine RemoteStorageManager::SignInThroughPlatform(std::string accountId) {
    using Authentication::AuthManager;
    const auto identity = std::make_shared<std::shared_ptr<const Authentication::Identities::IAuthIdentity>>();
    // A device signed out of the platform would have to ask the player, who asked for nothing.
    if (AuthManager::I && Platform::SignIn().SignedIn()) {
        const auto ended = std::make_shared<bool>(false);
        // Both callbacks set ended, so a refusal ends the wait too. It leaves the identity null,
        // which the check below treats like a device that is not signed in. The callbacks share
        // ownership of the results, so these stay valid however late the answer comes.
        AuthManager::I->Service().Authenticate(
            {this,
             [identity, ended](std::shared_ptr<const Authentication::Identities::IAuthIdentity> given) {
                 *identity = std::move(given);
                 *ended = true;
             }},
            {this, [ended](const std::string&) { *ended = true; }});
        co_yield Wait::Until([ended] { return *ended; });
    }
    if (!*identity) {
        Log::Warning("The cloud account {} waits for a sign-in through the platform", MaskedId(accountId));
        Storage->AuthenticationFailed().Raise("the account signs in through the platform only");
        co_return;
    }
    co_yield Storage->Authenticate(*identity, std::move(accountId));
}

Routine RemoteStorageManager::Authenticate(std::shared_ptr<const Authentication::Identities::IAuthIdentity> identity) {
    const auto running = std::make_shared<bool>(false);
    co_yield StartServer(running);
    // Its requests would only wait through their retries for a server that is not there.
    if (!*running) {
        Storage->AuthenticationFailed().Raise(std::string(SERVER_NOT_STARTED));
        co_return;
    }
    co_yield Storage->Authenticate(std::move(identity));
}

// _uploadsAllowed keeps the verdict of the sign-in, while Enabled is the switch of the moment.
// Losing the connection clears only Enabled, and Reconnect restores it from the verdict.
void RemoteStorageManager::AllowUploads() {
    _uploadsAllowed = true;
    Enabled = true;
}

// An event handler cannot wait for the server, so the rest runs as a routine of its own.
void RemoteStorageManager::OnAuthentication(Account signedIn) {
    StartRoutine(SignInOutcome(std::move(signedIn)));
}

Routine RemoteStorageManager::SignInOutcome(Account signedIn) {
    using Authentication::AuthManager;
    account = signedIn;
    // Analytics name the account by a digest that signs in to nothing.
    Analytics::AnalyticsTracker::TrackGameServerAccount(AnalyticsAccountId(signedIn.Id));

    const auto& identity = AuthManager::I ? AuthManager::I->LocalIdentity : std::nullopt;
    // With A remembered as the previous account, a sign-in to B imports B's saves here, while a
    // sign-in to A goes on to the ordinary comparison below.
    if (identity && !identity->previousAccountId.empty() && identity->previousAccountId != signedIn.Id) {
        // Another account than the one before the logout: its cloud saves are the player's.
        AuthManager::Remember(signedIn.Id, "");
        co_yield RemoteToLocal();
        co_return;
    }
    _accountId = signedIn.Id;
    AuthManager::Remember(AccountId(), "");

    if (signedIn.Created) {
        // This must come before Save, which does nothing while uploads are off.
        AllowUploads();
        Save();
        co_return;
    }
    const auto text = std::make_shared<Outcome<std::optional<std::string>>>();
    co_yield Storage->Load("metadata", "metadata", text);
    if (text->Failed()) {
        Log::Warning("The cloud saves stay off: their metadata could not be read");
        co_return;
    }
    metadata = *text->value ? Metadata::Parse(**text->value) : std::nullopt;
    // A failed load has already ended the flow, so an empty value means that the cloud gave no
    // usable metadata. It is written now, and validation goes ahead only once that has succeeded.
    if (!metadata) {
        const auto written = std::make_shared<bool>(false);
        co_yield WriteMetadata(written);
        if (!*written) co_return;
    }
    co_yield ValidateSignIn();
}

Routine RemoteStorageManager::ValidateSignIn() {
    // Both flags go down first, so an early return that has not passed through AllowUploads leaves
    // uploads off.
    Enabled = false;
    _uploadsAllowed = false;
    // The overwrite mark settles the matter for the cloud, without a comparison or a question.
    if (metadata->overwrite) {
        co_yield RemoteToLocal();
        co_return;
    }
    // A different device id only brings a warning; the checks go on when the player has closed it.
    if (metadata->uniqueID != Platform::Device().Facts().uniqueIdentifier) co_yield ShowDeviceIDPopUp();
    // Metadata from a newer version of the game ends the flow before the saves are listed, and the
    // player is logged out.
    if (Misc::VersionValidator::IsVersionNewer(metadata->version, Platform::Settings().applicationVersion)) {
        ShowUpdateVersionPopup(metadata->version, account ? account->Username : "");
        co_return;
    }
    const auto entries = std::make_shared<Outcome<std::vector<StorageEntry>>>();
    co_yield Storage->LoadAll(StorageEntry::SavesCollectionKey, entries);
    if (entries->Failed()) {
        Log::Warning("The cloud saves stay off: they could not be listed");
        co_return;
    }
    const int remote = MilestoneOf(*entries->value);
    // The next line dereferences the hub and its game record, which may not exist yet this early.
    co_yield SavesLoaded();
    const int local = SaveManager::I->Game()->MilestoneIndex();
    // A tie counts for the device: cloud 12 against local 12 turns uploads on, while cloud 13
    // against local 12 goes on towards the player's choice.
    if (remote <= local) {
        AllowUploads();
        co_return;
    }
    // A copy ahead of the device's that could not be imported is not offered again, and no upload replaces it.
    if (RefusedBefore(*entries->value)) co_return;
    const auto keepLocal = std::make_shared<std::optional<bool>>();
    co_yield ShowDataConflictPopupAsync(*entries->value, keepLocal);
    // No value means that the pop-up went away unanswered, so both sides keep their saves and
    // uploads stay off.
    if (!keepLocal->has_value()) co_return;
    if (**keepLocal) {
        co_yield LocalToRemote();
    } else {
        co_yield RemoteToLocal();
    }
}

Routine RemoteStorageManager::RemoteToLocal() {
    const auto entries = std::make_shared<Outcome<std::vector<StorageEntry>>>();
    co_yield Storage->LoadAll(StorageEntry::SavesCollectionKey, entries);
    if (entries->Failed()) {
        Log::Warning("The cloud saves could not be listed, so the local ones stay");
        co_return;
    }
    // An empty list must not reach ImportData, which installs a fresh record for each one that the
    // copy lacks and would wipe the device's progress.
    if (entries->value->empty()) {
        // An account without cloud saves goes on with the device's, as a new one does.
        Log::Info("The cloud holds no saves, so the local ones stay");
        if (!AssumedAccountId) {
            AllowUploads();
            Save();
        }
        co_return;
    }
    if (RefusedBefore(*entries->value)) co_return;
    // ImportData dereferences the hub without a check and replaces its records, so they have to be
    // loaded first.
    co_yield SavesLoaded();
    const Import imported = ImportData(*entries->value);
    if (imported != Import::Done) {
        TellImportFailed(*entries->value, imported);
        co_return;
    }
    // A remembered refusal has no more use once a copy has been imported.
    Platform::Preferences().DeleteKey(PreferenceKeys::REFUSED_CLOUD_SAVES);
    // Under an assumed id the game reloads with the imported saves, but this flow writes no
    // metadata to that account and does not turn uploads on.
    if (AssumedAccountId) {
        GameManager::I->ReloadGame();
        co_return;
    }
    const auto written = std::make_shared<bool>(false);
    co_yield WriteMetadata(written);
    AllowUploads();
    GameManager::I->ReloadGame();
}

Routine RemoteStorageManager::ShowDeviceIDPopUp() {
    GameUI::I->ShowInteractivityBlocker(DEVICE_WARNING_BLOCKER_SECONDS, "Loading...", POPUP_ORDER);
    GameUI::I->popPopUpManager->OpenPopUp(PopUpType::DeviceWarning, {}, {}, false, POPUP_ORDER);
    // The pop-up must be found before it can count as closed; otherwise the moment before it opens
    // would already end the wait.
    co_yield Wait::Until([] {
        const Ref<PopUp> popUp = GameUI::I->popPopUpManager->Find(PopUpType::DeviceWarning);
        return popUp && !GameUI::I->popPopUpManager->PopUpOpened(PopUpType::DeviceWarning);
    });
}

void RemoteStorageManager::ShowUpdateVersionPopup(const std::string& cloudSaveVersion, const std::string& id) {
    if (Authentication::AuthManager::I) Authentication::AuthManager::I->ForceLogout();
    // Cleared here as well, because without an AuthManager no logout takes place.
    Enabled = false;
    // The callback holds copies of both strings, as it may run after this method has returned.
    GameUI::I->popPopUpManager->OpenPopUp(PopUpType::CloudSaveVersion, {},
                                          {this,
                                           [cloudSaveVersion, id](Ref<PopUp> popUp) {
                                               if (const auto version = popUp.As<CloudSaveVersionPopUp>())
                                                   version->SetUp(cloudSaveVersion, id);
                                           }},
                                          false, POPUP_ORDER);
}

Routine RemoteStorageManager::ShowDataConflictPopupAsync(std::vector<StorageEntry> entries,
                                                         std::shared_ptr<std::optional<bool>> keepLocal) {
    // Shared between the callback, which fills it, and the waits below, which watch it; it is
    // empty until the conflict pop-up is handed over.
    const auto held = std::make_shared<Ref<SaveConflictPopUp>>();
    GameUI::I->popPopUpManager->OpenPopUp(PopUpType::SaveConflictPopUp, {},
                                          {this,
                                           [this, held, entries](Ref<PopUp> popUp) {
                                               *held = popUp.As<SaveConflictPopUp>();
                                               if (*held) (*held)->SetData(entries, *metadata);
                                           }},
                                          false, CONFLICT_ORDER);
    co_yield Wait::Until([held] { return *held && (*held)->DataSet(); });
    // The reference can turn empty before a choice is made. The wait then ends too, and keepLocal
    // stays without a value, which ValidateSignIn takes for no decision.
    co_yield Wait::Until([held] { return !*held || (*held)->ChoiceResult().has_value(); });
    if (*held) *keepLocal = *(*held)->ChoiceResult();
}

void RemoteStorageManager::Disconnect() {
    // The ids and flags are cleared before the storage's own disconnect starts, so a change of
    // connectivity during it finds no account and leaves uploads off.
    _accountId.clear();
    AssumedAccountId.reset();
    Enabled = false;
    _uploadsAllowed = false;
    StartRoutine(Storage->Disconnect());
}

void RemoteStorageManager::OnConnectivityChanged() {
    if (!GameManager::I->InternetIsOn() || AccountId().empty()) {
        Enabled = false;
        return;
    }
    StartRoutine(Reconnect());
}

Routine RemoteStorageManager::Reconnect() {
    // A session that outlived the loss of the connection is kept, and no second sign-in is made.
    if (!Storage->IsAuthenticated()) co_yield Authenticate();
    // Tested after the wait, since the connection may have gone again during the sign-in. A
    // session whose validation ended without allowing uploads stays off even when it is online and
    // authenticated.
    Enabled = _uploadsAllowed && GameManager::I->InternetIsOn() && Storage->IsAuthenticated();
}

}  // namespace Saves::Remote
