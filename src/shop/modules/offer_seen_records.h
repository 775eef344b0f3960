#pragma once

#include <string>

enum class SpecialOfferType : int;
namespace Data::IAP {
enum class ComboOfferType : int;
}

namespace Shop::Modules {

/// The first shows of special offers (time save `so`) and combo packs (`co`). A record is never removed, so an offer
/// that was shown once has no dot any more.
bool SpecialOfferSeen(SpecialOfferType type);
/// Appends the first-show record at the server time, saves with an upload and lowers the dot at `dotPath`; nothing
/// when the offer was shown before.
void RecordSpecialOfferSeen(SpecialOfferType type, const std::string& dotPath);
bool ComboOfferSeen(Data::IAP::ComboOfferType type);
void RecordComboOfferSeen(Data::IAP::ComboOfferType type, const std::string& dotPath);

}  // namespace Shop::Modules
