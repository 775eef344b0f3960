/*
 * Keeps a spawned area effect in step with the pet and the player on late frames, and destroys it
 * once either is gone. Initialize must supply both before the first late frame, or the object
 * removes itself.
 */
#include "characters/pets/pet_aoe_object.h"

#include "characters/pets/pet.h"
#include "characters/pets/pet_combat.h"
#include "characters/player/player.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"

REGISTER_COMPONENT(PetAoeObject);

void PetAoeObject::Describe(Fields& fields) {
    fields.Optional("particles", particles);
    fields("alwaysLookDown", alwaysLookDown);
    fields.Optional("sound", sound);
}

void PetAoeObject::Initialize(Ref<Pets::Pet> pet, Ref<Player> player, bool followPet) {
    _pet = pet;
    _player = player;
    _followPet = followPet;
}

void PetAoeObject::SetTime(float time) {
    for (const auto& system : particles) {
        // The duration is changed while the system is stopped; Play then runs it with the new
        // length.
        system->Stop();
        system->settings.duration = time;
        system->Play();
    }
}

void PetAoeObject::Destroy() {
    DestroyObject();
}

void PetAoeObject::OnActivated() {
    if (!sound) return;
    _soundVolume = sound->Volume();
    sound->Play();
}

void PetAoeObject::OnLateFrame() {
    if (!_player || !_pet) return Destroy();
    if (_followPet) GetTransform()->SetPosition(_pet->Combat()->ProjectileSpawnPivot()->Position());
    if (alwaysLookDown) GetTransform()->SetRotation(_player->GetTransform()->Rotation());
    // At time scale 0 the sound is muted rather than stopped, and the volume stored on activation
    // returns when time runs again.
    if (sound) sound->SetVolume(Time::Scale() == 0 ? 0 : _soundVolume);
}
