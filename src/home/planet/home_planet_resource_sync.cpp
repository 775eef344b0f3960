// What the workers earn while they are paused or the game is closed, and whether the player is greeted with it.

#include <algorithm>
#include <limits>
#include <utility>

#include "characters/attributes/attribute_modifier.h"
#include "characters/equipment/tool_data.h"
#include "characters/workers/slave.h"
#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "engine/core/text.h"
#include "engine/math/scalar.h"
#include "home/items/home_resource_data.h"
#include "home/items/home_slave_data.h"
#include "home/planet/home_planet.h"
#include "home/tiles/home_ground_tile.h"
#include "home/workers/home_slave_base.h"
#include "home/workers/slave_base_capacity_upgrade.h"
#include "persistence/records/level_save.h"
#include "persistence/records/time_save.h"
#include "persistence/save_manager.h"
#include "persistence/stored_values.h"
#include "shell/config/resource_data.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_manager.h"
#include "shell/publisher/remote_faults.h"
#include "shell/publisher/remotes.h"
#include "world/level/level.h"

namespace {

using Gains = OrderedMap<Ref<Slave>, OrderedMap<ResourceType, float>>;

// A tool without a damage modifier yields 0. Its worker still sends requests, but they bring no
// gain.
float MeanDamage(const ToolData& tool) {
    const auto damage = Pawns::Attributes::AttributeUtils::Get(tool.attributeModifiers,
                                                               Pawns::Attributes::AttributeModifierType::Damage);
    return damage ? damage->valueRange.GetMean() : 0;
}

/// The resource of the tile's current tier, when the tool can work it.
const ResourceData* WorkableResource(const HomeGroundTile& tile, const ToolData& tool) {
    if (!tile.ResourceAdded() || !tile.CurrentResourceData()) return nullptr;
    const std::vector<HomeResourceTier>& tiers = tile.CurrentResourceData()->Tiers();
    const int tier = tile.CurrentResourceTier();
    // The tier is checked here against the list, which lets CollectRequests index the same list
    // without a check of its own.
    if (tier < 0 || tier >= static_cast<int>(tiers.size()) || !tiers[tier].resourceData) return nullptr;
    const ResourceData& resource = *tiers[tier].resourceData;
    // The tool must match in type and reach the required level; an equal level is enough, so level
    // 3 works a resource that requires 3.
    if (resource.toolType != tool.type || resource.requiredToolLevel > tool.level) return nullptr;
    return &resource;
}

using SyncTiles = OrderedMap<Ref<HomeGroundTile>, HomePlanet::ResourceSyncData>;

/// What each worker asks, for the time it was away, of the tiles that it can work, by tile. A worker that never
/// ran before starts its clock now and asks nothing.
SyncTiles CollectRequests(const std::vector<Ref<Slave>>& slaves, std::int64_t now) {
    SyncTiles tiles;
    for (const Ref<Slave>& slave : slaves) {
        if (slave->LastSimulationTime() <= 0) {
            slave->UpdateLastSimulationTime(true);
            continue;
        }
        // If the server time lies before the last simulation, the difference is negative and fails
        // the minimum below, so no negative time is ever shared out.
        const int elapsed = Saturate(now - slave->LastSimulationTime());
        const Ref<SlaveHome> home = slave->Home();
        // A worker skipped for too short a time keeps its clock, so the seconds are not lost: 3
        // seconds now and 3 more later count as 6 at the later call.
        if (elapsed < HomePlanet::RESOURCE_SYNC_MIN_DELTA_TIME || !home || !home->GetHomeSlaveData() ||
            !home->HomeGroundTile())
            continue;
        const int free = home->CapacityTotal() - home->ResourcesDeliveredSaved();
        if (free < 1) continue;
        const Asset<ToolData>& tool =
            home->GetHomeSlaveData()->GetToolUpgrade(home->HomeGroundTile()->CurrentSlaveToolUpgrade()).step.tool;
        if (!tool) continue;
        // Gathered in a first pass because the split below needs the number of workable tiles
        // before a request can be made.
        std::vector<std::pair<Ref<HomeGroundTile>, const ResourceData*>> workable;
        for (const Ref<HomeGroundTile>& tile : home->SlaveGroundTilesActive()) {
            if (!tile) continue;
            if (const ResourceData* resource = WorkableResource(*tile, *tool)) workable.emplace_back(tile, resource);
        }
        if (workable.empty()) continue;
        const float count = static_cast<float>(workable.size());
        // Time and free capacity are divided evenly among the tiles. With 600 seconds, 30 free
        // units and 3 tiles, a request carries 200 seconds and 10 units, so its gains together
        // cannot exceed the free space. A mean damage of 10 becomes 7 per second.
        const HomePlanet::ResourceSyncRequest request{
            slave, static_cast<float>(elapsed) / count, static_cast<float>(free) / count,
            MeanDamage(*tool) * HomePlanet::RESOURCE_SYNC_DAMAGE_PER_SECOND_MULTIPIER};
        for (const auto& [tile, resource] : workable) {
            HomePlanet::ResourceSyncData* entry = tiles.Find(tile);
            if (!entry) {
                const std::vector<HomeResourceTier>& tiers = tile->CurrentResourceData()->Tiers();
                entry = &tiles
                             .emplace(tile,
                                      HomePlanet::ResourceSyncData{tiers[tile->CurrentResourceTier()].resourceData, {}})
                             .first->second;
            }
            entry->AddRequest(request);
        }
    }
    return tiles;
}

/// What every worker gains from all the tiles that it asked of, by worker and resource.
Gains ShareGains(const SyncTiles& tiles) {
    Gains gains;
    for (const auto& [tile, entry] : tiles) {
        const std::vector<float> shares =
            HomePlanet::ShareResource(entry.requests, *entry.resourceData, tile->CurrentResourceUpgrade());
        // ShareResource answers in the order of the requests, so the same index names the worker.
        // Fractions are summed across tiles before rounding: 0.6 and 0.6 of one resource make 1.2
        // and deliver 1 unit, where rounding per tile would deliver none.
        for (std::size_t i = 0; i < shares.size(); ++i)
            gains[entry.requests[i].slave][entry.resourceData->type] += shares[i];
    }
    return gains;
}

/// Each worker's home takes the whole units of its gains, and a base whose pile was short of its stage shows it.
void DeliverGains(const Gains& gains) {
    for (const auto& [slave, totals] : gains) {
        // Home and tile are used without a test because CollectRequests lets through just those
        // workers that have both.
        const Ref<SlaveHome> home = slave->Home();
        // Read before the delivery, since the test for showing the pile below compares the earlier
        // amount.
        const int before = home->ResourcesDeliveredSaved();
        const Ref<HomeSlaveBase> base = home->HomeGroundTile()->CurrentSlaveBase();
        for (const auto& [type, total] : totals) {
            // Rounds down, so 4.9 delivers 4, and a total below one unit is skipped.
            const int amount = Math::FloorToInt(total);
            if (amount <= 0) continue;
            home->AddDeliveredResource(type, amount);
            home->SaveDeliveredResource(type, amount, true, true);
            const int stage = base && base->CurrentCapacityTarget() ? base->CurrentCapacityTarget()->Index() : 0;
            home->OnResourceDeliveryFinished.Raise(type, amount, nullptr, stage);
        }
        // Called once per worker after its gains are credited, even if they all rounded down to
        // nothing.
        slave->UpdateLastSimulationTime(false);
        // With 5 gib points, a base that held 3 before the delivery spawns its gibs, and one that
        // already held 5 does not.
        if (base && base->CurrentCapacityTarget() && before < base->CurrentCapacityTarget()->GibPointCount())
            base->SpawnCurrentCapacityUpgradeGibs();
    }
}

/// A remote value within its range, or its default with one log line for each bad value in a run of the game. The
/// record is apart from the fetch's own under the bare key, which every fetch of a value in its wider range clears.
float Checked(float value, float low, float high, float fallback, const char* key) {
    // Both bounds are allowed. A value that is not a number fails both comparisons and so ends at
    // the fallback as well.
    if (value >= low && value <= high) return value;
    if (ProcessWide<RemoteFaults>().IsNew(std::string("home/") + key, ToText(value), true))
        Log::Warning("The remote {} {} is out of range; {} is used", key, value, fallback);
    return fallback;
}

float TimeThreshold() {
    // Seconds. The upper bound is the largest finite float, so an infinite value is replaced by
    // 3600.
    return Checked(Remotes::Config().homeResourceScreenTimeThreshold, 0, std::numeric_limits<float>::max(), 3600,
                   "homeResourceScreenTimeThreshold");
}

float CapacityThreshold() {
    // A share of the total capacity, hence the range from 0 to 1; a value of 1.5 would be replaced
    // by 0.8.
    return Checked(Remotes::Config().homeResourceScreenCapacityThreshold, 0, 1, 0.8f,
                   "homeResourceScreenCapacityThreshold");
}

}  // namespace

