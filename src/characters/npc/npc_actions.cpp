/*
 * Each physics step this gathers the targets within a character's attack range and, if at least
 * one of them can be seen, uses the tool in hand. `OnFixedStep` drives it: it empties the target
 * set, tests whether the character may attack, refills the set from a physics query and then looks
 * for a visible target. The set therefore describes the current step only, and it holds colliders,
 * not characters. `Initialize` has to run first, because it stores the character and the layer
 * mask that the other methods read.
 */
#include "characters/npc/npc.h"

#include <limits>

#include "characters/attributes/pawn_attributes.h"
#include "characters/combat/pawn_combat.h"
#include "characters/effects/effect_records.h"
#include "characters/effects/pawn_effects.h"
#include "characters/equipment/tool.h"
#include "characters/equipment/tool_data.h"
#include "characters/inventory/pawn_inventory.h"
#include "characters/npc/npc_data.h"
#include "characters/pawn/pawn_state.h"
#include "characters/player/player.h"
#include "characters/skin/pawn_skin.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/transform.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/publisher/remotes.h"
#include "world/level/attackable.h"

REGISTER_COMPONENT(NPCActions, PawnActions);

const std::vector<ToolType> NPCActions::ATTACK_TOOL_TYPES{ToolType::Sword, ToolType::Axe, ToolType::Pickaxe,
                                                          ToolType::Universal};

namespace {

// Decides both whether the search may be skipped and whether players are passed by. The test on
// other characters in `HandleNearbyColliders` compares with `Friend` alone, so the two are not
// interchangeable.
bool FriendlyKind(const Data::Pawns::PawnData& kind) {
    using Data::Pawns::PawnType;
    return kind.Is(PawnType::Friend) || kind.Is(PawnType::FriendLarge) || kind.Is(PawnType::Slave);
}

}  // namespace

void NPCActions::Initialize(Ref<Pawn> pawn) {
    PawnActions::Initialize(pawn);
    _npc = pawn.As<NPC>();
    const AssetData::LayerMasks& layers = AssetManager::Assets().layers;
    _actionsLayerMask = layers.attackable | layers.interactable;
}

void NPCActions::OnFixedStep(float fixedDeltaTime) {
    // Emptied before the early return, so that `NearbyTargets` does not go on reporting an earlier
    // step's targets while attacks are unavailable.
    _nearbyTargets.clear();
    if (IsAttackUnavailable()) return;
    HandleNearbyColliders();
    // The closest target serves as a sight test here: its identity is not handed to the tool, so
    // one visible target within range is enough to swing.
    if (_nearbyTargets.empty() || !GetClosestTarget()) return;
    const Ref<Tool> tool = _npc->ToolInHand();
    if (!tool) return;
    _npc->Inventory()->UseTool(tool->GetToolData()->type);
    _npc->Combat()->ActivateCombat(3);
}

bool NPCActions::IsAttackUnavailable() const {
    if (_npc->PawnData()->Boss() && _npc->SpecialAttack()) return true;
    const Ref<Pawns::PawnState> state = _npc->State();
    // With `_actionAvailableTime` at 12, an attack is refused at 11.9 s of game time and allowed
    // from 12 s on.
    return !_actionAvailable || state->Frozen() || !_npc->Alive() || Time::Now() < _actionAvailableTime ||
           state->Paused();
}

void NPCActions::HandleNearbyColliders() {
    // A friendly kind passes players by, and takes only a character of another gang that is no friend: while none
    // lives, nothing within its reach could be a target.
    if (FriendlyKind(*_npc->PawnData()) && !NPC::AnyUnfriendlyOutside(_npc->PawnData()->gang)) return;
    const Ref<PawnSkin> skin = _npc->Skin();
    const Vector3 centre = skin->GetTransform()->Position() + _npc->PawnData()->interactionBodyOffset;
    std::vector<Ref<Collider>> hits =
        Physics::OverlapSphere(centre, _npc->Attributes()->AttackRange().Value(), _actionsLayerMask);
    // The cap comes before the filtering, so the character's own colliders count towards it. Of 27
    // hits the first 20 in the query's order stay, whatever their distance.
    if (hits.size() > HITS_MAX) hits.resize(HITS_MAX);

    const Data::Pawns::PawnData& kind = *_npc->PawnData();
    for (const Ref<Collider>& hit : hits) {
        // The sphere lies around the character itself, so its own attackable colliders have to be
        // left out.
        if (!hit || skin->AttackableCollidersContains(hit)) continue;
        const Ref<PawnSkin> owner = hit->GetComponentInParents<Interfaces::IAttackable>().As<PawnSkin>();
        if (!owner || !owner->GetPawn()) continue;
        const Ref<Pawn> target = owner->GetPawn();
        if (const Ref<NPC> npc = target.As<NPC>()) {
            // A character of the same gang is no target, and neither is one of the `Friend` type
            // from any gang.
            if (npc->GetGang() != kind.gang && npc->PawnData()->type != Data::Pawns::PawnType::Friend)
                _nearbyTargets.insert(hit);
        } else if (const Ref<Player> player = target.As<Player>()) {
            if (!player->Alive() || player->State()->Teleporting() || FriendlyKind(kind)) continue;
            // Pacifism spares a player only while this character idles; in any other behaviour the
            // player counts as a target. The remote mode holds for bosses too, whereas
            // `IsTargetPacifist` is false for them.
            if (_npc->Idle() && (Remotes::Config().pacifistMode == 1 || IsTargetPacifist(player))) continue;
            _nearbyTargets.insert(hit);
        }
    }
}

// Measures to the nearest point of each collider and returns null when none can be seen. With
// squared distances 4, 1 (hidden) and 9, in that order, the first becomes the best, the second
// fails the sight test and the third is skipped without one.
Ref<Collider> NPCActions::GetClosestTarget() const {
    const Vector3 position = _npc->Skin()->GetTransform()->Position();
    Ref<Collider> best;
    float bestDistanceSqr = std::numeric_limits<float>::max();
    for (const Ref<Collider>& target : _nearbyTargets) {
        const Vector3 closest = target->ClosestPoint(position);
        const float distanceSqr = SqrDistance(position, closest);
        if (distanceSqr >= bestDistanceSqr) continue;
        // Either test will do: the nearest point within the kind's own field of view, or the
        // collider touching the sphere of reach.
        if (_npc->CanSee(closest, 0) || _npc->CanSee(target, _actionsLayerMask)) {
            best = target;
            bestDistanceSqr = distanceSqr;
        }
    }
    return best;
}

bool NPCActions::IsTargetPacifist(Ref<Pawn> target) const {
    return target.Is<Player>() && target->Effects()->Has<EffectRecords::PacifistEffectRecord>() &&
           !_npc->PawnData()->Boss();
}
