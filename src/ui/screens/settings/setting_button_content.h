#pragma once

#include "ui/social/social_link_panel.h"

/// The settings screen's buttons: the account, privacy, restart and the rewarded links.
class SettingButtonContent : public SocialLinkPanel {
public:
    void RestartButton();
    void WithdrawConsent();
    // TODO(online): the sign-in block: SetSocialInfo (on enabling, and on sign-in and connectivity events),
    // Authenticate, LogOut, OnCopyIDButton, ShowCloudInfo with EnableInfoButton.
    // TODO(purchases): RestorePurchases, whose buttons stay hidden.

    void Describe(Fields& fields) override;

private:
    void OnActivated() override;
    static Reward ReadReward();

    Ref<SceneObject> withdrawConsentButton;
};
