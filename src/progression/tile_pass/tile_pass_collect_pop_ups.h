#pragma once

#include <vector>

#include "foundation/processes/process_handle.h"
#include "progression/tile_pass/tile_pass_rewards.h"
#include "ui/popups/pop_up.h"

class Animator;
class Image;
class Sprite;
class Text;

namespace Qivra::TilePass {

/// One collected reward in the collect popup.
class TilePassCollectRewardCard : public Component {
public:
    void Initialize(const TilePassReward& reward);

    void Describe(Fields& fields) override;

private:
    void ShowAmount(const std::string& sheet, int value);

    Ref<Text> amount;
    Ref<Text> characterTitle;
    Ref<Image> icon;
    Ref<Image> background;
    Asset<Sprite> legendary;
    Asset<Sprite> super;
    Ref<SceneObject> amountObject;
    Ref<SceneObject> characterObject;

    int _serial = 0;
};

/// What one claim of the tile pass collected; closing it flies the resources and tickets into the header.
class TilePassCollectPopUp : public PopUp {
public:
    void Setup(const std::vector<TilePassReward>& sortedRewards);
    void Open(bool onTop, int orderInLayer) override;
    void Close() override;

    void Describe(Fields& fields) override;

private:
    Routine Collect();
    void CollectResource(const TilePassReward& reward);

    Ref<Transform> content;
    Ref<SceneObject> closeButton;
    Template<TilePassCollectRewardCard> cardTemplate;
    float collectDelayTime = 3;  ///< Unscaled seconds.

    std::vector<Ref<TilePassCollectRewardCard>> _rewardCards;
    std::vector<TilePassReward> _sortedRewards;
    ProcessHandle _collectProcess{"TilePassCollectPopUp/Collect"};
};

/// The new skins and pets of a claim, one at a time.
class TilePassCharacterCollectPopUp : public PopUp {
public:
    void Setup(const std::vector<TilePassReward>& rewards);
    void SetVisuals();
    void Hide();
    void CheckNextReward();

    void Describe(Fields& fields) override;

private:
    Ref<Text> titleText;
    Ref<Text> characterTitleText;
    Ref<Image> characterIcon;
    Ref<Image> petIcon;
    Ref<Animator> animator;

    std::vector<TilePassReward> _rewards;
};

}  // namespace Qivra::TilePass
