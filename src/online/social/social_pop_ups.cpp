/*
 * Runs the rating, community and new-version pop-ups, the social and support buttons, and the
 * callers that offer a pop-up from a scene event. What has been shown or paid is kept in the game
 * save: opening a pop-up marks it as shown, which its caller checks, and a link is marked as
 * checked when its reward is claimed. The invite and the social buttons share those link marks, so
 * a link paid in one place does not pay in another. Closing often runs through timed routines, and
 * the opened state keeps a second close from starting meanwhile.
 */
#include "online/social/social_pop_ups.h"

#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "foundation/animation/anim_hash.h"
#include "persistence/records/game_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "platform/device/device.h"
#include "platform/publisher/analytics.h"
#include "platform/publisher/publisher.h"
#include "platform/settings.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/game/game_manager.h"
#include "shell/publisher/remotes.h"
#include "ui/core/game_ui.h"
#include "ui/social/social_link_panel.h"
#include "ui/widgets/labels.h"

REGISTER_COMPONENT(RateUsPopUp);
REGISTER_COMPONENT(DiscordInvitePopUp);
REGISTER_COMPONENT(VersionPopUp);
REGISTER_COMPONENT(SocialButton);
REGISTER_COMPONENT(SupportButton);
REGISTER_COMPONENT(RateUsCaller);
REGISTER_COMPONENT(DiscordInviteCaller);

using Analytics::AnalyticsTracker;

namespace {

constexpr float THANKS_DELAY = 0.25f;     ///< Unscaled seconds.
constexpr float THANKS_LENGTH = 1.7f;     ///< Unscaled seconds.
constexpr float CLOSE_LENGTH = 0.15f;     ///< Unscaled seconds.
constexpr float DECLINE_DELAY = 2;        ///< Unscaled seconds.
constexpr float JOIN_DELAY = 0.15f;       ///< Unscaled seconds.
constexpr float JOIN_CLOSE_DELAY = 0.5f;  ///< Unscaled seconds.

/// The links of `TypeOfSocial` 0 to 3, in the settings' `links`.
constexpr std::array SOCIAL_LINKS{"makerFacebook", "makerInstagram", "publisherFacebook", "publisherInstagram"};

// Reports the income under `place` and the movement under `source`, two separate texts, then adds
// the amount and has the resources saved and the display refreshed.
void Grant(ResourceType type, int amount, const std::string& place, const std::string& source) {
    AnalyticsTracker::TrackSoftIncome(type, amount, place);
    AnalyticsTracker::TrackResourceMovement(type, amount, source);
    SaveManager::I->Resources()->AddResource(type, amount, {.save = true, .refresh = true});
}

}  // namespace

std::string StorePageAddress() {
    // The identifier is appended as it is, so the configured base must end exactly where the
    // identifier belongs.
    return Platform::Settings().Link("storeBase") + Platform::Settings().applicationIdentifier;
}

void RateUsPopUp::Describe(Fields& fields) {
    PopUp::Describe(fields);
    fields("animator", animator);
    fields.Method("RateButton", &RateUsPopUp::RateButton);
}

void RateUsPopUp::Open(bool onTop, int orderInLayer) {
    PopUp::Open(onTop, orderInLayer);
    Remotes::TrackRateUs();
    // Marked at opening, not at rating, so a player who closes the pop-up without rating is not
    // offered it again by RateUsCaller.
    SaveManager::I->Game()->SetShowedRateUs(true);
    SaveManager::I->Game()->Save(true);
}

void RateUsPopUp::RateButton() {
    Platform::Device().OpenLink(StorePageAddress());
    // The store opens at every press, but the thanks and the closing start only once.
    if (!Opened()) return;
    // While the thanks play, the pop-up counts as closed, so Close() returns at once and cannot
    // start its own animation over them.
    SetOpened(false);
    GameUI::I->StartRoutine(CloseAfterThanks());
}

// The pop-up goes away 0.25 + 1.7 = 1.95 seconds after the press.
Routine RateUsPopUp::CloseAfterThanks() {
    co_yield Wait::UnscaledSeconds(THANKS_DELAY);
    animator->SetTrigger(AnimHash::CLOSE_THANK_YOU);
    co_yield Wait::UnscaledSeconds(THANKS_LENGTH);
    // Marked open again just before the base closes it, so that PopUp::Close() meets the same
    // state as in a direct close.
    SetOpened(true);
    PopUp::Close();
}

