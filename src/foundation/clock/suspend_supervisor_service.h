#pragma once

#include "engine/scene/component.h"

namespace Qivra::Clockwork {

/// Pauses the pausable timers while an advertisement shows. Offline it does nothing.
class SuspendSupervisorService : public Component {
public:
    /// Once, after the supervisor was built.
    void Initialize();
    void PauseAll();
    void ResumeAll();

private:
    void Teardown() override;
};

}  // namespace Qivra::Clockwork
