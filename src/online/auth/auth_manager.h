#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/routine.h"
#include "engine/core/scene_event.h"
#include "engine/scene/component.h"
#include "online/auth/identities.h"

namespace Authentication {

namespace Auth {

/// Which game-server account the player uses, and which one they used before logging out.
struct LocalIdentity {
    std::string previousAccountId;
    std::string accountId;
};

}  // namespace Auth

namespace Services {

class IAuthService {
public:
    virtual ~IAuthService() = default;

    virtual bool Authenticated() const = 0;
    /// Each callback may be empty.
    virtual void Authenticate(Action<std::shared_ptr<const Identities::IAuthIdentity>> onSuccess,
                              Action<std::string> onFailure) = 0;
    virtual void Logout() = 0;
};

/// The platform's sign-in of a phone: silently, else by asking the player; the identity carries the platform's
/// signature of the account, made for that sign-in.
class PlayGamesAuthService final : public IAuthService, public Tracked {
public:
    bool Authenticated() const override;
    void Authenticate(Action<std::shared_ptr<const Identities::IAuthIdentity>> onSuccess,
                      Action<std::string> onFailure) override;
    void Logout() override;

    std::shared_ptr<const Identities::PlayGamesIdentity> Identity;
};

/// Sign-in by an identity signature that the game server checks. The wait for the platform ends after 30 seconds.
class GameCenterAuthService final : public IAuthService, public Tracked {
public:
    static constexpr float SignatureWaitSeconds = 30;  ///< Unscaled seconds.

    bool Authenticated() const override { return _authenticated; }
    void Authenticate(Action<std::shared_ptr<const Identities::IAuthIdentity>> onSuccess,
                      Action<std::string> onFailure) override;
    void Logout() override { _authenticated = false; }

private:
    bool _authenticated = false;
    int _attempt = 0;
};

/// Development: the device's identifier, or a new one each time under the profile's `generateNewID`.
class EditorAuthService final : public IAuthService {
public:
    bool Authenticated() const override { return _authenticated; }
    void Authenticate(Action<std::shared_ptr<const Identities::IAuthIdentity>> onSuccess,
                      Action<std::string> onFailure) override;
    void Logout() override { _authenticated = false; }

    std::shared_ptr<const Identities::EditorIdentity> Identity;

private:
    bool _authenticated = false;
};

}  // namespace Services

/// Connects the platform's account to the game-server account that holds the cloud saves, and remembers the latter.
class AuthManager : public Component {
public:
    static inline Ref<AuthManager> I;
    static inline SceneEvent<> OnAuthenticated;
    static inline SceneEvent<> OnAuthenticationFailed;
    static inline SceneEvent<> OnLogout;

    AuthManager();
    ~AuthManager() override;

    /// Signed in on the platform, or with a remembered account; never under an assumed account id.
    static bool Authenticated();
    /// The last sign-in to the game server failed, and no sign-in or logout came after it.
    static bool ServerSignInFailed() { return I && I->_serverSignInFailed; }
    /// Starts a sign-in behind the "Loading..." blocker and returns at once.
    void Authenticate();
    void Logout();
    void ForceLogout();

    /// A text that is no JSON gives an empty identity; the legacy "CLOUD_DATA" is read once into "LocalIdentity".
    static Auth::LocalIdentity ResolveLocalIdentity();
    /// Stores and flushes at once; the in-memory identity stays as it is.
    static Auth::LocalIdentity Remember(const std::string& accountId, const std::string& previousAccountId);

    Services::IAuthService& Service() { return *_service; }
    /// Fails a signature request that has no answer after the wait.
    static Routine SignatureTimeout(std::shared_ptr<bool> answered, Action<std::string> onFailure);
    std::optional<Auth::LocalIdentity> LocalIdentity;

private:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnStarted() override;
    void Teardown() override;

    static void OnSuccessfulAuthentication(std::shared_ptr<const Identities::IAuthIdentity> identity);
    static void OnFailedAuthentication(const std::string& reason);
    /// The game server refused or never answered the sign-in that the player asked for: the platform's sign-in is
    /// undone, so that the player sees "Sign in" again, and is told.
    void OnServerRefused();

    std::unique_ptr<Services::IAuthService> _service;
    /// A sign-in that the player asked for waits for the game server.
    bool _awaitingServer = false;
    bool _serverSignInFailed = false;
};

}  // namespace Authentication
