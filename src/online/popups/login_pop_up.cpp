/*
 * Offers the player a sign-in from a login popup, from a warning shown ahead of another screen and
 * from the pause screen. All three check the connection first and then call AuthManager, whose
 * exceptions are logged here and go no further. The popups record in the game save that they were
 * shown as soon as they open. The pause screen does not act on the result of its own call: it
 * listens to the sign-in and connectivity events and redraws its buttons and ID from the current
 * state each time.
 */
#include "online/popups/login_pop_up.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "foundation/animation/anim_hash.h"
#include "foundation/animation/animator_event_handler.h"
#include "online/auth/auth_manager.h"
#include "online/remote/remote_storage_manager.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "platform/device/device.h"
#include "platform/texts/texts.h"
#include "shell/assets/asset_manager.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"

REGISTER_COMPONENT(LoginPopUp);
REGISTER_COMPONENT(CloudSaveWarningPopUp);
REGISTER_COMPONENT(LoginCaller);

using Authentication::AuthManager;
using Saves::Remote::RemoteStorageManager;

namespace {

constexpr int BLOCKER_ORDER = 100;
constexpr const char* COPY_ICON_ATLAS = "SpriteAssets/UI/CopyUI.asset";

/// The user name of the game-server account; empty without one.
std::string AccountName() {
    const auto& manager = RemoteStorageManager::I;
    return manager && manager->account ? manager->account->Username : "";
}

// Without a GameManager the game counts as offline.
bool Online() {
    return GameManager::I && GameManager::I->InternetIsOn();
}

}  // namespace

void SignInOffer::Describe(Fields& fields) {
    fields("noInternetAnimator", noInternetAnimator);
    fields("loginText", loginText);
    fields("socialIcon", socialIcon);
    fields("android", android);
    fields("iOS", iOS);
}

void SignInOffer::SetUp(const std::string& text) const {
    loginText->SetText(text);
    socialIcon->SetSprite(android);
}

// On false the player has already been told by the animation, so the caller only has to stop.
bool SignInOffer::OnlineOrSaySo() const {
    if (Online()) return true;
    noInternetAnimator->SetTrigger(AnimHash::SHOW);
    return false;
}

void LoginPopUp::Describe(Fields& fields) {
    PopUp::Describe(fields);
    _offer.Describe(fields);
    fields.Method("LoginInSocials", &LoginPopUp::LoginInSocials);
}

void LoginPopUp::Open(bool onTop, int orderInLayer) {
    PopUp::Open(onTop, orderInLayer);
    // Recorded on opening and not on sign-in, so an offer that the player dismisses counts as
    // shown too.
    SaveManager::I->Game()->SetShowedCloudLogin(true);
    SaveManager::I->Game()->Save(true);
    Setup();
}

void LoginPopUp::Setup() {
    _offer.SetUp(Localize("signInGoogle"));
}

void LoginPopUp::LoginInSocials() {
    // The sign-in check comes first, so a player who is already signed in does not get the
    // no-internet message.
    if (AuthManager::Authenticated() || !_offer.OnlineOrSaySo()) return;
    GameUI::I->ShowInteractivityBlocker("Loading...", BLOCKER_ORDER);
    try {
        AuthManager::I->Authenticate();
        // Reached only when Authenticate does not throw; after a failure the popup stays open for
        // another try.
        Close();
    } catch (const std::exception&) {
        Log::Error("LoginPopUp:: Failed to connect to cloud platform.");
    }
    // The sign-in goes on behind the manager's own blocker.
    GameUI::I->HideInteractivityBlocker();
}

// Makes sure that open runs after the warning has had its one showing. If the warning was shown
// before or the player is signed in, open runs immediately; otherwise it becomes the warning's
// close action and runs when that popup closes.
void CloudSaveWarningPopUp::ShowBefore(Action<> open, Route route) {
    if (SaveManager::I->Game()->CloudSaveWarningShowed() || AuthManager::Authenticated()) {
        open();
        return;
    }
    // The action is copied into the set-up callback, because a queued popup may be set up after
    // this method has returned.
    const auto setUp = Action<Ref<PopUp>>::Unowned([open](Ref<PopUp> popUp) {
        if (const auto warning = popUp.As<CloudSaveWarningPopUp>()) warning->SetCloseAction(open);
    });
    PopUpManager& popUps = *GameUI::I->popPopUpManager;
    if (route == Route::AtOnce) {
        popUps.OpenPopUp(PopUpType::CloudWarningPopUp, {}, setUp);
    } else {
        popUps.AddPopUpToSequence(PopUpType::CloudWarningPopUp, PopUpManager::DEFAULT_DELAY, setUp,
                                  PopUpManager::DEFAULT_ORDER);
    }
}

