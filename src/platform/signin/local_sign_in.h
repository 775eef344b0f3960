#pragma once

#include <filesystem>
#include <mutex>
#include <vector>

#include "engine/core/action.h"
#include "platform/signin/sign_in.h"

namespace Platform {

class DeviceService;

/// The platform's accounts kept for the machine's user in the user folder ("platform-accounts.json"), with the key
/// that signs their identities ("platform-key.pem", which only the user may read). Which account a device has signed
/// in is kept there too, by the device's unique identifier, as a phone keeps it across a reset of the game's data.
class LocalSignIn final : public SignInService, public Tracked {
public:
    /// The user folder and the device identifier come from the device service when first needed.
    LocalSignIn(const DeviceService& device, std::string bundleId);

    std::optional<PlatformAccount> SignedIn() const override;
    void SignInSilently(Action<const SignInResult&> onEnded) override;
    void SignInInteractively(Action<const SignInResult&> onEnded) override;
    void SignOut() override;
    void RequestIdentitySignature(Action<const SignatureResult&> onEnded) override;
    std::string PublicKey() const override;

    std::vector<PlatformAccount> Accounts() const;
    /// Adds an account for the machine's user, "Player N", and answers it.
    PlatformAccount CreateAccount();
    /// Signs this device in with a known account, as choosing it on the card does; false for an unknown id.
    bool SignInAs(std::string_view userId);

    /// Whether the interactive sign-in shows its card; otherwise it fails at once, as a device without a screen would.
    void SetShowsCard(bool showsCard) { _showsCard = showsCard; }

    /// The public key of the user folder's platform key, which it makes when there is none.
    static std::string PublicKeyIn(const std::filesystem::path& userFolder);
    /// Checks a signature with the public key in PEM text.
    static bool Verify(const IdentitySignature& signature, std::string_view publicKey);

private:
    struct Stored;
    Stored Read() const;
    void Write(const Stored& stored) const;
    std::filesystem::path Folder() const;
    std::string DeviceId() const;
    void Finish(Action<const SignInResult&> onEnded, SignInResult result);
    /// The private key's PEM text, made on first use.
    static std::string PrivateKey(const std::filesystem::path& userFolder);

    const DeviceService& _device;
    const std::string _bundleId;
    bool _showsCard = true;
    mutable std::mutex _mutex;
};

}  // namespace Platform
