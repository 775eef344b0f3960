// What each product grants: the grants that a purchase runs, and those of a delivery that no pending purchase serves,
// found by its product id.

#include <algorithm>

#include "characters/config/character_data.h"
#include "characters/player/player.h"
#include "engine/core/text.h"
#include "foundation/utilities/collection_ext.h"
#include "online/remote/remote_storage_manager.h"
#include "persistence/records/game_save.h"
#include "persistence/records/prestige_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/records/skin_save.h"
#include "persistence/records/time_save.h"
#include "persistence/save_manager.h"
#include "platform/device/preferences.h"
#include "platform/publisher/advertisements.h"
#include "progression/tile_pass/tile_pass_manager.h"
#include "purchases/offers/shop_offer_records.h"
#include "purchases/offers/special_offer_data.h"
#include "purchases/store/game_purchaser.h"
#include "purchases/store/in_app_purchases_data.h"
#include "purchases/store/shop_data.h"
#include "season_events/manager/season_event_manager.h"
#include "season_events/popups/season_event_limited_offer_popup.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/resource_info.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_manager.h"
#include "shell/publisher/remotes.h"
#include "ui/core/game_ui.h"
#include "world/level/level.h"

namespace {

GameSave& Game() {
    return *SaveManager::I->Game();
}

const InAppPurchasesData& Catalogue() {
    return *AssetManager::IAPShop().inAppPurchasesData;
}

// Looks at the first catalogue product of the given offer type and decides by that one alone: its
// regular or its discounted id must match. Without a product of that type the answer is false.
template <class TEnum>
bool IsProductOf(const std::string& id, TEnum type) {
    const InAppPurchasesData& catalogue = Catalogue();
    for (const InAppPurchaseBase* product : catalogue.BaseIAPDataList()) {
        const auto* typed = dynamic_cast<const InAppPurchase<TEnum>*>(product);
        // An empty id is refused, because it would equal the `discountedId` of a product that has
        // none.
        if (typed && typed->offerType == type) return !id.empty() && (typed->id == id || typed->discountedId == id);
    }
    return false;
}

/// A season event's limited offer by its product id or by its discounted id, under which it is sold while on sale.
bool EventLimitedOffer(const std::string& id) {
    // Without this test an empty id would match the first product that has no discounted id.
    if (id.empty()) return false;
    if (AssetManager::IAPShop().IsEventLimitedOfferOffer(id)) return true;
    for (const auto& [key, product] : Catalogue().SeasonEventLimitedOfferPurchasesDictionary()) {
        if (product && product->discountedId == id) return true;
    }
    return false;
}

// Gives 0 without a `GameManager`; a purchase logged then carries the time 0.
std::int64_t Now() {
    return GameManager::I ? GameManager::I->CurrentServerTime() : 0;
}

void UploadSaves() {
    if (Saves::Remote::RemoteStorageManager::I) Saves::Remote::RemoteStorageManager::I->Save();
}

// Adds to whichever is later, the stored end or now, so remaining days are kept. With a stored end
// of 1,000,000 and 604,800 seconds bought, the new end is 1,604,800 when now is 900,000, and
// 1,804,800 when now is 1,200,000. The game save is written before the character is handled, which
// belongs to the skin save.
void ApplyVip(int duration, const char* status) {
    GameSave& game = Game();
    // Paid days count from now even when the subscription ran out during the run.
    game.SetVipEpoch(std::max(game.VipEpoch(), Now()) + duration);
    game.SetVipActivated(true);
    game.SetVipStatus(status);
    game.SetVipAmount(game.VipAmount() + 1);
    Analytics::AnalyticsTracker::TrackOfferBought("Vip Offer");
    game.Save(true);

    const Asset<CharacterData>& vip = AssetManager::IAPShop().vipCharacterData;
    SkinSave& skins = *SaveManager::I->Skins();
    // The character is unlocked and put on only the first time. A renewal finds it unlocked and
    // leaves the player's current choice alone.
    if (vip && !skins.CharacterUnlocked(vip->key)) {
        skins.UnlockCharacter(vip->key, true, true);
        const Ref<Level> level = LevelManager::CurrentLevel;
        // Without a level or a player in it, the unlock alone is done.
        if (level && level->GetPlayer()) {
            level->GetPlayer()->SetCharacter(vip->key, true, false,
                                             level->IgnoreCustomPlayerSkin() ? nullptr : level->CustomPlayerData());
        }
    }
}

/// The first-purchase amount while every flag of the family is false, then the flag of the first slot.
int TakeFirstPurchaseAmount(std::vector<bool>& flags, int amount, int percentedAmount) {
    // Has to be read before the first flag is set. With flags {false, false}, an amount of 100 and
    // a first-purchase amount of 150, the call returns 150 and leaves {true, false}; the next one
    // returns 100. An empty list counts as a first purchase as well.
    const bool first = std::ranges::none_of(flags, [](bool flag) { return flag; });
    // Gives an empty list a slot, so that `flags[0]` exists. The list is the save's own, passed by
    // reference, so the change lasts once the caller saves.
    if (flags.empty()) flags.push_back(false);
    flags[0] = true;
    return first ? percentedAmount : amount;
}

/// The tickets of a ticket or bucks pack, `flags` being its family's first-purchase flags.
void RestoreTicketPack(const Asset<TicketOfferData>& pack, std::vector<bool>& flags) {
    // Leaves before the flags are touched, so a pack that isn't found doesn't use up the
    // first-purchase amount.
    if (!pack) return;
    const int amount = TakeFirstPurchaseAmount(flags, pack->Amount(), pack->PercentedAmount());
    Analytics::AnalyticsTracker::TrackHardIncome(amount, "Ticket Offer Restore");
    // Nothing is saved here; `RestoredPurchase` writes the tickets and the flag together at its
    // end.
    Game().AddTickets(amount, false);
}

}  // namespace

