/*
 * Lets a waiting character look for something to do in late steps, in a fixed order: walk home,
 * react to a pawn in range, or turn to face the player or home. The first two usually replace this
 * state with a walk, a chase or a flight, so the rest of the step is skipped. A walk home ends in
 * a fresh idle state with a short delay. Results of the facing check are kept between steps to
 * avoid repeating the angle calculation.
 */
#include "characters/behaviours/idle_behaviour.h"

#include <algorithm>
#include <cstring>
#include "characters/mounts/mountable.h"
#include "characters/mounts/mountable_skin.h"

#include "characters/actions/pawn_actions.h"
#include "characters/attributes/pawn_attributes.h"
#include "characters/behaviours/approach_behaviour.h"
#include "characters/behaviours/approach_point_behaviour.h"
#include "characters/behaviours/flee_behaviour.h"
#include "characters/effects/effect_records.h"
#include "characters/effects/pawn_effects.h"
#include "characters/mounts/mountable.h"
#include "characters/npc/npc.h"
#include "characters/npc/npc_data.h"
#include "characters/pawn/pawn_state.h"
#include "characters/player/player.h"
#include "characters/skin/pawn_skin.h"
#include "characters/workers/slave.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/transform.h"
#include "shell/config/asset_data.h"
#include "shell/publisher/remotes.h"
#include "world/level/level.h"

namespace {

constexpr float FACING_THRESHOLD_DEGREES = 10;

// Drops the height in local space, so distances and facing depend on the horizontal offset only.
Vector3 Flat(Vector3 local) {
    local.y = 0;
    return local;
}

// The bar is shown when a chase begins and hidden on the way home only for enemies, and only while
// the remote setting is 1.
bool HealthbarFollowsAggro(const Ref<NPC>& npc) {
    return npc.Is<Enemy>() && Remotes::Config().enableHealthbarActive == 1;
}

}  // namespace

// The delay counts from construction, not from Initialize.
IdleBehaviour::IdleBehaviour(float delay, bool resetMoveSpeed)
    : _resetMoveSpeed(resetMoveSpeed), _activationTime(Time::Now() + delay) {}

void IdleBehaviour::Initialize(Ref<NPC> npc) {
    NPCBehaviour::Initialize(npc);
    _slave = npc.Is<Slave>();
    // A worker with nothing to do sleeps where it stands until it sets out again.
    if (_slave) npc->Sleep();
    _homeReturnTime = _startTime + BehaviourData().homeReturnDelay;
    if (_resetMoveSpeed) npc->SetMoveSpeed(0);
    ListenToDamage();
    npc->Actions()->ExecuteAction(PawnActions::State::Idle, 0, 0, 0);
    ClearToolInterruption(false);
    npc->HideHealthbar();
}

void IdleBehaviour::Teardown() {
    // Undoes the Sleep from Initialize, so a worker does not stay asleep in the state that
    // follows.
    if (_slave && _npc) _npc->WakeUp();
    StopListeningToDamage();
}

void IdleBehaviour::OnLateStep(float deltaTime) {
    if (Time::Now() < _activationTime) return;
    // The order matters: going home wins over targets, and a true result means that this state may
    // have been replaced. Workers never get as far as turning.
    if (ReturnHome() || ScanForTargets() || _slave) return;
    DecideFacing();
}

bool IdleBehaviour::ReturnHome() {
    // The walk uses the same squared range as its reach distance. The extra 0.01 keeps a character
    // that stopped right on the border from setting out again.
    if (Time::Now() <= _homeReturnTime || _npc->HomeDistanceSqr() <= Data().HomeRangeSqr() + 0.01f) return false;
    if (HealthbarFollowsAggro(_npc)) _npc->HideHealthbar();
    // Runs on this idle object after the walk has taken its place, which is why it captures a
    // reference to itself. Only workers use pathfinding on the way; others walk straight.
    const Action<> arrived{_npc, [self = Self<IdleBehaviour>()] { self->OnApproachComplete(); }};
    _npc->SetBehaviour<ApproachPointBehaviour>(_npc->Movement()->SpawnPosition(), _slave, arrived, Action<>{},
                                               Data().HomeRangeSqr(), 0.0f);
    return true;
}

