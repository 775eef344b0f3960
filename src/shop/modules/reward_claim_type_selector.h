#pragma once

#include "engine/core/enum.h"
#include "engine/core/scene_event.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "foundation/processes/process_handle.h"

class Image;
class RectTransform;

namespace UI::Screens::ShopScreen::Elements {

/// How a reward of the shop is claimed.
ENUM(RewardClaimType, Ticket, Ad);

/// A two-way switch between paying tickets and watching an advertisement: a marker slides between the choices, the
/// colours follow, and each choice's objects show only while it is selected.
class RewardClaimTypeSelector : public Component {
public:
    /// Selects `Ticket`.
    void Setup() { SetClaimType(RewardClaimType::Ticket); }
    /// Selects at once, and tells the listeners even when the choice stays.
    void SetClaimType(RewardClaimType type);
    /// The switch's button: the other choice, animated on unscaled time.
    void ToggleClaimType();

    RewardClaimType GetRewardClaimType() const { return _rewardClaimType; }
    SceneEvent<RewardClaimType> OnRewardClaimTypeSet;

    void Describe(Fields& fields) override;

private:
    void OnDeactivated() override { KillAllAnimations(); }
    void ToggleSceneObjects();
    void KillAllAnimations();

    Ref<RectTransform> selectTransform;
    Ref<Image> claimAdType, claimTicketType, adIcon, ticketIcon, background;
    float animationDuration = 0.25f;     ///< Seconds of unscaled time.
    Vector2 adPosition, ticketPosition;  ///< Anchored positions of the marker.
    Color adColor, ticketColor, transparentColor, semiTransparentColor, opaqueColor;
    std::vector<Ref<SceneObject>> adSceneObjects, ticketSceneObjects;

    RewardClaimType _rewardClaimType = RewardClaimType::Ticket;
    ProcessHandle _adFadeAnimation{"RewardClaimTypeSelector/Ad Fade"};
    ProcessHandle _ticketFadeAnimation{"RewardClaimTypeSelector/Ticket Fade"};
    ProcessHandle _adIconFadeAnimation{"RewardClaimTypeSelector/Ad Icon Fade"};
    ProcessHandle _ticketIconFadeAnimation{"RewardClaimTypeSelector/Ticket Icon Fade"};
    ProcessHandle _colorAnimation{"RewardClaimTypeSelector/Color"};
    ProcessHandle _moveAnimation{"RewardClaimTypeSelector/Move"};
};

}  // namespace UI::Screens::ShopScreen::Elements
