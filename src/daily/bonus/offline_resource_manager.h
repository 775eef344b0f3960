#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "shell/config/resource_info.h"

/// One planet of a bonus table: its level id and its lines, each a resource name or number, ";" and an amount.
struct OfflineResourceRemote {
    void Describe(Fields& fields);

    std::string LevelKey;                       ///< "i"
    std::vector<std::string> ResourcesStrings;  ///< "r"
};

/// A bonus table: `offlineRewardRemotes` or `combinedOfflineRewardResourceRemotes`.
struct OfflineResourcesRemote {
    void Describe(Fields& fields);

    std::vector<OfflineResourceRemote> offlineResources;
};

/// The resources of one bonus, in the table's order.
struct OfflineResource {
    std::vector<ResourceInfo> resourcesInfo;
};

/// The offline-return bonus (due once `offlineResourceMinDuration` seconds have passed since its last claim) and the
/// combined daily bonus (offered again `combinedOfflineRewardCooldownSecond` after its last claim): both are fixed
/// sets of resources of the most advanced planet of a remote table, chosen at each start-up of the game scene and
/// granted here when claimed. Times are the load-based server time.
class OfflineResourceManager : public Component {
public:
    static inline Ref<OfflineResourceManager> I;

    /// The offline-return popup is due; the start-up popups clear it when they queue the popup.
    static inline bool GiveResources = false;

    /// At each start-up of the scene, after the saves are loaded; `force` (the developer panel) makes both bonuses
    /// due at once.
    void Initialize(bool force);
    /// Chooses the offline-return set when `secondsPassed` reach the minimum, and raises `GiveResources`.
    void GetOfflineBonus(int secondsPassed);
    /// Chooses the daily-bonus set; the argument is not used.
    void GetDailyBonus(int secondsPassed);
    /// Grants the offline-return set, multiplied by `offlineBonusAdMultiplier` for an advertisement or a ticket.
    void ClaimOfflineBonusRewards(bool adWatched);
    /// Grants the daily-bonus resources (its golden tools are the caller's), multiplied by
    /// `combinedOfflineRewardResourcesAdMultiplier` for an advertisement or a ticket.
    void ClaimDailyBonusRewards(bool adWatched);

    const std::optional<OfflineResource>& CurrentResource() const { return currentResource; }
    const std::optional<OfflineResource>& CurrentDailyBonusResource() const { return currentDailyBonusResource; }
    /// A daily-bonus set exists, the game is online and the cool-down since `db` is over.
    bool DailyBonusAvailable() const;

    /// `factor` × `amount`, rounded up.
    static int MultipliedAmount(int amount, float factor);
    /// The set of the first planet, by level id in descending text order, that `reached` accepts; none without one.
    /// A line with an unknown resource is logged with `logPrefix` and gives wood.
    static std::optional<OfflineResource> ChooseSet(const OfflineResourcesRemote& table,
                                                    const std::function<bool(const std::string&)>& reached,
                                                    const char* logPrefix);
    /// The table in the developer profile's text, else in `remote`; none when both are empty or it can't be read.
    static std::optional<OfflineResourcesRemote> ReadTable(const std::string& remote);

    void Describe(Fields& fields) override;

    OfflineResourcesRemote offlineResources;
    std::optional<OfflineResource> currentResource;
    OfflineResourcesRemote dailyBonusResources;
    std::optional<OfflineResource> currentDailyBonusResource;

private:
    void OnCreated() override { ClaimInstance(I); }

    /// The load-based server time; after the connection drops it runs on from the last server time known.
    std::int64_t Now() const;

    bool _initialized = false;
    mutable std::int64_t _knownServerTimeOnLoad = 0;  ///< Server epoch seconds; 0 for none yet.
    mutable int _knownSecondsOnLoad = 0;              ///< Whole unscaled seconds at that server time.
};
