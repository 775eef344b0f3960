/*
 * Drives the popups that upgrade one item at a time, either at once or over a running timer. The
 * shared base switches the panel between an idle and a refining look, while the tool and armor
 * popups supply the title, the stat texts and the way their rewards skip time. During a timed run
 * the base listens to the timer for the button texts and to the refinery for the end of the run;
 * it drops both listeners when the queue is empty or the popup closes. Skipped seconds are stored
 * in the level's save before the timer is told to recount.
 */
#include "characters/attributes/attribute_modifier.h"
#include "characters/equipment/armor_data.h"
#include "characters/equipment/tool_data.h"
#include "characters/player/player.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/ui/text/sprite_asset.h"
#include "foundation/utilities/math_ext.h"
#include "foundation/utilities/time_parser.h"
#include "persistence/records/game_save.h"
#include "persistence/records/level_save.h"
#include "persistence/save_manager.h"
#include "persistence/stored_values.h"
#include "platform/texts/texts.h"
#include "refining/new_ui/new_refinery_ui.h"
#include "refining/popups/refinery_helper.h"
#include "refining/popups/refinery_panels.h"
#include "refining/popups/refinery_popup_variants.h"
#include "refining/popups/refinery_reward_buttons.h"
#include "refining/popups/refinery_timer.h"
#include "refining/popups/refinery_timer_panel.h"
#include "refining/refineries/refinery.h"
#include "refining/refineries/refinery_core.h"
#include "refining/refineries/refinery_data.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/product_data.h"
#include "shell/levels/level_manager.h"
#include "shell/publisher/remotes.h"
#include "shell/repositories/armor_repository.h"
#include "shell/repositories/repository_collection.h"
#include "shell/repositories/tool_repository.h"
#include "ui/screens/inventory/inventory_screen.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/labels.h"
#include "world/level/level.h"

REGISTER_COMPONENT(RefineryToolPopup, PopUp);
REGISTER_COMPONENT(RefineryArmorPopup, PopUp);

namespace {

using Pawns::Attributes::AttributeModifierType;
using Pawns::Attributes::AttributeUtils;

Ref<Player> CurrentPlayer() {
    return LevelManager::CurrentLevel ? LevelManager::CurrentLevel->GetPlayer() : nullptr;
}

std::string Stat(float value) {
    return MathExt::GetNumberWithSuffix(value, 1, false, -1, false);
}

// Leaves the color tag open, so it has to come last in a text, as it does in both uses.
std::string HealthText(float health) {
    return Labels::SpriteTag(InventoryScreen::HealthSpriteKey) + "<color=#83F17E>" + Stat(health);
}

}  // namespace

// Tools and armor

void RefineryItemPopup::Initialize(Ref<PopUpManager> popUpManager) {
    RefineryPopup::Initialize(popUpManager);
    refineryPanel->SliderPanel()->SetActive(false);
    refineryPanel->InfoPanel()->SetCogActive(false);
}

void RefineryItemPopup::Open(bool onTop, int orderInLayer) {
    if (Opened() || Toggling()) return;
    RefineryPopup::Open(onTop, orderInLayer);
    // The title key comes from the derived popup, and so do the stat texts loaded below.
    refineryPanel->SetTitle(Localize(TitleKey()));
    refineryPanel->SetRefineButtonText(Localize("Upgrade"));
    refineryPanel->HideRefineryIcon();
    UpdateInfoPanelTexts();
    UpdateRefineTimePanel();
}

// Brings the panel in line with what the refinery is doing, without animation. Open relies on
// this, since a run may have started or ended while the popup was closed.
void RefineryItemPopup::UpdateRefineTimePanel() {
    if (GetRefinery()->Helper()->IsRefining()) {
        refineryPanel->InfoPanel()->SetRefining(false);
        EnableTimerVisuals();
        return;
    }
    refineryPanel->InfoPanel()->SetIdle(false);
    refineryPanel->NoSliderPanel()->SetActive(true);
    refineryPanel->TimerPanel()->SetActive(false);
    refineryPanel->RefineButton()->Enable(true);
    // A duration of 0 stands for an instant upgrade, here in the text and in Refine, where it
    // leaves out the timer.
    const int duration = GetRefinery()->Data()->GetRefineDurationCurrent();
    refineryPanel->NoSliderPanel()->SetText(duration == 0 ? Localize("instant")
                                                          : Localize("upgradeTime", TimeParser::ParseTime(duration)));
}

void RefineryItemPopup::Refine() {
    const Ref<Refinery> refinery = GetRefinery();
    // Read before Refine, since an instant upgrade may move the refinery on to a tier with another
    // duration.
    const int duration = refinery->Data()->GetRefineDurationCurrent();
    refinery->Core()->Refine(CurrentPlayer(), refinery->Helper()->GetRequirements(), 1);
    UpdateResourcePanel();
    // Saved after Refine, so that the stored count is the one Refine has left in the queue.
    SaveManager::I->CurrentLevel()->SetRefiningStarted(refinery->ElementIndex(), refinery->Core()->AmountQueued());
    refineryPanel->InfoPanel()->SetRefining(true);
    if (duration != 0) {
        StartTimer();
        EnableTimerVisuals();
        return;
    }
    // The button stays off until OnRefined turns it on again, so a second press does not start
    // another upgrade in between.
    refineryPanel->RefineButton()->Disable(true);
    UpdateRewardTexts();
    // Removing first keeps the handler registered once, however often a refine is started, so the
    // end of a run is not handled twice.
    refinery->OnRefined().Remove(this, &RefineryItemPopup::OnRefined);
    refinery->OnRefined().Add(this, &RefineryItemPopup::OnRefined);
}

