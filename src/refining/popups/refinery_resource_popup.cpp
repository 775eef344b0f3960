/*
 * Drives the refinery popup for resources, where the slider sets how many to make and a countdown
 * covers the run. `Refine` queues the amount, then either starts the timer or, with a duration of
 * 0, finishes the queue at once. While a run lasts, the reward buttons skip time through
 * `SkipTime` and `FinishQueued`; otherwise they grant a product through the base class. Two
 * refinery events, listened to from the start of the timer visuals, bring the panel back to idle
 * when nothing is left to refine.
 */
#include "characters/player/player.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "foundation/utilities/time_parser.h"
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
#include "ui/core/game_ui.h"
#include "ui/header/resource_panel.h"
#include "ui/widgets/custom_button.h"
#include "world/level/level.h"

REGISTER_COMPONENT(RefineryResourcePopup, PopUp);

namespace {

// Null when no level is loaded.
Ref<Player> CurrentPlayer() {
    return LevelManager::CurrentLevel ? LevelManager::CurrentLevel->GetPlayer() : nullptr;
}

}  // namespace

// Computed afresh from the slider at each call, so the result can differ before and after a refine
// changes what the player holds.
int RefineryResourcePopup::DynamicAmount() const {
    return GetRefinery()->Helper()->GetDynamicAmount(refineryPanel->SliderPanel()->SliderValue());
}

// The slider listeners are added once here and not per opening, so they can fire while no refinery
// is set; `SetSliderText` checks for that.
void RefineryResourcePopup::Initialize(Ref<PopUpManager> popUpManager) {
    RefineryPopup::Initialize(popUpManager);
    refineryPanel->NoSliderPanel()->SetActive(false);
    refineryPanel->InfoPanel()->SetAnimatedArrowFXActive(false);
    refineryPanel->InfoPanel()->SubscribeToSliderChange(*refineryPanel->SliderPanel());
    refineryPanel->SliderPanel()->AddListener({this, &RefineryResourcePopup::SetSliderText});
}

void RefineryResourcePopup::Open(bool onTop, int orderInLayer) {
    // The base `Open` has the same guard but returns nothing, so without this one a refused call
    // would still go on to reset the panel below.
    if (Opened() || Toggling()) return;
    RefineryPopup::Open(onTop, orderInLayer);
    refineryPanel->SetTitle(Localize("refinery"));
    refineryPanel->SetRefineButtonText(Localize("Refine"));
    if (const auto product = GetRefinery()->Helper()->GetProductInfo()) {
        AssetManager::Assets().GetProductData(
            product->productKey,
            {this, [this](Asset<ProductData> data) {
                 if (data)
                     data->GetSprite({this, [this](Asset<Sprite> sprite) { refineryPanel->SetRefineryIcon(sprite); }});
             }});
    }
    refineryPanel->SliderPanel()->Setup(GetRefinery());
    UpdateRefineTimePanel();
}

// Matches the panel to a run that may have started before this opening. `false` skips the
// movement, so the popup appears already in the right layout. The refining branch also subscribes
// again, since `Close` dropped the listeners.
void RefineryResourcePopup::UpdateRefineTimePanel() {
    const Ref<RefineryPanel> panel = refineryPanel;
    if (GetRefinery()->Helper()->IsRefining()) {
        panel->InfoPanel()->UpdateProductTextOnTimer(1);
        panel->InfoPanel()->SetRefining(false);
        EnableTimerVisuals();
        return;
    }
    panel->InfoPanel()->SetIdle(false);
    panel->SliderPanel()->SetActive(true);
    panel->TimerPanel()->SetActive(false);
    panel->RefineButton()->Enable(true);
}

void RefineryResourcePopup::Refine() {
    const Ref<Refinery> refinery = GetRefinery();
    const int duration = refinery->Data()->GetRefineDurationCurrent();
    // Read before the core takes the payment, because the slider's amount may not be the same
    // afterwards.
    const int amount = DynamicAmount();
    refinery->Core()->Refine(CurrentPlayer(), refinery->Helper()->GetRequirements(), amount);
    UpdateResourcePanel();
    const Shared<LevelSave> level = SaveManager::I->CurrentLevel();
    if (duration != 0) {
        level->SetRefiningStarted(refinery->ElementIndex(), refinery->Core()->AmountQueued());
        refineryPanel->InfoPanel()->SetRefining(true);
        StartTimer();
        EnableTimerVisuals();
        return;
    }
    // Without a duration no timer is started, so the queue just filled is emptied in the same
    // call. The idle texts follow, because `FinishQueued` ends by writing the product text used
    // during a run.
    FinishQueued(refinery->Core()->AmountQueued());
    refineryPanel->InfoPanel()->UpdateTextsOffTimer(DynamicAmount());
    refineryPanel->SliderPanel()->UpdateInteractivity();
    for (const ResourceInfo& requirement : refinery->Helper()->GetRequirements()) {
        GameUI::I->resourcePanel->Refresh(requirement.resourceType, true);
    }
}

// Reached from a new refine and from opening on a running one, so each listener is removed before
// it is added and cannot be doubled.
void RefineryResourcePopup::EnableTimerVisuals() {
    const Ref<Refinery> refinery = GetRefinery();
    refineryPanel->TimerPanel()->SetActive(true);
    if (refinery->NewUI()) refinery->NewUI()->SetRefining(true);
    refineryPanel->SliderPanel()->SetActive(false);
    refineryPanel->RefineButton()->Disable(true);
    refineryPanel->RewardButtons()->UpdateRewardTexts();
    refinery->OnRefined().Remove(this, &RefineryResourcePopup::OnRefinedNotForAd);
    refinery->OnRefined().Add(this, &RefineryResourcePopup::OnRefinedNotForAd);
    refinery->OnRefinedForAd().Remove(this, &RefineryResourcePopup::OnRefined);
    refinery->OnRefinedForAd().Add(this, &RefineryResourcePopup::OnRefined);
}

