#pragma once

#include "engine/scene/component.h"

class AudioSource;

/// The sound of a pet's ability: its object's audio source, which pauses with the game.
class PetAbilityAudio : public Component {
public:
    void Play();

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;

    Ref<AudioSource> sound;
};
