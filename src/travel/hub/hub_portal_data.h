#pragma once

#include "engine/core/enum.h"
#include "engine/core/ref.h"
#include "engine/core/shared.h"

class Fields;
class ParticleSystem;
class Sprite;
class Transform;

ENUM(PortalType, Dynamic, Tavern, Armory, Refineries, Stable, Return);

/// Whether the player's prestige has opened portals of this type.
bool PortalTypeUnlocked(PortalType type);

struct PortalButtonData {
    void Describe(Fields& fields);

    std::string name;  ///< A text key.
    Asset<Sprite> sprite;
};

/// A hub portal as a destination.
struct HubPortalData {
    void Describe(Fields& fields);

    PortalButtonData buttonData;
    PortalType portalType = PortalType::Dynamic;
    Ref<Transform> exitPoint;
    Ref<ParticleSystem> onTeleportEndedParticle;
};

/// One button of the dynamic portal.
struct DynamicPortalData {
    static constexpr int HOME_PLANET = -1;

    bool Unlocked() const;
    void Describe(Fields& fields);

    PortalButtonData buttonData;
    int hubSpawnIndex = HOME_PLANET;  ///< From 0: the tavern, the armory, the refineries, the stable.
};
