#pragma once

#include <string>
#include <vector>

class Fields;

/// Gives one portal another destination.
struct PortalOverrideData {
    void Describe(Fields& fields);

    std::string levelKey;  ///< The level that holds the portal.
    int portalIndex = 0;
    std::string overrideLevelKey;
    int spawnIndex = 0;
};

/// The remote text `portalOverrides`.
struct PortalRemote {
    void Describe(Fields& fields);

    std::vector<PortalOverrideData> data;
};