void LoginCaller::Describe(Fields& fields) {
    fields.Method("ShowLoginScreen", &LoginCaller::ShowLoginScreen);
}

void LoginCaller::ShowLoginScreen() {
    if (!Authentication::AuthManager::Authenticated()) GameUI::I->ShowLoginPopUp();
}

void CloudSaveWarningPopUp::Describe(Fields& fields) {
    PopUp::Describe(fields);
    _offer.Describe(fields);
    fields.Method("LoginInSocials", &CloudSaveWarningPopUp::LoginInSocials);
}

void CloudSaveWarningPopUp::Open(bool onTop, int orderInLayer) {
    PopUp::Open(onTop, orderInLayer);
    // From here on ShowBefore skips the warning and goes straight to its action.
    SaveManager::I->Game()->SetCloudSaveWarningShowed(true);
    SaveManager::I->Game()->Save(true);
    SetUp();
}

void CloudSaveWarningPopUp::SetUp() {
    // A missing text gives an empty label here, whereas LoginPopUp localizes the key without
    // asking.
    _offer.SetUp(Platform::Texts().Has("signInGoogle") ? Localize("signInGoogle") : "");
}

void CloudSaveWarningPopUp::LoginInSocials() {
    if (!_offer.OnlineOrSaySo()) return;
    try {
        AuthManager::I->Authenticate();
    } catch (const std::exception& error) {
        Log::Error("Authentication failed with message {}", error.what());
    }
    // Closes after a failed attempt as well, because the action passed to ShowBefore runs only
    // from Close. Offline the method has returned earlier, and the warning stays open.
    Close();
}

// Does the whole closing itself, without calling the base class. The Opened check makes a second
// call do nothing once the first has finished. The close action is moved out of its member before
// it runs, so it is not kept for a later closing, and it runs while the popup still counts as
// open.
void CloudSaveWarningPopUp::Close() {
    if (!Opened()) return;
    std::exchange(_closeAction, nullptr)();
    EventManager::UI.OnPopUpClosed.Raise();
    _popUpManager->PopUpClose(this);
    SetActive(false);
    SetOpened(false);
}

