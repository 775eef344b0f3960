#include "purchases/tickets/ticket_spend.h"

#include "audio_input/sound/sound_manager.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "platform/publisher/analytics.h"
#include "shell/analytics/analytics_tracker.h"

namespace Tickets {

void SpendInPlaceOfAd(int price, const std::string& spendPlace, std::string_view adPlacement) {
    SoundManager::I->UseTicket();
    Analytics::AnalyticsTracker::TrackHardOutcome(price, spendPlace);
    GameSave& game = *SaveManager::I->Game();
    game.RemoveTickets(price);
    Platform::Analytics().TrackEvent("rewarded_for_tickets_taken", adPlacement, std::to_string(game.RewardTickets()));
}

}  // namespace Tickets
