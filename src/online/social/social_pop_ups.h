#pragma once

#include "engine/math/color.h"
#include "online/social/type_of_social.h"
#include "shell/config/resource_type.h"
#include "ui/popups/pop_up.h"

class Animator;
class Button;
class Image;
class ParticleSystem;
class Text;

/// Asks for a rating in the store; once a save. It leaves the game running, and it opens and closes in unscaled time,
/// so that a screen that pauses the game and closes it as it opens, as the outfits screen does, lets it go.
class RateUsPopUp : public PopUp {
public:
    void Open(bool onTop, int orderInLayer) override;
    void Close() override;
    void RateButton();

private:
    void Describe(Fields& fields) override;
    Routine CloseAfterThanks();
    Routine CloseAnimated();

    Ref<Animator> animator;
};

/// Invites the player to the game's community with a reward, and to the desktop edition's store page with another.
class DiscordInvitePopUp : public PopUp {
public:
    static constexpr int STORE_PAGE_TOKENS = 3;

    void Open(bool onTop, int orderInLayer) override;
    void Close() override;
    void Setup();
    void JoinDiscord();
    void WishlistSteam();
    void NoThanks();

private:
    void Describe(Fields& fields) override;
    Routine ShowDeclineLater();
    Routine PayAndClose(bool pays);

    Ref<Text> rewardLabel;
    Ref<ParticleSystem> collectParticle;
    Ref<Button> discordButton;
    Ref<Button> noThanksButton;
    Ref<Text> steamRewardLabel;
    ResourceType _rewardType = ResourceType::None;
    int _rewardAmount = 0;
};

/// Tells that a newer version is in the store.
class VersionPopUp : public PopUp {
public:
    void OpenStore();

private:
    void Describe(Fields& fields) override;
};

/// A link to one of the social pages; its first visit pays 100 coins, after which it shows its disabled colour.
class SocialButton : public Component {
public:
    static constexpr int COINS = 100;

    void Visit();

private:
    void Describe(Fields& fields) override;
    void OnActivated() override;
    void Refresh();

    TypeOfSocial typeOfSocial = TypeOfSocial::VornackFacebook;
    Ref<Image> icon;
    Color disabledColor;
    Ref<ParticleSystem> collectParticle;
    Ref<SceneObject> rewardLabel;  ///< The coins that the first press pays; gone once they are paid.
};

/// Opens the publisher's support page.
class SupportButton : public Component {
public:
    void SupportButtonPress();

private:
    void Describe(Fields& fields) override;
};

/// Placed on a planet, it offers the rating from a scene event, once a save.
class RateUsCaller : public Component {
public:
    void ShowRateUs();

private:
    void Describe(Fields& fields) override;
};

/// Placed on a planet, it offers the community invite from a scene event, once a save.
class DiscordInviteCaller : public Component {
public:
    void ShowDiscordInvite();

private:
    void Describe(Fields& fields) override;
};

/// The address of the application's page in the store.
std::string StorePageAddress();
