#pragma once

#include "characters/behaviours/approach_point_behaviour.h"
#include "characters/behaviours/npc_behaviour.h"
#include "shell/config/resource_type.h"

class Resource;
class Slave;
class SlaveHome;
class HomeSlaveBase;
class PickupObject;

/// Walks a worker to a resource node, then gathers there.
class ApproachResourceBehaviour : public ApproachPointBehaviour {
public:
    ApproachResourceBehaviour(Ref<Resource> resource, bool usePathfinding, Action<> onComplete, Action<> onTeardown,
                              float pointReachedDistanceSqr, float delay);

    std::string_view Name() const override { return "ApproachResourceBehaviour"; }
    void Initialize(Ref<NPC> npc) override;
    void OnLateStep(float deltaTime) override;

private:
    void Arrived();

    Ref<Resource> resource;
    Action<> _onComplete;
};

/// Keeps a worker facing its node while its actions hit it.
class GatherResourceBehaviour : public NPCBehaviour {
public:
    explicit GatherResourceBehaviour(Ref<Resource> resource) : resource(resource) {}

    std::string_view Name() const override { return "GatherResourceBehaviour"; }
    void Teardown() override;
    void Initialize(Ref<NPC> npc) override;
    void OnLateStep(float deltaTime) override;

private:
    Ref<Resource> resource;
};

/// Throws the bag's load onto the base's current pile, portion by portion.
class DeliverResourcesBehaviour : public NPCBehaviour {
public:
    explicit DeliverResourcesBehaviour(float delay);

    std::string_view Name() const override { return "DeliverResourcesBehaviour"; }
    void Teardown() override;
    void Initialize(Ref<NPC> npc) override;
    void OnLateStep(float deltaTime) override;
    void OnCapacityTargetChanged();
    void DeliverResources(ResourceType type, int amount, float throwAngle);

    /// How one thrown portion flies to its pile.
    struct Flight {
        float throwAngle = 15;        ///< Degrees by which the throw may turn either way.
        float throwDuration = 0.6f;   ///< Seconds of unscaled time in the air.
        float glideDuration = 0.25f;  ///< Seconds of unscaled time of the glide onto the gib point.
    };
    /// Throws a piece from `from` up and towards the gib point, then glides it onto the point in its rotation and
    /// scale.
    static void ThrowPiece(Ref<PickupObject> piece, Vector3 from, Ref<Transform> gib, const Flight& flight,
                           Action<> landed);

private:
    Ref<Slave> slave;
    Ref<SlaveHome> slaveHome;
    Ref<HomeSlaveBase> slaveBase;
    Ref<Transform> deliveryPoint;
    float activationTime = 0;                 ///< A moment of game time, in seconds.
    float deliveryDuration = 0;               ///< Seconds of fixed steps spent delivering.
    float deliveryResetTime = 0;              ///< A moment of game time, in seconds.
    float deliveryAvailableTime = 0;          ///< A moment of game time, in seconds.
    float deliveryCooldown = 0.1f;            ///< Seconds of game time.
    float deliveryThrowDuration = 0.6f;       ///< Seconds of game time.
    float deliveryAnimationDuration = 0.25f;  ///< Seconds of game time.
};

/// A source-free test of the two node checks of the resource states.
bool ResourceWorkable(const Ref<Resource>& resource);
