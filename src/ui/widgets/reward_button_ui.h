#pragma once

#include "engine/scene/component.h"

class Animator;

/// A button with an advertisement half and a ticket half, of which the chosen one is unfolded
/// (`use: ui/reward_button`).
class RewardButtonUI : public Component {
public:
    static constexpr float AdUnfoldedOffset = -120;

    /// Makes it one plain advertisement button while the remote `ticketRewardsEnabled` is 0.
    void UpdateTicketAvailability();
    /// Does that, and unfolds the half that the game save has chosen: at once, or with the selecting animation.
    void ShowChoice(bool animate);

    Ref<Animator> PivotAnimator() const { return pivotAnimator; }

    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;

private:
    Ref<SceneObject> ticketFolded;
    Ref<SceneObject> ticketUnfolded;
    Ref<SceneObject> adFolded;
    Ref<SceneObject> adUnfolded;
    Ref<Animator> pivotAnimator;
};
