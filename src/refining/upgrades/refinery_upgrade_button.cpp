/*
 * Sells refinery upgrades through two buttons on a shared base, one for production time and one
 * for the conversion rate. Setup has to come first, since it fetches the data and the save record
 * that the rest reads. UpdateButtonData works out the maximum, lock and missing-resource flags and
 * redraws. ButtonPressed runs it again, then either explains the refusal or pays, raises the level
 * in the save and raises onUpgraded.
 */
#include "refining/upgrades/refinery_upgrade_button.h"

#include <algorithm>

#include "characters/player/player.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/sprite_asset.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/math_ext.h"
#include "persistence/records/game_save.h"
#include "persistence/records/prestige_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "refining/refineries/refinery_data.h"
#include "refining/refineries/refinery_stock.h"
#include "refining/upgrades/resource_requirement.h"
#include "refining/upgrades/upgrade_payment.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/product_data.h"
#include "shell/events/event_manager.h"
#include "shell/levels/level_manager.h"
#include "ui/core/game_ui.h"
#include "ui/rewards/particle_settings.h"
#include "ui/widgets/info_popup.h"
#include "ui/widgets/labels.h"
#include "world/level/level.h"

REGISTER_COMPONENT(ProductionTimeUpgradeButton);
REGISTER_COMPONENT(ConversionRateUpgradeButton);

namespace {

constexpr int MAX_PRESTIGE_PARTICLES = 10;
constexpr float PRESTIGE_PARTICLE_SPACING = 0.015f;

using Qivra::Data::UpgradeRequirement;

}  // namespace

void RefineryUpgradeButton::Describe(Fields& fields) {
    fields("lockedLabel", lockedLabel);
    fields("ticketRequirementLabel", ticketRequirementLabel);
    fields("upgradeRequirementLabels", upgradeRequirementLabels);
    fields("infoPopup", infoPopup);
    fields("enabledContent", enabledContent);
    fields("disabledContent", disabledContent);
    fields("enoughResourcesColor", enoughResourcesColor);
    fields("notEnoughResourcesColor", notEnoughResourcesColor);
    fields("onUpgraded", onUpgraded);
    fields.Inspect("isMax", isMax);
    fields.Inspect("missingResource", missingResource);
    fields.Method("ButtonPressed", &RefineryUpgradeButton::ButtonPressed);
}

void RefineryUpgradeButton::Setup(Asset<RefineryData> data, Asset<Qivra::Data::RefineryUpgradeData> upgradeData) {
    maxUpgradeInfo = Localize("maxUpgradeInfo");
    missingUpgradeInfo = Localize("missingResources");
    tierInfo = Localize("tierUpgradeInfo");
    refineryData = std::move(data);
    refineryUpgradeData = std::move(upgradeData);
    upgradeSaveData = SaveManager::I->Game()->GetRefineryUpgrade(refineryData->refineryType);
}

// No requirement counts as missing, so a button without a step to sell does not come out as
// affordable.
bool RefineryUpgradeButton::HaveMissingResources(const UpgradeRequirement* upgradeRequirements) {
    return !upgradeRequirements || UpgradePayment::Missing(*upgradeRequirements);
}

void RefineryUpgradeButton::SetUpgradeRequirements(const UpgradeRequirement* upgradeRequirements, bool isLocked) {
    // Stands in for the costs when there is no requirement, so that the loop still runs and hides
    // the labels instead of reading through a null pointer.
    const std::vector<ResourceInfo> none;
    const std::vector<ResourceInfo>& costs =
        upgradeRequirements ? upgradeRequirements->resourceRequirements.resources : none;
    for (std::size_t i = 0; i < upgradeRequirementLabels.size(); ++i) {
        const Ref<Text> label = upgradeRequirementLabels[i];
        // Labels left over are switched off, as they may still show an earlier step: with three
        // labels and two costs the third goes dark.
        const bool shown = upgradeRequirements && !isLocked && i < costs.size();
        label->GetObject()->SetActive(shown);
        if (!shown) continue;
        const ResourceInfo cost = costs[i];
        label->SetColor(RefineryStock::Lacks(cost) ? notEnoughResourcesColor : enoughResourcesColor);
        // Rounded up, so that a shortened price does not look lower than what is charged.
        const std::string amount = MathExt::FormatNumber(cost.amount, RoundingType::Up);
        // The bare amount is set at once, because the icon needs its sprite sheet first. The
        // callback then writes the text again with the icon's tag. It captures the amount and the
        // sheet name by value, as it may run after this pass of the loop has ended.
        label->SetText(amount);
        const auto display = AssetManager::Assets().GetResourceUIData(cost.resourceType);
        if (!display) continue;
        const std::string sheet = display->spriteAsset + "Overlay";
        AssetManager::LoadSpriteAsset(
            "SpriteAssets/LevelResources/" + sheet + ".asset",
            {label, [label, amount, sheet](Asset<SpriteAsset>) { label->SetText(amount + Labels::SpriteTag(sheet)); }});
    }
    const int tickets = upgradeRequirements ? upgradeRequirements->ticketRequirement : 0;
    const bool ticketsShown = upgradeRequirements && !isLocked && tickets > 0;
    ticketRequirementLabel->GetObject()->SetActive(ticketsShown);
    if (!ticketsShown) return;
    ticketRequirementLabel->SetColor(SaveManager::I->Game()->RewardTickets() >= tickets ? enoughResourcesColor
                                                                                        : notEnoughResourcesColor);
    // A local handle for the callback to capture, which then does not need the button itself.
    const Ref<Text> label = ticketRequirementLabel;
    AssetManager::LoadSpriteAsset("SpriteAssets/UI/TicketOverlay.asset",
                                  {label, [label, tickets](Asset<SpriteAsset>) {
                                       label->SetText(Format("{0}", tickets) + Labels::SpriteTag("TicketOverlay"));
                                   }});
}

