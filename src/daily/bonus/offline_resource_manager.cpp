/*
 * Picks which resources the offline and daily bonuses offer, decides when they are due and grants
 * them. Initialize reads the remote tables and leaves the chosen sets in currentResource and
 * currentDailyBonusResource; the claim methods later add those lines to the resource save. Two
 * epoch times in GameSave drive the waiting: a negative one has not been stamped yet, and a claim
 * that grants sets its own to Now. Initialize must therefore run before DailyBonusAvailable or a
 * claim, which without a set return false or do nothing.
 */
#include "daily/bonus/offline_resource_manager.h"
#include "foundation/utilities/developer_hook.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include "engine/core/enum.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/scene/engine.h"
#include "persistence/records/game_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "persistence/stored_values.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/assets/asset_manager.h"
#include "shell/game/game_manager.h"
#include "shell/publisher/remotes.h"
#include "shell/repositories/level_repository.h"
#include "shell/repositories/remote_table.h"
#include "shell/repositories/repository_collection.h"

REGISTER_COMPONENT(OfflineResourceManager);

using Analytics::AnalyticsTracker;

namespace {

constexpr char OFFLINE_LOG[] = "Offline resources wrong unknown resource type: ";
constexpr char DAILY_LOG[] = "Daily offer wrong unknown resource type: ";
/// The source code of the daily bonus in the rewarded-resources report.
constexpr int DAILY_BONUS_SOURCE = 4;

// GiveResources is static and outlives the component, so it is cleared at shutdown.
const FrameHook FORGET_RUN(FramePhase::Shutdown, [] { OfflineResourceManager::GiveResources = false; });

// Accepts an enum name or its number. The number must fill the whole text, so "12x" gives nullopt,
// and None is refused in both forms.
std::optional<ResourceType> ParseResourceType(std::string_view text) {
    if (const auto named = ParseEnum<ResourceType>(text); named && *named != ResourceType::None) return named;
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    const auto type = static_cast<ResourceType>(number);
    if (type == ResourceType::None || !IsKnownResourceType(type)) return std::nullopt;
    return type;
}

/// A missing, unreadable or negative amount is 0.
int ParseAmount(std::string_view text) {
    int amount = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
    if (error != std::errc() || end != text.data() + text.size() || amount < 0) return 0;
    return amount;
}

// Reads "type;amount": "Wood;50" gives 50 Wood, and "Wood" alone gives 0. An unknown type becomes
// Wood but keeps its amount. from_chars skips no spaces, so "Wood; 50" also gives 0.
ResourceInfo ParseLine(const std::string& line, const char* logPrefix) {
    const std::size_t split = line.find(';');
    const std::string type = line.substr(0, split);
    ResourceInfo info;
    if (const auto parsed = ParseResourceType(type)) {
        info.resourceType = *parsed;
    } else {
        Log::Warning("{0}{1}, substituting with Wood ;)", logPrefix, type);
        info.resourceType = ResourceType::Wood;
    }
    info.amount = split == std::string::npos ? 0 : ParseAmount(std::string_view(line).substr(split + 1));
    return info;
}

const Data::Repositories::Level::LevelRepository& Levels() {
    return *AssetManager::Repositories().levelRepository;
}

}  // namespace

void OfflineResourceRemote::Describe(Fields& fields) {
    fields("i", LevelKey);
    fields("r", ResourcesStrings);
}

void OfflineResourcesRemote::Describe(Fields& fields) {
    fields("offlineResources", offlineResources);
}

void OfflineResourceManager::Describe(Fields& fields) {
    fields.Inspect("initialized", _initialized);
    fields.Method("Initialize", &OfflineResourceManager::Initialize);
}

// Remembers the last good server time, so that the clock goes on when the game's own is reset.
// With a server time of 1000 loaded at second 20, second 80 gives 1000 + (80 - 20) = 1060.
std::int64_t OfflineResourceManager::Now() const {
    const GameManager& game = *GameManager::I;
    if (game.ServerEpochTimeOnLoad() > 0) {
        _knownServerTimeOnLoad = game.ServerEpochTimeOnLoad();
        _knownSecondsOnLoad = game.SecondsOnEpochLoad();
        return game.CurrentServerTime();
    }
    // A dropped connection sets the game's clock back to 0; a claim stamped on it would make the bonus due again.
    if (_knownServerTimeOnLoad <= 0) return game.CurrentServerTime();
    return _knownServerTimeOnLoad + (static_cast<int>(Time::Unscaled()) - _knownSecondsOnLoad);
}

