#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "progression/grand_prize/grand_reward.h"
#include "ui/popups/pop_up.h"

class Animator;
class LayoutGroup;
class PickupObject;
class RectTransform;
class Sprite;
class Text;
class WorldChest;
class SpecialOfferRewardWorld;
class GenericOfferRewardWorld;

namespace Qivra::Data::Quests {
class GrandPrizeRewardPoolData;
}
namespace Qivra::UI::Elements {
class TemplatePreview;
}

namespace Qivra::UI::PopUps::GrandPrizePopUps {

class GrandPrizeCard;

/// Opens a claimed chest of any kind: its cards fly out, one boost (an advertisement, a ticket, or free with VIP)
/// grants one line again through the chest's own controller, and the claim throws the rewards to the player.
class GrandPrizeRewardPopUp : public PopUp {
public:
    static constexpr char ChestAddress[] = "AnimatedChests/ChestUIanimated";

    void Initialize(Ref<PopUpManager> popUpManager) override;
    void Setup(Asset<Data::Quests::GrandPrizeRewardPoolData> rewardPool, const QuestSystem::GrandReward& reward);
    void Open(bool onTop, int orderInLayer) override;
    void Close() override;

    void OpenChest();
    void ADBoostButton();
    void VipBoostButton();
    void BuyVipButton();
    void ClaimButton();

    void Describe(Fields& fields) override;

private:
    void Teardown() override;

    void VipBought();
    void RefreshAdBoostButton();
    void SetupCards();
    void OnChestLoaded();
    Routine FlyCards();
    void ShowBoostButtons();
    /// Grants the boost through the controller of the chest's kind; false for a kind without one.
    bool BoostGrant();
    void BoostShow();
    Routine BoostRoll(int rollCount, int boostIndex);
    void WorldThrow();

    Ref<SceneObject> tapToOpenObject;
    Ref<SceneObject> vipBoostContent;
    Ref<SceneObject> adBoostContent;
    Ref<SceneObject> afterBoostClaimObject;
    Asset<Sprite> prestigeSprite;
    Template<GrandPrizeCard> cardTemplate;
    std::vector<Ref<LayoutGroup>> horizontalLayoutGroups;
    std::vector<Ref<RectTransform>> rewardPoints;
    Ref<RectTransform> chestPoint;
    Ref<Text> adBoostLabel;
    Ref<Text> titleLabel;
    Ref<Qivra::UI::Elements::TemplatePreview> chestPreview;
    Template<WorldChest> worldChestTemplate;
    Template<SpecialOfferRewardWorld> resourceRewardTemplate;
    Template<GenericOfferRewardWorld> genericRewardTemplate;
    Curve gibScaleCurve = Curve::Linear();

    Ref<Animator> _previewAnimator;
    bool _ticketsAvailable = false;
    bool _chestOpened = false;
    bool _setup = false;
    bool _boosted = false;
    std::vector<Ref<GrandPrizeCard>> _cards;
    QuestSystem::GrandReward _reward;
    Asset<Data::Quests::GrandPrizeRewardPoolData> _rewardPool;
    RoutineToken _openRoutine;
};

}  // namespace Qivra::UI::PopUps::GrandPrizePopUps
