#pragma once

#include "engine/render/screen.h"

#include <string>
#include <vector>

#include "season_events/season_event_reward_type.h"
#include "season_events/ui/season_event_screen.h"
#include "shell/pools/effect_manager.h"

class Animator;
class BreadCrumbActivator;
class SeasonEventManager;
struct EventReward;

/// One reward cell of a pass row: what the reward is, whether it waits, and collecting it.
class SeasonGroupReward : public Component {
public:
    /// A level of -1 is the reward's own level.
    void Initialize(const EventReward* reward, int level);
    void Setup();
    void Unlock();
    /// The cell's button.
    void Collect();
    void SetActive();
    void SetInactive();
    void SetTaken(int level, bool premium);
    void PlayParticleOnPremiumPurchase();

    void Describe(Fields& fields) override;

private:
    void OnDeactivated() override;
    void SetupAmount(const EventReward& reward);
    void SetupIcon(const EventReward& reward, bool fellBack);
    void FallBack(bool fellBack);
    void SetupDescriptionLabel(const std::string& key);
    void ShowIcon(const Ref<Image>& image, const Asset<Sprite>& sprite);
    bool TrackOpen() const;
    bool OverlevelsWaiting() const;
    void ShowTaken();
    /// Blink, glow and shine off, as for a collected reward.
    void Quieten();
    void SetGlowAnimated(bool animated);

    bool isPremium = false;
    Ref<Image> icon, skinIcon;
    Ref<Text> amountLabel, descriptionLabel;
    Ref<SceneObject> lockIcon, takenIcon, glow, shine, upgrade, amountBackground, uncollectedBlinkFx;
    Ref<Image> background;
    Ref<Animator> glowAnimator;
    Effect premiumPurchase;
    Asset<Sprite> ticketSprite, goldenToolsSprite, toolUpgradeSprite, buildingSprite;
    std::vector<Asset<Sprite>> chestSrpites;
    Ref<BreadCrumbActivator> breadCrumb;

    int _level = -1;
    std::string _rewardKey;
    int _amountOnUnlock = 0;
    bool _isUnlocked = false;
    bool _isCollected = false;
    bool _listening = false;
    SeasonEventRewardType _type = SeasonEventRewardType::None;
    Ref<SeasonEventManager> _eventManager;
};

/// One row of the pass: the level, the currency it needs, its progress and its two cells.
class SeasonPassTabRewards : public Component {
public:
    void Setup(const EventReward* mainReward, const EventReward* premReward, int level);
    void SetupProgress();
    void ShowUnlockParticle();

    void Describe(Fields& fields) override;

private:
    void OnDeactivated() override;
    void Initialize(const EventReward* mainReward, const EventReward* premReward, int level);
    void SetupRewards();
    void SetupNewLevel();
    void Listen(bool listen);
    bool IsLastMainRow() const;

    bool isOverleveling = false;
    Ref<SeasonGroupReward> freeReward, premiumReward;
    Ref<RectTransform> progressFill;
    Ref<RectTransform> progressBackground;
    Ref<Text> levelLabel, amountLevelLabel;
    Ref<Image> levelBackground;
    Asset<Sprite> availableLevelBackground, unavailableLevelBackground;
    Ref<SceneObject> grandPrizeRibbon;
    Effect unlockedParticle, grandRewardParticle;

    bool _isInitialized = false;
    bool _listening = false;
    int _level = 0;
    Vector2 _levelLabelPosition;
    Ref<SeasonEventManager> _eventManager;
};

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
