#pragma once

#include <vector>

#include "season_events/ui/season_event_screen.h"

class RectTransform;
class SeasonEventManager;
class SeasonPassTabRewards;
class Text;

/// The event pass as a column of level rows with an overlevel row below them.
class SeasonPassTab : public SeasonTabContent {
public:
    // The column of rows, by the tops of the rows from the top of the scrolled content.
    static constexpr float Offset = 330;  ///< Row pitch.
    /// Row 0's place. The list begins below the screen's header and tabs rather than under them: no room above.
    static constexpr float MainRewardPosition = -30;
    /// Above the overlevel row, which also stands a whole row further down, where its caption is.
    static constexpr float AdditionalSpaceForLastRewards = 40;

    void Setup() override;
    void Initialize() override;
    void BuyPremium();

    void Describe(Fields& fields) override;

private:
    void OnDeactivated() override;
    void CreateMainRewards();
    void CreateAdditionalReward();
    void SetupRewards();
    /// Brings the current level's row into view.
    void SetupFocus();
    void SetupPremium();
    void PlaceBuyPremium(Screen::Orientation orientation);
    /// The anchored vertical position of a row's top in the column.
    float RowPosition(std::size_t row) const;

    Template<SceneObject> overlevelling;
    Ref<SceneObject> buyPremium;
    Ref<Text> activatePassText;
    float buyPremiumLabelNoAdsPlacement = 20;  ///< The button's height over the foot once advertisements are removed.
    float buyPremiumLabelPlacement = 220;      ///< Its height over the foot above an advertisement banner.
    Ref<RectTransform> content;

    bool _isInitialized = false;
    std::vector<Ref<SeasonPassTabRewards>> _rewardList;
    Ref<SeasonEventManager> _eventManager;
};
