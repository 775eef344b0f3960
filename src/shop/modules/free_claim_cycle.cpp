/*
 * Tracks the claim of one free pack, keeping the saved list of claimed leaves and the breadcrumb
 * dot in step. Start must come first, as it sets the leaf that the other methods look up. Update
 * then has to be polled, since it alone takes the leaf off the list and so gives the pack back.
 */
#include "shop/modules/free_claim_cycle.h"

#include <algorithm>

#include "engine/core/date_time.h"
#include "engine/core/time.h"
#include "foundation/utilities/time_parser.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "shell/game/game_manager.h"
#include "ui/breadcrumbs/breadcrumb_manager.h"

namespace {

GameSave& Game() {
    return *SaveManager::I->Game();
}

bool Claimed(const std::string& leaf) {
    const auto& claimed = Game().FreeCurrencyClaimed();
    return std::ranges::find(claimed, leaf) != claimed.end();
}

}  // namespace

void FreeClaimCycle::Start(std::string breadcrumbLeaf) {
    _breadcrumbLeaf = std::move(breadcrumbLeaf);
    GameSave& game = Game();
    if (game.FreeCoinsClaimEpoch() < 1) game.SetFreeCoinsClaimEpoch(GameManager::I->ServerEpochTime());
    if (!Claimed(_breadcrumbLeaf)) BreadcrumbManager::I->Increment(_breadcrumbLeaf);
}

bool FreeClaimCycle::Update() {
    // Offline nothing is given back, and the ticks left keep their last value.
    if (!GameManager::I->InternetIsOn()) return false;
    const int now = static_cast<int>(Time::Unscaled());
    if (now < _nextResetCheckTime) return false;
    _nextResetCheckTime = now + ResetCheckDelay;
    // Read from the server clock at every check, so that time spent away or a jump of the clock counts too.
    _ticksTillReset = GameManager::I->TicksTillMidnightFromEpoch(Game().FreeCoinsClaimEpoch());
    if (_ticksTillReset >= 1) return false;
    std::erase(Game().FreeCurrencyClaimed(), _breadcrumbLeaf);
    Game().Save(true);
    BreadcrumbManager::I->Increment(_breadcrumbLeaf);
    return true;
}

bool FreeClaimCycle::FreeOnCooldown(std::int64_t& ticksLeft) const {
    ticksLeft = _ticksTillReset;
    return Claimed(_breadcrumbLeaf);
}

void FreeClaimCycle::OnFreeClaimed() {
    GameSave& game = Game();
    // The leaf is listed at most once, even if a claim is reported twice.
    if (!Claimed(_breadcrumbLeaf)) game.FreeCurrencyClaimed().push_back(_breadcrumbLeaf);
    game.SetFreeCoinsClaimEpoch(GameManager::I->ServerEpochTime());
    // Worked out at once from the new claim moment, so that FreeOnCooldown does not give the old
    // time until the next Update.
    _ticksTillReset = GameManager::I->TicksTillMidnightFromEpoch(game.FreeCoinsClaimEpoch());
    game.Save(true);
    BreadcrumbManager::I->Decrement(_breadcrumbLeaf);
}

std::string FreeClaimTimerText(std::int64_t ticksLeft) {
    return TimeParser::HoursMinutesText(static_cast<int>(ticksLeft / TimeSpan::TICKS_PER_SECOND));
}
