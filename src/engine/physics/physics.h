#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/physics/collision.h"
#include "engine/scene/layers.h"

/// Questions to the active colliders, as they stand at the moment of the call. Lists come nearest first, ties in the
/// order in which the colliders were switched on.
namespace Physics {

enum class Triggers { Include, Ignore };

/// A ray ignores the back of a mesh and any collider that it starts in.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Math::INFINITE, LayerMask mask = LayerMask::All(),
                                  Triggers triggers = Triggers::Include);
/// One hit for each collider.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Math::INFINITE,
                                   LayerMask mask = LayerMask::All(), Triggers triggers = Triggers::Include);
std::optional<RaycastHit> Linecast(Vector3 from, Vector3 to, LayerMask mask = LayerMask::All(),
                                   Triggers triggers = Triggers::Include);

/// Ignores the colliders that the sphere overlaps at its start.
std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask mask = LayerMask::All(),
                                     Triggers triggers = Triggers::Include);
/// Reports those too: at distance 0, with the point (0, 0, 0) and the normal against the ray.
std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance,
                                      LayerMask mask = LayerMask::All(), Triggers triggers = Triggers::Include);

std::vector<Ref<Collider>> OverlapSphere(Vector3 center, float radius, LayerMask mask = LayerMask::All(),
                                         Triggers triggers = Triggers::Include);
std::vector<Ref<Collider>> OverlapCapsule(Vector3 from, Vector3 to, float radius, LayerMask mask = LayerMask::All(),
                                          Triggers triggers = Triggers::Include);

/// Grows with every collider that is switched on or off on these layers, or that moves, changes its shape or becomes or
/// stops being a trigger there. While it stays, every question above about those layers answers as it did.
std::uint64_t Changes(LayerMask mask);

/// Keeps two colliders from colliding and from setting each other off, for as long as both live.
void IgnoreCollision(Ref<Collider> first, Ref<Collider> second, bool ignore = true);
/// The same for two layers. The start values come from `content/settings/physics.yaml`.
void IgnoreLayerCollision(int first, int second, bool ignore = true);

}  // namespace Physics
