#pragma once

#include "engine/core/routine.h"
#include "foundation/processes/process_handle.h"

/// Holds gathering interstitials back for a while after the game starts and after any advertisement.
class ResourceAdManager : public Tracked {
public:
    void Initialize();
    bool InterstisialAvailable() const { return !_delayProcess.Running(); }
    void ResetTimer();
    void Clear();

private:
    Routine Delay();

    ProcessManagement::ProcessHandle _delayProcess{"ResourceAdManager/InterstisialDelay"};
    float _interstisialDelay = 0;  ///< Unscaled seconds.
};
