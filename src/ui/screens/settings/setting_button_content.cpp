/*
 * Serves the buttons of the settings screen by passing each press to the purchaser, the game
 * manager or the remote settings. At each activation it decides whether the consent button shows,
 * reports the event and offers the link reward.
 */
#include "ui/screens/settings/setting_button_content.h"

#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "platform/publisher/analytics.h"
#include "purchases/store/game_purchaser.h"
#include "shell/game/game_manager.h"
#include "shell/publisher/remotes.h"

REGISTER_COMPONENT(SettingButtonContent);

void SettingButtonContent::Describe(Fields& fields) {
    SocialLinkPanel::Describe(fields);
    fields("withdrawConsentButton", withdrawConsentButton);
    fields.Method("RestartButton", &SettingButtonContent::RestartButton);
    fields.Method("WithdrawConsent", &SettingButtonContent::WithdrawConsent);
    fields.Method("RestorePurchases", &SettingButtonContent::RestorePurchases);
}

void SettingButtonContent::RestorePurchases() {
    GamePurchaser::I->RestorePurchases();
}

void SettingButtonContent::OnActivated() {
    // Asked again at every activation, so a changed answer shows the next time the settings open.
    withdrawConsentButton->SetActive(Remotes::RequireGDPR());
    Platform::Analytics().TrackEvent("discord_settings_shown");
    OfferReward(ReadReward());
}

SocialLinkPanel::Reward SettingButtonContent::ReadReward() {
    const RemoteReward remote = RemoteReward::Read();
    // Type and amount count only as a pair. If either is missing, the raw text is logged and the
    // default reward replaces both, so a half-read reward is never offered.
    if (remote.type && remote.amount) return {*remote.type, *remote.amount};
    Log::Error("Malformed discordInviteReward: {}", Remotes::Config().discordInviteReward);
    return DEFAULT_REWARD;
}

void SettingButtonContent::RestartButton() {
    GameManager::I->RestartScene();
}

void SettingButtonContent::WithdrawConsent() {
    Remotes::WithdrawConsent();
}
