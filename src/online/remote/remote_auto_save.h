#pragma once

#include "engine/scene/component.h"

namespace Saves::Remote {

/// Uploads the saves every `Frequency` seconds of game time while cloud saving is on.
class RemoteAutoSave : public Component {
public:
    static inline Ref<RemoteAutoSave> I;

    static constexpr float DEFAULT_FREQUENCY = 300;
    static inline float Frequency = DEFAULT_FREQUENCY;

    /// `cloudAutoSaveInterval` when it is above 0, else 300.
    void Setup();

private:
    void OnCreated() override { ClaimInstance(I); }
    void OnFrame() override;

    float _timePassed = 0;  ///< Seconds of game time since the last automatic save.
};

}  // namespace Saves::Remote
