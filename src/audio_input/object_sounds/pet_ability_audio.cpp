/*
 * Plays one wired audio source on request, and from creation on hands the game's pause and unpause
 * events to that same source, so an interrupted ability sound can resume.
 */
#include "audio_input/object_sounds/pet_ability_audio.h"

#include "engine/audio/audio_source.h"
#include "engine/data/fields.h"
#include "shell/events/event_manager.h"

REGISTER_COMPONENT(PetAbilityAudio);

void PetAbilityAudio::Describe(Fields& fields) {
    fields("sound", sound);
    fields.Method("Play", &PetAbilityAudio::Play);
}

void PetAbilityAudio::OnCreated() {
    EventManager::Events.OnGamePaused.Add(this, [this] { sound->Pause(); });
    EventManager::Events.OnGameUnPaused.Add(this, [this] { sound->UnPause(); });
}

void PetAbilityAudio::Play() {
    sound->Play();
}
