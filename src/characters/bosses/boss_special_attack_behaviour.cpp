/*
 * Drives the boss's special attacks from the first aim to the stun or idle that follows.
 * Initialize takes damage and end time once a tool is in hand and raises the animator's special
 * flag; until Running() turns true the boss aims or waits, and after that AttackLogic takes over.
 * Spin, smash and charge finish in SetStunned, which starts the cooldown, while the laser sets its
 * cooldown itself and goes back to idle. A dead boss drops out through ResetBehaviour.
 */
#include "characters/bosses/boss_special_attack_behaviour.h"

#include <algorithm>

#include "characters/attributes/pawn_attributes.h"
#include "characters/bosses/boss.h"
#include "characters/bosses/boss_idle_behaviour.h"
#include "characters/bosses/boss_stunned_behaviour.h"
#include "characters/equipment/switch_event_args.h"
#include "characters/inventory/pawn_inventory.h"
#include "characters/npc/npc_data.h"
#include "characters/skin/pawn_skin.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/transform.h"
#include "foundation/animation/anim_hash.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"

namespace {

constexpr float CHARGE_WALL_DISTANCE = 3;
constexpr float SMASH_REACH = 3;

}  // namespace

void BossSpecialAttackBehaviour::Initialize(Ref<NPC> npc) {
    NPCBehaviour::Initialize(npc);
    bossEnemy = npc.As<Boss>();
    // With empty hands Setup waits for the switch event, and until then damage and timeToEnd stay
    // 0 and the special flag isn't raised.
    if (npc->ToolInHand()) {
        Setup();
    } else if (npc->Inventory()) {
        npc->Inventory()->OnToolSwitched.Add(this, &BossSpecialAttackBehaviour::ToolSwitched);
    }
}

void BossSpecialAttackBehaviour::Teardown() {
    if (_npc && _npc->Inventory())
        _npc->Inventory()->OnToolSwitched.Remove(this, &BossSpecialAttackBehaviour::ToolSwitched);
}

void BossSpecialAttackBehaviour::ToolSwitched(Pawns::ToolSwitchEventArgs args) {
    Setup();
}

void BossSpecialAttackBehaviour::Setup() {
    timeToEnd = _startTime + BehaviourData().specialAttackDuration;
    // A multiplier of 1.5 and a damage attribute of 40 give 60 for each hit; later changes to the
    // attribute don't count until Setup runs again.
    damage = BehaviourData().specialAttackDamageMultiplier * static_cast<float>(_npc->Attributes()->Damage().Value());
    SetSpecial(true);
}

bool BossSpecialAttackBehaviour::Running() const {
    return bossEnemy && bossEnemy->SpecialAttackRunning();
}

void BossSpecialAttackBehaviour::SetSpecial(bool value) const {
    if (_npc->SkinSet()) _npc->Skin()->GetAnimator()->SetBool(AnimHash::SPECIAL, value);
}

void BossSpecialAttackBehaviour::OnLateStep(float deltaTime) {
    if (!_npc->Alive()) {
        ResetBehaviour();
        return;
    }
    // The end time counts only while Running() holds, so an attack that is still winding up isn't
    // cut off.
    if (Running() && Time::Now() >= timeToEnd) {
        SetSpecial(false);
        SetStunned();
        return;
    }
    AttackLogic(deltaTime);
}

void BossSpecialAttackBehaviour::ResetBehaviour(AttackType attackType) {
    if (!_npc) return;
    SetSpecial(false);
    _npc->SetBehaviour<BossIdleBehaviour>(0.0f, true);
}

void BossSpecialAttackBehaviour::SetStunned() {
    if (bossEnemy) bossEnemy->SetSpecialOnCooldown();
    SetSpecial(false);
    _npc->SetBehaviour<BossStunnedBehaviour>();
}

void BossSpecialAttackBehaviour::Hits(const Vector3& centre, float radius) {
    const std::vector<Ref<Collider>> colliders =
        Physics::OverlapSphere(centre, radius, AssetManager::Assets().layers.pawn);
    for (const Ref<Collider>& collider : colliders) {
        if (!collider || collider == _npc->GetCollider().As<Collider>()) continue;
        const Ref<Pawn> pawn = collider->GetComponent<Pawn>();
        if (!pawn || !pawn->Alive() || pawn->GetGang() == _npc->GetGang() || !pawn->SkinSet()) continue;
        pawn->Skin()->Damage(damage, AttackType::Melee, _npc);
        // The pawn that was hit may strike back, as spiked armor does in PawnCombat, and kill the
        // boss; a dead boss must not go on hitting.
        if (!_npc->Alive()) return;
        HandleKnockback();
    }
}

void BossSpecialAttackBehaviour::HandleKnockback() {
    if (!targetPawn || !targetPawn->SkinSet() || !_npc->SkinSet()) return;
    const float resistance = targetPawn->Attributes()->KnockbackResistance().Value();
    // Resistance scales both parts of the push: at 0.25 a KnockbackBack of 8 pushes with 6, and
    // from 1 up there is no push at all.
    if (resistance >= 1) return;
    const Ref<Transform> bossSkin = _npc->SkinTransform();
    const Vector3 direction = Normalized(targetPawn->SkinTransform()->Position() - bossSkin->Position());
    const float share = 1 - resistance;
    const Vector3 force = direction * _npc->Attributes()->KnockbackBack().Value() * share +
                          bossSkin->Up() * _npc->Attributes()->KnockbackUp().Value() * share;
    targetPawn->Movement()->AddForce(force);
}

