/*
 * Holds a boss dizzy for a configured time after a special attack, then returns it to idle. The
 * boss's own flag and the animator's are set together at the start and cleared together at the
 * end.
 */
#include "characters/bosses/boss_stunned_behaviour.h"

#include "characters/attributes/pawn_attributes.h"
#include "characters/bosses/boss.h"
#include "characters/bosses/boss_idle_behaviour.h"
#include "characters/npc/npc_data.h"
#include "characters/skin/pawn_skin.h"
#include "engine/animation/animator.h"
#include "foundation/animation/anim_hash.h"
#include "shell/game/game_manager.h"

void BossStunnedBehaviour::Initialize(Ref<NPC> npc) {
    NPCBehaviour::Initialize(npc);
    _stunDuration = BehaviourData().specialAttackDizzyDuration;
    if (const Ref<Boss> boss = npc.As<Boss>()) boss->SetDizzy(true);
    npc->Skin()->GetAnimator()->SetBool(AnimHash::DIZZY, true);
}

void BossStunnedBehaviour::OnLateStep(float deltaTime) {
    // The count falls in each late step whatever the game state, but the exit waits for Gameplay;
    // a stun that ran out before then ends at the first such step.
    _stunDuration -= deltaTime;
    if (GameManager::I->CurrentGameState() == GameState::Gameplay && _npc->Alive() && _stunDuration <= 0)
        ResetBehaviour();
}

void BossStunnedBehaviour::ResetBehaviour() {
    if (const Ref<Boss> boss = _npc.As<Boss>()) boss->SetDizzy(false);
    _npc->Skin()->GetAnimator()->SetBool(AnimHash::DIZZY, false);
    _npc->SetBehaviour<BossIdleBehaviour>(0.0f, true);
}
