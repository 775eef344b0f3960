#pragma once

#include <optional>

#include "engine/core/action.h"
#include "engine/core/ref.h"
#include "engine/core/shared.h"
#include "engine/math/vector.h"

class AudioClip;
class AudioSource;
class SceneEntity;
class SoundData;
struct AudioSourceData;

/// How one play differs from its asset. Without a clip index the clip is a new random one.
struct SoundOptions {
    float pitchDeviation = 0;        ///< The pitch is raised by a random amount up to this.
    std::optional<int> clip;         ///< Outside the asset's list, nothing plays.
    std::optional<int> clipOrFirst;  ///< Outside the asset's list, the first clip plays.
};

/// Plays sound assets once. A missing or empty asset is silent.
namespace Sound {

/// On the first idle pooled source; dropped when there is none.
void PlaySound(const Asset<SoundData>& sound, const SoundOptions& options = {});
/// Pooled and placed: quieter with the distance from the player, and not played out of range or without a player.
void PlaySound(const Asset<SoundData>& sound, const Vector3& point, const SoundOptions& options = {});
void PlaySound(const Asset<SoundData>& sound, Ref<SceneEntity> coords, const SoundOptions& options = {});
/// On a given source, beside what that is already playing.
void PlaySound(Ref<AudioSource> source, const Asset<SoundData>& sound, const SoundOptions& options = {});
/// The first clip, on a given source.
void ForcePlay(Ref<AudioSource> source, const Asset<SoundData>& sound, float pitchDeviation = 0);
/// As the source's own clip, so that the source's owner can stop it.
void DedicatedSourcePlay(Ref<AudioSource> source, const Asset<SoundData>& sound);

/// The player's character, by whose position placed sounds are judged; absent outside a level.
Ref<SceneEntity> Hearer();
/// From the player to a point; none when there is no player.
std::optional<float> PlayerDistance(const Vector3& point);
/// The full volume within two units, falling in a line to 0 at the maximum distance.
float DistanceVolume(const AudioSourceData& data, float distance);
/// The player's setting for sound effects.
bool Muted();

/// Runs the action, and notes the game time, when more than `threshold` seconds have passed since the noted time.
void LimitedRetrigger(float& lastTimePlayed, float threshold, const Action<>& action);
/// Both are rounded to hundredths.
float GetDecibels(float value);
/// The clip's mean loudness against a tenth of full scale; 0 for a streamed clip.
float GetDecibelsFullScale(const AudioClip& clip);

}  // namespace Sound
