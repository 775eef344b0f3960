#pragma once

#include "audio_input/object_sounds/sound_event.h"
#include "engine/core/scene_event.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

class AnimatedMovement;
class AnimatedRotation;

/// The sounds of a trigger, a moving platform or a spawner, placed at its object.
class TriggerSoundHolder : public Component {
public:
    /// Plays only during gameplay, and only the first time for a `playOnce` holder.
    void PlaySoundEvent(const SoundEvent& event);
    void PlayOnEnter();
    void PlayOnExit();

    /// These three do nothing on a `playOnEnabled` holder. The two with an index are heard everywhere, at any time.
    void AnimationEventSound();
    void AnimationEventSoundByIndex(int index);
    /// Clip `index` of the enter sound for 0, else of the exit sound.
    void AnimationEventSoundByGroupIndex(int index);

    void UIEventSound();
    void SpawnObjectSound(const Vector3& target);

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnActivated() override;
    void Subscribe(SceneEvent<>& callback, const SoundEvent& event);

    bool playOnEnabled = false;
    bool playOnce = false;
    bool playOnEnter = false;
    bool playOnExit = false;
    Ref<AnimatedMovement> animatedMovement;
    Ref<AnimatedRotation> animatedRotation;
    CallbackSoundEvents movementEvents;
    CallbackSoundEvents rotationEvents;
    SoundEvent soundEvent;
    SoundEvent onEnterSound;
    SoundEvent onExitSound;

    bool _hasPlayed = false;
};