// The label's visibility set here is provisional: SetLockedText decides it again by whether there
// is text. Call this first and SetLockedText after it, or a button that is locked only for want of
// resources would show an old or empty label.
void RefineryUpgradeButton::ShowLocked(bool locked) {
    lockedLabel->GetObject()->SetActive(locked);
    disabledContent->SetActive(locked);
    enabledContent->SetActive(!locked);
}

void RefineryUpgradeButton::SetLockedText(const std::string& text) {
    lockedLabel->GetObject()->SetActive(!text.empty());
    lockedLabel->SetText(text);
}

bool RefineryUpgradeButton::Pay(const UpgradeRequirement& requirement) {
    // The payment decides, not the flags shown on the button. When it fails, the button is redrawn
    // from the present stock, and callers must stop without raising the level.
    if (UpgradePayment::Pay(requirement)) return true;
    infoPopup->Show(missingUpgradeInfo);
    UpdateButtonData();
    return false;
}

// Production time

void ProductionTimeUpgradeButton::Describe(Fields& fields) {
    RefineryUpgradeButton::Describe(fields);
    fields("timeUpgradeAmountLabel", timeUpgradeAmountLabel);
}

void ProductionTimeUpgradeButton::UpdateButtonData() {
    const auto& steps = refineryUpgradeData->ProductionTimeUpgrades();
    const int level = upgradeSaveData->GetProgressLevel();
    // The progress level is also the index of the next step to buy. With 12 steps, level 11 still
    // offers the last one and level 12 is the maximum.
    isMax = level >= static_cast<int>(steps.size());
    // Without steps there is nothing to buy: the maximum, with no cost.
    const auto* step = steps.empty() ? nullptr : &steps[std::min<std::size_t>(level, steps.size() - 1)];
    missingResource = HaveMissingResources(step ? &step->upgradeRequirements : nullptr);
    ShowLocked(missingResource || isMax);
    SetLockedText(isMax ? Localize("max") : "");
    // At the maximum the index is held at the last entry, so the label keeps that step's figure. A
    // share of 0.05 reads -5.00%.
    timeUpgradeAmountLabel->SetText(step ? Format("-{0:0.00}%", step->decreasePercent * 100) : "");
    SetUpgradeRequirements(step ? &step->upgradeRequirements : nullptr, isMax);
}

void ProductionTimeUpgradeButton::ButtonPressed() {
    // The player may have gathered or spent since the screen was drawn.
    UpdateButtonData();
    // Both flags can be set at once, because the last step's cost is still checked at the maximum.
    // Testing isMax first keeps the popup from asking for resources that would buy nothing.
    if (isMax || missingResource) {
        infoPopup->Show(isMax ? maxUpgradeInfo : missingUpgradeInfo);
        return;
    }
    const auto& steps = refineryUpgradeData->ProductionTimeUpgrades();
    // The level is below the number of steps here, since isMax was worked out just above and is
    // false.
    if (!Pay(steps.at(upgradeSaveData->GetProgressLevel()).upgradeRequirements)) return;
    // Noted before the raise, which can lift the tier in this same record. Comparing the two gives
    // prestige only on the purchase that completes a tier.
    const int tierBefore = upgradeSaveData->tier;
    SaveManager::I->Game()->RaiseRefineryUpgradeProgress(refineryData->refineryType);
    if (upgradeSaveData->tier > tierBefore) GivePrestige();
    onUpgraded.Raise();
}

