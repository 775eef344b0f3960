#pragma once

#include <string>
#include <vector>

#include "engine/core/scene_event.h"
#include "engine/core/shared.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "persistence/records/refinery_upgrade_save_data.h"
#include "refining/upgrades/refinery_upgrade_data.h"

class Image;
class InfoPopup;
class MultipleResourceRequirement;
class RefineryData;
class SingleResourceRequirement;
class Text;

/// A button that sells the next step of one of a refinery's two upgrades, with its cost. A press that cannot buy
/// explains why.
class RefineryUpgradeButton : public Component {
public:
    void Setup(Asset<RefineryData> refineryData, Asset<Qivra::Data::RefineryUpgradeData> refineryUpgradeData);
    virtual void ButtonPressed() = 0;
    virtual void UpdateButtonData() = 0;

    static bool HaveMissingResources(const Qivra::Data::UpgradeRequirement* upgradeRequirements);
    void SetUpgradeRequirements(const Qivra::Data::UpgradeRequirement* upgradeRequirements, bool isLocked);

    bool IsMax() const { return isMax; }
    bool MissingResource() const { return missingResource; }
    Ref<Text> LockedLabel() const { return lockedLabel; }
    const std::vector<Ref<Text>>& UpgradeRequirementLabels() const { return upgradeRequirementLabels; }
    Ref<SceneObject> EnabledContent() const { return enabledContent; }
    Ref<SceneObject> DisabledContent() const { return disabledContent; }
    Ref<InfoPopup> GetInfoPopup() const { return infoPopup; }
    SceneEvent<>& OnUpgraded() { return onUpgraded; }

    void Describe(Fields& fields) override;

protected:
    /// Shows the locked look, or the one that invites a press.
    void ShowLocked(bool locked);
    void SetLockedText(const std::string& text);
    /// Takes the cost again at the press, since the shown state may be old.
    bool Pay(const Qivra::Data::UpgradeRequirement& requirement);

    Ref<Text> lockedLabel;
    Ref<Text> ticketRequirementLabel;
    std::vector<Ref<Text>> upgradeRequirementLabels;
    Ref<InfoPopup> infoPopup;
    Ref<SceneObject> enabledContent;
    Ref<SceneObject> disabledContent;
    Color enoughResourcesColor{1, 1, 1, 1};
    Color notEnoughResourcesColor{1, 0.35f, 0.32f, 1};
    SceneEvent<> onUpgraded;

    bool isMax = false;
    bool missingResource = false;
    Shared<RefineryUpgradeSaveData> upgradeSaveData;
    Asset<RefineryData> refineryData;
    Asset<Qivra::Data::RefineryUpgradeData> refineryUpgradeData;
    std::string maxUpgradeInfo;
    std::string missingUpgradeInfo;
    std::string tierInfo;
};

/// Shortens the time of one product; every sixth step raises the production tier and grants prestige.
class ProductionTimeUpgradeButton : public RefineryUpgradeButton {
public:
    void ButtonPressed() override;
    void UpdateButtonData() override;

    void Describe(Fields& fields) override;

private:
    void GivePrestige() const;

    Ref<Text> timeUpgradeAmountLabel;
};

/// Changes what one refine takes and makes; a step may wait for a production tier.
class ConversionRateUpgradeButton : public RefineryUpgradeButton {
public:
    void ButtonPressed() override;
    void UpdateButtonData() override;

    bool TierLocked() const { return tierLocked; }
    bool IsLocked() const { return isLocked; }

    void Describe(Fields& fields) override;

private:
    std::vector<Ref<Image>> currentProductIcon;
    Ref<SingleResourceRequirement> upgradedProductResourceRequirement;
    Ref<MultipleResourceRequirement> upgradedProductResourceRequirements;
    Ref<Text> currentProductAmountLabel;
    bool tierLocked = false;
    bool isLocked = false;
};
