#pragma once

#include "engine/core/enum.h"

/// Which of an offer's two products a popup or a shop item shows and buys. `None` follows the shop's discounts.
ENUM(ForcePurchaseKeyType, None, Regular, Discount);
