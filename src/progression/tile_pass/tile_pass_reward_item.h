#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "progression/tile_pass/tile_pass_rewards.h"

class Animator;
class BreadCrumbActivator;
class CustomButton;
class Image;
class InfoPopup;
class Sprite;
class Text;
namespace Vornack::Utility {
class AnimatorEvents;
}

namespace Qivra::TilePass {

/// One reward of a step: what it gives, whether the tiles and the track allow it, and its claim.
class TilePassRewardItem : public Component {
public:
    NESTED_ENUM(TilePassItemType, Basic, Premium, Legendary);

    void Initialize(const TilePassTileRewards& step, const TilePassReward& reward);
    void UpdateState();
    void Claim();
    /// A paid track was bought: a reached step's lock springs open, and the state follows at the clip's "Unlock".
    void AnimateLock();

    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;

private:
    void Teardown() override;
    bool Claimed() const;
    bool StepReached() const;
    bool Reachable() const;
    void SetCollectedVisuals(bool collected);
    void UpdateInfoPopUpText();
    void ShowAmount(Asset<Sprite> card, const std::string& sheet, int amount);
    void ShowCharacter(Asset<Sprite> card, const std::string& name, Ref<Image> picture, Asset<Sprite> sprite);
    void OnSingleResourceCollected();
    void RemoveSingleResourceCollectEvent();

    Ref<Animator> shineAnimator;
    Ref<Text> amount;
    Ref<Text> title;
    Ref<Image> icon;
    Ref<Image> characteIcon;  ///< The picture of a skin; `icon` shows everything else.
    Ref<Image> background;
    Ref<Image> amountBackground;
    Ref<Vornack::Utility::AnimatorEvents> lockAnimatorEvents;
    Ref<Animator> lockAnimator;  ///< Off until a purchase; switched on, it plays the opening once.
    Ref<SceneObject> lockObject;
    Ref<SceneObject> unlockEffect;
    Ref<SceneObject> resourceAmount;
    Ref<SceneObject> characterTitle;
    Ref<BreadCrumbActivator> breadCrumbActivator;
    Ref<InfoPopup> infoPopup;
    Ref<CustomButton> claimButton;
    Ref<SceneObject> checkMark;
    Ref<SceneObject> claimable;
    Ref<SceneObject> claimedOverlay;
    Asset<Sprite> legendary;
    Asset<Sprite> super;
    TilePassItemType tilePassItemType = TilePassItemType::Basic;
    float collectedOpacity = 0.3f;  ///< Alpha of a collected reward's picture and amount.

    TilePassReward _tilePassReward;
    int _tileAmount = -1;  ///< Of its step; -1 before `Initialize`.
    int _serial = 0;
};

}  // namespace Qivra::TilePass
