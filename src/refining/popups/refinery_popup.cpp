/*
 * Runs the shared life of a refinery dialog: opening and closing around an animation, the refine
 * press, and the rewards bought with tickets or earned by video. `PreOpenSetup` stores the
 * refinery that later calls read, so it must come before `Open`. `_toggling` is set from the start
 * of either animation until its state event arrives, and it blocks both opening and closing
 * meanwhile. A refine press passes its checks and then reaches the variant's `Refine`, while both
 * reward buttons end in the virtual `GiveReward`.
 */
#include "refining/popups/refinery_popup.h"

#include <cmath>

#include "audio_input/haptics/vibration.h"
#include "audio_input/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/transform.h"
#include "engine/ui/text/text.h"
#include "foundation/animation/anim_hash.h"
#include "foundation/animation/animator_event_handler.h"
#include "home/planet/home_planet.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "progression/prestige/character_panel.h"
#include "purchases/tickets/ticket_spend.h"
#include "refining/popups/refinery_helper.h"
#include "refining/popups/refinery_panels.h"
#include "refining/popups/refinery_reward_buttons.h"
#include "refining/popups/refinery_timer.h"
#include "refining/refineries/refinery.h"
#include "refining/refineries/refinery_ads.h"
#include "refining/refineries/refinery_core.h"
#include "refining/refineries/refinery_data.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/product_data.h"
#include "shell/config/resource_data.h"
#include "shell/levels/level_manager.h"
#include "shell/publisher/remotes.h"
#include "ui/core/game_ui.h"
#include "ui/header/resource_panel.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/rewards/fly_animators.h"
#include "ui/rewards/particle_settings.h"
#include "ui/widgets/info_popup.h"
#include "world/construction/construction.h"
#include "world/level/level.h"

namespace {

// Shared by the two ticket paths below, so the offer opens at the same order whether a skip or a
// product was wanted.
constexpr int TICKET_OFFER_ORDER = 100;

// Screens of other types stay open when the popup appears.
bool ClosesScreenOnOpen(GameScreenType type) {
    return type == GameScreenType::Gameplay || type == GameScreenType::HomeResources ||
           type == GameScreenType::HomeEditor || type == GameScreenType::HomeShop;
}

}  // namespace

void RefineryPopup::Describe(Fields& fields) {
    PopUp::Describe(fields);
    fields("refineryPanel", refineryPanel);
    fields("animator", animator);
    fields("animatorEventHandler", animatorEventHandler);
    fields.Inspect("toggling", _toggling);
    fields.Method("OnRefineButton", &RefineryPopup::OnRefineButton);
    fields.Method("OnCloseButton", &RefineryPopup::OnCloseButton);
    fields.Method("OnTicketButton", &RefineryPopup::OnTicketButton);
    fields.Method("OnAdButton", &RefineryPopup::OnAdButton);
}

void RefineryPopup::PreOpenSetup(Ref<Refinery> refinery) {
    _refinery = refinery;
}

void RefineryPopup::Initialize(Ref<PopUpManager> popUpManager) {
    PopUp::Initialize(popUpManager);
    refineryPanel->Initialize(this);
}

// Setup of the panel comes before the animation starts, so its first frame already shows this
// refinery. A call while the popup is open or still animating does nothing.
void RefineryPopup::Open(bool onTop, int orderInLayer) {
    if (Opened() || _toggling) return;
    _toggling = true;
    const Ref<GameScreen> screen = GameUI::I->CurrentScreen();
    if (screen && ClosesScreenOnOpen(screen->Type())) GameUI::I->CloseCurrentScreen(true);
    PopUp::Open(onTop, orderInLayer);
    refineryPanel->Setup();
    animator->SetBool(AnimHash::OPEN, true);
    // A zero-length update makes the animator act on the new parameter at once, without advancing
    // time, before the state event is registered.
    animator->Update(0);
    animatorEventHandler->ResetEvents();
    // Until this event fires `_toggling` stays true, so a close request during the opening
    // animation is refused.
    animatorEventHandler->AddStateEvent(AnimHash::OPEN, {this, [this] { _toggling = false; }});
    // Removing before adding keeps a single subscription however often the popup is opened.
    Construction::OnConstructionCompleted.Remove(this, &RefineryPopup::OnConstructionCompleted);
    Construction::OnConstructionCompleted.Add(this, &RefineryPopup::OnConstructionCompleted);
}

bool RefineryPopup::CanClose() const {
    return Opened() && !_toggling;
}

// Starts the closing animation; `PopUp::Close` itself waits for `OnCloseAnimationEnded`. The
// screen opened here depends on `HomePlanet::Editing()` and not on what `Open` closed: a popup
// opened over `HomeShop` leads to `Gameplay` unless the planet is being edited.
void RefineryPopup::Close() {
    if (!CanClose()) return;
    GameUI::I->OpenScreen(HomePlanet::Editing() ? GameScreenType::HomeEditor : GameScreenType::Gameplay);
    _toggling = true;
    animator->SetBool(AnimHash::OPEN, false);
    animator->Update(0);
    animatorEventHandler->ResetEvents();
    animatorEventHandler->AddStateEvent(AnimHash::CLOSE, {this, &RefineryPopup::OnCloseAnimationEnded});
    StopListeningToConstructions();
}

