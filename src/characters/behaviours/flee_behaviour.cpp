/*
 * Chooses a place to run to once, on initialization, and passes the walk there to a point-approach
 * behaviour, so it has no step of its own. The choice casts rays around the character, beginning
 * with the direction away from the threat, and takes the first one that is free. The threat's
 * position is read at construction and is not followed afterwards.
 */
#include "characters/behaviours/flee_behaviour.h"

#include "characters/attributes/pawn_attributes.h"
#include "characters/behaviours/approach_point_behaviour.h"
#include "characters/behaviours/idle_behaviour.h"
#include "characters/npc/npc.h"
#include "characters/npc/npc_data.h"
#include "characters/skin/pawn_skin.h"
#include "engine/math/quaternion.h"
#include "engine/physics/physics.h"
#include "engine/scene/transform.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"

namespace {

// A full turn divided by the seven rays: 360 / 7 is about 51.43.
constexpr float RAY_STEP_DEGREES = 51.42857f;

}  // namespace

FleeBehaviour::FleeBehaviour(Ref<Transform> transform) : fleePoint(transform->Position()) {}

FleeBehaviour::FleeBehaviour(Ref<Pawn> pawn)
    : fleePoint(pawn->SkinSet() ? pawn->Skin()->CenterPoint()->Position() : pawn->GetTransform()->Position()) {}

void FleeBehaviour::Initialize(Ref<NPC> npc) {
    NPCBehaviour::Initialize(npc);
    const Vector3 destination = FindDestination();
    // Captures the character and not this behaviour, which the next call replaces. Idle is entered
    // without resetting the move speed.
    const Action<> arrived{npc, [npc] { npc->SetBehaviour<IdleBehaviour>(0.0f, false); }};
    npc->SetBehaviour<ApproachPointBehaviour>(destination, false, arrived, Action<>{}, 0.0f, 0.0f);
}

Vector3 FleeBehaviour::FindDestination() const {
    const Ref<Transform> centre = _npc->Skin()->CenterPoint();
    const Vector3 origin = centre->Position();
    const Vector3 up = centre->Up();
    // Flattened onto the plane across the character's up axis, so a height difference to the
    // threat does not tilt the rays.
    const Vector3 away = Normalized(ProjectOnPlane(origin - fleePoint, up));
    const float distance = BehaviourData().fleeDistanceRange.GetRandom();
    const AssetData::LayerMasks& layers = AssetManager::Assets().layers;
    const LayerMask obstacles{~(layers.ground.bits | layers.pawn.bits | layers.pawnSkin.bits)};

    std::optional<Vector3> farthest;
    for (int ray = 0; ray < RAY_COUNT; ++ray) {
        // Before the random offset the rays lie at 0, 51.4, 102.9 degrees and so on up to 308.6,
        // so later ones can point back towards the threat.
        const float angle = static_cast<float>(ray) * RAY_STEP_DEGREES + BehaviourData().fleeAngleRange.GetRandom();
        const Vector3 direction = Quat::AngleAxis(angle, up) * away;
        const std::optional<RaycastHit> hit =
            Physics::Raycast(Ray(origin, direction), distance, obstacles, Physics::Triggers::Ignore);
        if (!hit) return origin + direction * distance;
        if (!farthest || SqrDistance(hit->point, fleePoint) > SqrDistance(*farthest, fleePoint)) farthest = hit->point;
    }
    // Holds a value here: a ray that hits nothing returns at once, and the first hit fills it.
    return *farthest;
}
