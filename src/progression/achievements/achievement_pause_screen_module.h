/*
 * Declares the achievement page of the pause screen: a controller for the breadcrumb dots, a
 * module that creates the cards, and the card itself. The module's controller member is typed as
 * the concrete controller, and its cards come from one item template. A card stores only an
 * achievement id and works on the entity behind it, passing that entity to its Show methods.
 * Completion, claim and reward are read from the entity, so the card holds no second copy of them.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/math/color.h"
#include "progression/achievements/rarity_icon.h"
#include "ui/screens/pause/pause_screen_module.h"

class Animator;
class BreadCrumbActivator;
class InfoPopup;
class RectTransform;
class Sprite;
class Text;

namespace Vornack::Achievements {
class AchievementEntity;
}
namespace Qivra::Achievements {
class AchievementEntity;
class AchievementRecord;
}  // namespace Qivra::Achievements

namespace UI::Screens::PauseScreen::Modules {

/// Keeps one dot for each achievement that waits for its claim.
class AchievementPauseScreenModuleController : public PauseScreenModuleController {
public:
    AchievementPauseScreenModuleController(Asset<PauseScreenData> data, PauseScreenModuleType type,
                                           Shared<ModuleEntity> moduleEntity);

    bool AppearBreadCrumbNeeded() const override { return false; }
    void SetupBreadcrumbs() override;
    /// The module's path, then the achievement's id.
    std::string GetBreadcrumbPath(const Vornack::Achievements::AchievementEntity& entity) const;

private:
    // Takes the library type. Visibility and reward exist only on the game type, which GameEntity
    // reaches by a dynamic_cast that throws for any other entity.
    void SetupBreadcrumb(Vornack::Achievements::AchievementEntity& entity);
};

class AchievementPauseScreenModule;

/// One achievement's card: its look follows the state, and its button claims the reward.
class AchievementPauseScreenModuleItem : public PauseScreenModuleItem {
public:
    const std::string& Id() const { return _id; }
    void SetId(std::string id) { _id = std::move(id); }
    Shared<Qivra::Achievements::AchievementEntity> Entity() const;

    void Refresh() override;
    // AchievementEntity::Claim returns nothing and ignores an achievement that is open or already
    // claimed, so a refusal shows only in Claimed() or in OnClaimed not being raised.
    void ClaimRewardButton();

    void Describe(Fields& fields) override;

private:
    void OnDeactivated() override;
    void Validate(std::vector<std::string>& problems) override;

    // Rarity is read through GameRecord(), as the remote list can replace the reward but not the
    // rarity.
    void ShowRarity(const Qivra::Achievements::AchievementEntity& entity) const;
    void ShowTexts(const Qivra::Achievements::AchievementEntity& entity) const;
    // Unlike the other Show methods this one is not const, which lets it replace _fill. A value of
    // 3 with a maximum of 12 is a share of 0.25.
    void ShowProgress(const Qivra::Achievements::AchievementEntity& entity);
    // The amount belongs to the entity, not to its record: with 50 authored and 80 in the remote
    // list, the entity's RewardAmount() is 80.
    void ShowReward(const Qivra::Achievements::AchievementEntity& entity) const;
    void ShowCurrency(const Qivra::Achievements::AchievementEntity& entity) const;
    void SetAnimatorStates(const Qivra::Achievements::AchievementEntity& entity) const;
    // The reward type may be a number outside the enum, because the remote value is cast
    // unchecked; such a claim pays nothing.
    void GrantReward(const Qivra::Achievements::AchievementEntity& entity) const;

    std::vector<RarityIcon> lockedRarityIcons;
    std::vector<RarityIcon> unlockedRarityIcons;
    Ref<Image> achievementIcon;
    Ref<Image> background;
    Asset<Sprite> availableBackground;
    Asset<Sprite> unavailableBackground;
    Ref<Text> achievementNameText;
    Ref<Text> achievementDescriptionText;
    Color availableNameColor = Color(1, 1, 1, 1);
    Color unavailableNameColor = Color(0.6f, 0.6f, 0.6f, 1);
    Color unavailableDescriptionColor = Color(0.6f, 0.6f, 0.6f, 1);
    Ref<Image> progressBarInfill;
    Ref<Image> progressBarCompletedIcon;
    Ref<Text> progressBarAmountText;
    Ref<RectTransform> progressBarBackground;
    Ref<Image> lockedRewardBackground;
    Ref<Image> unlockedRewardBackground;
    Ref<Image> claimedRewardBackground;
    Ref<Text> rewardAmountText;
    Ref<Text> rewardSpriteText;
    Ref<Image> claimedRewardIcon;
    Ref<InfoPopup> lockedPopup;
    Ref<InfoPopup> claimedPopup;
    std::vector<Ref<Image>> rewardParticles;
    Ref<BreadCrumbActivator> breadCrumbActivator;
    Ref<Animator> animator;

    std::string _id;
    // Kept as a member so that the running tween can still be reached after the call that started
    // it.
    Tween _fill;
};

/// Lists every achievement as a card, claimable ones first, with an info button that offers the recalculation.
class AchievementPauseScreenModule : public PauseScreenModule {
public:
    void Setup() override;
    void InfoButton();
    /// Claimable, claimed, then begun by share done, then untouched; each in authored order.
    static std::vector<Shared<Qivra::Achievements::AchievementEntity>> GetSortedEntities();

    void Describe(Fields& fields) override;

protected:
    void Initialize() override;

private:
    void OnDeactivated() override;
    void CreateItems();

    Template<AchievementPauseScreenModuleItem> itemTemplate;
    Ref<SceneObject> infoButtonObject;

    Shared<AchievementPauseScreenModuleController> _achievementController;
};

}  // namespace UI::Screens::PauseScreen::Modules
