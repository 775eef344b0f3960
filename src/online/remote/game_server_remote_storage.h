#pragma once

#include <memory>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/scene_event.h"
#include "online/auth/identities.h"
#include "online/remote/storage_entry.h"

namespace Saves::Remote::Storages {

/// The cloud as the cloud-save manager sees it. Every operation is a routine that ends when the server has answered;
/// failures are logged with the operation in brackets and told apart from an empty or missing result.
class IRemoteStorage {
public:
    virtual ~IRemoteStorage() = default;

    virtual Routine Authenticate(std::string accountId) = 0;
    virtual Routine Authenticate(std::shared_ptr<const Authentication::Identities::IAuthIdentity> identity) = 0;
    /// Signs in to the account `accountId` by a platform identity: it makes no account and reaches no other.
    virtual Routine Authenticate(std::shared_ptr<const Authentication::Identities::IAuthIdentity> identity,
                                 std::string accountId) = 0;
    virtual Routine Disconnect() = 0;
    /// All entries in one write; `succeeded` tells how it ended.
    virtual Routine Save(std::vector<StorageEntry> entries, std::shared_ptr<bool> succeeded) = 0;
    /// At most 500 entries, in key order.
    virtual Routine LoadAll(std::string collection, std::shared_ptr<Outcome<std::vector<StorageEntry>>> entries) = 0;
    /// The object's text, or none when there is no such object.
    virtual Routine Load(std::string collection, std::string key,
                         std::shared_ptr<Outcome<std::optional<std::string>>> text) = 0;
    /// Deletes what `LoadAll` lists; `succeeded` tells how it ended.
    /// Keys in `keep` stay.
    virtual Routine Delete(std::string collection, std::shared_ptr<bool> succeeded, std::vector<std::string> keep) = 0;
    virtual bool IsAuthenticated() const = 0;

    SceneEvent<Account>& Authenticated() { return _authenticated; }
    SceneEvent<std::string>& AuthenticationFailed() { return _authenticationFailed; }
    /// The last sign-in by account id ended without an event, because the account no longer signs in by its public id
    /// and this device has not linked an id of its own: the device proves through its platform account that it is the
    /// player's (`Authenticate(identity, accountId)`).
    bool PublicIdRetired() const { return _publicIdRetired; }

protected:
    bool _publicIdRetired = false;
    SceneEvent<Account> _authenticated;
    SceneEvent<std::string> _authenticationFailed;
};

/// The game server of `docs/platform.md`, through libcurl. The session lives in memory only and is refreshed ahead of
/// its expiry while the refresh token lives. No request is sent while the device has no connection; failed transports
/// and server faults are retried after 1, 2, 4, 8 and 16 seconds of unscaled time.
class GameServerRemoteStorage final : public IRemoteStorage, public Tracked {
public:
    static constexpr int MAX_RETRIES = 5;
    static constexpr float FIRST_RETRY_SECONDS = 1;  ///< Unscaled seconds; the pause doubles after each retry.
    static constexpr int LIST_PAGE = 100;
    static constexpr int MAX_PAGES = 5;

    GameServerRemoteStorage(std::string scheme, std::string host, int port, std::string serverKey, int timeout);
    ~GameServerRemoteStorage() override;

    Routine Authenticate(std::string accountId) override;
    Routine Authenticate(std::shared_ptr<const Authentication::Identities::IAuthIdentity> identity) override;
    Routine Authenticate(std::shared_ptr<const Authentication::Identities::IAuthIdentity> identity,
                         std::string accountId) override;
    Routine Disconnect() override;
    Routine Save(std::vector<StorageEntry> entries, std::shared_ptr<bool> succeeded) override;
    Routine LoadAll(std::string collection, std::shared_ptr<Outcome<std::vector<StorageEntry>>> entries) override;
    Routine Load(std::string collection, std::string key,
                 std::shared_ptr<Outcome<std::optional<std::string>>> text) override;
    Routine Delete(std::string collection, std::shared_ptr<bool> succeeded, std::vector<std::string> keep) override;
    bool IsAuthenticated() const override;

    /// Ends the requests that are under way, so that quitting waits for none.
    void Abandon();
    /// Whether a session exists, expired or not.
    bool HasSession() const;
    std::string UserId() const;

    /// What a request to the server came back with.
    struct Reply {
        enum class Kind { Answered, Refused, NoTransport };
        bool Ok() const { return kind == Kind::Answered; }

        Kind kind = Kind::NoTransport;
        int status = 0;
        /// The answer's JSON text, or the server's message.
        std::string text;
    };
    struct Session;

private:
    enum class Credential { ServerKey, Session };
    /// One call with its retries. A refused session token is refreshed once, when the refresh token still lives.
    Routine Call(std::string route, std::string body, Credential credential, std::shared_ptr<Reply> reply);
    Routine EnsureFreshSession();
    /// Trades the refresh token for a new session; `renewed` tells whether the server gave one.
    Routine Refresh(std::shared_ptr<bool> renewed);
    /// Links this device's own sign-in id to the session's account, then unlinks `oldIds`, the ids by which older
    /// versions signed in.
    Routine LinkSignInId(std::vector<std::string> oldIds, std::shared_ptr<Reply> reply);
    /// A sign-in by a platform identity; with `onlyAccount` it makes no account and takes no session of another.
    Routine SignInByIdentity(std::shared_ptr<const Authentication::Identities::IAuthIdentity> identity,
                             std::string onlyAccount);
    /// Takes the session of an authentication answer; false when the answer cannot be read.
    bool TakeSession(const Reply& reply);
    std::string Address(std::string_view route) const;

    const std::string _scheme;
    const std::string _host;
    const int _port;
    const std::string _serverKey;
    const int _timeout;  ///< Seconds that a request may take.
    std::unique_ptr<Session> _session;
    std::stop_source _stop;
};

}  // namespace Saves::Remote::Storages
