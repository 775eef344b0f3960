/*
 * Picks an animator when the component starts and binds it to the named track of a sequence
 * player.
 */
#include "travel/cutscenes/bind_animator.h"

#include "characters/player/player.h"
#include "characters/skin/pawn_skin.h"
#include "engine/animation/animator.h"
#include "engine/animation/sequence_player.h"
#include "engine/data/fields.h"
#include "shell/levels/level_manager.h"
#include "world/level/level.h"

REGISTER_COMPONENT(BindAnimator);

void BindAnimator::Describe(Fields& fields) {
    fields("bindingPlayer", bindingPlayer);
    fields("sequencePlayer", sequencePlayer);
    fields("trackName", trackName);
    fields.Optional("animator", animator);
}

void BindAnimator::OnStarted() {
    // The player's animator replaces whatever the data put in `animator`; the player's skin must
    // already exist at this point.
    if (bindingPlayer) animator = LevelManager::CurrentLevel->GetPlayer()->Skin()->GetAnimator();
    sequencePlayer->Bind(trackName, animator);
}
