/*
 * Pays the player once for the first visit to each of two external links, then opens the link.
 * OfferReward stores the community reward and refreshes the labels, while the store link pays a
 * fixed one. Both click handlers take the same path: on a first visit they set the visited flag in
 * the game save, grant the reward and hide the labels, and in either case they open the link. The
 * flag must be set before Grant, which saves the game record, and before RefreshLabels, which
 * reads it.
 */
#include "ui/social/social_link_panel.h"

#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/render/particle_system.h"
#include "engine/ui/text/text.h"
#include "persistence/records/game_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "platform/device/device.h"
#include "platform/publisher/analytics.h"
#include "platform/settings.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/publisher/remotes.h"
#include "ui/core/game_ui.h"
#include "ui/widgets/labels.h"

namespace {

constexpr float REWARD_SHOW_TIME = 1;  ///< Unscaled seconds before the link opens.

}  // namespace

void SocialLinkPanel::Describe(Fields& fields) {
    fields("discordRewardLabels", discordRewardLabels);
    fields("steamRewardLabels", steamRewardLabels);
    fields("discordRewardParticle", discordRewardParticle);
    fields("steamRewardParticle", steamRewardParticle);
    fields.Method("JoinDiscord", &SocialLinkPanel::JoinDiscord);
    fields.Method("WishlistSteam", &SocialLinkPanel::WishlistSteam);
}

// Each part is judged by itself, so callers must be ready for either to be absent. "Token;5" gives
// both, "Token" gives the type alone, and "Token;5;1" has no amount either, because exactly two
// parts are needed.
SocialLinkPanel::RemoteReward SocialLinkPanel::RemoteReward::Read() {
    const std::vector<std::string> parts = Split(Remotes::Config().discordInviteReward, ';');
    RemoteReward reward;
    if (!parts.empty()) reward.type = ParseEnum<ResourceType>(parts[0]);
    // Drops a value that was parsed but is not a member of the enum.
    if (reward.type && !EnumDefined(*reward.type)) reward.type.reset();
    if (parts.size() == 2) reward.amount = ParseInt(parts[1]);
    // An absent amount counts as 0 here and stays absent; zero itself is kept.
    if (reward.amount.value_or(0) < 0) reward.amount.reset();
    return reward;
}

void SocialLinkPanel::OfferReward(Reward reward) {
    _reward = reward;
    RefreshLabels();
}

void SocialLinkPanel::RefreshLabels() {
    const bool hasIcon = AssetManager::Assets().GetResourceUIData(_reward.type).has_value();
    const auto refresh = [&](const std::vector<Ref<Text>>& labels, TypeOfSocial link) {
        for (const auto& label : labels) {
            label->SetActive(!SaveManager::I->Game()->GetSocialChecked(link));
            // Without icon data the label keeps the text it had.
            if (hasIcon) label->SetText(Format("+{0}{1}", _reward.amount, Labels::ResourceTag(_reward.type)));
        }
    };
    refresh(steamRewardLabels, TypeOfSocial::Steam);
    refresh(discordRewardLabels, TypeOfSocial::Discord);
}

void SocialLinkPanel::JoinDiscord() {
    const auto save = SaveManager::I->Game();
    const bool firstVisit = !save->GetSocialChecked(TypeOfSocial::Discord);
    if (firstVisit) {
        Platform::Analytics().TrackEvent("discord_settings_click");
        save->SetShowedDiscordInvite(true);
        save->AddSocialChecked(TypeOfSocial::Discord);
        Grant(_reward, "Settings Join Discord");
        discordRewardParticle->Play();
        RefreshLabels();
    }
    OpenLink("community", firstVisit ? REWARD_SHOW_TIME : 0);
}

void SocialLinkPanel::WishlistSteam() {
    const auto save = SaveManager::I->Game();
    const bool firstVisit = !save->GetSocialChecked(TypeOfSocial::Steam);
    if (firstVisit) {
        Platform::Analytics().TrackEvent("steam_wishlist_clicked");
        save->SetSteamWishlistClicked(true);
        save->AddSocialChecked(TypeOfSocial::Steam);
        Grant(DEFAULT_REWARD, "Settings Steam Wishlist");
        steamRewardParticle->Play();
        RefreshLabels();
    }
    OpenLink("wishlist", firstVisit ? REWARD_SHOW_TIME : 0);
}

// Expects the caller to have set its flags: the game record is saved before the resources are
// added.
void SocialLinkPanel::Grant(Reward reward, const std::string& place) {
    SaveManager::I->Game()->Save(true);
    Analytics::AnalyticsTracker::TrackSoftIncome(reward.type, reward.amount, place);
    Analytics::AnalyticsTracker::TrackResourceMovement(reward.type, reward.amount, "SettingScreen");
    SaveManager::I->Resources()->AddResource(reward.type, reward.amount, {.save = true, .refresh = true});
}

void SocialLinkPanel::OpenLink(const std::string& name, float delay) {
    // On the root, so that leaving the screen at once does not lose the link.
    GameUI::I->StartRoutine(OpenLinkWithDelay(Platform::Settings().Link(name), delay));
}

// Takes the address by value, since the coroutine outlives the call that passed it. The body uses
// no member of the panel, which may be gone when the wait ends.
Routine SocialLinkPanel::OpenLinkWithDelay(std::string url, float delay) {
    co_yield Wait::UnscaledSeconds(delay);
    Platform::Device().OpenLink(url);
}
