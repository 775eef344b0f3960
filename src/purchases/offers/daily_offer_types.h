#pragma once

#include "engine/core/enum.h"

/// How a daily offer is paid.
ENUM(PurchaseType, Resources, Free);

/// The value class of a daily offer.
ENUM(OfferValue, Free, Common, Uncommon, Rare);

/// What a daily offer gives.
ENUM(DailyRewardType, Resource, Ticket, Token);
