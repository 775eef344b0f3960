#pragma once

#include <cstdint>
#include <string>

#include "engine/core/enum.h"

namespace Authentication {

namespace Auth {
ENUM(Platform, Editor = 0, PlayGames = 1, GameCenter = 2);
}  // namespace Auth

namespace Identities {

class IAuthIdentity {
public:
    virtual ~IAuthIdentity() = default;
    virtual Auth::Platform GetPlatform() const = 0;
};

struct EditorIdentity final : IAuthIdentity {
    explicit EditorIdentity(std::string deviceId) : DeviceId(std::move(deviceId)) {}
    Auth::Platform GetPlatform() const override { return Auth::Platform::Editor; }

    std::string DeviceId;
};

struct PlayGamesIdentity final : IAuthIdentity {
    PlayGamesIdentity(std::string userId, std::string displayName, std::string avatarUrl)
        : UserId(std::move(userId)), DisplayName(std::move(displayName)), AvatarUrl(std::move(avatarUrl)) {}
    Auth::Platform GetPlatform() const override { return Auth::Platform::PlayGames; }

    std::string UserId;
    std::string DisplayName;
    std::string AvatarUrl;
    /// The platform's signature of `UserId`, made for this sign-in, which the game server checks as it checks a Game
    /// Center identity's: the bundle id, salt and signature texts and when it was made.
    std::string BundleId;
    std::string Salt;
    std::string Signature;
    std::uint64_t Timestamp = 0;  ///< Unix milliseconds of the signature.
};

struct GameCenterIdentity final : IAuthIdentity {
    Auth::Platform GetPlatform() const override { return Auth::Platform::GameCenter; }

    std::string BundleId;
    std::string PlayerId;
    std::string PublicKeyUrl;
    std::string Salt;
    std::string Signature;
    std::uint64_t Timestamp = 0;  ///< Unix milliseconds of the signature.
    std::string DisplayName;
};

}  // namespace Identities

}  // namespace Authentication