// Calls the base `Close` by its qualified name, because a virtual call would land in the override
// again and restart the closing. It also brings back the character panel that `HandleHeaderOnOpen`
// hid.
void RefineryPopup::OnCloseAnimationEnded() {
    _toggling = false;
    PopUp::Close();
    GameUI::I->characterPanel->Show(true, true);
}

void RefineryPopup::HandleHeaderOnOpen() {
    GameUI::I->characterPanel->Hide(true);
}

// Covers a popup that is deactivated without going through `Close`; the construction event is
// static and would otherwise keep its subscription.
void RefineryPopup::OnDeactivated() {
    StopListeningToConstructions();
    PopUp::OnDeactivated();
}

// Kills the pending update too, so a tier refresh queued earlier in the frame does not run on a
// popup that has stopped listening.
void RefineryPopup::StopListeningToConstructions() {
    Construction::OnConstructionCompleted.Remove(this, &RefineryPopup::OnConstructionCompleted);
    _tierAvailablityUpdateProcess.Kill();
}

// Reacts just to elements that gate the current tier of this refinery; other constructions leave
// the panel as it is.
void RefineryPopup::OnConstructionCompleted(int elementIndex) {
    if (!_refinery || !_refinery->Data()->CurrentTierGatedBy(elementIndex)) return;
    _tierAvailablityUpdateProcess.Run(UpdateTierAvailabilityAtEndOfFrame());
}

// Waiting for the end of the frame lets the remaining work of the completed construction happen
// before the panel reads the tier again.
Routine RefineryPopup::UpdateTierAvailabilityAtEndOfFrame() {
    co_yield Wait::EndOfFrame();
    refineryPanel->UpdateTierAvailability();
}

// The tier is checked before the resources, so a player who lacks both is told about the biome.
// Sound and vibration come after both checks and accompany just the presses that refine.
void RefineryPopup::OnRefineButton() {
    const Ref<InfoPopup> tooltip = refineryPanel->MissingResourcesInfoPopup();
    if (!_refinery->TierAvailable()) {
        tooltip->Show(Localize("unlockNextBiome"));
        return;
    }
    if (!_refinery->Helper()->EnoughResources()) {
        tooltip->Show(Localize("missingResources"));
        return;
    }
    // What an earlier press explained no longer holds.
    tooltip->Clear();
    SoundManager::I->ThrowResource(false);
    Pellucor::Vibration::Vibrate(Pellucor::HapticTypes::LightImpact);
    Refine();
}

// Product data arrives through a callback, so the product's counter may refresh after those of the
// requirements. The callback is bound to the panel, not to this popup, and needs nothing from the
// popup when it runs.
void RefineryPopup::UpdateResourcePanel() {
    const Ref<ResourcePanel> panel = GameUI::I->resourcePanel;
    if (const auto product = _refinery->Helper()->GetProductInfo();
        product && AssetData::GetType(product->productKey) == "LevelResources") {
        AssetManager::Assets().GetProductData(product->productKey, {panel, [panel](Asset<ProductData> data) {
                                                                        if (data && data->resourceData)
                                                                            panel->Refresh(data->resourceData->type,
                                                                                           true);
                                                                    }});
    }
    for (const ResourceInfo& requirement : _refinery->Helper()->GetRequirements())
        panel->Refresh(requirement.resourceType, true);
}

void RefineryPopup::StartTimer() {
    _refinery->Timer()->StartTimer();
}

// Rewards

std::string RefineryPopup::GetRefineryTimeSkipAdsPlacement() const {
    return _refinery->Data()->GetRefineryAdsPlacement() + "_time_skip";
}

// Holding exactly the cost is enough: with a cost of 3, 3 tickets pay and 2 open the offer. The
// caller must grant the skip only on true, since the tickets are spent by then.
bool RefineryPopup::PayTicketsOrOffer(int cost, const std::string& placement) {
    if (SaveManager::I->Game()->RewardTickets() < cost) {
        _popUpManager->OpenTicketPopUp(false, TICKET_OFFER_ORDER);
        return false;
    }
    Tickets::SpendInPlaceOfAd(cost, RefineryAds::TICKET_SPEND_PLACE, placement);
    return true;
}

