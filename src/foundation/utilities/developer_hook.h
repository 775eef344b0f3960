#pragma once

#include <optional>
#include <string>

/// The remote tables that the developer profile may stand in for.
enum class DeveloperTable {
    ManualLevels,
    ConstructionRequirements,
    DisabledEnemyGangs,
    Pawns,
    PawnLootDrops,
    LevelResources,
    Refineries,
    ToolStats,
    ArmorStats,
    ShopModules,
    ShopCategories,
    Challenges,
    DailyRewards,
    OfflineResources,
    DailyActivities,
    DailyActivityStampCards,
    DailyPuzzleRewards,
    DailyPuzzleBookRewards,
    PrestigeSkills,
    DisabledDiscounts,
    Achievements,
    Recipes,
    LimitedRefineryLevelCatalogs,
    SingleResourceOfferMultipliers,
    Offers,
    UITypes,
};

/// The developer panel's process-wide switches that the game reads (`DebugPanelSwitches` extends them). They are set
/// once per process to these values and survive every scene restart; only the panel changes them, and only in debug
/// mode.
struct DeveloperSwitches {
    /// Lowest delivery factor: the readers divide throw times and cool-downs by it.
    static constexpr float MIN_RESOURCE_DUMP_SPEED = 1;
    /// Lowest factor on the player's speed.
    static constexpr float MIN_PLAYER_SPEED_MULTIPLIER = 0.1f;
    /// The control canvas is open; the touch controls report no tap while it is set.
    static inline bool isPanelOpened = false;
    /// The player takes no damage and the shark leaves the player alone.
    static inline bool godModeEnabled = false;
    /// Hides the world-space labels.
    static inline bool worldUIDisabled = false;
    /// A construction interaction pays the whole remaining requirement at once, while the remote `debugPanelEnabled`
    /// is 1.
    static inline bool instantConstruction = false;
    /// Factor on the player's speed cap.
    static inline float PlayerSpeedMultiplier = 1;
    /// Factor on the speed at which resources are handed over; throw times and cool-downs are divided by it.
    static inline float ResourceDumpSpeed = 1;
};

/// The one way the developer tools of `src/debug/` reach the game: the game reads this hook, and only `src/debug/`
/// installs the tools behind it and sets its switches. Without installed tools every answer is the neutral one, so the
/// shipped game plays as if the tools were not there.
class DeveloperHook {
public:
    virtual ~DeveloperHook() = default;

    /// The installed tools, or the neutral ones.
    static DeveloperHook& Tools();
    /// Installs the developer tools; they must outlive the process's last read.
    static void Install(DeveloperHook& tools);

    /// On in a development build, or by the remote `debugPanelEnabled`.
    virtual bool DebugMode() const { return false; }
    /// Whether the developer's tools are loaded in this scene (and not only compiled in).
    virtual bool Present() const { return false; }
    /// Whether the device's time stands in for the server's.
    virtual bool ShouldUseLocalTime() const { return false; }
    /// The developer profile's text of a remote table where it has one, else `remoteText`.
    virtual const std::string& TableText(DeveloperTable, const std::string& remoteText) const { return remoteText; }
    /// Signs in under a fresh identity instead of the device's.
    virtual bool GenerateNewIdentity() const { return false; }
    /// The id of the level that stands in for every level, if the profile names one.
    virtual std::optional<std::string> ForcedLevelId() const { return std::nullopt; }
    /// Starts the developer panel, in debug mode and with a connection.
    virtual void StartPanel() {}
    /// Whether there is a developer panel to open.
    virtual bool PanelAvailable() const { return false; }
    virtual void OpenPanel() {}
};
