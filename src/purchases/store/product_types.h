#pragma once

#include "engine/core/enum.h"

/// The products that remove advertisements.
ENUM(NoAdsType, Default);

/// The token packs.
ENUM(TokenOfferType, Default, Small, Medium, Big, Huge, Enormous, Colossal);

/// The VIP subscriptions.
ENUM(VipOfferType, Default, Short, Discount, Renewal);

/// The ticket packs.
ENUM(RewardTicketPackType, Small, Medium, Big, Huge, SmallNew, MediumNew, BigNew, HugeNew, EnormousNew, ColossalNew);

/// The resource crate packs.
ENUM(CratePackType, None = -1, Small, Medium, Big, Huge);

/// The passes of a season event.
ENUM(EventPassType, Default, Extended);

/// The limited offers of a season event.
ENUM(SeasonEventLimitedOfferType, Default);

/// The products that several offers share.
ENUM(MultipurposeOfferType, Default);

/// The products of the tile pass.
ENUM(TilePassOfferType, Default);
