#pragma once

#include "debug/debug_data.h"
#include "engine/scene/component.h"

/// Decides whether the developer's tools are live, and holds the developer profile.
class DebugManager : public Component {
public:
    static inline Ref<DebugManager> I;

    /// The neutral profile while there is no manager.
    static DebugData& Profile();
    /// On in a development build, or by the remote `debugPanelEnabled`.
    static bool DebugMode();
    /// Whether the device's time stands in for the server's.
    static bool ShouldUseLocalTime();

    /// Starts the developer panel, in debug mode and with a connection.
    void Initialize();

    void Describe(Fields& fields) override;

private:
    void OnCreated() override { ClaimInstance(I); }
    /// The profile's debug saves must load in today's formats.
    void Validate(std::vector<std::string>& problems) override;

    Asset<DebugData> debugProfile;
};
