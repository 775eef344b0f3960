#pragma once

#include "ui/social/social_link_panel.h"

class Image;

namespace UI::Screens::PauseScreen {

/// The portrait of the character that the player wears.
class PauseScreenAvatar : public Component {
public:
    void UpdateAvatarIcon();

    void Describe(Fields& fields) override;

private:
    Ref<Image> portrait;
};

/// The pause screen's way to the settings and to the rewarded links.
class PauseScreenSettingPanel : public SocialLinkPanel {
public:
    void Setup();
    void OpenSettingScreen();

    void Describe(Fields& fields) override;
};

}  // namespace UI::Screens::PauseScreen