// `Grant` calls this for requests with a completion chain, so a delivery that goes through
// `RestoredPurchase` gets no entry from there.
void GamePurchaser::SavePurchase(const std::string& id) {
    TimeSave& time = *SaveManager::I->Time();
    time.GetPurchaseTimes().push_back({Now(), id});
    time.Save(true);
}

// Runs as the product's own store action, set in `AddProducts`, and not as the grant of a
// `PendingPurchase`.
void GamePurchaser::PurchasedNoAds(const std::string& id) {
    ShowBlockerFor("storeAdsRemoved");
    ApplyNoAds();
    Analytics::AnalyticsTracker::TrackOfferBought("No Ads Offer");
    UploadSaves();
    // Raised after `ApplyNoAds`, so listeners already find the no-ads state in the game save.
    EventManager::Events.OnNoAdsBought.Raise();
    Game().SetPurchaseWasMade(true);
    Game().Save(true);
}

void GamePurchaser::ApplyNoAds() {
    Platform::Advertisements().EnablePremium();
    // The tickets are given once: this has to be asked before `SaveNoAds` below stores the
    // purchase, and a repeated delivery then grants only the ad removal.
    if (!Purchaser::NoAdsPurchased()) {
        const int tickets = Remotes::Config().rewardTicketsNoAds;
        Analytics::AnalyticsTracker::TrackHardIncome(tickets, "No ADS");
        Game().AddTickets(tickets, false);
    }
    Purchaser::SaveNoAds();
    Platform::Preferences().Save();
    Game().SetNoAds(true);
    Game().SetShowedNoAds(true);
    Game().Save(true);
    if (GameUI::I) GameUI::I->RefreshNoAds();
}

// Ad removal as a part of VIP. Unlike `ApplyNoAds` it gives no tickets, and it does nothing when
// ads were already removed.
void GamePurchaser::VipNoAds(const std::string& id) {
    if (Purchaser::NoAdsPurchased()) return;
    Platform::Advertisements().EnablePremium();
    Purchaser::SaveNoAds();
    Platform::Preferences().Save();
    Game().SetNoAds(true);
    Game().SetShowedNoAds(true);
    Game().SetPurchaseWasMade(true);
    Game().Save(true);
    if (GameUI::I) GameUI::I->RefreshNoAds();
}

void GamePurchaser::ApplyVIP(const std::string& id) {
    // 2,592,000 seconds are 30 days of 86,400. `ApplyVip` saves by itself, since `VipNoAds` may
    // return without saving, and the upload comes last so that it follows both changes.
    ApplyVip(VipDurationSeconds, "Long");
    VipNoAds(id);
    UploadSaves();
    ShowBlockerFor("storePurchased");
}

void GamePurchaser::ApplyVIPShort(const std::string& id) {
    // 604,800 seconds are 7 days; apart from the duration and the status the steps match
    // `ApplyVIP`.
    ApplyVip(VipShorDurationSeconds, "Short");
    VipNoAds(id);
    UploadSaves();
    ShowBlockerFor("storePurchased");
}

void GamePurchaser::PurchasedSpecialOffer(const std::string& id) {
    ShowBlockerFor("storePurchased");
    // Both events come before the save, so whatever a listener changes in the game save is written
    // with it.
    EventManager::Events.OnSpecialOfferBought.Raise(id);
    EventManager::Events.OnOfferBought.Raise(id);
    Game().SetPurchaseWasMade(true);
    Game().Save(true);
    UploadSaves();
    SaveManager::I->CheckSave();
}

