#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "online/remote/game_server_remote_storage.h"

namespace Saves::Remote {

/// Decides after every sign-in to the game server whether the device's saves or the cloud's are the player's progress,
/// uploads all saves as one batch and imports the cloud's. A failure is never taken for an empty cloud, and no flow
/// replaces the cloud's saves before the player has chosen.
class RemoteStorageManager : public Component {
public:
    static constexpr const char* Level400Key = "Level-400";
    static inline Ref<RemoteStorageManager> I;

    RemoteStorageManager();
    ~RemoteStorageManager() override;

    /// The assumed account id when there is one, else the known one.
    std::string AccountId() const;
    /// The account that the uploads go to: `AccountId`, or the account signed in to when a sign-in switched to another
    /// account, which leaves `AccountId` empty until the next start.
    std::string AccountInUse() const;
    void SetAccountId(std::string accountId) { _accountId = std::move(accountId); }

    /// Signs in with `AccountId`; ends when the server has answered.
    Routine Authenticate();
    Routine Authenticate(std::shared_ptr<const Authentication::Identities::IAuthIdentity> identity);
    /// Uploads every record, the current level and the levels changed since the last upload, unless uploads are off
    /// or one is under way. Returns at once.
    void Save();
    bool Uploading() const { return _uploading; }
    /// How many uploads this run started.
    int UploadCount() const { return _uploadCount; }
    /// How an import of the cloud's saves ended.
    enum class Import { Done, Unusable, NotWritten };

    /// Downloads the cloud saves and, unless the listing failed or is empty, replaces the local ones and reloads. A
    /// failed import is told; one whose records cannot be used is not tried again until the cloud's copy or the game's
    /// version changes.
    Routine RemoteToLocal();
    /// Replaces the local saves whole by cloud entries of "saves": every imported file is written before an old one is
    /// removed. Nothing changes when a record cannot be used or the new set cannot be written.
    Import ImportData(const std::vector<Storages::StorageEntry>& entries);
    /// Forgets the account and switches uploads off.
    void Disconnect();

    /// Set in the game scene.
    RemoteStorageSettings settings;
    std::unique_ptr<Storages::GameServerRemoteStorage> Storage;
    /// Forced by the developer panel; none when there is none.
    std::optional<std::string> AssumedAccountId;
    std::optional<Account> account;
    std::optional<Storages::Metadata> metadata;
    /// Uploads are allowed.
    bool Enabled = false;

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnApplicationQuit() override;

    void OnAuthentication(Account signedIn);
    void OnConnectivityChanged();
    Routine SignInOutcome(Account signedIn);
    Routine ValidateSignIn();
    Routine LocalToRemote();
    Routine ShowDeviceIDPopUp();
    Routine ShowDataConflictPopupAsync(std::vector<Storages::StorageEntry> entries,
                                       std::shared_ptr<std::optional<bool>> keepLocal);
    void ShowUpdateVersionPopup(const std::string& cloudSaveVersion, const std::string& id);
    Routine WriteMetadata(std::shared_ptr<bool> written);
    /// `uploadedLevels`: the references of "UpdatedLevels" that it sends, each with its change count at the start.
    Routine Upload(std::vector<Storages::StorageEntry> entries,
                   std::vector<std::pair<std::string, int>> uploadedLevels);
    Routine Reconnect();
    /// The sign-in of an account that no longer signs in by its public id, on a device that has not linked its own:
    /// through the platform account that the device has signed in, without asking the player anything.
    Routine SignInThroughPlatform(std::string accountId);
    /// Starts this machine's game server when the game may and it does not answer; `running` tells whether one answers
    /// or the game leaves the server to others.
    Routine StartServer(std::shared_ptr<bool> running);
    /// Uploads are on again only for a session whose validation allowed them.
    void AllowUploads();

    std::vector<Storages::StorageEntry> RecordEntries() const;
    /// The flows outlive a scene's reload, while the save hub's records are made anew.
    static Wait SavesLoaded();

    std::string _accountId;
    bool _uploading = false;
    int _uploadCount = 0;
    bool _uploadsAllowed = false;
};

}  // namespace Saves::Remote
