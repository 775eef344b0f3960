#pragma once

#include <vector>

#include "engine/scene/component.h"

class AudioSource;

/// The audio sources that sound effects share. Their number bounds how many pooled sounds play at once.
class SoundSourcePooler : public Component {
public:
    static inline Ref<SoundSourcePooler> I;

    const std::vector<Ref<AudioSource>>& SourcePool() const { return sourcePool; }
    /// The first source that is not playing; absent when all are busy.
    Ref<AudioSource> FindIdleSource() const;

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;

    std::vector<Ref<AudioSource>> sourcePool;
};
