#pragma once

#include <memory>
#include <string_view>

#include "engine/core/scene_event.h"
#include "engine/core/shared.h"

class AudioClip;
class AudioDevice;
struct Voice;

/// The sound output as a whole. Until it is given a device it is silent, and everything else works the same.
namespace Audio {

/// Plays on the system's output, if there is one, and on its successor when it is unplugged.
void OpenSpeakers();
/// Plays on this device, or on none. Stops all that is playing and raises `ConfigurationChanged`.
void SetDevice(std::unique_ptr<AudioDevice> device);
SceneEvent<>& ConfigurationChanged();

/// The listener's volume, 0..1, over everything.
float ListenerVolume();
void SetListenerVolume(float volume);

/// Has a clip synthesised ahead of its first play, and kept until it is unloaded.
void Preload(const Asset<AudioClip>& clip);
void Unload(const Asset<AudioClip>& clip);

/// How often the clips of a recipe were started, at any pitch.
int PlayCount(std::string_view recipeName);

/// For `AudioSource`, which steers the voice through the result.
Shared<Voice> Start(Voice voice);

}  // namespace Audio
