/*
 * Turns a purchase key into a reward and a charge in event coins. BuyShopItem finds the item in
 * the current event's data, checks coins and stock, and hands it to Grant, which branches on the
 * reward type; the coins are taken once Grant has reported success. Resources, tickets, skins,
 * pets and buildings are written straight to their saves, while the wheel and the buffs have paths
 * of their own that may still refuse. Remaining stock and the running buff live in the season
 * save, so Initialize has to supply both the save and the event data before a purchase.
 */
#include "season_events/manager/season_event_shop_manager.h"

#include <algorithm>
#include <cmath>

#include "daily/booster_wheel/bonus_modifier_button.h"
#include "daily/booster_wheel/bonus_modifier_chest_spin_pop_up.h"
#include "persistence/records/game_save.h"
#include "persistence/records/home_save.h"
#include "persistence/records/pet_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/records/season_event_save.h"
#include "persistence/records/skin_save.h"
#include "persistence/save_manager.h"
#include "season_events/manager/season_reward_candidates.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/game/server_time.h"
#include "ui/core/game_ui.h"
#include "ui/header/resource_panel.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/screens/hud/gameplay_screen.h"

namespace {

/// What a resource item gives, whatever its items per buy; tokens excepted.
constexpr int RESOURCE_ITEM_AMOUNT = 500;

using namespace SeasonRewardCandidates;

}  // namespace

void SeasonEventShopManager::Initialize(Shared<SeasonEventSave> seasonSave, Shared<SeasonEventData> eventData) {
    _seasonSave = std::move(seasonSave);
    _currentEventData = std::move(eventData);
}

// Matches on ItemKey(), not on the key field, which Grant splits into candidates. The pointer
// leads into the event data's list, so it must not be kept once that data is replaced.
const EventShopItem* SeasonEventShopManager::GetShopItem(const std::string& key) const {
    if (!_currentEventData) return nullptr;
    const auto& items = _currentEventData->ShopItems();
    const auto found = std::ranges::find(items, key, &EventShopItem::ItemKey);
    return found == items.end() ? nullptr : &*found;
}

// Also -1 before a season save is set. Callers must therefore test for 0 to find a sold-out item;
// -1 does not block a sale.
int SeasonEventShopManager::GetShopItemAmount(const std::string& key) const {
    return _seasonSave ? _seasonSave->GetShopAmountLeft(key) : -1;
}

// Asks for the untaken view of the list, that is the next candidate still to be won, not the one
// bought last.
std::pair<std::string, bool> SeasonEventShopManager::GetAvailableShopReward(const EventShopItem& item) const {
    return Available(item.type, item.key, false);
}

// A token item with 2.9 items per buy gives 2; one with 0.5 truncates to 0 and so falls back to
// 500. Any other resource gives 500 without its items per buy being read.
int SeasonEventShopManager::GetResourceAmount(const EventShopItem& item) {
    if (item.resourceType != ResourceType::Token) return RESOURCE_ITEM_AMOUNT;
    const int amount = static_cast<int>(std::trunc(item.itemsPerBuy));
    return amount == 0 ? RESOURCE_ITEM_AMOUNT : amount;
}

bool SeasonEventShopManager::BuyShopItem(const std::string& key) {
    const EventShopItem* item = GetShopItem(key);
    if (!item) return false;
    ResourceSave& resources = *SaveManager::I->Resources();
    if (resources.GetResourceAmount(ResourceType::EventCoin) < item->price) return false;
    // Grant changes the saves, so it has to stay the last test: the short circuit keeps a sold-out
    // item from reaching it, and a refusal leaves the coins untouched.
    if (GetShopItemAmount(key) == 0 || !Grant(*item)) return false;
    resources.AddResource(ResourceType::EventCoin, -item->price, {.save = true, .refresh = true});
    if (GameUI::I && GameUI::I->resourcePanel) GameUI::I->resourcePanel->Refresh(ResourceType::EventCoin);
    Analytics::AnalyticsTracker::TrackSeasonEventShopItemPurchase(item->ItemKey(), item->type);
    EventManager::Events.OnSeasonShopPurchased.Raise();
    return true;
}