void RateUsPopUp::Close() {
    if (!Opened()) return;
    // Stops a second Close(), or a press of the rate button, from starting another closing routine
    // during the animation.
    SetOpened(false);
    animator->SetTrigger(AnimHash::CLOSE);
    GameUI::I->StartRoutine(CloseAnimated());
}

Routine RateUsPopUp::CloseAnimated() {
    co_yield Wait::UnscaledSeconds(CLOSE_LENGTH);
    SetOpened(true);
    PopUp::Close();
}

void DiscordInvitePopUp::Describe(Fields& fields) {
    PopUp::Describe(fields);
    fields("rewardLabel", rewardLabel);
    fields("collectParticle", collectParticle);
    fields("discordButton", discordButton);
    fields("noThanksButton", noThanksButton);
    fields("steamRewardLabel", steamRewardLabel);
    fields.Method("JoinDiscord", &DiscordInvitePopUp::JoinDiscord);
    fields.Method("WishlistSteam", &DiscordInvitePopUp::WishlistSteam);
    fields.Method("NoThanks", &DiscordInvitePopUp::NoThanks);
}

void DiscordInvitePopUp::Open(bool onTop, int orderInLayer) {
    GameSave& game = *SaveManager::I->Game();
    steamRewardLabel->SetActive(!game.GetSocialChecked(TypeOfSocial::Steam));
    Platform::Analytics().TrackEvent("discord_invite_shown");
    game.SetShowedDiscordInvite(true);
    game.Save(true);
    // JoinDiscord() and NoThanks() leave the buttons disabled, so each opening has to set them
    // anew.
    discordButton->SetInteractable(true);
    noThanksButton->SetActive(false);
    // Paired with the Unpause() in Close(). The routines of this pop-up wait in unscaled seconds,
    // so the pause does not hold them up.
    GameManager::I->Pause();
    Setup();
    PopUp::Open(onTop, orderInLayer);
    StartRoutine(ShowDeclineLater());
}

// The decline button appears 2 seconds after the opening, and it is made pressable again because
// an earlier closing may have disabled it.
Routine DiscordInvitePopUp::ShowDeclineLater() {
    co_yield Wait::UnscaledSeconds(DECLINE_DELAY);
    noThanksButton->SetActive(true);
    noThanksButton->SetInteractable(true);
}

void DiscordInvitePopUp::Setup() {
    // A part that is missing or malformed leaves the value as it was.
    const SocialLinkPanel::RemoteReward reward = SocialLinkPanel::RemoteReward::Read();
    if (reward.type) _rewardType = *reward.type;
    if (reward.amount) _rewardAmount = *reward.amount;
    // A type without display data, such as one never set by the remote reward, leaves the label's
    // text alone.
    if (!AssetManager::Assets().GetResourceUIData(_rewardType)) return;
    rewardLabel->SetText(Format("+{0}{1}", _rewardAmount, Labels::ResourceTag(_rewardType)));
}

void DiscordInvitePopUp::JoinDiscord() {
    GameSave& game = *SaveManager::I->Game();
    // One reward for each link, however often the invite opens.
    const bool pays = !game.GetSocialChecked(TypeOfSocial::Discord);
    if (pays) {
        Platform::Analytics().TrackEvent("discord_invite_click");
        // Marked and saved before the link opens and before the reward is paid, so that no later
        // press finds the link unpaid.
        game.AddSocialChecked(TypeOfSocial::Discord);
        game.Save(true);
    }
    Platform::Device().OpenLink(Platform::Settings().Link("community"));
    // Both buttons stay off until the pop-up closes, so a second press cannot start a second
    // PayAndClose().
    discordButton->SetInteractable(false);
    noThanksButton->SetInteractable(false);
    StartRoutine(PayAndClose(pays));
}

// The reward comes 0.15 seconds after the press and the closing at 0.15 + 0.5 = 0.65 seconds. A
// link that was already paid takes the same time without the effect.
Routine DiscordInvitePopUp::PayAndClose(bool pays) {
    co_yield Wait::UnscaledSeconds(JOIN_DELAY);
    if (pays) {
        collectParticle->Play();
        Grant(_rewardType, _rewardAmount, "Discord Invite", "DiscordInvitePopup");
    }
    co_yield Wait::UnscaledSeconds(JOIN_CLOSE_DELAY);
    Close();
}

