// The game server's sign-ins: by this device's own id or, once, by an account's public id; by a platform identity;
// and the links that make the device's own id sign in next time.

#include "online/remote/game_server_remote_storage.h"

#include <optional>

#include "engine/core/log.h"
#include "online/remote/game_server_messages.h"
#include "online/remote/remote_storage_manager.h"

namespace Saves::Remote::Storages {

namespace {

std::string AssumedAccountId() {
    return RemoteStorageManager::I ? RemoteStorageManager::I->AssumedAccountId.value_or("") : "";
}

/// The sign-in request of a platform identity, and what the account's profile takes from it (null for nothing).
struct IdentityRequest {
    std::string route;
    std::string body;
    DataNode update;
};

std::optional<IdentityRequest> RequestOf(const Authentication::Identities::IAuthIdentity& identity, bool create) {
    using namespace Authentication;
    switch (identity.GetPlatform()) {
        case Auth::Platform::Editor: {
            const auto& editor = static_cast<const Identities::EditorIdentity&>(identity);
            return IdentityRequest{"auth/device", Body({{"id", editor.DeviceId}, {"create", create}}), {}};
        }
        case Auth::Platform::PlayGames: {
            const auto& playGames = static_cast<const Identities::PlayGamesIdentity&>(identity);
            // The server signs in only the player whom the platform vouches for: the user id alone is no secret.
            return IdentityRequest{
                "auth/playgames",
                Body({{"playerId", playGames.UserId},
                      {"bundleId", playGames.BundleId},
                      {"salt", playGames.Salt},
                      {"signature", playGames.Signature},
                      {"timestamp", static_cast<std::int64_t>(playGames.Timestamp)},
                      {"create", create}}),
                Object({{"displayName", playGames.DisplayName}, {"avatarAddress", playGames.AvatarUrl}})};
        }
        case Auth::Platform::GameCenter: {
            const auto& gameCenter = static_cast<const Identities::GameCenterIdentity&>(identity);
            return IdentityRequest{"auth/signature",
                                   Body({{"playerId", gameCenter.PlayerId},
                                         {"bundleId", gameCenter.BundleId},
                                         {"publicKeyAddress", gameCenter.PublicKeyUrl},
                                         {"salt", gameCenter.Salt},
                                         {"signature", gameCenter.Signature},
                                         {"timestamp", static_cast<std::int64_t>(gameCenter.Timestamp)},
                                         {"create", create}}),
                                   Object({{"displayName", gameCenter.DisplayName}})};
        }
        default: return std::nullopt;
    }
}

}  // namespace

bool GameServerRemoteStorage::TakeSession(const Reply& reply) {
    const DataNode body = Read(reply.text);
    if (!body["token"].IsString() || !body["userId"].IsString() || body["userId"].Text().empty()) return false;
    _session = std::make_unique<Session>(Session{.token = body["token"].Text(),
                                                 .refreshToken = body["refreshToken"].Text(),
                                                 .userId = body["userId"].Text(),
                                                 .userName = body["userName"].Text(),
                                                 .created = body["created"].Bool(),
                                                 .expiresAt = body["expiresAt"].Int64(),
                                                 .refreshExpiresAt = body["refreshExpiresAt"].Int64()});
    return true;
}

Routine GameServerRemoteStorage::LinkSignInId(std::vector<std::string> oldIds, std::shared_ptr<Reply> reply) {
    co_yield Call("account/link/custom", Body({{"id", DeviceSignInId(_session->userId)}}), Credential::Session, reply);
    if (!reply->Ok()) co_return;
    // Older versions linked the account id itself, which travels; once this device's own id is linked, it signs in no
    // more, nor does an id that an older build kept.
    for (const std::string& id : oldIds) {
        const auto unlinked = std::make_shared<Reply>();
        co_yield Call("account/unlink/custom", Body({{"id", id}}), Credential::Session, unlinked);
        if (!unlinked->Ok()) Log::Warning("The cloud account keeps an older sign-in id: {}", Message(*unlinked));
    }
}

Routine GameServerRemoteStorage::Authenticate(std::string accountId) {
    if (accountId.empty()) {
        // A player who never signed in: no request and nothing to log.
        _authenticationFailed.Raise("no account id is known");
        co_return;
    }
    _publicIdRetired = false;
    // An account id that the developer panel typed is signed in with as it stands, and nothing is linked to it.
    const bool assumed = !AssumedAccountId().empty();
    const auto reply = std::make_shared<Reply>();
    for (int attempt = 0; attempt < 2; ++attempt) {
        bool byPublicId = assumed;
        if (!assumed) {
            co_yield Call("auth/custom", Body({{"id", DeviceSignInId(accountId)}, {"create", false}}),
                          Credential::ServerKey, reply);
            // This device has not linked its own id to the account yet: it signs in as older versions did, once.
            byPublicId = reply->kind == Reply::Kind::Refused && reply->status == 404;
        }
        if (byPublicId) {
            co_yield Call("auth/custom", Body({{"id", accountId}, {"create", true}}), Credential::ServerKey, reply);
            // Another device of the account linked its own id and retired the public one, which no longer signs in.
            if (!assumed && reply->kind == Reply::Kind::Refused && reply->status == 409) {
                Log::Info("The cloud account {} signs in by its devices' own ids only", MaskedId(accountId));
                _publicIdRetired = true;
                co_return;
            }
        }
        if (reply->Ok() && !TakeSession(*reply)) *reply = {Reply::Kind::Refused, 0, "the answer cannot be read"};
        if (!reply->Ok() || assumed) break;
        // Linked already when it signed in with it; the public id is unlinked once it is.
        std::vector<std::string> oldIds;
        if (byPublicId) {
            oldIds.push_back(_session->userId);
            if (accountId != _session->userId) oldIds.push_back(accountId);
        }
        co_yield LinkSignInId(std::move(oldIds), reply);
        // A session that the server ended before this sign-in's next request (its clock moved on between the two,
        // beyond the refresh token's life too) is made anew, once.
        if (reply->status != 401) break;
    }
    if (!reply->Ok()) {
        Log::Error("Failed to initialize session for account {}. Reason: {}", MaskedId(accountId), Message(*reply));
        _authenticationFailed.Raise(Message(*reply));
        co_return;
    }
    if (!assumed) _authenticated.Raise(Account(_session->userId, _session->userName, _session->created));
}

Routine GameServerRemoteStorage::Authenticate(
    std::shared_ptr<const Authentication::Identities::IAuthIdentity> identity) {
    co_yield SignInByIdentity(std::move(identity), "");
}

Routine GameServerRemoteStorage::Authenticate(std::shared_ptr<const Authentication::Identities::IAuthIdentity> identity,
                                              std::string accountId) {
    co_yield SignInByIdentity(std::move(identity), std::move(accountId));
}

Routine GameServerRemoteStorage::SignInByIdentity(
    std::shared_ptr<const Authentication::Identities::IAuthIdentity> identity, std::string onlyAccount) {
    const bool create = onlyAccount.empty();
    const auto reply = std::make_shared<Reply>();
    const std::optional<IdentityRequest> request = RequestOf(*identity, create);
    if (!request) {
        Log::Error("Remote: Auth (and/or create) account failed. Invalid platform given.");
        _authenticationFailed.Raise("Invalid platform given.");
        co_return;
    }
    co_yield Call(request->route, request->body, Credential::ServerKey, reply);
    if (reply->Ok() && !TakeSession(*reply)) *reply = {Reply::Kind::Refused, 0, "the answer cannot be read"};
    if (reply->Ok() && !create && _session->userId != onlyAccount) {
        // The platform account that this device has signed in belongs to another cloud account.
        co_yield Disconnect();
        _session.reset();
        *reply = {Reply::Kind::Refused, 0, "the platform's account has another cloud account"};
    }
    if (reply->Ok() && !request->update.IsNull()) {
        co_yield Call("account", WriteJson(request->update), Credential::Session, reply);
    }
    if (!reply->Ok()) {
        _authenticationFailed.Raise(Message(*reply));
        co_return;
    }
    if (!AssumedAccountId().empty()) co_return;
    co_yield LinkSignInId({_session->userId}, reply);
    if (!reply->Ok()) {
        Log::Error("The cloud account could not be linked: {}", Message(*reply));
        _authenticationFailed.Raise(Message(*reply));
        co_return;
    }
    _authenticated.Raise(Account(_session->userId, _session->userName, _session->created));
}

}  // namespace Saves::Remote::Storages
