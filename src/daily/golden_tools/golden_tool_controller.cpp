/*
 * Offers golden-tool claims through notification dots and times them by epochs in the game save.
 * Once the shop is ready, Update checks every frame and raises the dot of a claim whose time has
 * come. Claim gives the tool time, lowers the dot when the claim is used up and starts the next
 * cooldown. The dots are counters, so each raise has to be matched by one lowering.
 */
#include "daily/golden_tools/golden_tool_controller.h"

#include <stdexcept>

#include "characters/inventory/player_inventory.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "persistence/stored_values.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/game/server_time.h"
#include "shell/publisher/remotes.h"
#include "shop/core/shop_manager.h"
#include "ui/breadcrumbs/breadcrumb_manager.h"

REGISTER_COMPONENT(GoldenTools::GoldenToolController);

namespace GoldenTools {

namespace {

GameSave& Game() {
    return *SaveManager::I->Game();
}

}  // namespace

void GoldenToolController::Describe(Fields& fields) {
    fields.Method("Claim", &GoldenToolController::Claim);
}

void GoldenToolController::Initialize() {
    EventManager::Events.OnVIPBought.Add(this, &GoldenToolController::OnVipBought);
    EventManager::Events.OnShopManagerInitialized.Add(this, &GoldenToolController::OnShopManagerInitialized);
    // Called directly as well, because the shop may already be initialized and its event past; if
    // it is not, the call does nothing and the event starts the updates later.
    OnShopManagerInitialized();
}

void GoldenToolController::OnShopManagerInitialized() {
    if (!Shop::ShopManager::I->Initialized()) return;
    _update.Run(Update());
    // Unsubscribes once the updates run, so that a later event does not start them again.
    EventManager::Events.OnShopManagerInitialized.Remove(this, &GoldenToolController::OnShopManagerInitialized);
}

void GoldenToolController::Teardown() {
    _update.Kill();
    EventManager::Events.OnVIPBought.Remove(this, &GoldenToolController::OnVipBought);
    EventManager::Events.OnShopManagerInitialized.Remove(this, &GoldenToolController::OnShopManagerInitialized);
    Component::Teardown();
}

std::int64_t GoldenToolController::Now() {
    // Offline the running server time counts from 1970, so that a claim made then would fall due again as soon as the
    // connection came back: the claims go on from the last known server time instead.
    const std::int64_t lastKnown = LastKnownServerTime();
    return lastKnown > 0 ? lastKnown : GameManager::I->CurrentServerTime();
}

std::string GoldenToolController::BreadcrumbLeaf() const {
    return Shop::ShopManager::I->GetModuleBreadcrumbLeaf(ShopModuleType::GoldenTools);
}

std::string GoldenToolController::Leaf(GoldenToolsClaimType type) const {
    return Format("{0}.{1}", BreadcrumbLeaf(), EnumName(type));
}

bool GoldenToolController::LeafRaised(GoldenToolsClaimType type) const {
    return BreadcrumbManager::I->GetBreadcrumbSystem().GetValue(Leaf(type)) > 0;
}

void GoldenToolController::Raise(GoldenToolsClaimType type) {
    // Adds to a counter rather than setting a flag, so callers first check that the leaf is not
    // raised.
    BreadcrumbManager::I->Increment(Leaf(type));
}

void GoldenToolController::Lower(GoldenToolsClaimType type) {
    BreadcrumbManager::I->Decrement(Leaf(type));
}

int GoldenToolController::Price() const {
    return Remotes::Config().shopGoldenToolTicketPrice;
}

float GoldenToolController::DailyGoldenToolsDuration() const {
    return Remotes::Config().shopGoldenToolTimeSeconds;
}

int GoldenToolController::TimeTillDailyClaimable() const {
    // A saved time of 1000 read at 1060 gives -60, and Update takes zero or less as due.
    return Saturate(Game().DailyGoldenToolsEpoch() - Now());
}

int GoldenToolController::TimeTillVipClaimable() const {
    return Saturate(Game().VipGoldenToolsEpoch() - Now());
}

bool GoldenToolController::AdClaimableWhenFreeClaimable() const {
    return Remotes::Config().enableToolsForAdReset == 0;
}

int GoldenToolController::TimeTillAdClaimable() const {
    // With their own timer, advertisement claims ignore the free claims; otherwise they wait for
    // the VIP or the daily time, whichever applies to the player.
    if (!AdClaimableWhenFreeClaimable()) return Saturate(Game().AdGoldenToolsEpoch() - Now());
    return Game().VipActivated() ? TimeTillVipClaimable() : TimeTillDailyClaimable();
}

bool GoldenToolController::TicketClaimable() const {
    return Remotes::Config().enableGoldenToolsTicket == 1;
}

int GoldenToolController::AdsLeft() const {
    return Remotes::Config().goldenToolsAdClaimAmount - Game().GoldenToolsAdsUsed();
}

void GoldenToolController::OnVipBought() {
    // The VIP state must already be in the save when this event arrives. The daily dot is lowered
    // only if it is up, which keeps its counter from being decremented without a matching raise.
    if (Game().VipActivated() && DailyClaimable()) Lower(GoldenToolsClaimType::Daily);
}

Routine GoldenToolController::Update() {
    while (true) {
        const bool vip = Game().VipActivated();
        // The test for a lowered dot keeps the counter at one; without it, a due claim would be
        // counted again every frame.
        if (!vip && !DailyClaimable() && TimeTillDailyClaimable() <= 0) Raise(GoldenToolsClaimType::Daily);
        if (vip && !VipClaimable() && TimeTillVipClaimable() <= 0) Raise(GoldenToolsClaimType::Vip);
        // The advertisement allowance is refilled only after its dot has gone down, which Claim
        // does when the last one is used, and the wait is over.
        if (!AdClaimable() && TimeTillAdClaimable() <= 0) {
            Game().SetGoldenToolsAdsUsed(0);
            Game().Save(true);
            Raise(GoldenToolsClaimType::Ad);
        }
        co_yield Wait::NextFrame();
    }
}

void GoldenToolController::Claim(GoldenToolsClaimType type) {
    const Ref<PlayerInventory> inventory = PlayerInventory::Current();
    const auto give = [&inventory](float seconds) {
        if (inventory) inventory->EnableGoldenTools(seconds, true);
    };
    switch (type) {
        case GoldenToolsClaimType::Daily:
            Lower(GoldenToolsClaimType::Daily);
            give(DailyGoldenToolsDuration());
            // The dot goes down and the new time is stored within one call, so Update does not
            // find the claim lowered but still due and raise it again.
            SaveDailyTime();
            return;
        case GoldenToolsClaimType::Vip:
            Lower(GoldenToolsClaimType::Vip);
            give(VipGoldenToolsDuration());
            SaveVipTime();
            return;
        case GoldenToolsClaimType::Ticket: give(TicketGoldenToolsDuration()); return;
        case GoldenToolsClaimType::Ad:
            Game().SetGoldenToolsAdsUsed(Game().GoldenToolsAdsUsed() + 1);
            Game().Save(true);
            // With three advertisements allowed, the dot stays up after the first and second
            // claims and goes down at the third, when none are left.
            if (AdsLeft() < 1) Lower(GoldenToolsClaimType::Ad);
            give(AdGoldenToolsDuration());
            // Without a timer of its own, an advertisement claim starts the cooldown of the free
            // claim that is open. It leaves that claim's dot up, so the free claim can still be
            // taken.
            if (!AdClaimableWhenFreeClaimable()) {
                SaveAdTime();
            } else if (VipClaimable()) {
                SaveVipTime();
            } else if (DailyClaimable()) {
                SaveDailyTime();
            }
            return;
    }
    // Reached only by a value outside the four kinds, since each case returns.
    throw std::out_of_range("type");
}

void GoldenToolController::SaveDailyTime() {
    // A running cooldown is not extended. If an advertisement claim started 3600 seconds and the
    // daily claim follows 100 seconds later, the remaining 3500 stand.
    if (TimeTillDailyClaimable() >= 1) return;
    Game().SetDailyGoldenToolsEpoch(Now() + Remotes::Config().goldenToolOfferCooldownSecond);
    Game().Save(true);
}

void GoldenToolController::SaveVipTime() {
    if (TimeTillVipClaimable() >= 1) return;
    Game().SetVipGoldenToolsEpoch(Now() + Remotes::Config().vipToolsCooldown);
    Game().Save(true);
}

void GoldenToolController::SaveAdTime() {
    // Reads its own epoch instead of TimeTillAdClaimable, which can follow the free claims. The
    // first advertisement starts the wait, and further ones during it do not push it back.
    if (Game().AdGoldenToolsEpoch() - Now() >= 1) return;
    Game().SetAdGoldenToolsEpoch(Now() + Remotes::Config().goldenToolsForAdResetTime);
    Game().Save(true);
}

}  // namespace GoldenTools