// The whole amount is credited first and the particles are only its display: a prestige of 25 is
// added in full but flies as 10 particles. OnPrestigeApplied is raised from the callback handed to
// the particle spawn, not by this method directly.
void ProductionTimeUpgradeButton::GivePrestige() const {
    const int prestige = refineryUpgradeData->PrestigePerTier();
    SaveManager::I->Prestige()->AddPrestige(prestige, true);
    const Ref<Level> level = LevelManager::CurrentLevel;
    // Without a level or a player the particles start from the default position.
    const Vector3 start = level && level->GetPlayer() ? level->GetPlayer()->GetTransform()->Position() : Vector3{};
    const ParticleSettings settings(GameUI::I->GetPrestigeParticlePoint(), 0.4f, 0.4f, 0.25f, 30, 6, 0);
    GameUI::I->SpawnParticleCircle(settings, std::min(prestige, MAX_PRESTIGE_PARTICLES), start,
                                   PRESTIGE_PARTICLE_SPACING,
                                   {GameUI::I, [] { EventManager::Events.OnPrestigeApplied.Raise(); }}, {});
}

// Conversion rate

void ConversionRateUpgradeButton::Describe(Fields& fields) {
    RefineryUpgradeButton::Describe(fields);
    fields("currentProductIcon", currentProductIcon);
    fields("upgradedProductResourceRequirement", upgradedProductResourceRequirement);
    fields("upgradedProductResourceRequirements", upgradedProductResourceRequirements);
    fields("currentProductAmountLabel", currentProductAmountLabel);
    fields.Inspect("tierLocked", tierLocked);
    fields.Inspect("isLocked", isLocked);
}

void ConversionRateUpgradeButton::UpdateButtonData() {
    const std::optional<ProductInfo> shown = refineryData->FirstProduct(0);
    const std::vector<ProductInfo> current = refineryData->GetProductsCurrent();
    const int currentAmount = current.empty() ? 0 : current.front().amount;

    const auto next = refineryUpgradeData->FindNextConversionUpgrade(refineryData->refineryType);
    tierLocked = next && upgradeSaveData->tier < next->requiredTier;
    // Points into next, which is a local copy, so it must not be kept beyond this call.
    const UpgradeRequirement* requirement = next ? &next->upgradeRequirements : nullptr;
    const int steps = static_cast<int>(refineryUpgradeData->ConversionRateUpgrades().size());
    // Entry 0 is not for sale, so a table of 4 has three steps to buy and level 3 is the maximum.
    // The size has to be compared, because the lookup goes on returning the last entry after that.
    // A null requirement means an empty table.
    isMax = upgradeSaveData->tierUpgradeLevel >= steps - 1 || !requirement;
    missingResource = HaveMissingResources(requirement);
    isLocked = isMax || tierLocked || missingResource;

    ShowLocked(isLocked);
    if (isMax) {
        SetLockedText(Localize("max"));
    } else if (tierLocked) {
        SetLockedText(Format("{0} {1}", Localize("tier"), upgradeSaveData->tier + 2));
    } else {
        // Missing resources get no text of their own; the colour of the costs tells what is
        // lacking.
        SetLockedText("");
    }
    // At the maximum next is the last entry, so its amount stays on show. The current amount is
    // used only when the table is empty.
    currentProductAmountLabel->SetText(Format("{0}", next ? next->productAmount : currentAmount));
    if (shown) {
        // The icon takes two callbacks in turn, one for the product data and one for its sprite.
        // Until the second runs, or if there is no product, the images keep what they had.
        AssetManager::Assets().GetProductData(
            shown->productKey, {this, [this](Asset<ProductData> product) {
                                    if (!product) return;
                                    product->GetSprite({this, [this](Asset<Sprite> sprite) {
                                                            for (const Ref<Image>& icon : currentProductIcon)
                                                                icon->SetSprite(sprite);
                                                        }});
                                }});
    }
    const bool showNext = next && !isMax && !tierLocked;
    // Both are hidden first, so that neither keeps an earlier step's recipe when there is no next
    // one to show.
    upgradedProductResourceRequirement->GetObject()->SetActive(false);
    upgradedProductResourceRequirements->GetObject()->SetActive(false);
    if (showNext)
        ShowRequirements(next->productRequirements, *upgradedProductResourceRequirement,
                         *upgradedProductResourceRequirements);
    // Passing isLocked here would hide the costs just when the player lacks them, since it
    // includes missingResource.
    SetUpgradeRequirements(requirement, isMax || tierLocked);
}

void ConversionRateUpgradeButton::ButtonPressed() {
    UpdateButtonData();
    if (isLocked) {
        // The tier message comes last, so it appears only when the tier is the sole obstacle.
        infoPopup->Show(isMax ? maxUpgradeInfo : missingResource ? missingUpgradeInfo : tierInfo);
        return;
    }
    const auto next = refineryUpgradeData->FindNextConversionUpgrade(refineryData->refineryType);
    // The level is raised only after a successful payment; a failed one has already shown its
    // message and redrawn the button.
    if (!next || !Pay(next->upgradeRequirements)) return;
    SaveManager::I->Game()->RaiseRefineryTierUpgradeLevel(refineryData->refineryType);
    onUpgraded.Raise();
}
