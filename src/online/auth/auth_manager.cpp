/*
 * Signs the player in on the platform, passes the resulting identity to the remote storage for the
 * game server to accept, and keeps the account id in the preferences. AuthManager::Authenticate
 * calls the chosen service, whose success leads to OnSuccessfulAuthentication and a routine of
 * RemoteStorageManager. The server's answer comes back through the two storage events that
 * OnStarted subscribes to, and these clear the waiting flag, lift the blocker and raise the
 * manager's own events. A failure before the server is asked ends in OnFailedAuthentication
 * instead. The service callbacks are static and reach the manager through I, which OnCreated
 * claims before it creates the service.
 */
#include "online/auth/auth_manager.h"
#include "foundation/utilities/developer_hook.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/task.h"
#include "engine/data/data_node.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/scene/scene_object.h"
#include "online/remote/remote_storage_manager.h"
#include "persistence/preference_keys.h"
#include "platform/device/device.h"
#include "platform/device/preferences.h"
#include "platform/settings.h"
#include "platform/signin/sign_in.h"
#include "platform/texts/texts.h"
#include "ui/core/game_ui.h"

namespace Authentication {

REGISTER_COMPONENT(AuthManager);

using Saves::Remote::RemoteStorageManager;

namespace {

constexpr int BLOCKER_ORDER = 100;
/// Seconds of unscaled time that the note of a failed sign-in stays.
constexpr float FAILURE_NOTE_SECONDS = 4;

void HideBlocker() {
    if (GameUI::I) GameUI::I->HideInteractivityBlocker();
}

// A value other than "Editor" or "GameCenter", be it empty or misspelt, falls through to Play
// Games, so there is a service whatever the setting holds.
std::unique_ptr<Services::IAuthService> CreateService() {
    const std::string& chosen = Platform::Settings().signInService;
    if (chosen == "Editor") return std::make_unique<Services::EditorAuthService>();
    if (chosen == "GameCenter") return std::make_unique<Services::GameCenterAuthService>();
    return std::make_unique<Services::PlayGamesAuthService>();
}

// An unreadable text counts as no remembered account: both ids come back empty, and OnStarted then
// passes no account id to the remote storage.
Auth::LocalIdentity ParseIdentity(std::string_view text) {
    const Parsed<DataNode> node = ParseJson(text);
    if (!node || !node->IsMap()) {
        Log::Warning("The remembered identity is no JSON object, so none is remembered");
        return {};
    }
    return {.previousAccountId = (*node)["previousAccountId"].Text(), .accountId = (*node)["accountId"].Text()};
}

// Takes user id, name and avatar from the account and the rest from the signature. The signature's
// own player id is not copied, so the caller has to compare it with the account's first.
std::shared_ptr<const Identities::PlayGamesIdentity> SignedIdentity(const Platform::PlatformAccount& account,
                                                                    const Platform::IdentitySignature& signature) {
    auto identity =
        std::make_shared<Identities::PlayGamesIdentity>(account.userId, account.displayName, account.avatarAddress);
    identity->BundleId = signature.bundleId;
    identity->Salt = signature.salt;
    identity->Signature = signature.signature;
    identity->Timestamp = signature.timestamp;
    return identity;
}

}  // namespace

namespace Services {

// Asks the platform each time instead of keeping a flag, so this can be true before Authenticate
// has run and stays true when a step after the platform's sign-in fails. OnFailedAuthentication
// relies on that to undo such a sign-in.
bool PlayGamesAuthService::Authenticated() const {
    return Platform::SignIn().SignedIn().has_value();
}

void PlayGamesAuthService::Authenticate(Action<std::shared_ptr<const Identities::IAuthIdentity>> onSuccess,
                                        Action<std::string> onFailure) {
    // The user id is no secret, so each sign-in carries the platform's fresh signature of it for the game server.
    const auto succeed = [this, onSuccess, onFailure](const Platform::PlatformAccount& account) {
        // The signature arrives in a later callback, so the account is captured by value; the
        // reference passed to succeed need not live that long.
        Platform::SignIn().RequestIdentitySignature(
            {this, [this, account, onSuccess, onFailure](const Platform::SignatureResult& result) {
                 // The signature has to belong to the account that signed in. If "A" signed in and
                 // the signature names "B", the sign-in fails with the text about another account,
                 // and Identity keeps its former value.
                 if (!result.signature || result.signature->playerId != account.userId) {
                     onFailure(result.signature ? "the platform signed another account" : result.failure);
                     return;
                 }
                 Identity = SignedIdentity(account, *result.signature);
                 onSuccess(Identity);
             }});
    };
    Platform::SignIn().SignInSilently({this, [this, succeed, onFailure](const Platform::SignInResult& silent) {
                                           if (silent.account) {
                                               succeed(*silent.account);
                                               return;
                                           }
                                           // A failed silent attempt alone is never reported.
                                           Platform::SignIn().SignInInteractively(
                                               {this, [succeed, onFailure](const Platform::SignInResult& asked) {
                                                    if (asked.account) {
                                                        succeed(*asked.account);
                                                    } else {
                                                        onFailure(asked.failure);
                                                    }
                                                }});
                                       }});
}

void PlayGamesAuthService::Logout() {
    if (Authenticated()) Platform::SignIn().SignOut();
}

void GameCenterAuthService::Authenticate(Action<std::shared_ptr<const Identities::IAuthIdentity>> onSuccess,
                                         Action<std::string> onFailure) {
    // Numbers this sign-in so that answers to an earlier one can be told apart. With a second call
    // _attempt becomes 2, and a signature still on its way for attempt 1 no longer matches.
    const int attempt = ++_attempt;
    // Shared by the signature callback and SignatureTimeout. Whichever comes first sets it and the
    // other then does nothing, so one sign-in does not report both a success and a timeout.
    const auto answered = std::make_shared<bool>(false);
    const auto request = [this, attempt, answered, onSuccess, onFailure] {
        Platform::SignIn().RequestIdentitySignature(
            {this, [this, attempt, answered, onSuccess, onFailure](const Platform::SignatureResult& result) {
                 // Drops a signature that comes after the timeout has reported the failure, or one
                 // that belongs to an earlier attempt.
                 if (*answered || attempt != _attempt) return;
                 *answered = true;
                 if (!result.signature) {
                     onFailure(result.failure);
                     return;
                 }
                 _authenticated = true;
                 const Platform::IdentitySignature& signature = *result.signature;
                 auto identity = std::make_shared<Identities::GameCenterIdentity>();
                 identity->BundleId = signature.bundleId;
                 identity->PlayerId = signature.playerId;
                 identity->PublicKeyUrl = signature.publicKeyAddress;
                 identity->Salt = signature.salt;
                 identity->Signature = signature.signature;
                 identity->Timestamp = signature.timestamp;
                 const auto account = Platform::SignIn().SignedIn();
                 // The name is taken from the platform's account if there is one. It may be empty,
                 // since the signature is requested even after the interactive sign-in gave no
                 // account.
                 identity->DisplayName = account ? account->displayName : "";
                 onSuccess(identity);
             }});
    };
    // The local player signs in first; whatever that gives, the signature is asked for.
    Platform::SignIn().SignInSilently({this, [this, request](const Platform::SignInResult& silent) {
                                           if (silent.account) {
                                               request();
                                               return;
                                           }
                                           // The result is ignored on purpose: the signature
                                           // request decides between success and failure, and its
                                           // failure text is the one reported.
                                           Platform::SignIn().SignInInteractively(
                                               {this, [request](const Platform::SignInResult&) { request(); }});
                                       }});
    // Without an answer from the platform the sign-in ends as a failure.
    if (AuthManager::I) AuthManager::I->StartRoutine(AuthManager::SignatureTimeout(answered, onFailure));
}

// Answers within the call itself and has no failing path, hence the unnamed failure callback.
void EditorAuthService::Authenticate(Action<std::shared_ptr<const Identities::IAuthIdentity>> onSuccess,
                                     Action<std::string>) {
    // A new Guid makes each sign-in look like another device, while the device's identifier gives
    // the same identity again on the next sign-in.
    const std::string id = DeveloperHook::Tools().GenerateNewIdentity() ? Guid::New().ToString()
                                                                        : Platform::Device().Facts().uniqueIdentifier;
    Identity = std::make_shared<Identities::EditorIdentity>(id);
    onSuccess(Identity);
    _authenticated = true;
}

}  // namespace Services

AuthManager::AuthManager() = default;
AuthManager::~AuthManager() = default;

void AuthManager::Describe(Fields& fields) {
    fields.Method("Authenticate", &AuthManager::Authenticate);
    fields.Method("Logout", &AuthManager::Logout);
}

void AuthManager::OnCreated() {
    if (!ClaimInstance(I)) return;
    GetObject()->KeepAcrossScenes();
    _service = CreateService();
}

// The remembered account id goes to the remote storage before the events are subscribed. This is
// the one place that subscribes, so RemoteStorageManager and its Storage have to exist by now;
// otherwise the server's answers do not reach this manager.
void AuthManager::OnStarted() {
    LocalIdentity = ResolveLocalIdentity();
    if (RemoteStorageManager::I && !LocalIdentity->accountId.empty()) {
        RemoteStorageManager::I->SetAccountId(LocalIdentity->accountId);
    }
    if (!RemoteStorageManager::I || !RemoteStorageManager::I->Storage) return;
    RemoteStorageManager::I->Storage->Authenticated().Add(this, [this](const Saves::Remote::Account&) {
        // Both flags are cleared before the event is raised, so a listener that asks
        // ServerSignInFailed() already gets false.
        _awaitingServer = false;
        _serverSignInFailed = false;
        if (OnAuthenticated.HasListeners()) OnAuthenticated.Raise();
        HideBlocker();
    });
    RemoteStorageManager::I->Storage->AuthenticationFailed().Add(this, [this](const std::string&) {
        // Without a known account nor a sign-in that the player asked for, no server was asked and none failed.
        _serverSignInFailed = _awaitingServer || !RemoteStorageManager::I->AccountId().empty();
        // Has to come before OnServerRefused, which puts its timed note on the same blocker;
        // hiding afterwards would take the note away.
        HideBlocker();
        // Reads and clears the flag in one step, after the line above has used it. A failure in
        // the background with a known account therefore sets _serverSignInFailed and raises the
        // event, but shows no note and leaves the platform's sign-in alone.
        if (std::exchange(_awaitingServer, false)) OnServerRefused();
        if (OnAuthenticationFailed.HasListeners()) OnAuthenticationFailed.Raise();
    });
}

// The handlers capture this, so they are removed before the component goes away.
void AuthManager::Teardown() {
    if (RemoteStorageManager::I && RemoteStorageManager::I->Storage) {
        RemoteStorageManager::I->Storage->Authenticated().RemoveOwner(this);
        RemoteStorageManager::I->Storage->AuthenticationFailed().RemoveOwner(this);
    }
}

// The flag is taken by value, so the routine shares ownership of it and can still read it after
// Authenticate has returned. It is set before the failure is reported, which makes a signature
// arriving later count as too late.
Routine AuthManager::SignatureTimeout(std::shared_ptr<bool> answered, Action<std::string> onFailure) {
    co_yield Wait::UnscaledSeconds(Services::GameCenterAuthService::SignatureWaitSeconds);
    if (*answered) co_return;
    *answered = true;
    onFailure("the platform gave no identity signature");
}

bool AuthManager::Authenticated() {
    // Comes first because an assumed account id overrides both the platform's sign-in and the
    // remembered account.
    if (RemoteStorageManager::I && RemoteStorageManager::I->AssumedAccountId) return false;
    if (I && I->_service->Authenticated()) return true;
    // A logout leaves the key in place with an empty account id, so the key alone proves nothing;
    // the account id in memory tells a remembered player from one who logged out.
    return I && Platform::Preferences().HasKey(PreferenceKeys::LOCAL_IDENTITY) && I->LocalIdentity &&
           !I->LocalIdentity->accountId.empty();
}

void AuthManager::Authenticate() {
    LocalIdentity = ResolveLocalIdentity();
    // The blocker goes up before the service is called, since the editor service answers within
    // the call and the blocker could otherwise be shown after it was meant to be hidden.
    if (GameUI::I) GameUI::I->ShowInteractivityBlocker("Loading...", BLOCKER_ORDER);
    // Authenticated() returns false for as long as an assumed id is set, so it is dropped before
    // the new sign-in starts.
    if (RemoteStorageManager::I) RemoteStorageManager::I->AssumedAccountId.reset();
    _service->Authenticate(
        Action<std::shared_ptr<const Identities::IAuthIdentity>>::Unowned(&OnSuccessfulAuthentication),
        Action<std::string>::Unowned(&OnFailedAuthentication));
}

void AuthManager::OnSuccessfulAuthentication(std::shared_ptr<const Identities::IAuthIdentity> identity) {
    // Without a remote storage there is no server to ask, so the sign-in ends here: the blocker
    // goes and neither event is raised.
    if (!RemoteStorageManager::I) {
        HideBlocker();
        return;
    }
    // Set before the routine starts, because the failure handler reads it to tell a sign-in the
    // player asked for from one in the background.
    if (I) I->_awaitingServer = true;
    RemoteStorageManager::I->StartRoutine(RemoteStorageManager::I->Authenticate(std::move(identity)));
}

// Undoes the platform's sign-in through the service and not through ForceLogout, so the remembered
// account id stays in the preferences and OnLogout is not raised.
void AuthManager::OnServerRefused() {
    // Signed in on the platform alone, the player would read "Sign out" without an account behind it.
    _service->Logout();
    if (GameUI::I)
        GameUI::I->ShowInteractivityBlocker(FAILURE_NOTE_SECONDS, Localize("cloudSignInFailed"), BLOCKER_ORDER);
}

// Ends a sign-in that did not reach the game server, so _awaitingServer and _serverSignInFailed
// stay as they are and OnAuthenticationFailed is not raised.
void AuthManager::OnFailedAuthentication(const std::string&) {
    // A platform sign-in that went through before a later step failed (a Play Games signature that the platform could
    // not make) is undone, as a refused one is: signed in on the platform alone, the player would be offered the
    // log-out without an account behind it, and no sign-in to try again.
    if (I && I->_service && I->_service->Authenticated()) I->_service->Logout();
    HideBlocker();
}

// ForceLogout does the whole work before it returns, so the blocker covers the OnLogout listeners
// too and can be hidden right after.
void AuthManager::Logout() {
    if (GameUI::I) GameUI::I->ShowInteractivityBlocker("Loading...", BLOCKER_ORDER);
    ForceLogout();
    HideBlocker();
}

void AuthManager::ForceLogout() {
    // Cleared so that a server failure arriving after the logout is not treated as a refused
    // sign-in, with its note.
    _awaitingServer = false;
    _serverSignInFailed = false;
    // After a switch to another account, that account is the one to come back from: signing in to the first again
    // then takes its cloud saves instead of uploading the other's over them.
    const std::string inUse = RemoteStorageManager::I ? RemoteStorageManager::I->AccountInUse() : "";
    // Remember leaves the copy in memory alone, so both are changed here. With account "B" in use,
    // each ends up with an empty accountId and "B" as previousAccountId.
    if (LocalIdentity) {
        LocalIdentity->accountId.clear();
        LocalIdentity->previousAccountId = inUse;
    }
    Remember("", inUse);
    if (_service) _service->Logout();
    // Raised last, so listeners find the account id already cleared in memory and in the
    // preferences.
    OnLogout.Raise();
}

Auth::LocalIdentity AuthManager::ResolveLocalIdentity() {
    Platform::PreferenceStore& preferences = Platform::Preferences();
    // The current key wins even when its text cannot be read; the legacy data is looked at just
    // when that key is missing.
    if (preferences.HasKey(PreferenceKeys::LOCAL_IDENTITY)) {
        return ParseIdentity(preferences.GetString(PreferenceKeys::LOCAL_IDENTITY));
    }
    if (preferences.HasKey(PreferenceKeys::LEGACY_CLOUD_DATA)) {
        const Parsed<DataNode> legacy = ParseJson(preferences.GetString(PreferenceKeys::LEGACY_CLOUD_DATA));
        if (!legacy || !legacy->IsMap()) {
            Log::Warning("The legacy cloud identity is no JSON object, so none is remembered");
            return {};
        }
        // Remember writes the current key, so the next call takes the first branch. A legacy
        // accountId of "42" becomes accountId "42" with an empty previousAccountId. Legacy data
        // without that field writes nothing and is read again next time.
        if (legacy->Has("accountId")) return Remember((*legacy)["accountId"].Text(), "");
    }
    return {};
}

Auth::LocalIdentity AuthManager::Remember(const std::string& accountId, const std::string& previousAccountId) {
    const Auth::LocalIdentity identity{.previousAccountId = previousAccountId, .accountId = accountId};
    DataNode node = DataNode::Map();
    // ParseIdentity reads these two names back, so a name changed in one place has to change in
    // the other, and identities already stored would lose that field.
    node.Set("previousAccountId", identity.previousAccountId);
    node.Set("accountId", identity.accountId);
    Platform::Preferences().SetString(PreferenceKeys::LOCAL_IDENTITY, WriteJson(node));
    Platform::Preferences().Save();
    return identity;
}

}  // namespace Authentication