// Reached from Refine when a run begins and from UpdateRefineTimePanel when the popup opens over
// one, so it sets each part itself and does not count on an earlier look.
void RefineryItemPopup::EnableTimerVisuals() {
    const Ref<Refinery> refinery = GetRefinery();
    refineryPanel->TimerPanel()->SetActive(true);
    if (refinery->NewUI()) refinery->NewUI()->SetRefining(true);
    refineryPanel->NoSliderPanel()->SetActive(false);
    refineryPanel->RefineButton()->Disable(true);
    UpdateRewardTexts();
    // Keeps the texts of the reward buttons in step with the timer while the run lasts.
    refinery->Timer()->AddListener({this, &RefineryItemPopup::UpdateRewardTexts});
    refinery->OnRefined().Remove(this, &RefineryItemPopup::OnRefined);
    refinery->OnRefined().Add(this, &RefineryItemPopup::OnRefined);
}

void RefineryItemPopup::UpdateRewardTexts() {
    refineryPanel->RewardButtons()->UpdateRewardTexts();
}

void RefineryItemPopup::OnRefined() {
    const Ref<Refinery> refinery = GetRefinery();
    // The end of one refine need not be the end of the run: with one more in the queue IsRefining
    // is still true, and both the listeners and the refining look stay.
    if (refinery->Helper()->IsRefining()) return;
    refinery->OnRefined().Remove(this, &RefineryItemPopup::OnRefined);
    refinery->Timer()->RemoveListener({this, &RefineryItemPopup::UpdateRewardTexts});
    refineryPanel->InfoPanel()->SetIdle(true);
    refineryPanel->TimerPanel()->SetActive(false);
    refineryPanel->NoSliderPanel()->SetActive(true);
    refineryPanel->RefineButton()->Enable(true);
    refineryPanel->UpdateTierAvailability();
    UpdateRewardTexts();
    // The finished upgrade may have changed the tier, so product, cost and duration are read again
    // instead of kept from before.
    UpdateInfoPanelTexts();
    UpdateRefineTimePanel();
    // Both conditions must hold: at the maximum without the flag, the popup stays open.
    if (refinery->Helper()->MaxProductsReached() && refinery->Data()->limitMaxProductsReached) Close();
}

void RefineryItemPopup::GiveReward(bool adReward) {
    RefineryPopup::GiveReward(adReward);
    UpdateInfoPanelTexts();
}

// The order matters: the seconds are saved, the timer recounts, and the button texts are written
// last, so that they come after the new time left.
void RefineryItemPopup::AddSkippedTime(int seconds) {
    SaveManager::I->CurrentLevel()->AddSkippedTime(GetRefinery()->ElementIndex(), seconds);
    GetRefinery()->Timer()->UpdateSecondsLeft();
    UpdateRewardTexts();
}

void RefineryItemPopup::Close() {
    // Tested before anything is taken down. A popup that stays open without its listeners would
    // miss the end of the run and keep its refine button disabled.
    if (!CanClose()) return;
    const Ref<Refinery> refinery = GetRefinery();
    refinery->OnRefined().Remove(this, &RefineryItemPopup::OnRefined);
    refinery->Timer()->RemoveListener({this, &RefineryItemPopup::UpdateRewardTexts});
    RefineryPopup::Close();
}

// Tools

std::string RefineryToolPopup::TitleKey() const {
    // The name of the enum value is part of the text key, so a new tool type needs a text under
    // "Upgrade" followed by its name.
    return "Upgrade" + EnumName(GetRefinery()->Data()->toolType);
}

// Loads in steps, each started by the one before: product data, the tool, the damage sheet and, if
// the tool gives health, the health sheet. The text is set only at the end, when the sheets its
// sprite tags name have been asked for. Without a product or tool data the old text stays.
void RefineryToolPopup::UpdateInfoPanelTexts() {
    const auto product = GetRefinery()->Helper()->GetProductInfo();
    if (!product) return;
    AssetManager::Assets().GetProductData(
        product->productKey, AssetData::GetType(product->productKey),
        {this, [this](Asset<ProductData> data) {
             if (!data || !data->toolData) return;
             AssetManager::Repositories().tool->Get(
                 data->toolData->Id(), data->toolData->type,
                 {this, [this](Shared<Data::Repositories::ToolsRepository::ToolEntity> tool) {
                      // If the repository gives no tool, both stats are 0: the damage is shown as
                      // 0 and the health is left out. Of each attribute's range the lower end is
                      // used.
                      const float damage =
                          tool ? AttributeUtils::GetValue(tool->attributeModifiers, AttributeModifierType::Damage).min
                               : 0;
                      const float health =
                          tool ? AttributeUtils::GetValue(tool->attributeModifiers, AttributeModifierType::Health).min
                               : 0;
                      AssetManager::LoadSpriteAsset(
                          InventoryScreen::DamageSpriteAssetPath,
                          {this, [this, damage, health](Asset<SpriteAsset>) {
                               const std::string stat = Labels::SpriteTag(InventoryScreen::DamageSpriteKey) +
                                                        "<color=#FFB728>" + Stat(damage) + "</color>";
                               if (health == 0) {
                                   refineryPanel->InfoPanel()->UpdateTexts(stat);
                                   return;
                               }
                               AssetManager::LoadSpriteAsset(
                                   InventoryScreen::HealthSpriteAssetPath,
                                   {this, [this, stat, health](Asset<SpriteAsset>) {
                                        refineryPanel->InfoPanel()->UpdateTexts(stat + " " + HealthText(health));
                                    }});
                           }});
                  }});
         }});
}

