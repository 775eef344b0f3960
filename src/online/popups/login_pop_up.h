#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "ui/popups/pop_up.h"

class Animator;
class AnimatorEventHandler;
class Button;
class Image;
class Text;

/// What the two sign-in popups show alike: the sign-in button's text and platform icon, and the notice that there is no
/// connection. Listed in each popup's own fields.
struct SignInOffer {
    Ref<Animator> noInternetAnimator;
    Ref<Text> loginText;
    Ref<Image> socialIcon;
    Asset<Sprite> android;
    Asset<Sprite> iOS;

    void Describe(Fields& fields);
    /// Writes the button's text and icon.
    void SetUp(const std::string& text) const;
    /// Whether the device is online; when not, shows the notice.
    bool OnlineOrSaySo() const;
};

/// Offers the sign-in that keeps the player's progress in the cloud; once a save by the first-popup check.
class LoginPopUp : public PopUp {
public:
    void Open(bool onTop, int orderInLayer) override;
    void Setup();
    void LoginInSocials();

private:
    void Describe(Fields& fields) override;

    SignInOffer _offer;
};

/// Placed on a planet, it offers the sign-in from a scene event to a player who is not signed in.
class LoginCaller : public Component {
public:
    void ShowLoginScreen();

private:
    void Describe(Fields& fields) override;
};

/// Warns, once a save, that progress is not kept in the cloud without a sign-in, and offers the sign-in. Its close does
/// not bring the header panels back, since what it stands before opens next.
class CloudSaveWarningPopUp : public PopUp {
public:
    /// Through the popup queue, or at once past it, over a screen that holds the queue back.
    enum class Route { Queue, AtOnce };

    /// Opens the warning before `open` for a player who neither saw it nor signed in; otherwise runs `open` at once.
    static void ShowBefore(Action<> open, Route route = Route::Queue);

    void Open(bool onTop, int orderInLayer) override;
    void Close() override;
    void SetUp();
    void LoginInSocials();
    void SetCloseAction(Action<> action) { _closeAction = std::move(action); }

private:
    void Describe(Fields& fields) override;

    SignInOffer _offer;
    Action<> _closeAction;
};

namespace UI::Screens::PauseScreen {

/// The pause screen's sign-in: the sign-in or sign-out button, the player's ID to copy, and what the cloud is for.
class PauseScreenLogin : public Component {
public:
    void Setup();
    void SetSocialInfo();
    void Authenticate();
    void LogOut();
    void ShowCloudInfo();
    void OnCopyIDButton();

private:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override { Setup(); }
    void OnDeactivated() override;

    Ref<SceneObject> logInButton;
    Ref<SceneObject> logOutButton;
    Ref<Text> loginText;
    Ref<Text> logoutText;
    Ref<Text> idText;
    Ref<Animator> infoAnimator;
    Ref<Animator> noInternetAnimator;
    Ref<Animator> textCopiedAnimator;
    Ref<Animator> infoButtonAnimator;
    Ref<Button> infoButton;
    Asset<Sprite> android;
    Asset<Sprite> iOS;
    Ref<Image> socialIcon;
    Ref<AnimatorEventHandler> infoAnimatorHandler;
};

}  // namespace UI::Screens::PauseScreen
