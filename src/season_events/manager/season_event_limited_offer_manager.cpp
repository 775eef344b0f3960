/*
 * Decides when the limited offer falls due, from the event level at which it was last shown or
 * bought, and how long it lasts, from the stored epoch and a remote duration. The pop-up follows
 * the shown level, the offer itself the bought level and the time left.
 */
#include "season_events/manager/season_event_limited_offer_manager.h"

#include "engine/core/time.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "persistence/stored_values.h"
#include "season_events/manager/season_event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/publisher/remotes.h"

namespace {

const GameSave& Game() {
    return *SaveManager::I->Game();
}

bool AnnouncedStatus(SeasonEventStatusType status) {
    return status == SeasonEventStatusType::Active || status == SeasonEventStatusType::Postevent;
}

}  // namespace

std::int64_t SeasonEventLimitedOfferManager::Epoch() const {
    const GameManager& game = *GameManager::I;
    // Loaded at 1000 with the clock at 12, a clock of 72.9 gives 1000 + 72 - 12 = 1060.
    return game.ServerEpochTimeOnLoad() + static_cast<int>(Time::Unscaled()) - game.SecondsOnEpochLoad();
}

int SeasonEventLimitedOfferManager::SecondsPassed() const {
    return Saturate(std::int64_t{Epoch()} - Game().SeasonEventLimitedOfferEpoch());
}

// The stored epoch and the remote duration may each be as large as an int holds.
int SeasonEventLimitedOfferManager::SecondsLeft() const {
    return Saturate(std::int64_t{Remotes::Config().seasonEventLimitedOfferAvailabilityDurationSeconds} -
                    SecondsPassed());
}

int SeasonEventLimitedOfferManager::Normalized(int level) const {
    const int interval = Remotes::Config().seasonEventLimitedOfferEventLevelInterval;
    if (interval <= 0) return -1;
    // Rounds down to the last level that closes an interval. With an interval of 5, levels 0 to 3
    // give -1, 4 to 8 give 4, and 9 gives 9.
    return (level + 1) / interval * interval - 1;
}

int SeasonEventLimitedOfferManager::EventLevelWhenOfferShownNormalized() const {
    return Normalized(Game().EventLevelWhenSeasonEventLimitedOfferShown());
}

int SeasonEventLimitedOfferManager::EventLevelWhenOfferBoughtNormalized() const {
    return Normalized(Game().EventLevelWhenSeasonEventLimitedOfferBought());
}

bool SeasonEventLimitedOfferManager::Eligible(int normalizedLevel) const {
    // Without a positive interval the offer never falls due.
    const int interval = Remotes::Config().seasonEventLimitedOfferEventLevelInterval;
    // With an interval of 5, a normalized level of -1 makes the offer due from level 4, and 4
    // makes it due from level 9.
    return interval > 0 && Remotes::Config().seasonEventsEnabled == 1 && _manager.IsPremium() &&
           _manager.CurrentLevel() - interval >= normalizedLevel;
}

bool SeasonEventLimitedOfferManager::ShouldShowPopUp() const {
    return AnnouncedStatus(_manager.EventStatus()) && Eligible(EventLevelWhenOfferShownNormalized());
}

bool SeasonEventLimitedOfferManager::CanShowOffer() const {
    return SecondsLeft() > 0 && _manager.IsEventActive() && Eligible(EventLevelWhenOfferBoughtNormalized());
}
