// The routes that sign a player in, keep the session going or end it, and change what the account holds: custom ids
// linked to it and its profile.

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <limits>

#include "platform/gameserver/game_routes.h"
#include "platform/signin/local_sign_in.h"

namespace Platform::GameRoutes {

using json = nlohmann::json;
using namespace GameRequests;

namespace {

constexpr std::size_t LONGEST_TOKEN = 128;
constexpr std::size_t LONGEST_BUNDLE_ID = 256;
constexpr std::size_t TOKEN_BYTES = 32;
constexpr std::size_t USER_NAME_LENGTH = 10;
/// Expired sessions forgotten before each session is made: more than one, so that a store of older builds, which kept
/// every session, empties over time, and few enough that the request does not notice.
constexpr int EXPIRED_SESSIONS_FORGOTTEN = 16;
/// No letters that read alike.
constexpr std::string_view USER_NAME_LETTERS = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
        throw Refusal{500, "no random bytes"};
    }
    return bytes;
}

std::string Hex(std::string_view bytes) {
    std::string hex;
    for (const unsigned char byte : bytes) hex += fmt::format("{:02x}", byte);
    return hex;
}

std::string NewUserName() {
    std::string name;
    for (const unsigned char byte : RandomBytes(USER_NAME_LENGTH)) {
        name += USER_NAME_LETTERS[byte % USER_NAME_LETTERS.size()];
    }
    return name;
}

/// A new session's tokens, which only the answer holds, and what the storage keeps of them.
struct Tokens {
    std::string token = Hex(RandomBytes(TOKEN_BYTES));
    std::string refresh = Hex(RandomBytes(TOKEN_BYTES));
};

NewSession Kept(const Call& call, const Tokens& tokens) {
    return {Hash(tokens.token), Hash(tokens.refresh), call.now + call.options.sessionSeconds,
            call.now + call.options.refreshSeconds};
}

json SessionAnswer(const Call& call, const Tokens& tokens, const SessionAccount& account) {
    return {{"token", tokens.token},
            {"refreshToken", tokens.refresh},
            {"expiresAt", call.now + call.options.sessionSeconds},
            {"refreshExpiresAt", call.now + call.options.refreshSeconds},
            {"userId", account.userId},
            {"userName", account.userName},
            {"created", account.created}};
}

/// Signs in by an identity of a kind, making an account for it when asked to.
json Authenticate(const Call& call, std::string_view kind, const std::string& id, bool create) {
    call.storage.ForgetExpiredSessions(call.now, EXPIRED_SESSIONS_FORGOTTEN);
    const Tokens tokens;
    std::optional<NewAccount> account;
    if (create) account = NewAccount{Hex(RandomBytes(16)), call.now, NewUserName};
    const std::optional<SessionAccount> signedIn = call.storage.SignIn(kind, id, account, Kept(call, tokens));
    if (!signedIn && create && kind == "custom" && call.storage.UserExists(id)) {
        // Another account's user id is its own to link, and never the id of a new one.
        throw Refusal{409, "the id belongs to another account"};
    }
    if (!signedIn) throw Refusal{404, "no account has this id"};
    return SessionAnswer(call, tokens, *signedIn);
}

json SignInById(const Call& call, std::string_view kind) {
    RefuseFailing(call, "signin");
    return Authenticate(call, kind, Id(call.body, "id"), Flag(call.body, "create", false));
}

}  // namespace

std::string Hash(std::string_view token) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(token.data(), token.size(), digest, &length, EVP_sha256(), nullptr);
    return Hex({reinterpret_cast<const char*>(digest), length});
}

json SignInByCustomId(const Call& call) {
    return SignInById(call, "custom");
}

json SignInByDevice(const Call& call) {
    return SignInById(call, "device");
}