// Products made by the timer come one at a time, hence the 1. Skips use `OnRefined` directly, as
// `FinishQueued` writes their whole amount itself.
void RefineryResourcePopup::OnRefinedNotForAd() {
    refineryPanel->InfoPanel()->UpdateProductTextOnTimer(1);
    OnRefined();
}

void RefineryResourcePopup::OnRefined() {
    const Ref<Refinery> refinery = GetRefinery();
    UpdateResourcePanel();
    // While more is queued, the header is all that needs refreshing; the return to idle below
    // waits for the last product.
    if (refinery->Helper()->IsRefining()) return;
    refinery->OnRefined().Remove(this, &RefineryResourcePopup::OnRefinedNotForAd);
    refineryPanel->InfoPanel()->SetIdle(true);
    refineryPanel->TimerPanel()->SetActive(false);
    refineryPanel->SliderPanel()->SetActive(true);
    refineryPanel->RefineButton()->Enable(true);
    refineryPanel->InfoPanel()->UpdateTextsOffTimer(DynamicAmount());
    SetSliderText(refineryPanel->SliderPanel()->SliderValue());
    refineryPanel->RewardButtons()->UpdateRewardTexts();
    refineryPanel->SliderPanel()->UpdateInteractivity();
}

// Ignores the value passed in and reads the slider through `DynamicAmount`, so it can also be
// called to redraw. A duration of 30 with 4 chosen gives the parser 120.
void RefineryResourcePopup::SetSliderText(float) {
    if (!GetRefinery()) return;
    const int duration = GetRefinery()->Data()->GetRefineDurationCurrent();
    refineryPanel->SliderPanel()->SetText(
        duration == 0
            ? Localize("instant")
            : Localize("refiningTime") + ": " + TimeParser::ParseTime(SaturatingProduct(duration, DynamicAmount())));
}

bool RefineryResourcePopup::SkipsTime() const {
    return GetRefinery()->Helper()->IsRefining();
}

// Checks the state at the moment of the grant: a video started during a run gives a product
// instead if the run has ended by the time it was watched.
void RefineryResourcePopup::GiveReward(bool adReward) {
    if (GetRefinery()->Helper()->IsRefining()) {
        SkipTime(adReward);
        return;
    }
    RefineryPopup::GiveReward(adReward);
    refineryPanel->InfoPanel()->UpdateTextsOffTimer(DynamicAmount());
    refineryPanel->SliderPanel()->UpdateInteractivity();
}

// A ticket finishes the whole queue, a video at most the products that fit in `timePerTicket`.
// With 1800 per ticket and 60 per product the step is 30: a video takes 30 of 50 queued, but all
// of 20. The division drops any remainder, and a duration of 0 is kept out of it.
void RefineryResourcePopup::SkipTime(bool adReward) {
    const Ref<Refinery> refinery = GetRefinery();
    const int duration = refinery->Data()->GetRefineDurationCurrent();
    const int queued = refinery->Core()->AmountQueued();
    const int step = duration == 0 ? 0 : refinery->Data()->timePerTicket / duration;
    const int amount = adReward && step <= queued ? step : queued;
    FinishQueued(amount);
    // An emptied queue needs the idle texts again, after `FinishQueued` has written the text for a
    // run.
    if (amount == queued) refineryPanel->InfoPanel()->UpdateTextsOffTimer(DynamicAmount());
}

// Serves instant refines as well as skips by ticket or video, so `forAd` here does not mean that a
// video was watched.
void RefineryResourcePopup::FinishQueued(int amount) {
    const Ref<Refinery> refinery = GetRefinery();
    const Shared<LevelSave> level = SaveManager::I->CurrentLevel();
    level->DequeueRefineryProducts(refinery->ElementIndex(), amount);
    level->AddSkippedTime(refinery->ElementIndex(), refinery->Data()->timePerTicket);
    if (const auto product = refinery->Helper()->GetProductInfo()) {
        refinery->Core()->Refined(
            {*product}, amount,
            {.dequeue = true, .forAd = true, .updateAmountQueued = true, .idle = false, .refreshResources = true});
        // Paid without a flight: the header's counter shows the payment now, where it kept what was held before.
        UpdateResourcePanel();
    }
    // The countdown is recomputed after the queue has shrunk and before the reward texts are
    // redrawn, so they do not show a stale time.
    refinery->Timer()->UpdateSecondsLeft();
    refineryPanel->RewardButtons()->UpdateRewardTexts();
    refineryPanel->InfoPanel()->UpdateProductTextOnTimer(amount);
}

void RefineryResourcePopup::Close() {
    // A refused close must keep the listeners, or a run that ends while the popup stays open would
    // never return the panel to idle.
    if (!CanClose()) return;
    const Ref<Refinery> refinery = GetRefinery();
    refinery->OnRefined().Remove(this, &RefineryResourcePopup::OnRefinedNotForAd);
    refinery->OnRefinedForAd().Remove(this, &RefineryResourcePopup::OnRefined);
    RefineryPopup::Close();
}