// Branches that break out of the switch share the stock record at the end; those that return
// decide for themselves whether stock is counted.
bool SeasonEventShopManager::Grant(const EventShopItem& item) {
    using enum SeasonEventRewardType;
    SaveManager& saves = *SaveManager::I;
    const std::vector<std::string> candidates = Split(item.key);
    switch (item.type) {
        case Resource:
            saves.Resources()->AddResource(item.resourceType, GetResourceAmount(item),
                                           {.save = true, .addToTotal = true});
            break;
        case Tickets: saves.Game()->AddTickets(static_cast<int>(std::trunc(item.itemsPerBuy)), true); break;
        case Skin:
            if (const auto skin = FirstUnownedSkin(candidates)) {
                // FirstUnownedSkin yields skin candidates alone, so SkinName has a value here and
                // can be dereferenced. The save wants the bare name, without the prefix.
                saves.Skins()->UnlockCharacter(*SkinName(*skin), false, true);
                break;
            }
            // Every skin is owned: a pet listed before the first skin may still be given.
            for (const std::string& candidate : candidates) {
                if (candidate.find("Character") != std::string::npos) return false;
                if (PetOwned(candidate)) continue;
                saves.GetPetSave()->UnlockPet(candidate, false);
                if (GetShopItemAmount(item.ItemKey()) != -1) RecordStock(item);
                return true;
            }
            return false;
        case Pets:
            if (const auto pet = FirstUnownedPet(candidates)) {
                // An unowned pet anywhere in the list goes before a skin, even when the skin is
                // listed first.
                saves.GetPetSave()->UnlockPet(*pet, false);
            } else if (const auto skin = FirstUnownedSkin(candidates)) {
                saves.Skins()->UnlockCharacter(*SkinName(*skin), false, true);
            } else {
                return false;
            }
            break;
        case Building:
            if (candidates.empty()) return false;
            saves.Home()->AddItemAdditionalSupply(candidates.front(), static_cast<int>(std::trunc(item.itemsPerBuy)));
            break;
        case SpinChest: return OpenWheel();
        case Attribute:
        // The result of GiveBuff is passed on as it is: when another buff runs or the server's
        // time is unknown, the purchase fails and nothing is charged.
        case Effect: return GiveBuff(item);
        case None:
        case UpgradeTool:
        case GoldenTools: return false;
    }
    RecordStock(item);
    return true;
}

bool SeasonEventShopManager::OpenWheel() {
    // Set up with the HUD's booster button, as the wheel's own pickup does: without it the strip has no cards and
    // its close has no button to go back to. No stock counts.
    const auto gameplay = GameUI::I ? GameUI::I->GetGameplayScreen() : nullptr;
    const Ref<BonusModifierButton> button = gameplay ? gameplay->BonusModifierButton() : nullptr;
    if (!button) return false;
    // The coins pay for the spin: the wheel offers it at once, without an advertisement or a ticket and without
    // taking the free spin, and keeps offering it until its card is granted. A spin already paid for and not yet
    // spun is offered again, and is not paid twice.
    GameSave& game = *SaveManager::I->Game();
    // Read before the flag is set below; afterwards every call would look like a spin already paid
    // for.
    const bool alreadyPaid = game.BonusModifierSpinPaid();
    game.SetBonusModifierSpinPaid(true);
    game.Save(true);
    GameUI::I->popPopUpManager->OpenPopUp(PopUpType::BonusModifierChestSpinPopUp, {},
                                          PopUpManager::OnLoaded::Unowned([button](Ref<PopUp> popUp) {
                                              popUp.As<BonusModifierChestSpinPopUp>()->Setup(button);
                                          }),
                                          false, PopUpManager::DEFAULT_ORDER);
    return !alreadyPaid;
}

// The first purchase creates the record, already reduced by one: an item with amount 3 is stored
// as 2, then goes to 1 and 0, where BuyShopItem refuses it. An unlimited item is stored as -1 and
// is not counted down.
void SeasonEventShopManager::RecordStock(const EventShopItem& item) {
    auto& stock = _seasonSave->ShopItems();
    const auto found = std::ranges::find(stock, item.ItemKey(), [](const auto& record) { return record->key; });
    if (found != stock.end()) {
        if ((*found)->amountLeft != -1) --(*found)->amountLeft;
    } else {
        stock.push_back(MakeShared<ShopItemsSave>(
            ShopItemsSave{.key = item.ItemKey(), .amountLeft = item.amount == -1 ? -1 : item.amount - 1}));
    }
    _seasonSave->Save(true);
}

bool SeasonEventShopManager::GiveBuff(const EventShopItem& item) {
    // Offline the server's time is 0, and a buff would end in 1970, the moment it began: none is sold, nor charged,
    // until the connection comes back.
    if (!ServerTimeKnown()) return false;
    const std::int64_t now = GameManager::I->ServerEpochTime();
    const int seconds = static_cast<int>(std::trunc(item.itemsPerBuy));
    // The key stays in the save after a buff ends, so the finish time has to be compared as well.
    // A buff that finishes in this very second still counts as running.
    const bool running = !_seasonSave->BuffKey().empty() && _seasonSave->BuffEpochFinish() >= now;
    if (running && _seasonSave->BuffKey() != item.ItemKey()) return false;
    if (running) {
        // Extends from the old finish, so time left is kept. A 600-second buff started at 1000
        // ends at 1600; bought again at 1200, it ends at 2200, not at 1800.
        _seasonSave->SetBuffEpochFinish(_seasonSave->BuffEpochFinish() + seconds);
    } else {
        _seasonSave->SetBuffKey(item.ItemKey());
        _seasonSave->SetBuffEpochFinish(now + seconds);
    }
    _seasonSave->Save(true);
    return true;
}
