/*
 * Works out how much a sale takes and pays, which offers the player can serve now, and whether a
 * sale is the first ever. The lot arithmetic depends on its arguments alone, while the offer
 * checks read the player's resources through the save manager. The first-trade step also changes
 * the game save and raises an event.
 */
#include "refining/traders/trade_rules.h"

#include <algorithm>
#include <cmath>

#include "foundation/utilities/time_parser.h"
#include "persistence/records/game_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "shell/events/event_manager.h"

namespace TradeRules {
namespace {

int Divide(int a, int b) {
    return b == 0 ? 0 : a / b;
}

}  // namespace

// With 47 held, room for 1000, lots of 10 for 100 and a rate of 1, ten lots fit, so the input is
// 47 and the output 400: the input keeps a started lot, the output counts whole ones. The product
// is 64-bit because a large limit could overflow an int before `held` caps it.
Maximum MaxTrade(int held, int limit, int in, int out, float rate) {
    const long long lots = Divide(limit, out);
    const int input = static_cast<int>(std::min<long long>(held, lots * in));
    const int scaled = static_cast<int>(rate * static_cast<float>(input));
    return {scaled, Divide(scaled, in) * out};
}

int OutputFor(float value, int in, int out) {
    if (in == 0) return 0;
    // Multiplied first and in double precision, so that 47 wood at 10 for 100 coins are 470 and not 469.
    return static_cast<int>(std::floor(static_cast<double>(value) * out / in));
}

Lot WholeLots(int output, int in, int out) {
    return {Divide(output, out) * in, output};
}

// Adding `out - 1` before the division rounds up: an output of 255 at 10 for 100 takes (2550 + 99)
// / 100 = 26, or 20 if only 20 are held.
Lot PartLot(int output, int in, int out, int held) {
    if (out == 0) return {0, output};
    const long long input = (static_cast<long long>(output) * in + out - 1) / out;
    return {static_cast<int>(std::min<long long>(input, held)), output};
}

std::vector<TradeOffer> CurrentOffers(const std::vector<TradeOffer>& offers) {
    const Shared<ResourceSave> resources = SaveManager::I->Resources();
    std::vector<TradeOffer> current;
    for (const TradeOffer& offer : offers) {
        if (offer.inputResources.empty()) break;
        const bool held = std::ranges::all_of(offer.inputResources, [&](const ResourceContainer& input) {
            return resources->GetResource(input.resourceType, false)->amount > 0;
        });
        if (held) current.push_back(offer);
    }
    return current;
}

bool Affordable(const std::vector<TradeOffer>& offers) {
    const Shared<ResourceSave> resources = SaveManager::I->Resources();
    return std::ranges::any_of(offers, [&](const TradeOffer& offer) {
        if (offer.inputResources.empty() || offer.outputResources.empty()) return false;
        const float in = static_cast<float>(offer.inputResources.front().resourceValue);
        const float out = static_cast<float>(offer.outputResources.front().resourceValue);
        // Divided as floats, so that part of a lot can be enough: 1 held at 10 for 100 pays 10.
        const float held = static_cast<float>(resources->GetResourceAmount(offer.inputResources.front().resourceType));
        return in > 0 && held / in * out >= 1;
    });
}

void CountFirstTrade() {
    const Shared<GameSave> game = SaveManager::I->Game();
    if (!game->FirstCoinTrade()) return;
    // Cleared before the event is raised, so a listener that leads back here finds the flag down
    // and the event does not repeat.
    game->SetFirstCoinTrade(false);
    game->Save(true);
    EventManager::Events.OnFirstTrade.Raise();
}

std::string FormatResetTime(int seconds) {
    return TimeParser::UnitsText(seconds, {.wholeUnitReaches = false});
}

}  // namespace TradeRules