// A skip is paid first and then granted. A product is granted from within the spend, through
// `grantFirst`, so `GiveReward` must not be called again after it.
void RefineryPopup::OnTicketButton() {
    if (SkipsTime()) {
        if (PayTicketsOrOffer(_refinery->Helper()->GetSkipTicketCost(), GetRefineryTimeSkipAdsPlacement()))
            GiveReward(false);
        return;
    }
    const int cost = Remotes::Config().refineryTicketRewardCost;
    if (SaveManager::I->Game()->RewardTickets() < cost) {
        _popUpManager->OpenTicketPopUp(false, TICKET_OFFER_ORDER);
        return;
    }
    Tickets::SpendInPlaceOfAd(cost, RefineryAds::TICKET_SPEND_PLACE, _refinery->Data()->GetRefineryAdsPlacement(),
                              {.grantFirst = [this] {
                                  GiveReward(false);
                                  return true;
                              }});
}

void RefineryPopup::ShowAdTooltip() {
    refineryPanel->RefineAdInfoPopup()->Show();
}

// The tooltip serves both refusals: an advertisement that is not available now, and the second
// callback handed to `ShowRewarded`.
void RefineryPopup::ShowSkipAd(Action<> onWatched) {
    if (!RefineryRewardButtons::AdRewardAvailable()) {
        ShowAdTooltip();
        return;
    }
    Remotes::ShowRewarded(GetRefineryTimeSkipAdsPlacement(), std::move(onWatched),
                          {this, &RefineryPopup::ShowAdTooltip});
}

// `SkipsTime` picks the placement at the press, but both branches finish in `AdReward`. An
// override of `GiveReward` that looks at the refining state therefore sees it as it is when the
// video ends.
void RefineryPopup::OnAdButton() {
    if (SkipsTime()) {
        ShowSkipAd({this, &RefineryPopup::AdReward});
        return;
    }
    if (!RefineryRewardButtons::AdRewardAvailable()) {
        ShowAdTooltip();
        return;
    }
    Remotes::ShowRewarded(_refinery->Data()->GetRefineryAdsPlacement(), {this, &RefineryPopup::AdReward},
                          {this, &RefineryPopup::ShowAdTooltip});
}

void RefineryPopup::AdReward() {
    GiveReward(true);
    CountAdWatched();
}

// A configured 0 turns the cool-down off, and watched videos are then not counted at all.
void RefineryPopup::CountAdWatched() {
    if (Remotes::Config().refineryAdCooldownEnabled == 0) return;
    if (RefineryAds::CountWatched()) refineryPanel->RewardButtons()->SetAdButtonTimer();
}

// Grants a product outside the queue. The product cached by the buttons comes first, so the grant
// matches what they offered; the helper is asked when nothing is cached. With neither, the texts
// are redrawn and nothing is given.
void RefineryPopup::GiveReward(bool adReward) {
    const Ref<RefineryRewardButtons> buttons = refineryPanel->RewardButtons();
    std::optional<ProductInfo> product = buttons->CachedAdRewardProductInfo();
    if (!product) product = _refinery->Helper()->GetAdProductInfo();
    if (!product) {
        buttons->UpdateRewardTexts();
        return;
    }
    // Tickets scale the amount, and `nearbyint` rounds halves to the even number in the default
    // rounding mode: with a multiplier of 1.5, 5 becomes 7.5 and then 8, while 3 becomes 4.5 and
    // then 4.
    if (!adReward)
        product->amount =
            static_cast<int>(std::nearbyint(Remotes::Config().refineryTicketRewardMultiplier * product->amount));
    // The loads below may finish later, when the popup could already serve another refinery or the
    // buttons hold another product. Copies of the product, the text and the refinery keep the
    // grant tied to this press.
    const ProductInfo granted = *product;
    const Ref<Text> from = adReward ? buttons->ADRewardText() : buttons->TicketRewardText();
    const Ref<Refinery> refinery = _refinery;
    AssetManager::Assets().GetProductData(
        granted.productKey, AssetData::GetType(granted.productKey),
        {this, [=, this](Asset<ProductData> data) {
             if (!data || !data->resourceData) return;
             const ResourceType type = data->resourceData->type;
             data->resourceData->LoadSprite(
                 {this, [=](Asset<Sprite> sprite) {
                      const ParticleSettings particles(GameUI::I->resourcePanel->GetResourcePivot(type), sprite, 0.4f,
                                                       0.4f, 0.25f, 30, 6, 0);
                      ResourceFlyAnimator::Fly({.rewardAmount = granted.amount,
                                                .startWorldPosition = from->GetTransform()->Position(),
                                                .particleSettings = particles,
                                                .subtractAmountOnStart = false},
                                               type);
                      // `dequeue` is false because this product was never queued, so a reward
                      // leaves a running refine's queue alone.
                      refinery->Core()->Refined({granted}, 1,
                                                {.dequeue = false,
                                                 .forAd = true,
                                                 .updateAmountQueued = true,
                                                 .idle = false,
                                                 .refreshResources = false});
                      if (adReward)
                          Analytics::AnalyticsTracker::TrackRewardedADResources(granted.amount, 0, EnumName(type));
                      refinery->ShowReward({ResourceInfo(type, granted.amount)});
                  }});
         }});
    // May run before the loads have finished; the grant is unaffected, as it works from its own
    // copy.
    buttons->UpdateRewardTexts();
}
