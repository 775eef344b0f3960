#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "shell/pools/effect_manager.h"

class Image;
class RectTransform;
class SeasonEventManager;
class SeasonGroupReward;
class Sprite;
class Text;
struct EventReward;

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
    /// The row's bar at a share of its height: at once, or rising to it.
    void SetFill(float share, bool animated);
    /// The overlevel row, once the level has passed the one that it shows.
    bool MovesOn() const;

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