// Rounds up, so 5 at a factor of 1.5 gives 7.5 and then 8. The value is clamped as a double before
// the cast, because converting one beyond INT_MAX to int is undefined.
int OfflineResourceManager::MultipliedAmount(int amount, float factor) {
    const double multiplied = std::ceil(static_cast<double>(factor) * amount);
    return static_cast<int>(std::clamp(multiplied, 0.0, static_cast<double>(INT_MAX)));
}

// Empty or unreadable text gives nullopt, and the callers then return without touching their
// current set. Only the unreadable case is logged here.
std::optional<OfflineResourcesRemote> OfflineResourceManager::ReadTable(const std::string& remote) {
    const std::string& text = DeveloperHook::Tools().TableText(DeveloperTable::OfflineResources, remote);
    if (text.empty()) return std::nullopt;
    Parsed<OfflineResourcesRemote> parsed = Data::Repositories::ParseRemoteObject<OfflineResourcesRemote>(text);
    if (!parsed) {
        Data::Repositories::LogUnreadableRemote(parsed.error);
        return std::nullopt;
    }
    return std::move(*parsed);
}

// Tries the planets from the highest key down and returns the lines of the first one reached, or
// nullopt if none is. If Level3 is listed but not reached, Level2 is tried next. Pointers are
// sorted, so the table itself keeps its order.
std::optional<OfflineResource> OfflineResourceManager::ChooseSet(const OfflineResourcesRemote& table,
                                                                 const std::function<bool(const std::string&)>& reached,
                                                                 const char* logPrefix) {
    std::vector<const OfflineResourceRemote*> planets;
    for (const OfflineResourceRemote& planet : table.offlineResources) planets.push_back(&planet);
    // As text, so "Level2" comes before "Level10".
    std::ranges::stable_sort(planets, std::greater<>(), &OfflineResourceRemote::LevelKey);
    for (const OfflineResourceRemote* planet : planets) {
        if (!reached(planet->LevelKey)) continue;
        // A reached planet without lines still ends the search, with an empty set.
        OfflineResource set;
        for (const std::string& line : planet->ResourcesStrings)
            set.resourcesInfo.push_back(ParseLine(line, logPrefix));
        return set;
    }
    return std::nullopt;
}

void OfflineResourceManager::Initialize(bool force) {
    // Cleared before the early return, so a repeated call without force also leaves it false.
    GiveResources = false;
    const RemoteGameConfig& config = Remotes::Config();
    const bool offlineEnabled = config.offlineRewardEnabled == 1;
    const bool dailyEnabled = config.combinedOfflineRewardEnabled == 1;
    if ((!offlineEnabled && !dailyEnabled) || (_initialized && !force)) return;

    GameSave& game = *SaveManager::I->Game();
    // The stamps become 0, not negative, so the checks below leave them alone and the whole server
    // time counts as passed.
    if (force) {
        game.SetOfflineResourcesEpochTime(0);
        game.SetDailyBonusEpochTime(0);
        game.Save(true);
    }
    _initialized = true;

    // Without a server time the clock counts from 0; a stamp then would make both bonuses due at the next start.
    if (GameManager::I->ServerEpochTimeOnLoad() > 0) {
        // A first start gets a stamp, so the waiting begins now.
        if (game.OfflineResourcesEpochTime() < 0 && offlineEnabled) {
            game.SetOfflineResourcesEpochTime(Now());
            game.Save(true);
        }
        if (game.DailyBonusEpochTime() < 0 && dailyEnabled) {
            game.SetDailyBonusEpochTime(Now());
            game.Save(true);
        }
    }
    if (GameManager::I->ServerEpochTime() < 0) return;
    // The difference is 64-bit and GetOfflineBonus takes an int, hence Saturate. The daily set
    // needs no elapsed time here; DailyBonusAvailable checks the cooldown when asked.
    if (offlineEnabled) GetOfflineBonus(Saturate(Now() - game.OfflineResourcesEpochTime()));
    if (dailyEnabled) GetDailyBonus(0);
}