namespace {

/// The identity that a platform signed, once it holds: under the operator's key, near the server's time and with a salt
/// that was not used within that time. A signature that was overheard signs in to nothing.
IdentitySignature CheckedSignature(const Call& call) {
    const json& body = call.body;
    const GameServerOptions& options = call.options;
    // The key is the one that the operator configured; an address that the client names is never fetched.
    OptionalText(body, "publicKeyAddress", LONGEST_ADDRESS);
    IdentitySignature signature{.playerId = Id(body, "playerId"),
                                .bundleId = Id(body, "bundleId", LONGEST_BUNDLE_ID),
                                .salt = Text(body, "salt", LONGEST_SIGNATURE_PART),
                                .signature = Text(body, "signature", LONGEST_SIGNATURE_PART),
                                .timestamp = static_cast<std::uint64_t>(Whole(
                                    body, "timestamp", 0, std::numeric_limits<std::int64_t>::max(), std::nullopt))};
    if (options.platformPublicKey.empty() || !LocalSignIn::Verify(signature, options.platformPublicKey)) {
        throw Refusal{401, "the identity signature does not hold"};
    }
    // The platform signs for any game that asks: one signed for another game is no sign-in to this one.
    if (options.bundleId.empty() || signature.bundleId != options.bundleId) {
        throw Refusal{401, "the identity signature is another game's"};
    }
    const std::int64_t signedAt = static_cast<std::int64_t>(signature.timestamp / 1000);
    if (signedAt < call.now - options.signatureSeconds || signedAt > call.now + options.signatureSeconds) {
        throw Refusal{401, "the identity signature is too old or from the future"};
    }
    // The signature is taken up to its window's last second, so its salt is free again only in the second after it.
    if (!call.storage.UseSalt(Hash(signature.salt), call.now, signedAt + options.signatureSeconds + 1)) {
        throw Refusal{401, "the identity signature was used before"};
    }
    return signature;
}

}  // namespace

json SignInBySignature(const Call& call) {
    RefuseFailing(call, "signin");
    const bool create = Flag(call.body, "create", false);
    const IdentitySignature signature = CheckedSignature(call);
    return Authenticate(call, "signature", signature.playerId, create);
}

json SignInByPlayGames(const Call& call) {
    RefuseFailing(call, "signin");
    const bool create = Flag(call.body, "create", false);
    const IdentitySignature signature = CheckedSignature(call);
    // Older builds signed a Play Games player in by the bare user id, as a device: that account becomes the player's
    // Play Games account, which the bare id no longer reaches.
    call.storage.MoveIdentity("device", "playgames", signature.playerId);
    return Authenticate(call, "playgames", signature.playerId, create);
}

json RefreshSession(const Call& call) {
    call.storage.ForgetExpiredSessions(call.now, EXPIRED_SESSIONS_FORGOTTEN);
    const Tokens tokens;
    const Refreshed refreshed =
        call.storage.Refresh(Hash(Id(call.body, "refreshToken", LONGEST_TOKEN)), call.now, Kept(call, tokens));
    if (refreshed.outcome == Refreshed::Outcome::Unknown) throw Refusal{401, "the refresh token is unknown"};
    if (refreshed.outcome == Refreshed::Outcome::Expired) throw Refusal{401, "the refresh token has expired"};
    return SessionAnswer(call, tokens, refreshed.account);
}

json Logout(const Call& call) {
    std::optional<std::string> refresh = OptionalText(call.body, "refreshToken", LONGEST_TOKEN);
    if (refresh) refresh = Hash(*refresh);
    call.storage.Revoke(call.user, Hash(call.token), refresh);
    return json::object();
}

json LinkCustomId(const Call& call) {
    if (call.storage.LinkCustomId(call.user, Id(call.body, "id")) == CustomIdLink::AnotherAccounts) {
        throw Refusal{409, "the id belongs to another account"};
    }
    return json::object();
}

json UnlinkCustomId(const Call& call) {
    if (!call.storage.UnlinkCustomId(call.user, Id(call.body, "id"), Hash(call.token))) {
        throw Refusal{409, "the id belongs to another account"};
    }
    return json::object();
}

json UpdateAccount(const Call& call) {
    call.storage.SetProfile(call.user, DisplayText(call.body, "displayName", LONGEST_DISPLAY_NAME),
                            OptionalText(call.body, "avatarAddress", LONGEST_ADDRESS).value_or(""));
    return json::object();
}

}  // namespace Platform::GameRoutes
