#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/enum.h"
#include "engine/core/ref.h"

class ShopModuleItem;

namespace Shop::Modules {

/// The families of currency packs that keep first-purchase flags in the game save.
ENUM(PackFamily, Tickets, Bucks, Crates);

/// The game save's first-purchase flags of a family (`tft`, `bft`, `cft`), one for each card slot.
std::vector<bool>& FirstPurchaseFlags(PackFamily family);
/// While no pack of the family was bought the cards show, and grant, the first-purchase bonus.
bool FirstPurchaseBonusOn(PackFamily family);
/// What a pack grants: its amount, and the amount with the first-purchase bonus.
struct PackAmounts {
    int amount = 0;
    int percentedAmount = 0;
};

/// The grant of a pack as the store completed it, flagged at its slot, counted, saved. A ticket or bucks pack is
/// the catalogue's pack of the completed product (its own or discounted id), the pack of type 0 for a product that
/// none sells; a crate card grants its own pack, `cardPack`. The amount granted, or none when the catalogue has no
/// such pack, which is logged.
std::optional<int> GrantPack(PackFamily family, int slot, const std::string& productId, PackAmounts cardPack);
/// Buys a pack through the store; the grant runs whether or not the card still exists, `show` only while it does,
/// with the amount granted.
void BuyPack(PackFamily family, int slot, const std::string& productId, PackAmounts cardPack, Ref<ShopModuleItem> item,
             Action<int> show);
/// A pack's amount on its card, as the ticket, bucks, token and coin cards write it: one decimal at most, rounded
/// down, with the magnitude's suffix ("123K", "1.2K", "438").
std::string PackAmount(int amount);
/// The amount of a currency pack after its icon, a text sprite tag.
std::string PackAmountAfterIcon(const std::string& iconTag, int amount);
/// The "Purchased" blocker and the sound of a pack bought through a card.
void ShowPackPurchased();

}  // namespace Shop::Modules
