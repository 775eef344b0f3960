#pragma once

#include "engine/core/enum.h"

/// The families of store offers.
ENUM(IAPType, NoAds, TokenOffer, VipOffer, SpecialResourceOffer, TicketPackOffer, CratePackOffer, ComboOffer,
     PrestigePassOffer, HomePlanetOffer, SpecialCharacterOffer, EventPassOffer, ToolsOffer);

/// Where a limited offer is shown: on the home planet or on all others.
ENUM(LimitedOfferType, None = -1, Default, HomePlanet);

namespace Data::IAP {

/// The combo packs. Saves store the number.
ENUM(ComboOfferType, None = -1, Drakyl, Egyptium = 2, Asium);

}  // namespace Data::IAP

/// The packs for the home planet. Saves store the number.
ENUM(HomePlanetOfferType, None = -1, DecorPackWood, DecorPackCastle, DecorPackElfVillage, DecorPackRock, DecorPackBeach,
     DecorPackHunter, ExtraTiles1 = 2000, ExtraTiles2, ExtraTiles3, ExtraTiles4, ExtraTiles5, ExtraWorkerAxe = 2500,
     ExtraWorkerPickaxe, ExtraWorkerSword, ExtraWorkerElfTrio);

/// The passes that open the paid prestige rewards.
ENUM(PrestigePassType, None, PrestigePass1);

/// The pieces of equipment that an upgrade offer can raise.
ENUM(UpgradeType, Axe, Pickaxe, Sword, Chestplate, Helmet);

/// The coin packs.
ENUM(CoinOfferType, Small, Medium, Big);

/// How a coin pack is paid.
ENUM(CoinPurchaseType, Free, Resource, Tickets);

/// The two sizes of the rewards for watching an advertisement.
ENUM(AdRewardOfferType, Main, Small);

/// What watching an advertisement gives.
ENUM(AdRewardType, Resource, Ticket, Skin);