// Sets GiveResources when enough time has passed, the table can be read and a listed planet has
// been visited. Visited means that the level is known and its save loads.
void OfflineResourceManager::GetOfflineBonus(int secondsPassed) {
    if (secondsPassed < Remotes::Config().offlineResourceMinDuration) return;
    const auto table = ReadTable(Remotes::Config().offlineRewardRemotes);
    if (!table) return;
    offlineResources = *table;
    const auto visited = [](const std::string& levelId) {
        const auto level = Levels().Get(levelId);
        return level && SaveManager::I->LoadLevelSave(level->saveId, false);
    };
    currentResource = ChooseSet(offlineResources, visited, OFFLINE_LOG);
    if (currentResource) GiveResources = true;
}

// Picks the set whether or not the bonus is due. Unlike the offline bonus, it asks whether the
// level is unlocked, not whether its save loads.
void OfflineResourceManager::GetDailyBonus(int /*secondsPassed*/) {
    const auto table = ReadTable(Remotes::Config().combinedOfflineRewardResourceRemotes);
    if (!table) return;
    dailyBonusResources = *table;
    const GameSave& game = *SaveManager::I->Game();
    const auto unlocked = [&game](const std::string& levelId) {
        const auto level = Levels().Get(levelId);
        return level && game.LevelUnlocked(level->saveId);
    };
    currentDailyBonusResource = ChooseSet(dailyBonusResources, unlocked, DAILY_LOG);
}

// Needs a chosen set, a connection and a full cooldown since the stamp: with a stamp of 1000 and a
// cooldown of 600 it turns true at 1600.
bool OfflineResourceManager::DailyBonusAvailable() const {
    if (!currentDailyBonusResource || !GameManager::I->InternetIsOn()) return false;
    return Now() - SaveManager::I->Game()->DailyBonusEpochTime() >=
           Remotes::Config().combinedOfflineRewardCooldownSecond;
}

// Adds the lines to the resource save, then stamps the claim time so the next wait starts here.
// currentResource stays set, because OfflineBonusPopUp reads its lines after the grant.
void OfflineResourceManager::ClaimOfflineBonusRewards(bool adWatched) {
    if (!currentResource) return;
    const float factor = adWatched ? Remotes::Config().offlineBonusAdMultiplier : 1;
    ResourceSave& resources = *SaveManager::I->Resources();
    for (const ResourceInfo& line : currentResource->resourcesInfo) {
        // Rounded once per line, so the analytics and the save get the same amount.
        const int amount = MultipliedAmount(line.amount, factor);
        AnalyticsTracker::TrackSoftIncome(line.resourceType, amount, "Offline Resource claim");
        AnalyticsTracker::TrackResourceMovement(line.resourceType, amount, "OfflineResource");
        resources.AddResource(line.resourceType, amount, {.refresh = true});
    }
    resources.Save(true);
    GameSave& game = *SaveManager::I->Game();
    game.SetOfflineResourcesEpochTime(Now());
    game.Save(true);
}

// Follows the same order as the offline claim, with the daily factor and stamp. The set is kept
// here too, as ShowClaimed copies it after the grant.
void OfflineResourceManager::ClaimDailyBonusRewards(bool adWatched) {
    if (!currentDailyBonusResource) return;
    const float factor = adWatched ? Remotes::Config().combinedOfflineRewardResourcesAdMultiplier : 1;
    ResourceSave& resources = *SaveManager::I->Resources();
    for (const ResourceInfo& line : currentDailyBonusResource->resourcesInfo) {
        const int amount = MultipliedAmount(line.amount, factor);
        // A claim with an advertisement is reported under its own names, and each line once more
        // as rewarded resources.
        if (adWatched) {
            AnalyticsTracker::TrackSoftIncome(line.resourceType, amount, "Offline Daily Resource claim AD");
            AnalyticsTracker::TrackResourceMovement(line.resourceType, amount, "OfflineDailyResourceAD");
            AnalyticsTracker::TrackRewardedADResources(amount, DAILY_BONUS_SOURCE,
                                                       std::string(EnumName(line.resourceType)));
        } else {
            AnalyticsTracker::TrackSoftIncome(line.resourceType, amount, "Offline Daily Resource claim");
            AnalyticsTracker::TrackResourceMovement(line.resourceType, amount, "OfflineDailyResource");
        }
        resources.AddResource(line.resourceType, amount, {.refresh = true});
    }
    resources.Save(true);
    GameSave& game = *SaveManager::I->Game();
    // DailyBonusAvailable counts the next cooldown from this stamp.
    game.SetDailyBonusEpochTime(Now());
    game.Save(true);
}
