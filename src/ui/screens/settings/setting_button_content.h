#pragma once

#include "ui/social/social_link_panel.h"

/// The settings screen's buttons: the account, privacy, restart and the rewarded links.
class SettingButtonContent : public SocialLinkPanel {
public:
    void RestartButton();
    void WithdrawConsent();
    // The sign-in block is the pause screen's `PauseScreenLogin`, which sets itself up on enabling.
    /// This platform restores by delivering again; its buttons stay hidden.
    void RestorePurchases();

    void Describe(Fields& fields) override;

private:
    void OnActivated() override;
    static Reward ReadReward();

    Ref<SceneObject> withdrawConsentButton;
};