// Runs after the caller's grant, as `PurchasedSpecialOffer` does, but raises no offer events.
void GamePurchaser::PurchasedHomePlanetOffer(const std::string& id) {
    ShowBlockerFor("storePurchased");
    UploadSaves();
    Game().SetPurchaseWasMade(true);
    Game().Save(true);
}

void GamePurchaser::PurchasedPrestigePass(const std::string& id) {
    const int type = static_cast<int>(AssetManager::IAPShop().PrestigePassTypeByID(id));
    PrestigeSave& prestige = *SaveManager::I->Prestige();
    // The passes are a list of types stored as integers. A type already in it isn't added again,
    // so repeating this grant changes nothing.
    if (!CollectionExt::Contains(prestige.PrestigePassesBought(), type))
        prestige.PrestigePassesBought().push_back(type);
    prestige.Save(true);
}

// Finds the grant by testing the id against one product family after another; the first match
// wins, so the order of the branches counts. False tells `Grant` to leave the transaction
// unrecorded, which keeps it open in the store.
bool GamePurchaser::RestoredPurchase(const std::string& id) {
    const ShopData& shop = AssetManager::IAPShop();
    // This message appears only on the settings and pause screens; a delivery at another moment is
    // granted without it.
    if (GameUI::I &&
        (GameUI::I->CurrentScreenIs(GameScreenType::Settings) || GameUI::I->CurrentScreenIs(GameScreenType::Pause))) {
        ShowBlockerFor("storePurchasesRestored");
    }
    if (IsProductOf(id, NoAdsType::Default)) {
        ApplyNoAds();
    } else if (IsProductOf(id, VipOfferType::Default)) {
        ApplyVIP(id);
    } else if (IsProductOf(id, VipOfferType::Short)) {
        ApplyVIPShort(id);
    } else if (IsProductOf(id, VipOfferType::Discount) || IsProductOf(id, VipOfferType::Renewal)) {
        // Discounted and renewed VIP get the long duration, the same as the default offer.
        ApplyVIP(id);
    } else if (shop.IsComboPack(id)) {
        RestoreComboOfferPack(id);
    } else if (shop.IsTicketOffer(id)) {
        RestoreTicketOffer(id);
    } else if (shop.IsBucksOffer(id)) {
        RestoreBucksOffer(id);
    } else if (shop.IsTokenOffer(id)) {
        RestoreTokenOffer(id);
    } else if (shop.IsCrateOffer(id)) {
        RestoreCrateOffer(id);
    } else if (shop.IsPrestigePassOffer(id)) {
        PurchasedPrestigePass(id);
    } else if (shop.IsHomePlanetOfferData(id)) {
        RestoreHomePlanetOfferPack(id);
    } else if (shop.IsTilePassOffer(id)) {
        // Returns the manager's own answer, so the shared steps at the end of the method don't run
        // for a tile pass.
        return Qivra::TilePass::TilePassManager::I && Qivra::TilePass::TilePassManager::I->RecordPurchase(id);
    } else if (shop.IsSeasonEventOffer(id)) {
        // Leaves before the purchase flag and the event below, since nothing was granted.
        if (!PurchasedSeasonEventPass(id)) return false;
    } else if (EventLimitedOffer(id)) {
        if (!UI::PopUps::SeasonEventLimitedOfferPopUp::GrantOffer()) return false;
    } else if (shop.IsMultipurposeOffer(id)) {
        RestoreMultipurposeOffer(id);
    } else if (const Asset<SpecialOfferData> regular = shop.FindRegularOffer(id)) {
        // Each payment of a regular offer buys it once more, so the grant of an offer bought before is granted in full.
        GrantRegularOffer(regular);
    } else {
        RestoreOfferPack(id);
    }
    // Shared by the branches that get this far. The save here also writes what some of them only
    // changed in memory, such as the tickets and flags of a ticket pack.
    Game().SetPurchaseWasMade(true);
    Game().Save(true);
    EventManager::Events.OnPurchaseMade.Raise();
    return true;
}

// Asked by `Grant` and again by `OnFrame` for each waiting delivery. A branch of
// `RestoredPurchase` that depends on a manager needs its condition here too: without it, a
// delivery that comes too early is refused and not tried again each frame.
bool GamePurchaser::ReadyToRestore(const std::string& id) {
    const ShopData& shop = AssetManager::IAPShop();
    if (shop.IsSeasonEventOffer(id) || EventLimitedOffer(id)) {
        return SeasonEventManager::I && SeasonEventManager::I->CurrentEventData();
    }
    if (shop.IsTilePassOffer(id)) return static_cast<bool>(Qivra::TilePass::TilePassManager::I);
    return true;
}

