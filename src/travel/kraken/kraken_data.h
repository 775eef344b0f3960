#pragma once

#include "characters/config/pawn_types.h"
#include "engine/assets/asset.h"
#include "foundation/utilities/range.h"

/// The side and the rhythm of a kraken. Times are seconds.
class KrakenData : public AssetObject {
public:
    void Describe(Fields& fields) override;

    Data::Pawns::Gang gang{};
    float legRotationDuration = 0.5f;       ///< Seconds of game time.
    float activationDelay = 3;              ///< Before the very first attack.
    float straightAttackStartDelay = 0.5f;  ///< The warning of each tentacle.
    float straightAttackEndDelay = 1;       ///< Seconds of game time.
};

/// The strength of a tentacle.
class KrakenLegData : public AssetObject {
public:
    void Describe(Fields& fields) override;

    float health = 100;
    RangeF damage{10};
    RangeF knockbackUp{1};
    RangeF knockbackBack{5};
};