float HomePlanet::ResourceScreenAdMultiplier() {
    return Checked(Remotes::Config().homeResourceScreenAdMultiplier, 1, std::numeric_limits<float>::max(), 2,
                   "homeResourceScreenAdMultiplier");
}

void HomePlanet::OnResourceInitialized() {
    ++_resourcesInitialized;
    // Nodes can arrive after the last worker. The synchronization that was put off then is tried
    // again with each new node until it gets through.
    if (_resourceUpdateRequired) SynchronizeHomeResources();
}

void HomePlanet::OnSlaveInitialized() {
    // Compares the count before this worker: with 2 required, the first and second arrivals see 0
    // and 1 and try to synchronize, while a third sees 2 and does not. A try that comes too early
    // sets the flag that OnResourceInitialized looks at.
    if (_slavesInitialized++ < _initialSlavesRequired) SynchronizeHomeResources();
}

// Works in rounds, each as long as the shortest time left, in which the pending workers share the
// damage the resource can take. Take 0.5 units per damage, health 100, regeneration 50 and upgrade
// 0, so 2 damage per second, and two workers of 3 per second with 10 and 20 seconds and ample
// capacity. Round one offers 20 for 60 asked: 10 damage or 5 units each. In round two the second
// worker alone gets 20 damage or 10 units. The gains are 5 and 15.
std::vector<float> HomePlanet::ShareResource(std::vector<ResourceSyncRequest> requests, const ResourceData& resource,
                                             int upgrade) {
    // Keeps the position in the caller's list, because sorting and removal move the entries while
    // the gains must come back in the given order.
    struct Pending {
        ResourceSyncRequest request;
        std::size_t index;
    };
    std::vector<Pending> pending;
    for (std::size_t index = 0; index < requests.size(); ++index) pending.push_back({requests[index], index});
    // Processed from the end, so the worker with the least time left comes first.
    std::ranges::stable_sort(
        pending, [](const Pending& a, const Pending& b) { return a.request.timeLeft > b.request.timeLeft; });
    const float perDamage = resource.resourcesPerDamage.GetMean();
    const float health = resource.health.GetMean();
    const float regeneration = resource.regenerationRate.GetMean();
    std::vector<float> gains(requests.size(), 0.0f);
    while (!pending.empty()) {
        // The last entry stays the one with the least time: a round takes the same time from each
        // entry, and removal does not reorder the rest.
        const float time = pending.back().request.timeLeft;
        float asked = 0;
        for (const Pending& entry : pending) asked += entry.request.damagePerSecond * time;
        // What the resource can take in this round: health times (upgrade + 1), divided by the
        // regeneration value, times the round's length.
        float available = perDamage * health * static_cast<float>(upgrade + 1) / regeneration * time / perDamage;
        // Runs backwards so that erasing an entry does not shift those still to be visited.
        for (std::size_t i = pending.size(); i-- > 0;) {
            ResourceSyncRequest& request = pending[i].request;
            const float share = asked > available ? available / asked : 1;
            const float demand = request.damagePerSecond * time;
            // Limited by the worker's share and by the damage that would fill its remaining
            // capacity.
            const float damage = std::min(share * demand, request.capacityLeft / perDamage);
            const float gain = perDamage * damage;
            request.timeLeft -= time;
            request.capacityLeft -= gain;
            gains[pending[i].index] += gain;
            // Also when the arithmetic came out as no number: every pass takes the last request away.
            if (!(request.timeLeft > 0) || !(request.capacityLeft > 0)) pending.erase(pending.begin() + i);
            // Subtracts the full demand but just the damage really done, so what a nearly full
            // worker leaves goes to the others. If 20 is available for two demands of 30 and the
            // first can use 4, the second gets 16 instead of 10. Both amounts are local copies, as
            // the request may have been erased above.
            asked -= demand;
            available -= damage;
        }
    }
    return gains;
}

