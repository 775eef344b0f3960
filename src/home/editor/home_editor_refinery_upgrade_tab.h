#pragma once

#include <vector>

#include "engine/core/shared.h"
#include "home/editor/home_card_cost.h"
#include "home/editor/home_editor_tab.h"
#include "home/editor/home_upgrade_card.h"
#include "home/tiles/home_ground_tile.h"
#include "persistence/records/refinery_upgrade_save_data.h"
#include "ui/core/ui_type.h"

class CustomButton;
class HomeEditorRefineryUpgradeTab;
class Image;
class InfoPopup;
class MultipleResourceRequirement;
class RectTransform;
class RefineryData;
class Text;
namespace Qivra::Data {
class RefineryUpgradeData;
}

/// One of a refinery's two upgrade lines, production time or conversion rate: what its next step gives and costs.
class HomeEditorRefineryUpgradeTabCard : public Component {
public:
    using RefineryUpgradeType = HomeGroundTile::RefineryUpgradeType;

    void Initialize(Ref<HomeEditorScreen> screen, Ref<HomeEditorRefineryUpgradeTab> tab);
    void Refresh();
    void SelectButton();
    void OnTicketButtonSelect();
    bool Available() const { return _available; }
    bool MaxedOut() const { return _maxedOut; }

    void Describe(Fields& fields) override;

protected:
    void OnDeactivated() override;

private:
    void Select();
    void Paint();
    /// The cost of the next step, and whether the line is bought out.
    void UpdateRequirements();
    void WriteTexts();

    RefineryUpgradeType type = RefineryUpgradeType::Production;
    Ref<RectTransform> rect;
    Ref<InfoPopup> infoPopup;
    Ref<Text> titleText;
    Ref<CustomButton> button;
    Ref<Image> backgroundImage;
    Ref<Image> descriptionBackgroundImage;
    Ref<Text> descriptionTitleText;
    Ref<SceneObject> requirementHolder;
    Ref<Image> requirementBackgroundImage;
    Ref<Text> requirementsTitleText;
    Ref<MultipleResourceRequirement> upgradedProductMultipleResources;  ///< Conversion: one refine's inputs after it.
    Ref<Text> productLabel;                                             ///< Conversion: one refine's products after it.

    Ref<HomeEditorScreen> _screen;
    Ref<HomeEditorRefineryUpgradeTab> _tab;
    HomeCardCost _cost;
    /// The maxed line and the locked one's "tier" are localised; a locked line counts tiers from 1.
    static UpgradeCardLook Look();

    HomeUpgradeCard _card;
    int _requiredTier = 0;
    bool _available = false;
    bool _maxedOut = false;
    bool _locked = false;
    bool _requirementsFound = false;
};

/// A tile with a finished refinery: its production tier and what one refine makes, over its two upgrade cards. The
/// upgrades belong to the refinery's kind, so every refinery of that kind shares them.
class HomeEditorRefineryUpgradeTab : public HomeEditorTab {
public:
    void Initialize(Ref<HomeEditorScreen> screen) override;
    void Setup(bool fromShop) override;
    /// The header: tier, its progress, the next tier's prestige, the bonus and one refine.
    void UpdateInfoData();
    void SetCurrentBonusInfo(int tier, int bonusPerTier);

    const Shared<RefineryUpgradeSaveData>& UpgradeSaveData() const { return _upgradeSaveData; }
    const Asset<Qivra::Data::RefineryUpgradeData>& UpgradeData() const { return _refineryUpgradeData; }
    const Asset<::RefineryData>& RefineryData() const { return _refineryData; }
    UIType GetUIType() const;

    void Describe(Fields& fields) override;

private:
    Ref<Image> refineryIcon;
    Ref<Text> refineryTierText;
    Ref<Text> currentTimeLabel;
    std::vector<Ref<Text>> currentProductAmountLabel;  ///< All show the same.
    Ref<Text> currentBonusAmountLabel;
    Ref<Text> prestigeAmount;
    Ref<SceneObject> bonusAmountContent;
    Ref<Image> progressBarFillNext;
    Ref<Image> progressBarFillCurrent;
    std::vector<Ref<Image>> currentProductIcon;
    std::vector<Ref<HomeEditorRefineryUpgradeTabCard>> upgradeCards;
    Ref<MultipleResourceRequirement> currentProductResourceRequirements;

    RoutineToken _progressBarRoutines;
    Shared<RefineryUpgradeSaveData> _upgradeSaveData;
    Asset<::RefineryData> _refineryData;
    Asset<Qivra::Data::RefineryUpgradeData> _refineryUpgradeData;
};
