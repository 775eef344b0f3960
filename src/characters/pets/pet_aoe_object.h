#pragma once

#include <vector>

#include "engine/scene/component.h"

class AudioSource;
class ParticleSystem;
class Player;
namespace Pets {
class Pet;
}

/// The area of a pet's area ability, at or around the pet.
class PetAoeObject : public Component {
public:
    void Initialize(Ref<Pets::Pet> pet, Ref<Player> player, bool followPet);
    /// Replays the particles over this many seconds.
    void SetTime(float time);
    void Destroy();

    void Describe(Fields& fields) override;

private:
    void OnActivated() override;
    void OnLateFrame() override;

    std::vector<Ref<ParticleSystem>> particles;
    bool alwaysLookDown = false;
    Ref<AudioSource> sound;  ///< May be absent.

    Ref<Player> _player;
    Ref<Pets::Pet> _pet;
    bool _followPet = false;
    float _soundVolume = 1;
};
