#include "refining/refineries/refinery_ads.h"

#include <algorithm>
#include <cmath>

#include "foundation/utilities/date_ext.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "shell/events/event_manager.h"
#include "shell/publisher/remotes.h"
#include "ui/widgets/countdown_label.h"

namespace RefineryAds {

double RemainingCooldown() {
    if (Remotes::Config().refineryAdCooldownEnabled == 0) return 0;
    const double remaining = SaveManager::I->Game()->RefineryAdCooldownEndTime() - DateTimeExt::LocalSeconds();
    return std::max(remaining, 0.0);
}

// The whole seconds that have not yet passed: the last second reads "00 : 00" until the cool-down is over.
void FollowCooldown(CountdownLabel& countdown, const Tracked* owner, Action<> onEnded) {
    countdown.FollowUntil(
        owner, [] { return std::floor(RemainingCooldown()); }, [] { return RemainingCooldown() <= 0; },
        std::move(onEnded));
}

// The count also runs while the cool-down is switched off, so that switching it on takes effect at once.
bool CountWatched() {
    const RemoteGameConfig& remote = Remotes::Config();
    GameSave& game = *SaveManager::I->Game();
    const double now = DateTimeExt::LocalSeconds();
    game.SetRefineryAdsWatched(game.RefineryAdsWatched() + 1);
    game.SetRefineryAdCooldownExpirationTime(now + remote.refineryAdCooldownExpirationTime);
    const bool coolDown = game.RefineryAdsWatched() >= remote.refineryAdsTillCooldown;
    if (coolDown) game.SetRefineryAdCooldownEndTime(now + remote.refineryAdCooldown);
    game.Save(true);
    if (coolDown) EventManager::Events.RefreshRefineryAds.Raise();
    return coolDown;
}

}  // namespace RefineryAds