void HomePlanet::SynchronizeHomeResources() {
    if (!GameManager::I->InternetIsOn()) return;
    if (!InitialContentSpawned()) {
        // Remembers the refused call, so that a later node arrival repeats it.
        _resourceUpdateRequired = true;
        return;
    }
    _resourceUpdateRequired = false;

    std::vector<Ref<Slave>> slaves;
    for (const Ref<HomeGroundTile>& tile : homeGroundTiles) {
        if (tile && tile->SlaveAdded() && tile->CurrentSlave()) slaves.push_back(tile->CurrentSlave());
    }
    if (slaves.empty()) return;

    // One reading of the server time serves the whole pass, so the workers are measured against
    // the same moment.
    const SyncTiles tiles = CollectRequests(slaves, GameManager::I->ServerEpochTime());
    if (tiles.empty()) return;
    const Gains gains = ShareGains(tiles);
    if (gains.empty()) return;
    DeliverGains(gains);
    // Written once, after the deliveries to all the workers are finished.
    SaveManager::I->CurrentLevel()->Save(true);
}

bool HomePlanet::CheckHomeResources() const {
    if (!GameManager::I->InternetIsOn()) return false;
    const double lastShown = SaveManager::I->Time()->HomeResourceScreenLastShownEpoch();
    // Measured from the last showing: with 3600 seconds and a last showing at 10000, the answer is
    // no up to 13599, and from 13600 the fill level decides.
    if (TimeThreshold() + lastShown > GameManager::I->ServerEpochTime()) return false;
    const Ref<::Level> level = LevelManager::CurrentLevel;
    const Ref<HomePlanet> planet = level ? level->GetHomePlanet() : nullptr;
    if (!planet) return false;
    double sum = 0;
    double total = 0;
    for (const Ref<HomeGroundTile>& tile : planet->HomeGroundTiles()) {
        if (!tile || !tile->SlaveAdded() || !tile->SlaveSpawned() || !tile->CurrentSlave()) continue;
        const Ref<SlaveHome> home = tile->CurrentSlave()->Home();
        if (!home) continue;
        // Adds up the saved amounts over all resource types, since they fill one common capacity.
        for (const auto& [type, amount] : home->DeliveredResources()) sum += amount.saved;
        total += home->CapacityTotal();
    }
    // Also covers a planet without workers, where the total is 0 as well and the division below
    // would have no result.
    if (sum == 0) return false;
    // The share is taken over the workers together, not one by one: two homes of 50 that hold 45
    // each give 0.9 and pass the default of 0.8, while 50 and 10 give 0.6 and do not.
    return sum / total >= CapacityThreshold();
}
