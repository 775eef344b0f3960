#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Tickets {

/// When a report of a ticket payment is sent: before the tickets are taken, after, or not at all. A report carries the
/// ticket balance at its moment.
enum class Moment { BeforeSpend, AfterSpend, Never };

/// The sound that opens a ticket payment.
enum class SpendSound { UseTicket, ClaimShopItem, ConfirmedPurchase, None };

/// Where the ticket payments of the features differ; the defaults are the plain payment. The effects run in this order:
/// the sound; the grant; the hard-currency outcome, when it comes before the spend; the shop module's spend and the
/// placement's report, when that comes before the spend; the spend, which marks the game save; the shop module's spend
/// otherwise; the hard-currency outcome and the placement's report, when they come after it.
struct SpendOptions {
    /// The sound that the payment opens with; `None` where the caller played a sound of its own at the press.
    SpendSound sound = SpendSound::UseTicket;
    /// What the tickets buy, where the feature grants it before it takes them; empty where the caller grants after the
    /// payment. Answering false ends the payment after its sound: nothing is reported or taken.
    std::function<bool()> grantFirst;
    /// When the hard-currency outcome is tracked: the price under the spend place, with the balance.
    Moment outcomeReport = Moment::BeforeSpend;
    /// When "rewarded_for_tickets_taken" is sent with the advertisement placement and the balance as text. The shop
    /// module's spend is tracked with it when it comes before the spend, and after the spend otherwise.
    Moment placementReport = Moment::AfterSpend;
    /// The shop module whose ticket spend is tracked; empty outside the shop, where none is tracked.
    std::string shopModule;
};

/// Pays `price` tickets for what the rewarded advertisement `adPlacement` would have given: the sound, the spend
/// tracked under `spendPlace` and the report of the placement, in the order of `options`. The caller has checked the
/// balance. False when the grant answered that nothing was granted, and nothing was paid.
bool SpendInPlaceOfAd(int price, const std::string& spendPlace, std::string_view adPlacement,
                      const SpendOptions& options = {});

}  // namespace Tickets
