#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "foundation/processes/process_handle.h"

/// Holds gathering interstitials back for a while after the game starts and after any advertisement. The game
/// manager owns the one that its start-up makes; it publishes itself as `I` while it lives.
class ResourceAdManager : public Tracked {
public:
    static inline Ref<ResourceAdManager> I;

    ResourceAdManager() { I = this; }
    void Initialize();
    bool InterstisialAvailable() const { return !_delayProcess.Running(); }
    void ResetTimer();
    void Clear();

private:
    Routine Delay();

    ProcessManagement::ProcessHandle _delayProcess{"ResourceAdManager/InterstisialDelay"};
    float _interstisialDelay = 0;  ///< Unscaled seconds.
};