// During a run the button skips time instead of buying the usual reward, and the ad button below
// does the same. The armor popup makes this choice in GiveReward.
void RefineryToolPopup::OnTicketButton() {
    if (GetRefinery()->Helper()->IsRefining()) {
        SkipForTicket();
    } else {
        RefineryPopup::OnTicketButton();
    }
}

void RefineryToolPopup::OnAdButton() {
    if (GetRefinery()->Helper()->IsRefining()) {
        SkipForAd();
    } else {
        RefineryPopup::OnAdButton();
    }
}

void RefineryToolPopup::SkipForTicket() {
    // The price is fixed before any time is skipped, as it follows the seconds left. With 900
    // seconds left at 300 a block it is 3 blocks, but asked after the skip it could fall to the
    // minimum of 1.
    const int cost = GetRefinery()->Helper()->GetSkipTicketCost();
    // With too few tickets the call is made without touching the timer; otherwise the time is
    // skipped first and the price paid after.
    if (SaveManager::I->Game()->RewardTickets() < cost) {
        PayTicketsOrOffer(cost, GetRefineryTimeSkipAdsPlacement());
        return;
    }
    // Counts the full duration for each refine in the queue and does not subtract what has passed:
    // 2 queued at 600 seconds add 1200.
    AddSkippedTime(
        SaturatingProduct(GetRefinery()->Data()->GetRefineDurationCurrent(), GetRefinery()->Core()->AmountQueued()));
    PayTicketsOrOffer(cost, GetRefineryTimeSkipAdsPlacement());
}

void RefineryToolPopup::SkipForAd() {
    // The time is skipped and the ad counted only inside the callback, so nothing changes before
    // it runs. An ad is worth one ticket block, not the whole run.
    ShowSkipAd({this, [this] {
                    AddSkippedTime(GetRefinery()->Data()->timePerTicket);
                    CountAdWatched();
                }});
}

// Armor

std::string RefineryArmorPopup::TitleKey() const {
    const auto& kinds = GetRefinery()->Data()->armorTypes;
    // The first armor type names the title; with none listed the key is plain "Upgrade".
    return "Upgrade" + (kinds.empty() ? std::string() : EnumName(kinds.front()));
}

// Works like the tool's version with fewer steps, as armor shows health alone. Here a health of 0
// is still written out, also when the repository gives no armor.
void RefineryArmorPopup::UpdateInfoPanelTexts() {
    const auto product = GetRefinery()->Helper()->GetProductInfo();
    if (!product) return;
    AssetManager::Assets().GetProductData(
        product->productKey, AssetData::GetType(product->productKey),
        {this, [this](Asset<ProductData> data) {
             if (!data || !data->armorData) return;
             AssetManager::Repositories().armor->Get(
                 data->armorData->Id(),
                 {this, [this](Shared<Data::Repositories::ArmorsRepository::ArmorEntity> armor) {
                      const float health =
                          armor ? AttributeUtils::GetValue(armor->attributeModifiers, AttributeModifierType::Health).min
                                : 0;
                      AssetManager::LoadSpriteAsset(InventoryScreen::HealthSpriteAssetPath,
                                                    {this, [this, health](Asset<SpriteAsset>) {
                                                         refineryPanel->InfoPanel()->UpdateTexts(HealthText(health));
                                                     }});
                  }});
         }});
}

// Uses the same test as GiveReward, so the answer given here agrees with what a reward then does.
bool RefineryArmorPopup::SkipsTime() const {
    return GetRefinery()->Helper()->IsRefining();
}

void RefineryArmorPopup::GiveReward(bool adReward) {
    // Outside a run the reward takes the usual way and the texts are refreshed. During one the
    // base is passed over and the reward becomes skipped time: one ticket block for an ad,
    // otherwise the full duration of all that is queued.
    if (!GetRefinery()->Helper()->IsRefining()) {
        RefineryItemPopup::GiveReward(adReward);
        return;
    }
    const auto& data = GetRefinery()->Data();
    AddSkippedTime(adReward
                       ? data->timePerTicket
                       : SaturatingProduct(data->GetRefineDurationCurrent(), GetRefinery()->Core()->AmountQueued()));
}