Vector3 BossSpecialAttackBehaviour::TurnTowardsTarget() {
    if (!targetPawn) return _npc->Movement()->LocalDirection();
    Vector3 direction = targetPawn->GetTransform()->Position() - _npcTransform->Position();
    const Vector3 normal = _npc->Movement()->Normal();
    // Flattened onto the ground before normalising, so a target higher or lower doesn't shorten
    // the direction along it; a zero normal gives no plane to project on.
    if (SqrMagnitude(normal) > 0) direction = ProjectOnPlane(direction, normal);
    const Vector3 local = _npcTransform->InverseTransformDirection(Normalized(direction));
    _npc->Movement()->SetLocalDirection(local);
    return local;
}

// Spin

void BossSpinAttackBehaviour::AttackLogic(float deltaTime) {
    if (!Running()) return;
    const Vector3 position = _npcTransform->Position();
    if (targetPawn) {
        const Vector3 target = targetPawn->GetTransform()->Position();
        // The distance is squared, so the boss halts within one unit of the target; the hits below
        // go on.
        if (PlanarDistanceSqr(target) < 1) {
            _npc->SetMoveSpeed(0);
        } else {
            _npc->Movement()->MoveToPoint(target, std::clamp(BehaviourData().chargeSpeed, 0.0f, 1.0f), false);
        }
    }
    if (Time::Now() < nextDmgTime) return;
    Hits(position, BehaviourData().specialAttackRangeSqr);
    nextDmgTime = Time::Now() + BehaviourData().bossDamageFrequency;
}

// Smash

void BossSmashAttackBehaviour::Initialize(Ref<NPC> npc) {
    BossSpecialAttackBehaviour::Initialize(npc);
    _nextDamageTime = BehaviourData().bossDamageFrequency;
}

void BossSmashAttackBehaviour::OnLateStep(float deltaTime) {
    if (!_npc->Alive()) {
        ResetBehaviour();
        return;
    }
    if (!Running()) TurnTowardsTarget();
    AttackLogic(deltaTime);
}

void BossSmashAttackBehaviour::AttackLogic(float deltaTime) {
    // The countdown runs during the aim too: with 0.5 s and a clip that starts after 0.8 s the
    // blow lands at the first running step, and with a clip that starts after 0.2 s it waits 0.3 s
    // more.
    _nextDamageTime -= deltaTime;
    if (_nextDamageTime > 0 || !Running()) return;
    const Ref<Transform> skin = _npc->SkinTransform();
    Hits(skin->Position() + skin->Forward() * SMASH_REACH, BehaviourData().specialAttackRange);
    // Leaving for the stun at once is what limits the attack to one blow; a boss that died during
    // it is left to ResetBehaviour in the next step.
    if (_npc->Alive()) SetStunned();
}

// Charge

void BossChargeAttackBehaviour::OnLateStep(float deltaTime) {
    if (!_npc->Alive()) {
        ResetBehaviour();
        return;
    }
    if (Running()) {
        ChargeForward();
        // A wall makes ChargeForward switch to the stun, so this behaviour is no longer current
        // and must not deal damage.
        if (_npc->CurrentBehaviour().Get() != this) return;
    } else {
        // The last aiming step fixes the direction, so the run doesn't bend after a target that
        // moves.
        _chargeDirection = TurnTowardsTarget();
    }
    AttackLogic(deltaTime);
}

void BossChargeAttackBehaviour::ChargeForward() {
    const Ref<PawnSkin> skin = _npc->Skin();
    const Vector3 origin = (skin->CenterPoint()->Position() + skin->GetTransform()->Position()) * 0.5f;
    const Ray ray(origin, skin->GetTransform()->Forward());
    if (Physics::Raycast(ray, CHARGE_WALL_DISTANCE, AssetManager::Assets().layers.bossWall)) {
        SetSpecial(false);
        SetStunned();
        return;
    }
    _npc->Movement()->MoveInDirection(_chargeDirection, BehaviourData().chargeSpeed, false);
}

void BossChargeAttackBehaviour::AttackLogic(float deltaTime) {
    if (!Running() || Time::Now() < nextDmgTime) return;
    Hits(_npc->SkinTransform()->Position(), BehaviourData().specialAttackRangeSqr);
    nextDmgTime = Time::Now() + BehaviourData().bossDamageFrequency;
}

// Laser

void BossLaserBehaviour::OnLateStep(float deltaTime) {
    if (!_npc->Alive()) {
        ResetBehaviour();
        return;
    }
    if (!Running()) TurnTowardsTarget();
    AttackLogic(deltaTime);
}

void BossLaserBehaviour::AttackLogic(float deltaTime) {
    // Running() is false both before the clip and after it, and _specialAttackStarted tells the
    // two apart: it is set while the clip runs, and the first step after that ends the attack.
    if (Running()) {
        SetSpecial(false);
        _specialAttackStarted = true;
        return;
    }
    if (!_specialAttackStarted) return;
    _specialAttackStarted = false;
    if (bossEnemy) bossEnemy->SetSpecialOnCooldown();
    _npc->SetBehaviour<BossIdleBehaviour>(0.0f, true);
}
