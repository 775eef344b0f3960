#pragma once

#include <string>
#include <vector>

#include "home/editor/home_card_cost.h"
#include "home/editor/home_editor_tab.h"
#include "home/editor/home_upgrade_card.h"

class CustomButton;
class HomeResourceTier;
class Image;
class InfoPopup;
class RectTransform;
class Text;

/// A tile with a resource node: one more node of its tier, or after the last the next tier in its place.
class HomeEditorResourceUpgradeTab : public HomeEditorTab {
public:
    void Initialize(Ref<HomeEditorScreen> screen) override;
    void Open(TabOpening how, Action<> callback) override;
    void Setup(bool fromShop) override;
    void SelectButton();
    void OnTicketButtonSelect();
    Ref<RectTransform> UpgradeCardRect() const { return upgradeCardRect; }
    bool Available() const { return _available; }
    /// How long a node takes to grow back, as minutes and seconds within the hour: hours are not shown.
    static std::string RegrowthText(int seconds);

    void Describe(Fields& fields) override;

protected:
    void OnDeactivated() override;

private:
    void Select();
    void Refresh() { Setup(false); }
    enum class TierCard { InTier, Current, Next };
    /// What a tier's nodes give: one node's yield, the tier's capacity, the time to grow again and the tool; the
    /// in-tier card also shows what its `nodes` hold.
    void WriteTierTexts(const HomeResourceTier& tier, TierCard card, int nodes);
    void ShowTierCards(const std::vector<HomeResourceTier>& tiers, int tier);
    void ShowInTierCard(const std::vector<HomeResourceTier>& tiers, int tier, int upgrade);
    /// The cards' backgrounds tell whether the next step can be paid now.
    void Paint();
    /// A step that costs nothing has no price line: the bar and the icon move down into its place.
    void PlacePriceLine(bool shown);

    Ref<SceneObject> upgradeCardHolder;
    Ref<RectTransform> upgradeCardRect;
    Ref<CustomButton> upgradeButton;
    Ref<InfoPopup> upgradeInfoPopup;
    Ref<Image> upgradeBackgroundImage;
    Ref<Text> upgradeTitleText;
    Ref<Image> upgradeDescriptionBackgroundImage;
    Ref<Image> upgradeRequirementBackgroundImage;
    Ref<SceneObject> upgradeDescriptionHolder;
    Ref<Text> upgradeDescriptionTitleText;
    Ref<RectTransform> upgradeResourceIconRect;
    Ref<Image> upgradeResourceIconImage;
    Ref<RectTransform> upgradeProgressBarRect;
    Ref<Image> upgradeProgressBarFillNext;
    Ref<Image> upgradeProgressBarFillCurrent;
    Ref<Text> upgradeLevelText;
    Ref<Text> upgradeTimeText;
    Ref<Text> upgradeSizeText;
    Ref<SceneObject> upgradeRequirementHolder;
    Ref<Text> upgradeRequirementsTitleText;
    Ref<SceneObject> currentCardHolder;
    Ref<Text> currentTitleText;
    Ref<Image> currentResourceIconImage;
    Ref<Text> currentCapacityText;
    Ref<Text> currentLevelText;
    Ref<Text> currentTimeText;
    Ref<SceneObject> nextCardHolder;
    Ref<RectTransform> nextCardRect;
    Ref<CustomButton> nextButton;
    Ref<InfoPopup> nextInfoPopup;
    Ref<Text> nextTitleText;
    Ref<Image> nextTileResourceImage;
    Ref<Image> nextBackgroundImage;
    Ref<SceneObject> nextPrestigeHolder;
    Ref<Image> nextPrestigeBackgroundImage;
    Ref<Text> nextPrestigeTitleText;
    Ref<Image> nextProgressBarFillNext;
    Ref<Image> nextProgressBarFillCurrent;
    Ref<Text> nextSizeText;
    Ref<Image> nextRequirementBackgroundImage;
    Ref<Text> nextCapacityText;
    Ref<Text> nextLevelText;
    Ref<Text> nextTimeText;
    Ref<Text> nextRequirementsTitleText;

    bool _available = false;
    bool _tierUpgrade = false;
    bool _maxedOut = false;
    bool _requirementsFound = false;  ///< The next step has a price table entry; without one it is not sold.
    bool _tutorial = false;           ///< Fixed when the tab opens: every step is free while the home tutorial runs.
    float _initialUpgradeProgressBarPosition = 0;   ///< The authored y of the in-tier bar.
    float _initialUpgradeResourceIconPosition = 0;  ///< The authored y of the in-tier icon.
    HomeCardCost _cost;
    HomeUpgradeCard _card;
    RoutineToken _progressBarRoutinesCurrent;
    RoutineToken _progressBarRoutinesNext;
};
