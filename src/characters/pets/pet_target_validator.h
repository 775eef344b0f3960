#pragma once

#include <array>
#include <vector>

#include "engine/scene/layers.h"
#include "world/level/attackable.h"

class Collider;
class PawnSkin;
class Resource;
class Transform;

namespace Pets {

/// Decides what a pet may shoot at: engaged enemies, resource nodes that the player's tools can work, kraken
/// tentacles and training dummies. Never the player, a friend or a neutral.
class PetTargetValidator {
public:
    static constexpr std::size_t MOST_HITS = 20;

    /// In the physics engine's order, cut at `MOST_HITS` colliders.
    static std::vector<Ref<Interfaces::IAttackable>> GetTargetsInRadius(Ref<Transform> transform, float radius,
                                                                        LayerMask layerMask);
    static Ref<Interfaces::IAttackable> IsValidTarget(const Ref<Collider>& collider);
    static bool CanAttackPawn(PawnSkin& skin);
    static bool CanAttackResource(Resource& resource);

    /// Shared by every query and cleared before each.
    static inline std::array<Ref<Collider>, MOST_HITS> Hits;
};

}  // namespace Pets
