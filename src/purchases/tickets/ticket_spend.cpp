/*
 * Settles a ticket payment made in place of a rewarded advertisement. It is one straight sequence
 * around RemoveTickets, with the options deciding which reports fall on which side of it. Only a
 * refused grant ends it early.
 */
#include "purchases/tickets/ticket_spend.h"

#include "audio_input/sound/sound_manager.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "platform/publisher/analytics.h"
#include "shell/analytics/analytics_tracker.h"

namespace Tickets {

namespace {

void PlaySound(SpendSound sound) {
    switch (sound) {
        case SpendSound::UseTicket: SoundManager::I->UseTicket(); break;
        case SpendSound::ClaimShopItem: SoundManager::I->ClaimShopItem(); break;
        case SpendSound::ConfirmedPurchase: SoundManager::I->ConfirmedPurchace(); break;
        case SpendSound::None: break;
    }
}

// An empty module name means that the payment comes from outside the shop.
void TrackShopSpend(const SpendOptions& options) {
    if (!options.shopModule.empty()) Analytics::AnalyticsTracker::TrackShopTicketsSpend(options.shopModule);
}

void ReportPlacement(std::string_view adPlacement) {
    // The balance is read at the moment of sending: paying 3 of 10 tickets reports 10 before the
    // spend and 7 after it.
    Platform::Analytics().TrackEvent("rewarded_for_tickets_taken", adPlacement,
                                     std::to_string(SaveManager::I->Game()->RewardTickets()));
}

}  // namespace

bool SpendInPlaceOfAd(int price, const std::string& spendPlace, std::string_view adPlacement,
                      const SpendOptions& options) {
    PlaySound(options.sound);
    if (options.grantFirst && !options.grantFirst()) return false;
    using Analytics::AnalyticsTracker;
    if (options.outcomeReport == Moment::BeforeSpend) AnalyticsTracker::TrackHardOutcome(price, spendPlace);
    if (options.placementReport == Moment::BeforeSpend) {
        TrackShopSpend(options);
        ReportPlacement(adPlacement);
    }
    SaveManager::I->Game()->RemoveTickets(price);
    // `Never` comes through here as well: it silences the placement's report but not the shop
    // module's spend.
    if (options.placementReport != Moment::BeforeSpend) TrackShopSpend(options);
    if (options.outcomeReport == Moment::AfterSpend) AnalyticsTracker::TrackHardOutcome(price, spendPlace);
    if (options.placementReport == Moment::AfterSpend) ReportPlacement(adPlacement);
    return true;
}

}  // namespace Tickets
