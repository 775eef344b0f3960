#pragma once

#include <vector>

#include "engine/core/shared.h"

namespace Data::Repositories::EffectsRepository::Effects::Records {
class EffectRecord;
}

/// The effects that a character kind, a skin or a piece of equipment gives.
using EffectRecordList = std::vector<Asset<Data::Repositories::EffectsRepository::Effects::Records::EffectRecord>>;
