#pragma once

#include <array>

#include "engine/assets/asset.h"
#include "engine/core/enum.h"
#include "engine/math/curve.h"
#include "engine/scene/component.h"

class AudioClip;
class AudioMixer;
class AudioSource;
class Player;

/// One layer of a boss piece.
struct SequencerData {
    void Describe(Fields& fields);

    Asset<AudioClip> Clip;
    float Volume = 1;  ///< When fully brought in.
};

/// Lets a value of the game steer a mixer parameter.
struct FilterModData {
    /// `controller` runs from 0 to 1.
    void RideParameter(AudioMixer& mixer, float controller) const;
    void Describe(Fields& fields);

    Curve fade = Curve::EaseInOut();
    std::string mixerParam;
    float minValue = 630;
    float maxValue = 16800;
};

/// A boss piece: three equally long layers.
class SequnecerPlaylist : public AssetObject {
public:
    void Describe(Fields& fields) override;

    std::vector<FilterModData> mixerOverrides;  ///< The first follows the player's health.
    SequencerData Main, Layer1, Layer2;
};

/// Plays the boss piece. Walking brings in its first extra layer and fighting its second; low health muffles it.
class MusicSequencer : public Component {
public:
    void LoadSequencerMusic();
    void UnLoadSequencerMusic();
    void StartPlayback();
    void StopPlayback();
    /// The player took a step.
    void GetMovementModifier() { movement.Trigger(); }
    /// The player swung a tool.
    void GetCombatModifier() { combat.Trigger(); }

    void Describe(Fields& fields) override;

private:
    /// The level of an extra layer: it rises for a moment after each trigger and sinks otherwise, frame by frame.
    struct SequencerModifier {
        void Trigger();
        void Ride();

        float risePerFrame;
        float ModValue = 0;     ///< 0..1; kept from one fight to the next.
        float ModCooldown = 0;  ///< The game time up to which it rises.
    };

    void OnFrame() override;
    std::array<Asset<AudioClip>, 3> LayerClips() const;
    /// The player's health as a fraction of the full one.
    float GethealthModValue() const;

    Asset<SequnecerPlaylist> playlist;
    std::array<Ref<AudioSource>, 3> outputs;  ///< For the main layer and the two extra ones.

    SequencerModifier movement{.risePerFrame = 0.01f};
    SequencerModifier combat{.risePerFrame = 0.1f};
    Ref<Player> _player;
    bool _sequencerPlaying = false;
};
