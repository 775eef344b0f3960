#pragma once

#include "engine/core/shared.h"
#include "engine/scene/component.h"
#include "persistence/records/refinery_upgrade_save_data.h"
#include "ui/core/ui_type.h"

class Image;
class MultipleResourceRequirement;
class RefineryData;
class SingleResourceRequirement;
class Text;
namespace Qivra::Data {
class RefineryUpgradeData;
}

/// What a refinery's upgrades have made of it: its tier and progress, the time of one product, what a refine takes
/// and makes, and the bonus.
class RefineryUpgradeInfoPanel : public Component {
public:
    void Setup(Asset<RefineryData> refineryData, Asset<Qivra::Data::RefineryUpgradeData> refineryUpgradeData);
    void UpdateInfoData();
    void SetCurrentBonusInfo(int tier, int bonusPerTier);
    UIType GetUIType() const;

    void Describe(Fields& fields) override;

private:
    Ref<Image> refineryIcon;
    Ref<Image> progressFillCurrent;
    Ref<Image> progressFillNext;
    std::vector<Ref<Image>> currentProductIcon;
    Ref<Text> currentTierLabel;
    Ref<Text> currentTimeLabel;
    Ref<SingleResourceRequirement> currentProductResourceRequirement;
    Ref<MultipleResourceRequirement> currentProductResourceRequirements;
    Ref<Text> currentProductAmountLabel;
    Ref<Text> currentBonusAmountLabel;
    Ref<Text> prestigeAmount;

    Shared<RefineryUpgradeSaveData> upgradeSaveData;
    Asset<RefineryData> refineryData;
    Asset<Qivra::Data::RefineryUpgradeData> refineryUpgradeData;
};
