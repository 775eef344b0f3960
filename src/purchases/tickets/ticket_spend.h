#pragma once

#include <string>
#include <string_view>

namespace Tickets {

/// Pays `price` tickets for what the rewarded advertisement `adPlacement` would have given: the ticket sound, the spend
/// tracked under `spendPlace` and the report of the placement with the balance left. The caller has checked the
/// balance.
void SpendInPlaceOfAd(int price, const std::string& spendPlace, std::string_view adPlacement);

}  // namespace Tickets
