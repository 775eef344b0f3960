#pragma once

#include "engine/core/temporary_folder.h"
#include "platform/local_services.h"

/// The local services on a fresh data folder, installed while this lives. Declare it before the `TestScene`, so that
/// the scene's objects can still use them when they are destroyed.
/// The machine user's folder, outside the data folder.
struct TestUserFolder {
    TemporaryFolder user;
};

class TestServices : public TemporaryFolder, public TestUserFolder, public Platform::LocalServices {
public:
    TestServices() : LocalServices(Path(), user.Path(), Platform::DesktopDevice::SimulatedFacts()) {}
};
