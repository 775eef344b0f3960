#pragma once

#include "engine/core/scene_event.h"

namespace Pawns {
class PawnProtectController;
}

namespace Interfaces {

/// A character or resource node that keeps the protectees of a `PawnProtectController` invincible while it stands.
class IPawnProtector {
public:
    using ProtectEvent = SceneEvent<Ref<IPawnProtector>>;

    virtual ~IPawnProtector() = default;

    virtual Ref<Pawns::PawnProtectController> ProtectController() const = 0;
    virtual ProtectEvent& OnStartProtect() = 0;
    virtual ProtectEvent& OnStopProtect() = 0;
    /// The controller has begun to listen to the two events.
    virtual void InitializeProtector(Ref<Pawns::PawnProtectController> controller) = 0;
};

}  // namespace Interfaces
