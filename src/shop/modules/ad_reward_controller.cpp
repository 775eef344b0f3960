// The draws, claims and main prize of the shop's advertisement rewards, and the save keys that hold them.

#include "shop/modules/ad_reward_controller.h"

#include "characters/config/character_data.h"
#include "engine/core/log.h"
#include "foundation/utilities/random_choice.h"
#include "persistence/records/game_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/records/skin_save.h"
#include "persistence/save_manager.h"
#include "purchases/offers/shop_offer_records.h"
#include "purchases/store/shop_data.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/config/resource_data.h"
#include "shell/game/game_manager.h"
#include "shell/publisher/remotes.h"
#include "shop/core/shop_manager.h"
#include "ui/breadcrumbs/breadcrumb_manager.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"

namespace Shop::Modules {

namespace {

// The most small offers one draw holds; fewer are drawn if fewer are eligible.
constexpr int SMALL_OFFER_COUNT = 3;
constexpr float REWARD_POPUP_DELAY = 0.1f;
constexpr char SMALL_PLACE[] = "IAP shop AD reward";
constexpr char MAIN_PLACE[] = "IAP shop AD reward main prize";

GameSave& Game() {
    return *SaveManager::I->Game();
}

// No server time was received on load, so waiting times cannot be judged.
bool Offline() {
    return GameManager::I->ServerEpochTimeOnLoad() < 1;
}

std::int64_t Now() {
    return GameManager::I->CurrentServerTime();
}

}  // namespace

// The offers are collected first, because ShouldGenerateMainReward and the draws look them up in
// _adRewardOffers.
void AdRewardShopModuleController::Start() {
    for (const auto& offer : GetEligibleOffers(SMALL_OFFER_COUNT)) {
        if (const auto record = offer.As<AdRewardData>()) _adRewardOffers.push_back(record);
    }
    _breadCrumbLeaf = Shop::ShopManager::I->GetModuleBreadcrumbLeaf(ModuleType());
    if (ShouldGenerateMainReward()) {
        GenerateMainReward();
        // GenerateMainReward draws small offers only if it finds a main prize; this call covers
        // the case in which none is eligible.
        GenerateSmallRewards();
    }
    Refresh();
}

ShopModuleController::Offers AdRewardShopModuleController::GetOffersByType() const {
    return {_shopData->adRewardSmallOffers.begin(), _shopData->adRewardSmallOffers.end()};
}

// Leaves out null entries, so that callers can dereference each offer.
std::vector<Asset<AdRewardData>> AdRewardShopModuleController::MainOffers() const {
    std::vector<Asset<AdRewardData>> offers;
    for (const auto& offer : _shopData->adRewardMainOffers) {
        if (offer) offers.push_back(offer);
    }
    return offers;
}

Asset<AdRewardData> AdRewardShopModuleController::MainOfferById(int id) const {
    for (const auto& offer : MainOffers()) {
        if (offer->id == id) return offer;
    }
    return nullptr;
}

Asset<AdRewardData> AdRewardShopModuleController::SmallOffer(int id) const {
    for (const auto& offer : _adRewardOffers) {
        if (offer->id == id) return offer;
    }
    return nullptr;
}

// Tests the stored draw before its age: an offer that is no longer eligible or a draw that is
// incomplete calls for a new one even without server time.
bool AdRewardShopModuleController::ShouldGenerateMainReward() const {
    GameSave& game = Game();
    for (const int id : game.AdRewardOffer()) {
        const auto offer = SmallOffer(id);
        if (offer && !offer->IsRewardEligible()) return true;
    }
    const int main = game.AdRewardMainOffer();
    if (main != 0) {
        const auto offer = MainOfferById(main);
        if (!offer || !offer->IsRewardEligible()) return true;
    }
    if (game.AdRewardOffer().size() < SMALL_OFFER_COUNT || main == 0 || game.AdRewardEpoch() < 0) return true;
    if (Offline()) return false;
    // With a period of 3600 seconds and a draw at 1000, the answer turns true at 4600.
    return Now() - game.AdRewardEpoch() >= Remotes::Config().adRewardNextRewardSecond;
}

Asset<AdRewardData> AdRewardShopModuleController::GetMainOffer() const {
    std::vector<Asset<AdRewardData>> eligible;
    for (const auto& offer : MainOffers()) {
        if (offer->IsRewardEligible()) eligible.push_back(offer);
    }
    return CollectionExt::GetRandomOrDefault(eligible);
}

void AdRewardShopModuleController::GenerateMainReward() {
    // Stamped even if no main prize is found, so that RefreshTime waits a full period before
    // trying again instead of drawing on every update.
    Game().SetAdRewardEpoch(Now());
    if (const auto offer = GetMainOffer()) {
        Game().SetAdRewardMainOffer(offer->id);
        GenerateSmallRewards();
    }
    Game().Save(true);
}

void AdRewardShopModuleController::GenerateSmallRewards() {
    std::vector<Asset<AdRewardData>> candidates;
    for (const auto& offer : _adRewardOffers) {
        if (offer->rewardOfferType == AdRewardOfferType::Small && offer->IsRewardEligible())
            candidates.push_back(offer);
    }
    // Shuffling and taking the first three gives random offers without drawing the same entry
    // twice.
    CollectionExt::Shuffle(candidates);
    // A reference into the save: the ids are changed in place and stored by the Save below.
    std::vector<int>& drawn = Game().AdRewardOffer();
    drawn.clear();
    for (const auto& offer : candidates) {
        if (std::ssize(drawn) == SMALL_OFFER_COUNT) break;
        drawn.push_back(offer->id);
    }
    Game().Save(true);
}

// Returns without touching the prize, the claim flag or the dot while the module cannot be shown
// or the main id is negative.
void AdRewardShopModuleController::Refresh() {
    if (!CanBeShown() || Game().AdRewardMainOffer() < 0) return;
    _adRewardMainOffer = MainOfferById(Game().AdRewardMainOffer());
    _claimButtonAvailable = AdClaimAvailable();
    if (_claimButtonAvailable) BreadcrumbManager::I->Increment(_breadCrumbLeaf);
}

// A negative epoch means that no claim has started the delay. With a delay of 60 seconds and a
// claim at 1000, the next is possible at 1060.
bool AdRewardShopModuleController::AdClaimAvailable() const {
    if (Game().AdRewardAdDelayEpoch() < 0) return true;
    if (Offline()) return false;
    return Now() - Game().AdRewardAdDelayEpoch() >= Remotes::Config().adRewardClaimDelay;
}

void AdRewardShopModuleController::OnUpdate() {
    RefreshTime();
    // Once a claim is possible the delay needs no further watching until ClaimReward clears the
    // flag.
    if (!_claimButtonAvailable) RefreshAdDelayTimer();
}

void AdRewardShopModuleController::RefreshTime() {
    // The draw below stamps the present time, so the next call counts down from the full period
    // again.
    _adRewardSecondsLeft = Game().AdRewardEpoch() + Remotes::Config().adRewardNextRewardSecond - Now();
    if (_adRewardSecondsLeft >= 1) return;
    GenerateMainReward();
    Refresh();
}

void AdRewardShopModuleController::RefreshAdDelayTimer() {
    _adSecondsLeft = Game().AdRewardAdDelayEpoch() + Remotes::Config().adRewardClaimDelay - Now();
    if (_adSecondsLeft >= 1) return;
    // The countdown alone does not free the button; AdClaimAvailable still refuses without server
    // time.
    _claimButtonAvailable = AdClaimAvailable();
    // The dot follows the refresh, which leaves it down while no main prize is held.
    Refresh();
}

// Makes no check of its own, so callers test ClaimButtonAvailable first. The claim is counted and
// the delay started before the payout, and a claim that fills the counter pays the main prize on
// top of the small one.
void AdRewardShopModuleController::ClaimReward(const AdRewardData& offer) {
    GameSave& game = Game();
    BreadcrumbManager::I->Decrement(_breadCrumbLeaf);
    game.SetAdRewardAdDelayEpoch(Now());
    game.SetAdRewardCompletedCount(game.AdRewardCompletedCount() + 1);
    // Every claim waits out the delay, also the one that pays the main prize.
    _claimButtonAvailable = false;
    const int amount = offer.RewardAmount();
    switch (offer.rewardType) {
        case AdRewardType::Ticket:
            Analytics::AnalyticsTracker::TrackHardIncome(amount, SMALL_PLACE);
            game.AddTickets(amount, false);
            break;
        case AdRewardType::Resource: {
            const ResourceType type = offer.RewardResourceType();
            Analytics::AnalyticsTracker::TrackSoftIncome(type, amount, SMALL_PLACE);
            Analytics::AnalyticsTracker::TrackResourceMovement(type, amount, "AdReward", false);
            SaveManager::I->Resources()->AddResource(type, amount, {.save = true});
            break;
        }
        case AdRewardType::Skin: break;
    }
    // Drawn after the payout, so that eligibility is judged with the reward already received.
    GenerateSmallRewards();
    if (game.AdRewardCompletedCount() >= RewardCountNeeded) ReceiveMainReward();
    game.Save(true);
    Refresh();
}

void AdRewardShopModuleController::ReceiveMainReward() {
    GameSave& game = Game();
    const Ref<PopUpManager> popUps = GameUI::I->popPopUpManager;
    if (const auto& main = _adRewardMainOffer) {
        const int amount = main->RewardAmount();
        switch (main->rewardType) {
            case AdRewardType::Skin:
                if (main->rewardCharacterData) {
                    SaveManager::I->Skins()->UnlockCharacter(main->rewardCharacterData->key, true, true);
                    popUps->OpenRewardPopUp(main->rewardCharacterData, REWARD_POPUP_DELAY);
                }
                break;
            case AdRewardType::Ticket: {
                // Read before the tickets are added, so the popup gets the old balance: 3 held and
                // 2 won are passed as start 3, amount 2.
                const int start = game.RewardTickets();
                Analytics::AnalyticsTracker::TrackHardIncome(amount, MAIN_PLACE);
                game.AddTickets(amount, false);
                // The sprite comes through a callback, so everything it needs is captured by
                // value, including the prize handle.
                main->GetOfferSprite({popUps, [popUps, main, amount, start](Asset<Sprite> sprite) {
                                          popUps->OpenRewardPopUp(sprite, main->rewardTitle, amount, start,
                                                                  main->particleSprite, REWARD_POPUP_DELAY);
                                      }});
                break;
            }
            case AdRewardType::Resource: {
                const ResourceType type = main->RewardResourceType();
                Analytics::AnalyticsTracker::TrackSoftIncome(type, amount, MAIN_PLACE);
                Analytics::AnalyticsTracker::TrackResourceMovement(type, amount, "AdReward", false);
                // As with the tickets, the balance has to be read before AddResource changes it.
                const int start = SaveManager::I->Resources()->GetResourceAmount(type);
                SaveManager::I->Resources()->AddResource(type, amount, {.save = true, .refresh = true});
                popUps->OpenRewardPopUp(main->rewardResourceData, amount, start, main->particleSprite,
                                        REWARD_POPUP_DELAY);
                break;
            }
        }
    } else {
        Log::Warning("The fifth advertisement claim found no main prize held; it paid only its small reward");
    }
    // Runs without a held prize too, so the counter starts over in either case.
    game.SetAdRewardCompletedCount(0);
    // Marks the prize as paid until GenerateMainReward stores a new id. _adRewardMainOffer still
    // holds the paid prize, so whether one is available has to be read from this id.
    game.SetAdRewardMainOffer(-1);
    game.Save(true);
}

}  // namespace Shop::Modules