bool IdleBehaviour::ScanForTargets() {
    // One that neither fights nor flees acts on a target only by holding still before a pacifist player, so while no
    // player runs the effect (or for a boss, whom the effect does not stop) its scan would find nothing to act on.
    const bool engages = BehaviourData().combat || BehaviourData().AttackResponse() == AttackResponseType::Flee;
    if (!engages && (_npc->PawnData()->Boss() || !Player::AnyPacifist())) return false;
    const Ref<PawnSkin> skin = _npc->Skin();
    const float aggroRange = _npc->Attributes()->AggroRange().Value();
    std::vector<Ref<Collider>> inRange =
        Physics::OverlapSphere(skin->GetTransform()->Position(), aggroRange, AssetManager::Assets().layers.pawn);
    // Limits the work per step in a crowd. Nothing here sorts by distance, so the first candidate
    // that passes the checks is taken, not the nearest.
    if (inRange.size() > PAWNS_IN_RANGE_MAX) inRange.resize(PAWNS_IN_RANGE_MAX);

    for (const Ref<Collider>& candidate : inRange) {
        if (!candidate || candidate == _npc->GetCollider().As<Collider>()) continue;
        const Ref<Pawn> target = FindTarget(candidate);
        if (!target) continue;
        // Checked before fleeing and fighting. The true result also skips the facing step, so the
        // character stands still, and later candidates are not looked at.
        if (IsTargetPacifist(target)) return true;
        if (BehaviourData().AttackResponse() == AttackResponseType::Flee) {
            FleeEnemy(target);
            return true;
        }
        if (!BehaviourData().combat) continue;
        // Skips targets that would lead too far from home, by adding two squared distances: with a
        // maximum of 100, a character 9 from home (81) ignores a target 6 away (36), as 117 is
        // over the limit, but takes one 4 away (16, in all 97). A maximum of 0 or less turns the
        // check off.
        const float homeMaxSqr = Data().HomeDistanceMaxSqr();
        if (homeMaxSqr > 0 &&
            PlanarDistanceSqr(target->GetTransform()->Position()) + _npc->HomeDistanceSqr() > homeMaxSqr)
            continue;
        if (HealthbarFollowsAggro(_npc)) _npc->ShowHealthbar();
        ApproachEnemy(target);
        return true;
    }
    return false;
}

void IdleBehaviour::DecideFacing() {
    // The cooldown restarts only after a turn. While the direction stays within the threshold, it
    // is checked again in each step.
    if (_nextDecisionTime >= Time::Now()) return;
    const Vector3 direction = GetTargetDirection();
    // The angle is computed again only when either direction has changed. The comparison is by
    // bytes, so zeros of different sign count as a change, which costs one extra calculation and
    // nothing else.
    if (!_comparedKnown || std::memcmp(&_comparedFacing, &_currentDirection, sizeof direction) != 0 ||
        std::memcmp(&_comparedDirection, &direction, sizeof direction) != 0) {
        _withinThreshold = Angle(_currentDirection, direction) <= FACING_THRESHOLD_DEGREES;
        _comparedFacing = _currentDirection;
        _comparedDirection = direction;
        _comparedKnown = true;
    }
    if (_withinThreshold) return;
    _currentDirection = direction;
    _npc->Movement()->SetLocalDirection(direction);
    ResetDecisionCooldown();
}

// Finds the pawn on the collider itself or, for a mount, through the mount or its skin. Returns
// null for the dead, for members of the same gang, for pawns that are teleporting and for the
// Friend type.
Ref<Pawn> IdleBehaviour::FindTarget(Ref<Collider> targetCollider) const {
    Ref<Pawn> target = targetCollider->GetComponent<Pawn>();
    if (!target) {
        const Ref<MountableSkin> skin = targetCollider->GetComponent<MountableSkin>();
        const Ref<Mountable> mount = skin ? skin->GetMountable() : targetCollider->GetComponent<Mountable>();
        if (mount) target = mount->GetPawn();
    }
    if (!target || !target->Alive() || target->GetGang() == _npc->GetGang() || target->State()->Teleporting())
        return nullptr;
    if (target->PawnData()->type == Data::Pawns::PawnType::Friend) return nullptr;
    return target;
}

// Bosses ignore the effect, so for them such a player remains an ordinary target.
bool IdleBehaviour::IsTargetPacifist(Ref<Pawn> target) const {
    return target.Is<Player>() && target->Effects()->Has<EffectRecords::PacifistEffectRecord>() &&
           !_npc->PawnData()->Boss();
}

// Works in the character's local space. With an aggro range of 3, a player at a local offset of
// (2, 5, 1) counts as near, since the flattened square is 5 against 9. Otherwise it faces home, or
// forward when home is closer than about 0.32 units.
Vector3 IdleBehaviour::GetTargetDirection() const {
    const Vector3 player = Flat(_playerInSpace.Of(*_npcTransform, _npc->GetLevel()->PlayerPosition()));
    const float aggroRange = _npc->Attributes()->AggroRange().Value();
    if (aggroRange * aggroRange >= SqrMagnitude(player)) {
        // A player exactly above or below leaves a zero vector, which has no direction to
        // normalize.
        return SqrMagnitude(player) > 0 ? Normalized(player) : Vec3::FORWARD;
    }
    const Vector3 home = Flat(_homeInSpace.Of(*_npcTransform, _npc->Movement()->SpawnPosition()));
    return SqrMagnitude(home) > 0.1f ? Normalized(home) : Vec3::FORWARD;
}

void IdleBehaviour::ResetDecisionCooldown() {
    _nextDecisionTime = Time::Now() + BehaviourData().decisionCooldown.GetRandom();
}

void IdleBehaviour::FleeEnemy(Ref<Pawn> enemy) {
    _npc->SetBehaviour<FleeBehaviour>(enemy);
}

void IdleBehaviour::ApproachEnemy(Ref<Pawn> enemy) {
    _npc->SetBehaviour<ApproachBehaviour>(enemy);
}

// The new state waits half a second before it scans again, and starts with its move speed at zero.
void IdleBehaviour::OnApproachComplete() {
    _npc->SetBehaviour<IdleBehaviour>(0.5f, true);
}
