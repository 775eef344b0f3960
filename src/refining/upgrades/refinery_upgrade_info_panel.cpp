/*
 * Fills the panel that shows where a refinery stands: its tier, progress, duration, recipe,
 * product and bonus. Setup stores the data and the save record and must run before UpdateInfoData,
 * which reads them without a check. The panel does not follow later changes by itself, so
 * UpdateInfoData has to be called again after an upgrade.
 */
#include "refining/upgrades/refinery_upgrade_info_panel.h"

#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "refining/refineries/refinery_data.h"
#include "refining/upgrades/refinery_upgrade_data.h"
#include "refining/upgrades/resource_requirement.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/product_data.h"
#include "ui/core/game_ui.h"
#include "ui/core/ui_type_provider.h"
#include "ui/widgets/labels.h"

REGISTER_COMPONENT(RefineryUpgradeInfoPanel);

void RefineryUpgradeInfoPanel::Describe(Fields& fields) {
    fields("refineryIcon", refineryIcon);
    fields("progressFillCurrent", progressFillCurrent);
    fields("progressFillNext", progressFillNext);
    fields("currentProductIcon", currentProductIcon);
    fields("currentTierLabel", currentTierLabel);
    fields("currentTimeLabel", currentTimeLabel);
    fields("currentProductResourceRequirement", currentProductResourceRequirement);
    fields("currentProductResourceRequirements", currentProductResourceRequirements);
    fields("currentProductAmountLabel", currentProductAmountLabel);
    fields("currentBonusAmountLabel", currentBonusAmountLabel);
    fields("prestigeAmount", prestigeAmount);
}

UIType RefineryUpgradeInfoPanel::GetUIType() const {
    // The key is built from the enum's name, so each kind of refinery can have a look of its own.
    // It needs refineryData, and so Setup.
    return GameUI::I->GetUITypeProvider().Get("Refinery." + EnumName(refineryData->refineryType));
}

void RefineryUpgradeInfoPanel::Setup(Asset<RefineryData> data, Asset<Qivra::Data::RefineryUpgradeData> upgradeData) {
    refineryData = std::move(data);
    refineryUpgradeData = std::move(upgradeData);
    upgradeSaveData = SaveManager::I->Game()->GetRefineryUpgrade(refineryData->refineryType);
    refineryIcon->GetObject()->SetActive(true);
    refineryIcon->SetSprite(refineryData->refineryIcon);
}

void RefineryUpgradeInfoPanel::UpdateInfoData() {
    const int prestige = refineryUpgradeData->PrestigePerTier();
    // The number of whole tiers that the table covers. The division is between integers: with 6
    // steps to a tier, 30 steps make 5 tiers and 32 still make 5.
    const int tiers =
        static_cast<int>(refineryUpgradeData->ProductionTimeUpgrades().size()) / RefineryUpgradeSaveData::MAX_PROGRESS;
    // Hidden when a tier grants nothing or none is left to reach: with 5 tiers, a stored tier of 4
    // still shows the reward and 5 does not.
    prestigeAmount->GetObject()->SetActive(prestige >= 1 && upgradeSaveData->tier < tiers);
    prestigeAmount->SetText(Format("{0}", prestige) + Labels::SpriteTag("Prestige"));

    const float steps = RefineryUpgradeSaveData::MAX_PROGRESS;
    progressFillCurrent->SetFillAmount(static_cast<float>(upgradeSaveData->progress) / steps);
    // Runs one step ahead of the current fill, to show what the next purchase adds. At progress 2
    // of 6 the current bar stands at a third and this one at a half.
    progressFillNext->SetFillAmount(static_cast<float>(upgradeSaveData->progress + 1) / steps);
    // The save counts tiers from 0 and the label from 1, so a new refinery reads as tier 1.
    currentTierLabel->SetText(Format("{0} {1}", Localize("tier"), upgradeSaveData->tier + 1));
    // Other looks leave the time label untouched.
    if (GetUIType() == UIType::Default)
        currentTimeLabel->SetText(Format("{0:#.00} s", refineryData->RefiningDuration()));

    const std::vector<ResourceCollection> requirements = refineryData->GetRequirements(0);
    // Calling front on an empty vector is undefined, so a refinery without requirements skips the
    // recipe.
    if (!requirements.empty()) {
        ShowRequirements(requirements.front(), *currentProductResourceRequirement, *currentProductResourceRequirements);
    }
    const std::optional<ProductInfo> product = refineryData->FirstProduct(0);
    currentProductAmountLabel->SetText(Format("{0}", product ? product->amount : 0));
    if (product) {
        // The sprite arrives through two callbacks, after this method may have returned, so the
        // icons can change later than the texts around them.
        AssetManager::Assets().GetProductData(
            product->productKey, {this, [this](Asset<ProductData> data) {
                                      if (!data) return;
                                      data->GetSprite({this, [this](Asset<Sprite> sprite) {
                                                           for (const Ref<Image>& icon : currentProductIcon)
                                                               icon->SetSprite(sprite);
                                                       }});
                                  }});
    }
    SetCurrentBonusInfo(upgradeSaveData->tier, refineryUpgradeData->BonusPerTier());
}

void RefineryUpgradeInfoPanel::SetCurrentBonusInfo(int tier, int bonusPerTier) {
    // The bonus adds up over the tiers gained and starts from nothing: at 5 per tier, a stored
    // tier of 0 reads +0% and 3 reads +15%.
    currentBonusAmountLabel->SetText(Format("+{0}%", tier * bonusPerTier));
}
