#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "season_events/season_event_reward_type.h"
#include "shell/pools/effect_manager.h"

class Animator;
class BreadCrumbActivator;
class Image;
class SeasonEventManager;
class Sprite;
class Text;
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
    void ShowSkinOrPet(const EventReward& reward, bool fellBack);
    /// The skin picture at its authored size and place, or smaller and higher for the pet of a pet reward.
    void PlaceSkinIcon(bool petOfPetReward);
    void ShowBuilding(const EventReward& reward);
    void ShowToolUpgrade(const EventReward& reward, bool fellBack);
    void FallBack(bool fellBack);
    void SetupDescriptionLabel(const std::string& key);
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
    /// The skin picture's authored size and place, taken before it first moves.
    std::optional<std::pair<Vector2, Vector2>> _skinIconPlace;
    Ref<SeasonEventManager> _eventManager;
};
