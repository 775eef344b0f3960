#pragma once

#include <string>
#include <vector>

#include "shell/repositories/trader_repository.h"

/// The arithmetic of selling to a trader. `in` and `out` are the amounts of one lot of an offer; a division by 0
/// gives 0.
namespace TradeRules {

using TradeOffer = Data::Repositories::TradersRepository::TradeOffer;

struct Maximum {
    int input = 0;
    int output = 0;
};
/// The most that can be sold in whole lots, with `held` of the input and room for `limit` of the output.
Maximum MaxTrade(int held, int limit, int in, int out, float rate);
/// What a slider at `value` of the input pays: fractions of a lot included.
int OutputFor(float value, int in, int out);

struct Lot {
    int input = 0;
    int output = 0;
};
/// The input that those whole lots take.
Lot WholeLots(int output, int in, int out);
/// Fills the last of the room: the input is rounded up, but never beyond what is held.
Lot PartLot(int output, int in, int out, int held);

/// The offers before the first without input whose every input the player holds.
std::vector<TradeOffer> CurrentOffers(const std::vector<TradeOffer>& offers);
/// Whether the player can pay a whole unit of output for one of them.
bool Affordable(const std::vector<TradeOffer>& offers);

/// Raises the first-trade event at the player's first sale ever.
void CountFirstTrade();

/// "2d 5h", "3h 10m" or "4m 30s".
std::string FormatResetTime(int seconds);

}  // namespace TradeRules
