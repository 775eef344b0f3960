#pragma once

#include <string>
#include <vector>

class Fields;

/// What the remote configuration makes of one pile. All of its values are applied.
struct ResourcePickupData {
    void Describe(Fields& fields);

    std::string levelKey;    ///< "l"
    int pickupIndex = 0;     ///< "i"
    int amount = 0;          ///< "a"
    bool repeat = false;     ///< "r": whether the timer is on
    int repeatCount = 0;     ///< "c"
    float timer = 0;         ///< "t": seconds
    std::string productKey;  ///< "p"
};

/// The text of the remote key `remotePickups`.
struct RemotePickups {
    void Describe(Fields& fields);

    std::vector<ResourcePickupData> pickups;  ///< "p"
};
