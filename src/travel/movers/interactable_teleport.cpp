/*
 * Sends a player who enters the pad to the exit point of its partner, then puts both pads on
 * cooldown. An optional event follows after its delay, and OnInteraction can raise that event
 * without a teleport.
 */
#include "travel/movers/interactable_teleport.h"

#include "audio_input/object_sounds/trigger_sound_holder.h"
#include "characters/player/player.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/scene/transform.h"

namespace {

constexpr float COOLDOWN = 1.5f;

}  // namespace

REGISTER_COMPONENT(InteractableTeleport);

void InteractableTeleport::Describe(Fields& fields) {
    fields.Optional("destinationTeleport", destinationTeleport);
    fields.Optional("exitPoint", exitPoint);
    fields.Optional("sound", sound);
    fields("onInteraction", onInteraction);
    fields("newPlace", newPlace);
}

void InteractableTeleport::OnInteractionEnter(Ref<Pawn> pawn) {
    const Ref<Player> player = pawn.As<Player>();
    // Pawns other than the player give a null cast and are ignored.
    if (Time::Now() < _cooldownEndTime || !destinationTeleport || !destinationTeleport->ExitPoint() || !player) return;
    if (sound) sound->AnimationEventSound();
    player->Teleport(destinationTeleport->ExitPoint(), false);
    SetOnCooldown();
    destinationTeleport->SetOnCooldown();
    if (newPlace) player->SetBackTeleport(destinationTeleport);
    if (onInteraction.Enabled()) StartRoutine(InteractionSequence());
}

void InteractableTeleport::SetOnCooldown() {
    // A teleport at 10.0 closes both pads until 11.5. Staying does nothing, so a player already on
    // a pad must enter it anew.
    _cooldownEndTime = Time::Now() + COOLDOWN;
}

void InteractableTeleport::OnInteraction() {
    // The test is needed because InteractionSequence reads Value() without checking.
    if (onInteraction.Enabled()) _interactionProcess.Run(InteractionSequence());
}

Routine InteractableTeleport::InteractionSequence() {
    co_yield Wait::Seconds(onInteraction.Value().eventDelay);
    onInteraction.Value().action.Raise();
}
