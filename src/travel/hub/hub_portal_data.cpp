/*
 * Decides from the player's prestige which portals are open, and reads the portal records from
 * data. The entries of the dynamic portal go through the same test as the hub's own portals, by
 * way of their room.
 */
#include "travel/hub/hub_portal_data.h"

#include "engine/data/fields.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/scene/transform.h"
#include "progression/prestige/prestige.h"

bool PortalTypeUnlocked(PortalType type) {
    switch (type) {
        case PortalType::Dynamic: return Prestige::DynamicPortalUnlocked();
        case PortalType::Tavern: return Prestige::PlayerHubUnlocked();
        case PortalType::Armory: return Prestige::HubArmoryUnlocked();
        case PortalType::Refineries: return Prestige::HubRefineriesUnlocked();
        case PortalType::Stable: return Prestige::HubStableUnlocked();
        // Only Return ends up here; it is open at any prestige.
        default: return true;
    }
}

void PortalButtonData::Describe(Fields& fields) {
    fields("name", name);
    fields.Optional("sprite", sprite);
}

void HubPortalData::Describe(Fields& fields) {
    fields("buttonData", buttonData);
    fields("portalType", portalType);
    fields("exitPoint", exitPoint);
    fields("onTeleportEndedParticle", onTeleportEndedParticle);
}

bool DynamicPortalData::Unlocked() const {
    // The order is that of hubSpawnIndex: 2 asks for the refineries.
    constexpr std::array ROOMS{PortalType::Tavern, PortalType::Armory, PortalType::Refineries, PortalType::Stable};
    // The range is tested first, so ROOMS is read only from 0 to 3. The home planet's -1 counts as
    // unlocked.
    return hubSpawnIndex < 0 || hubSpawnIndex >= std::ssize(ROOMS) || PortalTypeUnlocked(ROOMS[hubSpawnIndex]);
}

void DynamicPortalData::Describe(Fields& fields) {
    fields("buttonData", buttonData);
    fields("hubSpawnIndex", hubSpawnIndex);
}
