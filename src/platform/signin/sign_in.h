#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/action.h"

namespace Platform {

/// An account of the platform, which belongs to the machine's user.
struct PlatformAccount {
    bool operator==(const PlatformAccount&) const = default;

    std::string userId;
    std::string displayName;
    /// Where the account's picture lies; may be empty.
    std::string avatarAddress;
};

/// How a sign-in ended: the account, or none and why not.
struct SignInResult {
    std::optional<PlatformAccount> account;
    std::string failure;
};

/// What the platform vouches for about the signed-in account, for a game server to check with the platform's public
/// key (`SignInService::PublicKey`). The signature covers `SignedText()`.
struct IdentitySignature {
    /// The text that the signature covers: player id, bundle id, timestamp and salt, a line each.
    std::string SignedText() const;

    std::string playerId;
    std::string bundleId;
    /// Where a phone's platform publishes its key. A server must never fetch a key from it, since the client names it.
    std::string publicKeyAddress;
    /// Base64.
    std::string salt;
    /// Base64.
    std::string signature;
    /// Milliseconds since 1970.
    std::uint64_t timestamp = 0;
};

struct SignatureResult {
    std::optional<IdentitySignature> signature;
    std::string failure;
};

/// The platform's sign-in, as a phone has it. Which account is signed in belongs to the device; the callbacks run on
/// the main thread, never inside the call that starts them.
class SignInService {
public:
    virtual ~SignInService() = default;

    /// The account that this device has signed in; none when signed out.
    virtual std::optional<PlatformAccount> SignedIn() const = 0;
    /// Succeeds when this device has an account signed in, without asking the player anything.
    virtual void SignInSilently(Action<const SignInResult&> onEnded) = 0;
    /// Lets the player choose one of the accounts or make a new one; fails with a reason when dismissed.
    virtual void SignInInteractively(Action<const SignInResult&> onEnded) = 0;
    virtual void SignOut() = 0;
    /// Signs the identity of the signed-in account; fails when none is.
    virtual void RequestIdentitySignature(Action<const SignatureResult&> onEnded) = 0;
    /// The key that checks the platform's signatures, as PEM text.
    virtual std::string PublicKey() const = 0;
};

SignInService& SignIn();

}  // namespace Platform
