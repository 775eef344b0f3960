/*
 * Gives concrete states their common ground: the character, its transform and the start time, plus
 * helpers for distance, walking, damage and the line of attack. Initialize has to run first,
 * because the helpers work on the `_npc` it stores. A state that calls ListenToDamage gets hits
 * through the private forwarder into the virtual OnDamaged, until it calls StopListeningToDamage.
 * PathSearch stands apart: Start queues a graph search, and the answer fills the returned object
 * later.
 */
#include "characters/behaviours/npc_behaviour.h"

#include <cmath>

#include "characters/attributes/pawn_attributes.h"
#include "characters/behaviours/approach_behaviour.h"
#include "characters/behaviours/flee_behaviour.h"
#include "characters/bosses/boss.h"
#include "characters/bosses/boss_approach_behaviour.h"
#include "characters/combat/pawn_combat.h"
#include "characters/equipment/tool.h"
#include "characters/movement/pawn_movement.h"
#include "characters/npc/npc.h"
#include "characters/npc/npc_data.h"
#include "characters/skin/pawn_skin.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/transform.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "world/level/level.h"
#include "world/pathfinding/pathfinding.h"
#include "world/tiles/ground_tile.h"

void NPCBehaviour::Initialize(Ref<NPC> npc) {
    _npc = npc;
    _startTime = Time::Now();
    _npcTransform = npc->GetTransform();
}

const NPCData& NPCBehaviour::Data() const {
    return *_npc->GetNPCData();
}

const NPCBehaviourData& NPCBehaviour::BehaviourData() const {
    return *Data().BehaviourData();
}

void NPCBehaviour::OnDamaged(Ref<Pawn> attacker) {
    if (!attacker || !_npc->Alive()) return;
    // Flight is decided before the combat flag is read, so a kind without combat can still flee.
    if (BehaviourData().AttackResponse() == AttackResponseType::Flee) {
        _npc->SetBehaviour<FleeBehaviour>(attacker);
        return;
    }
    if (!BehaviourData().combat) return;
    if (_npc.Is<Boss>()) {
        _npc->SetBehaviour<BossApproachBehaviour>(attacker);
    } else {
        _npc->SetBehaviour<ApproachBehaviour>(attacker);
    }
}

float NPCBehaviour::PlanarDistanceSqr(const Vector3& point) const {
    return _npc->FlatDistanceSqr(point);
}

// Speeds run from 0 to 1. Within one unit of the point the distance itself is the speed: 0.5 away
// gives 0.25 squared and a speed of 0.5, even while the ramp stands at 0.2. The ramp grows only
// while it is below 1; after that the full 1 is passed.
void NPCBehaviour::WalkTowards(const Vector3& point, float deltaTime) const {
    const float distanceSqr = PlanarDistanceSqr(point);
    const float close = std::sqrt(distanceSqr);
    const float moveSpeed = _npc->MoveSpeed();
    if (moveSpeed < 1) {
        _npc->Movement()->MoveToPoint(point, distanceSqr < 1 ? close : moveSpeed, false);
        _npc->SetMoveSpeed(moveSpeed + Data().moveAcceleration * deltaTime);
    } else {
        _npc->Movement()->MoveToPoint(point, distanceSqr < 1 ? close : 1, false);
    }
}

void NPCBehaviour::ListenToDamage() {
    _npc->Combat()->OnDamaged.Add(this, &NPCBehaviour::Damaged);
}

void NPCBehaviour::StopListeningToDamage() {
    if (_npc) _npc->Combat()->OnDamaged.Remove(this, &NPCBehaviour::Damaged);
}

void NPCBehaviour::ClearToolInterruption(bool interrupted) const {
    if (const Ref<Tool> tool = _npc->ToolInHand()) tool->SetInterrupted(interrupted);
}

bool NPCBehaviour::BeyondHomeMaximum() const {
    const float homeMaxSqr = Data().HomeDistanceMaxSqr();
    // A maximum of 0 switches the limit off. The margin applies to the squared distance: with a
    // maximum of 100, the answer turns true above 100.01.
    return homeMaxSqr > 0 && _npc->HomeDistanceSqr() > homeMaxSqr + 0.01f;
}

// Characters in between do not block the line: the loop goes past them and looks for `target`
// among the hits it keeps. `target` is the caller's own reference and must not be null for a
// distractable kind, whose gang comparison reads it.
bool NPCBehaviour::TargetInLineOfAttack(Ref<Pawn>& target) const {
    const float attackRange = _npc->Attributes()->AttackRange().Value();
    const Ray ray(_npcTransform->Position(), _npc->Skin()->CenterPoint()->Forward());
    std::vector<RaycastHit> hits = Physics::RaycastAll(ray, attackRange, AssetManager::Assets().layers.pawn);
    if (hits.size() > LINE_OF_ATTACK_HITS_MAX) hits.resize(LINE_OF_ATTACK_HITS_MAX);
    for (const RaycastHit& hit : hits) {
        // The ray starts at the character's own position, so its own collider is passed over.
        if (!hit.collider || hit.collider == _npc->GetCollider().As<Collider>()) continue;
        const Ref<Pawn> pawn = hit.collider->GetComponent<Pawn>();
        if (!pawn) continue;
        if (pawn == target) return true;
        if (BehaviourData().distractable && pawn->GetGang() != target->GetGang()) target = pawn;
    }
    return false;
}

Shared<PathSearch> PathSearch::Start(Ref<NPC> npc, const Vector3& end) {
    auto search = Shared<PathSearch>(std::make_shared<PathSearch>());
    Pathfinding& pathfinding = npc->GetLevel()->GetPathfinding();
    const Vector3 body = npc->GetTransform()->Position();
    const Ref<GroundTile> tile = npc->Movement()->GetGroundTile();
    const PathNode* start =
        tile ? tile->GetClosestVisiblePathNode(body, pathfinding.PathNodes()) : pathfinding.GetClosestVisibleNode(body);
    // The answer comes on the main thread; it is skipped once the search object has gone with its behaviour.
    PathSearch* answer = search.Get();
    pathfinding.FindPath(start, pathfinding.GetClosestNode(end), {answer, [answer](std::vector<Vector3> path) {
                                                                      if (answer->dropped) return;
                                                                      // Has to be read before the move below takes the
                                                                      // points out of `path`.
                                                                      answer->found = !path.empty();
                                                                      answer->path = std::move(path);
                                                                      // Stored last and with release order, so a reader
                                                                      // that loads false with acquire order also sees
                                                                      // `found` and `path` complete.
                                                                      answer->searching.store(
                                                                          false, std::memory_order_release);
                                                                  }});
    return search;
}
