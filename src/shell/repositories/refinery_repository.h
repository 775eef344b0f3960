#pragma once

#include <optional>

#include "refining/refineries/refinery_tier_data.h"

namespace Data::Repositories {

/// What the remote configuration makes of one refinery.
struct RemoteRefineryData {
    void Describe(Fields& fields);

    std::string key;
    float duration = 0;  ///< Seconds.
    int queue = 0;       ///< 1 turns the queue on.
    std::vector<RefineryTierData> remoteRefineryTiers;
    int timePerTicket = 0;  ///< Seconds that one skip removes.
};

/// The remote text `remoteRefineries`.
struct RemoteRefinery {
    void Describe(Fields& fields);

    std::optional<std::vector<RemoteRefineryData>> remoteRefineries;
};

class RefineryRepository {
public:
    RefineryRepository();

    /// The first override of a refinery key.
    std::optional<RemoteRefineryData> Get(const std::string& key) const;
    bool IsRemoteInitialized() const { return _remoteRefinery.remoteRefineries.has_value(); }

private:
    RemoteRefinery _remoteRefinery;
};

}  // namespace Data::Repositories
