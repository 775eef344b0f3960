#pragma once

#include <cstdint>
#include <string>

class Fields;

/// The state of one trader, kept in the game save: what it traded since its stock last refilled, when it refills, and
/// how many of its stalls are unlocked.
struct TraderSaveData {
    std::string key;               ///< "k"
    std::int64_t resetTime = 0;    ///< "t": server epoch seconds; 0 for none
    int totalTraded = 0;           ///< "rt"
    int totalUnlockedTraders = 1;  ///< "uc"

    void Describe(Fields& fields);
};
