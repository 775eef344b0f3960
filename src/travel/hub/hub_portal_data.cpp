#include "travel/hub/hub_portal_data.h"

#include "engine/data/fields.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/scene/transform.h"

bool PortalTypeUnlocked(PortalType type) {
    // TODO(progression): Dynamic by Prestige::DynamicPortalUnlocked, Tavern by PlayerHubUnlocked, and Armory,
    // Refineries and Stable by Hub...Unlocked.
    return type == PortalType::Tavern || type == PortalType::Return;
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
    constexpr std::array ROOMS{PortalType::Tavern, PortalType::Armory, PortalType::Refineries, PortalType::Stable};
    return hubSpawnIndex < 0 || hubSpawnIndex >= std::ssize(ROOMS) || PortalTypeUnlocked(ROOMS[hubSpawnIndex]);
}

void DynamicPortalData::Describe(Fields& fields) {
    fields("buttonData", buttonData);
    fields("hubSpawnIndex", hubSpawnIndex);
}
