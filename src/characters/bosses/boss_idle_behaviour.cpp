/*
 * Adapts the common idle state to a boss: it starts with dizziness cleared, suspends the idle
 * logic while dizzy and hands targets to BossApproachBehaviour.
 */
#include "characters/bosses/boss_idle_behaviour.h"

#include "characters/attributes/pawn_attributes.h"
#include "characters/bosses/boss.h"
#include "characters/bosses/boss_approach_behaviour.h"
#include "characters/skin/pawn_skin.h"
#include "engine/animation/animator.h"
#include "foundation/animation/anim_hash.h"

void BossIdleBehaviour::Initialize(Ref<NPC> npc) {
    _boss = npc.As<Boss>();
    if (_boss) {
        // The boss's flag must be down before idling begins, as OnLateStep skips the idle logic
        // while it is set; the animator's flag follows it.
        _boss->SetDizzy(false);
        if (_boss->SkinSet()) _boss->Skin()->GetAnimator()->SetBool(AnimHash::DIZZY, false);
    }
    IdleBehaviour::Initialize(npc);
}

void BossIdleBehaviour::OnLateStep(float deltaTime) {
    if (_boss && _boss->IsDizzy()) return;
    IdleBehaviour::OnLateStep(deltaTime);
}

void BossIdleBehaviour::ApproachEnemy(Ref<Pawn> enemy) {
    _npc->SetBehaviour<BossApproachBehaviour>(enemy);
}

void BossIdleBehaviour::OnApproachComplete() {
    _npc->SetBehaviour<BossIdleBehaviour>(0.0f, true);
}