namespace UI::Screens::PauseScreen {

REGISTER_COMPONENT(PauseScreenLogin);

void PauseScreenLogin::Describe(Fields& fields) {
    fields("logInButton", logInButton);
    fields("logOutButton", logOutButton);
    fields("loginText", loginText);
    fields("logoutText", logoutText);
    fields("idText", idText);
    fields("infoAnimator", infoAnimator);
    fields("noInternetAnimator", noInternetAnimator);
    fields("textCopiedAnimator", textCopiedAnimator);
    fields("infoButtonAnimator", infoButtonAnimator);
    fields("infoButton", infoButton);
    fields("android", android);
    fields("iOS", iOS);
    fields("socialIcon", socialIcon);
    fields("infoAnimatorHandler", infoAnimatorHandler);
    fields.Method("Authenticate", &PauseScreenLogin::Authenticate);
    fields.Method("LogOut", &PauseScreenLogin::LogOut);
    fields.Method("ShowCloudInfo", &PauseScreenLogin::ShowCloudInfo);
    fields.Method("OnCopyIDButton", &PauseScreenLogin::OnCopyIDButton);
}

void PauseScreenLogin::OnCreated() {
    // The other half of ShowCloudInfo, which locks the info button; this event from the animation
    // unlocks it again.
    infoAnimatorHandler->AddCustomEvent("EnableInfoButton", {this, [this] { infoButton->SetInteractable(true); }});
}

void PauseScreenLogin::Setup() {
    loginText->SetText(Localize("signInGoogle"));
    logoutText->SetText(Localize("signOutGoogle"));
    for (SceneEvent<>* event : {&AuthManager::OnAuthenticated, &AuthManager::OnAuthenticationFailed,
                                &AuthManager::OnLogout, &GameManager::OnConnectivityChanged}) {
        // Removing before adding keeps one subscription per event however often Setup runs;
        // otherwise each further call would add another redraw.
        event->Remove(this, &PauseScreenLogin::SetSocialInfo);
        event->Add(this, &PauseScreenLogin::SetSocialInfo);
    }
    SetSocialInfo();
}

void PauseScreenLogin::OnDeactivated() {
    // This list has to match the one in Setup, or a deactivated screen would go on receiving
    // events. After this, Setup must run again before the screen follows changes.
    for (SceneEvent<>* event : {&AuthManager::OnAuthenticated, &AuthManager::OnAuthenticationFailed,
                                &AuthManager::OnLogout, &GameManager::OnConnectivityChanged}) {
        event->Remove(this, &PauseScreenLogin::SetSocialInfo);
    }
}

void PauseScreenLogin::SetSocialInfo() {
    socialIcon->SetSprite(android);
    // Offline the log-in button is shown even to a signed-in player, and the ID is hidden.
    if (!Online()) {
        logInButton->SetActive(true);
        logOutButton->SetActive(false);
        idText->GetObject()->SetActive(false);
        return;
    }
    const bool signedIn = AuthManager::Authenticated();
    logOutButton->SetActive(signedIn);
    logInButton->SetActive(!signedIn);
    // Without a game-server account there is no ID to show; a remembered account whose server failed says so instead.
    const std::string name = AccountName();
    // A signed-in player with an account name sees the ID. One without a name sees the
    // out-of-reach text if the server sign-in failed, and nothing if it did not.
    const bool unreachable = signedIn && name.empty() && AuthManager::ServerSignInFailed();
    idText->GetObject()->SetActive((signedIn && !name.empty()) || unreachable);
    if (unreachable) idText->SetText(Localize("cloudOutOfReach"));
    if (!signedIn || name.empty()) return;
    // The name is captured by value, so the text shows the account as it was when the load was
    // requested.
    AssetManager::LoadSpriteAsset(
        COPY_ICON_ATLAS, {this, [this, name](Asset<SpriteAsset>) {
                              idText->SetText(Localize("yourID") + " " + name + " <sprite=\"CopyUI\" index=0>");
                          }});
}

void PauseScreenLogin::Authenticate() {
    if (AuthManager::Authenticated()) {
        const std::string inUse = RemoteStorageManager::I ? RemoteStorageManager::I->AccountId() : "";
        // The account ID is masked before it goes to the log.
        Log::Info("Already logged in with account id {}", Saves::Remote::MaskedId(inUse));
        return;
    }
    if (!Online()) {
        noInternetAnimator->SetTrigger(AnimHash::SHOW);
        return;
    }
    try {
        AuthManager::I->Authenticate();
    } catch (const std::exception& error) {
        Log::Error("Connection failed to service with message: {}", error.what());
        // The blocker is lifted here only on failure; after a normal return this method leaves it
        // alone.
        GameUI::I->HideInteractivityBlocker();
    }
}

void PauseScreenLogin::LogOut() {
    // The ID disappears at once, while the buttons change when a subscribed event calls
    // SetSocialInfo.
    idText->GetObject()->SetActive(false);
    AuthManager::I->Logout();
}

void PauseScreenLogin::ShowCloudInfo() {
    // Locked until the animation's EnableInfoButton event, so repeated presses cannot restart the
    // info while it plays.
    infoButton->SetInteractable(false);
    infoButtonAnimator->SetTrigger(AnimHash::PRESSED);
    infoAnimator->SetTrigger(AnimHash::SHOW);
}

void PauseScreenLogin::OnCopyIDButton() {
    const std::string name = AccountName();
    // With no account name, nothing is copied and no copied message is shown.
    if (name.empty()) return;
    textCopiedAnimator->SetTrigger(AnimHash::SHOW);
    Platform::Device().SetClipboard(name);
}

}  // namespace UI::Screens::PauseScreen
