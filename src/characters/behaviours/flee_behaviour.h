#pragma once

#include "characters/behaviours/npc_behaviour.h"

/// Picks a free direction away from a point and hands over to a walk there at once.
class FleeBehaviour : public NPCBehaviour {
public:
    static constexpr int RAY_COUNT = 7;

    explicit FleeBehaviour(Vector3 point) : fleePoint(point) {}
    explicit FleeBehaviour(Ref<Transform> transform);
    /// From the centre of the character's skin.
    explicit FleeBehaviour(Ref<Pawn> pawn);

    std::string_view Name() const override { return "FleeBehaviour"; }
    void Initialize(Ref<NPC> npc) override;

    /// The first free ray's end, or the hit farthest from the flee point.
    Vector3 FindDestination() const;

private:
    Vector3 fleePoint;
};
