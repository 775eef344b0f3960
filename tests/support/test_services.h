#pragma once

#include "engine/core/temporary_folder.h"
#include "platform/local_services.h"

/// The local services on a fresh data folder, installed while this lives. Declare it before the `TestScene`, so that
/// the scene's objects can still use them when they are destroyed.
class TestServices : public TemporaryFolder, public Platform::LocalServices {
public:
    TestServices() : LocalServices(Path(), Platform::DesktopDevice::SimulatedFacts()) {}
};
