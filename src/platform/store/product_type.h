#pragma once

#include "engine/core/enum.h"

namespace Platform {

/// How the store sells a product. Catalogues store the number.
ENUM(ProductType, Consumable, NonConsumable, Subscription);

}  // namespace Platform