// Pays at once and leaves the pop-up open, so the community reward can still be taken. Later
// presses only open the page.
void DiscordInvitePopUp::WishlistSteam() {
    GameSave& game = *SaveManager::I->Game();
    if (!game.GetSocialChecked(TypeOfSocial::Steam)) {
        Platform::Analytics().TrackEvent("steam_wishlist_clicked");
        game.SetSteamWishlistClicked(true);
        game.AddSocialChecked(TypeOfSocial::Steam);
        Grant(ResourceType::Token, STORE_PAGE_TOKENS, "Steam Whishlist Invite", "DiscordInvitePopup");
        // Grant() saves the resources; the two marks set above are in the game save and need a
        // save of their own.
        game.Save(true);
        steamRewardLabel->SetActive(false);
    }
    Platform::Device().OpenLink(Platform::Settings().Link("wishlist"));
}

void DiscordInvitePopUp::NoThanks() {
    discordButton->SetInteractable(false);
    noThanksButton->SetInteractable(false);
    Close();
}

void DiscordInvitePopUp::Close() {
    // Keeps Unpause() to an open pop-up: if something else closes it during the wait in
    // PayAndClose(), that routine's own Close() does nothing.
    if (!Opened()) return;
    GameManager::I->Unpause();
    PopUp::Close();
}

void VersionPopUp::Describe(Fields& fields) {
    PopUp::Describe(fields);
    fields.Method("OpenStore", &VersionPopUp::OpenStore);
}

void VersionPopUp::OpenStore() {
    Platform::Device().OpenLink(StorePageAddress());
}

void SocialButton::Describe(Fields& fields) {
    fields("typeOfSocial", typeOfSocial);
    fields("icon", icon);
    fields("disabledColor", disabledColor);
    fields("collectParticle", collectParticle);
    fields("rewardLabel", rewardLabel);
    fields.Method("Visit", &SocialButton::Visit);
}

void SocialButton::OnActivated() {
    Refresh();
}

void SocialButton::Refresh() {
    // A button can be activated before a save exists; it then keeps its unpaid look. The change
    // goes one way, and nothing here restores the earlier colour or label.
    if (SaveManager::I && SaveManager::I->Game() && SaveManager::I->Game()->GetSocialChecked(typeOfSocial)) {
        icon->SetColor(disabledColor);
        // Paid once, the button no longer promises its coins.
        rewardLabel->SetActive(false);
    }
}

void SocialButton::Visit() {
    GameSave& game = *SaveManager::I->Game();
    // The first visit pays and marks the link; every later one goes straight to the page.
    if (!game.GetSocialChecked(typeOfSocial)) {
        collectParticle->Play();
        // Only the movement is reported here, without the soft income that Grant() also tracks.
        AnalyticsTracker::TrackResourceMovement(ResourceType::Coin, COINS, "Social");
        SaveManager::I->Resources()->AddResource(ResourceType::Coin, COINS, {.save = true, .refresh = true});
        game.AddSocialChecked(typeOfSocial);
        game.Save(true);
        Refresh();
    }
    const int index = static_cast<int>(typeOfSocial);
    // The enum's number picks the link: 0 gives "makerFacebook" and 3 "publisherInstagram".
    // Discord (4) and Steam (5) lie past the table's end, so no page opens for them.
    if (index < static_cast<int>(SOCIAL_LINKS.size()))
        Platform::Device().OpenLink(Platform::Settings().Link(SOCIAL_LINKS[index]));
}

void SupportButton::Describe(Fields& fields) {
    fields.Method("SupportButtonPress", &SupportButton::SupportButtonPress);
}

void SupportButton::SupportButtonPress() {
    Platform::Publisher().OpenSupportPage("");
}

void RateUsCaller::Describe(Fields& fields) {
    fields.Method("ShowRateUs", &RateUsCaller::ShowRateUs);
}

void RateUsCaller::ShowRateUs() {
    // The mark is set by RateUsPopUp::Open(), not here, so other ways of opening the pop-up count
    // too.
    if (!SaveManager::I->Game()->ShowedRateUs()) GameUI::I->ShowRateUs();
}

void DiscordInviteCaller::Describe(Fields& fields) {
    fields.Method("ShowDiscordInvite", &DiscordInviteCaller::ShowDiscordInvite);
}

void DiscordInviteCaller::ShowDiscordInvite() {
    // DiscordInvitePopUp::Open() sets this mark, so an invite opened elsewhere also ends the
    // offers.
    if (!SaveManager::I->Game()->ShowedDiscordInvite()) GameUI::I->ShowDiscordInvite(false);
}