bool GamePurchaser::PurchasedSeasonEventPass(const std::string& id) {
    // A pass belongs to the event of the scene; without one the store delivers it again at a later start.
    const Ref<SeasonEventManager> manager = SeasonEventManager::I;
    if (!manager || !manager->CurrentEventData()) return false;
    // Only the extended pass's id gives the golden pass and any other id gives premium, so the
    // caller must already know that the id is a season pass.
    if (id == AssetManager::IAPShop().GetEventPassID(EventPassType::Extended)) {
        manager->BuyGolden();
    } else {
        manager->BuyPremium();
    }
    return true;
}

void GamePurchaser::RestoreComboOfferPack(const std::string& id) {
    // Doesn't save, unlike the grant in `BuyComboOffer`; the caller `RestoredPurchase` does so
    // afterwards.
    AssetManager::IAPShop().GetComboOfferRewards(id);
}

void GamePurchaser::RestoreHomePlanetOfferPack(const std::string& id) {
    AssetManager::IAPShop().GetHomePlanetOfferRewards(id);
}

void GamePurchaser::RestoreTicketOffer(const std::string& id) {
    const ShopData& shop = AssetManager::IAPShop();
    // Goes from the id to the offer type and from there to the pack. The flags are those of the
    // ticket family, so earlier bucks or crate purchases don't affect the first-purchase amount
    // here.
    RestoreTicketPack(shop.GetTicketOfferByType(shop.GetTicketOfferTypeByID(id)), Game().FirstTicketOffersBought());
}

void GamePurchaser::RestoreBucksOffer(const std::string& id) {
    const ShopData& shop = AssetManager::IAPShop();
    // Same steps as for tickets, but with the bucks family's own flags.
    RestoreTicketPack(shop.GetBucksOfferByType(shop.GetBucksOfferTypeByID(id)), Game().FirstBucksOffersBought());
}

void GamePurchaser::RestoreCrateOffer(const std::string& id) {
    const ShopData& shop = AssetManager::IAPShop();
    const Asset<CrateOfferData> pack = shop.GetCrateOfferByType(shop.GetCrateOfferTypeByID(id));
    if (!pack) return;
    // Sets the flag in the game save, while the crates themselves go to the resource save; that is
    // why both are saved below.
    const int amount = TakeFirstPurchaseAmount(Game().FirstCrateOfferBought(), pack->Amount(), pack->PercentedAmount());
    Analytics::AnalyticsTracker::TrackSoftIncome(ResourceType::ResourceCrate, amount, "Crate Offer Restore");
    SaveManager::I->Resources()->AddResource(ResourceType::ResourceCrate, amount, {.save = true, .refresh = true});
    Game().Save(true);
}

void GamePurchaser::RestoreTokenOffer(const std::string& id) {
    const ShopData& shop = AssetManager::IAPShop();
    const Asset<TokenOfferData> pack = shop.GetTokenOfferByType(shop.GetTokenOfferTypeByID(id));
    if (!pack) return;
    Analytics::AnalyticsTracker::TrackTokenIncome(pack->RewardAmount(), "Token Offer restore");
    Analytics::AnalyticsTracker::TrackResourceMovement(ResourceType::Token, pack->RewardAmount(), "OfferRestore");
    // Tokens have no first-purchase amount, so each delivery gives the same `RewardAmount`.
    SaveManager::I->Resources()->AddResource(ResourceType::Token, pack->RewardAmount(),
                                             {.save = true, .refresh = true});
    Game().Save(true);
}

