#pragma once

#include "engine/scene/component.h"

class AudioSource;
class SoundData;

/// The sounds of a refinery, for its wired events. They are placed at its object.
class RefineryAudio : public Component {
public:
    static constexpr float Interval = 0.1f;  ///< Least game time between two refine sounds.

    void Build();
    void RefineStart() { PlayLimited(refineStart); }
    void RefineActionOneshot() { PlayLimited(refineAction); }
    void RefineEnd() { PlayLimited(refineEnd); }

    void Describe(Fields& fields) override;

protected:
    Asset<SoundData> refineAction;

private:
    /// True at most once per interval.
    bool PlaybackAvailable();
    void PlayLimited(const Asset<SoundData>& sound);

    Asset<SoundData> build;
    Asset<SoundData> refineStart;
    Asset<SoundData> refineEnd;

    float _cooldownReference = 0;  ///< Seconds of game time.
};

/// A refinery whose work sound loops, and fades with the player's distance.
class RefineryLoopAudio : public RefineryAudio {
public:
    void StartLoop();
    void EndLoop();

    void Describe(Fields& fields) override;

private:
    void OnLateFrame() override;
    void Teardown() override;

    Ref<AudioSource> source;
};
