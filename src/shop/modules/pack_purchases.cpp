// Currency packs bought through a card: the families' first-purchase flags, the grant checked against the card's
// products, and the purchase through the store that runs it.

#include "shop/modules/pack_purchases.h"

#include "audio_input/sound/sound_manager.h"
#include "engine/core/log.h"
#include "foundation/utilities/math_ext.h"
#include "online/remote/remote_storage_manager.h"
#include "persistence/records/game_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "purchases/offers/shop_offer_records.h"
#include "purchases/store/game_purchaser.h"
#include "purchases/store/shop_data.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/assets/asset_manager.h"
#include "shell/events/event_manager.h"
#include "shop/core/shop_module.h"
#include "ui/core/game_ui.h"

namespace Shop::Modules {

namespace {

constexpr float PURCHASED_BLOCKER_SECONDS = 0.5f;
constexpr int PURCHASED_BLOCKER_ORDER = 100;

// The least number of flags a family's list must have. A family that is neither tickets nor bucks
// counts as crates, as it does in FirstPurchaseFlags.
int FamilySlots(PackFamily family) {
    switch (family) {
        case PackFamily::Tickets: return GameSave::TICKET_PACK_COUNT;
        case PackFamily::Bucks: return GameSave::BUCKS_PACK_COUNT;
        default: return GameSave::CRATE_OFFER_COUNT;
    }
}

/// The ticket or bucks pack of a completed product; the lookups answer type 0 for a product that no pack sells.
std::optional<PackAmounts> FindPack(PackFamily family, const std::string& productId) {
    const ShopData& shop = AssetManager::IAPShop();
    // Whatever is not the ticket family is looked up among the bucks packs, so the caller has to
    // keep crates away from here, as GrantPack does.
    const auto pack = family == PackFamily::Tickets ? shop.GetTicketOfferByType(shop.GetTicketOfferTypeByID(productId))
                                                    : shop.GetBucksOfferByType(shop.GetBucksOfferTypeByID(productId));
    if (pack) return PackAmounts{pack->Amount(), pack->PercentedAmount()};
    return std::nullopt;
}

}  // namespace

std::vector<bool>& FirstPurchaseFlags(PackFamily family) {
    GameSave& game = *SaveManager::I->Game();
    std::vector<bool>& flags = family == PackFamily::Tickets ? game.FirstTicketOffersBought()
                               : family == PackFamily::Bucks ? game.FirstBucksOffersBought()
                                                             : game.FirstCrateOfferBought();
    // A list shorter than the number of slots, such as an empty one, grows with false flags and
    // keeps those it has; a longer list is never cut.
    if (std::ssize(flags) < FamilySlots(family)) flags.resize(FamilySlots(family));
    return flags;
}

// One flag anywhere ends the bonus for the whole family: with flags false, true, false the answer
// is false, although slots 0 and 2 were never bought.
bool FirstPurchaseBonusOn(PackFamily family) {
    return std::ranges::none_of(FirstPurchaseFlags(family), std::identity{});
}

std::optional<int> GrantPack(PackFamily family, int slot, const std::string& productId, PackAmounts cardPack) {
    const std::optional<PackAmounts> pack = family == PackFamily::Crates ? cardPack : FindPack(family, productId);
    // Leaves before anything has changed: no flag, no income report and no event. BuyPack then
    // skips `show` as well.
    if (!pack) {
        Log::Error("No {0} pack sells the product {1}; nothing granted", family, productId);
        return std::nullopt;
    }
    // Must be read before the flag below is set, or the first purchase would end its own bonus. A
    // pack of 100 with a bonus amount of 150 gives 150 while no flag is set and 100 afterwards.
    const int amount = FirstPurchaseBonusOn(family) ? pack->percentedAmount : pack->amount;
    std::vector<bool>& flags = FirstPurchaseFlags(family);
    // A slot outside the list, such as -1, sets no flag, but the pack is granted all the same.
    if (slot >= 0 && slot < std::ssize(flags)) flags[slot] = true;
    GameSave& game = *SaveManager::I->Game();
    game.SetPurchaseWasMade(true);
    if (family == PackFamily::Crates) {
        Analytics::AnalyticsTracker::TrackSoftIncome(ResourceType::ResourceCrate, amount, "Crate Shop");
        SaveManager::I->Resources()->AddResource(ResourceType::ResourceCrate, amount, {.save = true, .refresh = true});
        // Crates go into the resource save, while the flag and the purchase mark sit in the game
        // save, so this branch has to save both.
        game.Save(true);
    } else {
        Analytics::AnalyticsTracker::TrackHardIncome(amount, "Ticket Shop");
        game.AddTickets(amount, false);
    }
    if (Saves::Remote::RemoteStorageManager::I) Saves::Remote::RemoteStorageManager::I->Save();
    // Raised last, so that listeners find the flags and the balance as they are after the grant.
    EventManager::Events.OnPurchaseMade.Raise();
    return amount;
}

void BuyPack(PackFamily family, int slot, const std::string& productId, PackAmounts cardPack, Ref<ShopModuleItem> item,
             Action<int> show) {
    // Carries the amount from the grant to the card's callback, which receives only the product
    // id. It is shared because both callbacks can outlive this call, and it stays empty when the
    // grant finds no pack.
    const auto granted = MakeShared<std::optional<int>>();
    GamePurchaser::I->BuyProduct(
        productId, Action<const std::string&>::Unowned([family, slot, cardPack, granted](const std::string& id) {
            *granted = GrantPack(family, slot, id, cardPack);
        }),
        {item, [granted, show](const std::string&) {
             if (*granted) show(**granted);
         }});
}

std::string PackAmount(int amount) {
    return MathExt::GetNumberWithSuffix(amount, 1, false, -1, false, RoundingType::Down);
}

std::string PackAmountAfterIcon(const std::string& iconTag, int amount) {
    return iconTag + PackAmount(amount);
}

void ShowPackPurchased() {
    SoundManager::I->ConfirmedPurchace();
    // The sound plays without a GameUI too; only the blocker needs one.
    if (GameUI::I) {
        GameUI::I->ShowInteractivityBlocker(PURCHASED_BLOCKER_SECONDS, Localize("storePurchased"),
                                            PURCHASED_BLOCKER_ORDER);
    }
}

}  // namespace Shop::Modules
