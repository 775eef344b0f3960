#pragma once

#include "progression/prestige/hub_type.h"

/// The fixed rules of the prestige level: the experience band of each level, and what the level opens.
class Prestige {
public:
    /// The experience that a level spans before the next one begins.
    static int GetPrestigeLevelExperience(int level);

    static int HubRoomUnlockLevel(HubType room);
    static bool HubRoomUnlocked(HubType room);
    static bool PlayerHubUnlocked() { return HubRoomUnlocked(HubType::Tavern); }
    static bool HubArmoryUnlocked() { return HubRoomUnlocked(HubType::Armory); }
    static bool HubRefineriesUnlocked() { return HubRoomUnlocked(HubType::Refineries); }
    static bool HubStableUnlocked() { return HubRoomUnlocked(HubType::Mounts); }
    /// Once the highest level ever reached is above 2, for good.
    static bool DynamicPortalUnlocked();
};
