#pragma once

#include <vector>

#include "engine/ui/ui_component.h"

class Text;

namespace Data::PrestigeRewards {
class PrestigeRewardCollections;
}  // namespace Data::PrestigeRewards

namespace Qivra::Prestige {

class PrestigeRewardUnit;

/// One level row of the prestige track: the level's main reward in the middle, the pass track on the left and the
/// free track on the right.
class PrestigeUnit : public UiComponent {
public:
    static constexpr float HIDE_OFFSET = 350;

    /// `rewardCollections` null makes the coming-soon row.
    void Setup(int index, Data::PrestigeRewards::PrestigeRewardCollections* rewardCollections);
    void Refresh();
    void Appear(bool up, int queueIndex);

    /// The row's anchored position plus its level reward unit's.
    Vector2 LevelRewardAnchoredPos() const;
    int LevelRewardExpRequired() const;
    Ref<PrestigeRewardUnit> LevelReward() const { return levelRewardUnit; }

    /// Whether the row lies in or near a view of that height over the content scrolled to `contentY`; it is switched
    /// off otherwise.
    bool NearView(float contentY, float viewportHeight) const;

    bool comingSoon = false;

    void Describe(Fields& fields) override;

private:
    void AppearDelayed(Ref<PrestigeRewardUnit> unit, float delay);

    Ref<PrestigeRewardUnit> levelRewardUnit;
    Ref<Text> milestoneLabel;
    bool haveIntermediateRewards = true;
    std::vector<Ref<PrestigeRewardUnit>> leftSideRewardUnits;   ///< The pass track.
    std::vector<Ref<PrestigeRewardUnit>> rightSideRewardUnits;  ///< The free track.
};

}  // namespace Qivra::Prestige