// The contents come from the record kept in the game save when the purchase was deferred, not from
// the catalogue, so the player gets the resources and tickets noted in that record.
void GamePurchaser::RestoreMultipurposeOffer(const std::string& id) {
    auto& deferred = Game().DeferredSingleResourceOffers();
    const auto found =
        std::ranges::find_if(deferred, [&id](const auto& offer) { return offer.InAppPurchaseId() == id; });
    if (found == deferred.end()) return;
    // A copy is needed: the record is removed from the list further down, which invalidates
    // `found`, while the events and analytics after it still read the offer.
    const auto offer = *found;
    const std::string place = EnumName(offer.Type()) + " Restored";
    for (const ResourceInfo& resource : offer.Resources()) {
        Analytics::AnalyticsTracker::TrackSoftIncome(resource.resourceType, resource.amount, place);
        Analytics::AnalyticsTracker::TrackResourceMovement(resource.resourceType, resource.amount, place);
        SaveManager::I->Resources()->AddResource(resource.resourceType, resource.amount,
                                                 {.save = true, .refresh = true});
    }
    SaveManager::I->Resources()->Save(true);
    Game().AddTickets(offer.TicketAmount(), false);
    Game().AddSpecialOfferBought(offer.Type());
    Game().SetSingleResourceOfferResourceType(0);
    Game().SetSingleResourceOfferAvailable(false);
    Game().RemoveDefferedSingleResourceOffer(offer.Type());
    Game().Save(true);
    // Raised after the save, when the offer is already counted as bought and its deferred record
    // is gone.
    EventManager::Events.OfferBought.Raise(offer.Type());
    EventManager::Events.OnSingleResourceOfferBought.Raise();
    Analytics::AnalyticsTracker::TrackOfferBought(EnumName(offer.Type()));
    Analytics::AnalyticsTracker::TrackHardIncome(offer.TicketAmount(), place);
}

void GamePurchaser::RestoreOfferPack(const std::string& id) {
    const ShopData& shop = AssetManager::IAPShop();
    const SpecialOfferType type = Catalogue().GetSpecialOfferTypeByID(id);
    const Asset<SpecialOfferData> offer = shop.FindSpecialOffer(type);
    if (!offer) return;
    // Must be asked before `AddSpecialOfferBought` below. Resources, character and tickets are
    // given only if the save doesn't yet know the offer as bought.
    if (!Game().GetSpecialOfferBought(type)) {
        offer->ResourceReward();
        offer->CharacterReward();
        Analytics::AnalyticsTracker::TrackHardIncome(offer->TicketsInitially(), offer->Name() + " Restored");
        Game().AddTickets(offer->TicketsInitially(), false);
    }
    // Stands outside the check, so the gear is given on every delivery, also for an offer that was
    // bought before.
    offer->GearReward();
    Game().AddSpecialOfferBought(type);
    Game().Save(true);
}

// Gives resources and tickets but, unlike `RestoreOfferPack`, neither character nor gear, and it
// doesn't ask whether the offer was bought before.
int GamePurchaser::GrantOfferPack(const Asset<SpecialOfferData>& offer) {
    GameSave& game = Game();
    Analytics::AnalyticsTracker::TrackOfferBought(offer->Name());
    game.AddSpecialOfferBought(offer->offerTier);
    // Listeners run when the offer is already recorded as bought but before its resources and
    // tickets are added, so they must not count on the new amounts.
    EventManager::Events.OfferBought.Raise(offer->offerTier);
    const int tickets = offer->TicketsInitially();
    offer->ResourceReward();
    Analytics::AnalyticsTracker::TrackHardIncome(tickets, Format("Special Offer: {0}", EnumName(offer->offerTier)));
    game.AddTickets(tickets, false);
    return tickets;
}

void GamePurchaser::GrantRegularOffer(const Asset<SpecialOfferData>& offer) {
    GrantOfferPack(offer);
    GameSave& game = Game();
    auto& records = game.RegularOfferPurchaseData();
    // Purchases are counted by the offer's name, so an offer whose name changes starts a new
    // count. The first purchase adds a record with 1, and a third one raises it to 3.
    const auto found = std::ranges::find(records, offer->Name(), &GameSave::RegularOfferData::name);
    if (found == records.end()) {
        records.push_back({.name = offer->Name(), .boughtAmount = 1});
    } else {
        ++found->boughtAmount;
    }
    // Also writes the tickets and the bought offer from `GrantOfferPack`, which leaves saving to
    // its caller.
    game.Save(true);
}

void GamePurchaser::RemoveDeferredOffer(const std::string& id) {
    // `Fail` passes the id of any failed product, and only multipurpose offers have a deferred
    // record to remove here.
    if (AssetManager::IAPShop().IsMultipurposeOffer(id)) RemoveDeferredMultipurposeOffer(id);
}

void GamePurchaser::RemoveDeferredMultipurposeOffer(const std::string& id) {
    auto& deferred = Game().DeferredSingleResourceOffers();
    const auto found =
        std::ranges::find_if(deferred, [&id](const auto& offer) { return offer.InAppPurchaseId() == id; });
    // An ordinary case: a purchase can fail without ever having been deferred, and then there is
    // nothing to remove or save.
    if (found == deferred.end()) return;
    // The record is found by product id but removed by offer type.
    Game().RemoveDefferedSingleResourceOffer(found->Type());
    Game().Save(true);
}
