/*
 * Keeps the working state of one worker's home: which tiles around it are served, which nodes
 * there can be worked, and how much is gathered and delivered. Initialize lists the surrounding
 * tiles in order of preference; Setup, which needs that list, then applies the tool, capacity and
 * range upgrades. Events of the served tiles keep nearbyResources up to date. Amounts are counted
 * twice, as current and as saved: a delivery moves the current ones when it starts and the saved
 * ones when it finishes. The saved totals decide when a store is full, which sends the worker to
 * deliver or to idle.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "characters/behaviours/idle_behaviour.h"
#include "characters/equipment/tool.h"
#include "characters/equipment/tool_data.h"
#include "characters/inventory/pawn_inventory.h"
#include "characters/workers/slave.h"
#include "characters/workers/slave_data.h"
#include "engine/data/fields.h"
#include "engine/math/vector.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "home/items/home_slave_data.h"
#include "home/planet/home_planet.h"
#include "home/tiles/home_ground_tile.h"
#include "persistence/records/resource_save_data.h"
#include "persistence/save_manager.h"
#include "shell/config/resource_data.h"
#include "world/level/level.h"
#include "world/resources/resource.h"

REGISTER_COMPONENT(SlaveHome, PawnComponent);

namespace {

/// Degrees from the home content's forward to the tile, negative on the left of the planet's up.
float SignedAngle(const Transform& home, const Transform& tile) {
    const Vector3 forward = home.Forward();
    const Vector3 direction = Normalized(tile.Position() - home.Position());
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN,
    // hence the clamp.
    const float cosine = std::clamp(Dot(forward, direction), -1.0f, 1.0f);
    const float angle = std::acos(cosine) * 57.29578f;
    // The home's position serves as the up direction, which takes the planet's centre to be the
    // world origin. The sign of the triple product tells the side, so quarter turns give 90 and
    // -90.
    return Dot(Cross(forward, direction), home.Position()) < 0 ? -angle : angle;
}

}  // namespace

void SlaveHome::Describe(Fields& fields) {
    PawnComponent::Describe(fields);
    fields.Inspect("gathered", _gatheredSaved);
    fields.Inspect("delivered", _deliveredSaved);
    fields.Inspect("deliveredCurrent", _deliveredCurrent);
    fields.Inspect("capacityTotal", _capacityTotal);
    fields.Inspect("capacityGathering", _capacityGathering);
    fields.Inspect("range", _range);
}

int SlaveHome::GatheringCapacity(int total) {
    return static_cast<int>(std::nearbyint(static_cast<float>(total) * GATHERING_CAPACITY_RATIO));
}

// Has to come before Initialize, which returns without a tile and then leaves _tilesTotal empty.
void SlaveHome::SetHomeData(Asset<HomeSlaveData> data, Ref<::HomeGroundTile> tile) {
    _homeSlaveData = std::move(data);
    _tile = tile;
}

// Needs _tile to be set; the callers here test it first.
Shared<LevelSave::CustomTileSaveData> SlaveHome::Record() const {
    return SaveManager::I->CurrentLevel()->GetCustomTileSaveData(_tile->ElementIndex());
}

void SlaveHome::Initialize(Ref<Pawn> pawn) {
    PawnComponent::Initialize(pawn);
    _slave = pawn.As<Slave>();
    if (_slave && _slave->GetSlaveData()) slaveType = _slave->GetSlaveData()->slaveType;
    homePlanet = pawn->GetLevel()->GetHomePlanet();
    // Listeners go first, because ResetHome empties _tilesActive, the list that
    // StopListeningToTiles walks.
    StopListeningToTiles();
    ResetHome();
    nearbyResources.clear();
    if (!_tile) return;
    // Ring 0 is the home tile's neighbours, ring 1 theirs.
    std::unordered_map<Ref<::HomeGroundTile>, int> rings{{_tile, 0}};
    std::vector<Ref<::HomeGroundTile>> order{_tile};
    for (int ring = 0; ring < MAX_RANGE_DISTANCE; ++ring) {
        // A copy, because order grows inside the loop. It also keeps tiles found in this ring from
        // being expanded before the next one.
        const std::vector<Ref<::HomeGroundTile>> pass = order;
        for (const Ref<::HomeGroundTile>& tile : pass) {
            for (const Ref<GroundTile>& neighbour : tile->NeighbourGroundTiles()) {
                const Ref<::HomeGroundTile> home = neighbour.As<::HomeGroundTile>();
                if (!home || rings.contains(home)) continue;
                rings[home] = ring;
                order.push_back(home);
            }
        }
    }
    const Ref<Transform> centre = _tile->Content();
    std::vector<std::pair<std::pair<int, float>, Ref<::HomeGroundTile>>> sorted;
    for (const Ref<::HomeGroundTile>& tile : order) {
        if (tile == _tile || tile->StartingTile()) continue;
        // A tile without content counts as straight ahead and so sorts between the two sides.
        const float angle = centre && tile->Content() ? SignedAngle(*centre, *tile->Content()) : 0;
        sorted.push_back({{rings[tile], -angle}, tile});
    }
    // Sorts by ring, then by falling angle, since the key holds the negated angle: tiles of one
    // ring at 90, 0 and -90 degrees come out in that order. Equal keys keep the order in which the
    // tiles were found.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& entry : sorted) _tilesTotal.push_back(entry.second);
}

// The tool comes before the range, because UpdateRange prefers tiles whose node suits a tool in
// the inventory.
void SlaveHome::Setup() {
    UpgradeTool();
    UpgradeCapacity();
    std::vector<Ref<::HomeGroundTile>> newTiles;
    UpgradeRange(newTiles);
}

void SlaveHome::OnReturn() {
    ++_generation;
    StopListeningToTiles();
    ResetHome();
    nearbyResources.clear();
}

void SlaveHome::Teardown() {
    StopListeningToTiles();
    PawnComponent::Teardown();
}

void SlaveHome::StopListeningToTiles() {
    for (const Ref<::HomeGroundTile>& tile : _tilesActive) {
        if (!tile) continue;
        tile->OnResourceSpawned().RemoveOwner(this);
        tile->OnResourceRemoved().RemoveOwner(this);
    }
}

// Upgrades

void SlaveHome::UpgradeTool() {
    if (!_homeSlaveData || !_tile || !_pawn) return;
    const auto step = _homeSlaveData->GetToolUpgrade(_tile->CurrentSlaveToolUpgrade());
    if (step.step.tool) _pawn->Inventory()->SetTool(step.step.tool);
}

void SlaveHome::UpgradeCapacity() {
    if (!_homeSlaveData || !_tile) return;
    _capacityTotal = _homeSlaveData->GetCapacityUpgrade(_tile->CurrentSlaveCapacityUpgrade()).step.capacity;
    _capacityGathering = GatheringCapacity(_capacityTotal);
    // The delivered check runs second, so if both stores become full here, idling is the behaviour
    // set last.
    CheckGatheredResources();
    CheckDeliveredResources();
}

void SlaveHome::UpgradeRange(std::vector<Ref<::HomeGroundTile>>& newTiles) {
    if (!_homeSlaveData || !_tile) return;
    _range = _homeSlaveData->GetRangeUpgrade(_tile->CurrentSlaveRangeUpgrade()).step.range;
    UpdateRange(newTiles, false);
}

void SlaveHome::UpdateRange(std::vector<Ref<::HomeGroundTile>>& newTiles, bool clearActiveTiles) {
    if (clearActiveTiles) {
        // The old tiles' listeners and nodes go with them, so that only served tiles are worked.
        StopListeningToTiles();
        _tilesActive.clear();
        nearbyResources.clear();
    }
    // Tiles already served count towards the range: with a range of 3 and one active tile, two
    // more are picked. At 0 or below, nothing is picked.
    const int need = _range - static_cast<int>(_tilesActive.size());
    std::vector<Ref<::HomeGroundTile>> candidates;
    for (const Ref<::HomeGroundTile>& tile : _tilesTotal) {
        if (tile && std::ranges::find(_tilesActive, tile) == _tilesActive.end()) candidates.push_back(tile);
    }
    std::vector<Ref<::HomeGroundTile>> picked;
    const auto pass = [&](const auto& accepts) {
        // Candidates keep the order of _tilesTotal, so each pass takes nearer rings first, and a
        // later pass only fills the places left over.
        for (const Ref<::HomeGroundTile>& tile : candidates) {
            if (static_cast<int>(picked.size()) >= need) return;
            if (std::ranges::find(picked, tile) != picked.end() || !accepts(*tile)) continue;
            picked.push_back(tile);
        }
    };
    // First choice: tiles whose first node suits a tool the worker has. Further nodes on the tile
    // are not looked at.
    pass([this](const ::HomeGroundTile& tile) {
        return tile.ResourceAdded() && !tile.CurrentResources().empty() && tile.CurrentResources().front() &&
               CarriesToolFor(*tile.CurrentResources().front());
    });
    pass([](const ::HomeGroundTile& tile) { return tile.State() == ::HomeGroundTile::StateType::Built; });
    pass([](const ::HomeGroundTile&) { return true; });
    for (const Ref<::HomeGroundTile>& tile : picked) ServeTile(tile);
    // Replaces whatever the caller's list held, and leaves out the tiles that were active before.
    newTiles = picked;
    picked.insert(picked.end(), _tilesActive.begin(), _tilesActive.end());
    _tilesActive = std::move(picked);
}

// Lumberjacks and miners alone get nodes; for other trades the tile still counts as active but
// adds nothing to nearbyResources. Call it once per newly picked tile, as a second call would add
// the listeners and nodes again.
void SlaveHome::ServeTile(const Ref<::HomeGroundTile>& tile) {
    if (slaveType != SlaveType::Lumberjack && slaveType != SlaveType::Miner) return;
    tile->OnResourceSpawned().Add(this, [this](Ref<Resource> node) { AddNearbyResource(node); });
    tile->OnResourceRemoved().Add(this, [this](Ref<Resource> node) { RemoveNearbyResource(node); });
    for (const Ref<Resource>& node : tile->CurrentResources()) nearbyResources.push_back(node);
}

// Compares the tool type only; the tool's level is tested in GetClosestResource.
bool SlaveHome::CarriesToolFor(const Resource& resource) const {
    if (!_pawn || !resource.GetResourceData()) return false;
    return _pawn->Inventory()->HasTool(resource.GetResourceData()->toolType);
}

// Nodes

void SlaveHome::AddNearbyResource(Ref<Resource> resource) {
    // A node may be reported by its tile after it was already listed, so duplicates are dropped
    // here.
    if (std::ranges::find(nearbyResources, resource) == nearbyResources.end()) nearbyResources.push_back(resource);
}

void SlaveHome::RemoveNearbyResource(Ref<Resource> resource) {
    const auto found = std::ranges::find(nearbyResources, resource);
    if (found != nearbyResources.end()) nearbyResources.erase(found);
}

// Clears closest before searching, so a false result always leaves it null.
bool SlaveHome::GetClosestResource(const Vector3& position, Ref<Resource>& closest, bool mustHaveHealth) const {
    closest = nullptr;
    if (nearbyResources.empty() || !_pawn) return false;
    float best = std::numeric_limits<float>::max();
    // Walks from the newest entry back with a strict comparison, so of two nodes at the same
    // distance the one added later wins.
    for (auto node = nearbyResources.rbegin(); node != nearbyResources.rend(); ++node) {
        const Ref<Resource>& resource = *node;
        if (!resource || !resource->GetObject()->ActiveInHierarchy() || !resource->GetResourceData()) continue;
        if (mustHaveHealth && resource->HealthCurrent() <= 0) continue;
        const ResourceData& data = *resource->GetResourceData();
        const Ref<Tool> tool = _pawn->Inventory()->OwnedTool(data.toolType);
        if (!tool || tool->GetToolData()->level < data.requiredToolLevel) continue;
        const float distance = SqrDistance(position, resource->GetTransform()->Position());
        if (distance < best) {
            best = distance;
            closest = resource;
        }
    }
    return static_cast<bool>(closest);
}

// Stores

void SlaveHome::AddTo(Store& store, ResourceType type, int amount, bool saved) {
    // Creates the entry if the type is new. The reference is dead once the entry is erased below,
    // so it must not be used after that.
    DynamicAmount& entry = store[type];
    if (saved) {
        entry.Save(amount);
    } else {
        entry.Add(amount);
    }
    if (entry.Empty()) store.erase(type);
}

// Adds a signed amount to the type's record. An amount that falls below 1 removes the record: 5
// with -5 added is erased rather than kept at 0.
void SlaveHome::AddToRecord(std::vector<Shared<ResourceSaveData>>& records, ResourceType type, int amount) {
    auto found = std::ranges::find_if(records, [type](const auto& record) { return record && record->type == type; });
    if (found == records.end()) {
        auto record = MakeShared<ResourceSaveData>();
        record->type = type;
        records.push_back(record);
        // push_back may move the vector's storage, so the iterator is taken anew.
        found = records.end() - 1;
    }
    (*found)->amount += amount;
    if ((*found)->amount < 1) records.erase(found);
}

void SlaveHome::GatherResource(ResourceType type, int amount) {
    if (_maxGathered) return;
    // Work simulated while away may have filled the storage past the bag's share: never credit below 0.
    const int credited = std::max(
        0, std::min({amount, _capacityGathering - _gatheredSaved, _capacityTotal - _gatheredSaved - _deliveredSaved}));
    // Credit stops at the smallest of the amount, the bag's room and the total room. With 4
    // offered, a bag of 5 holding 3, and a total of 20 with 16 delivered, min(4, 2, 1) credits 1.
    // At 0 the check runs again, because deliveries may have shrunk the limit since the last one.
    if (credited < 1) return CheckGatheredResources();
    AddGatheredResource(type, credited);
    SaveGatheredResource(type, credited, true, true);
    OnResourceGathered.Raise(type, credited);
}

void SlaveHome::AddGatheredResource(ResourceType type, int amount) {
    _gatheredCurrent += amount;
    AddTo(gatheredResources, type, amount, false);
}

// A negative amount takes away. The two flags let a bulk load skip the check and the record for
// each entry.
void SlaveHome::SaveGatheredResource(ResourceType type, int amount, bool check, bool save) {
    _gatheredSaved += amount;
    AddTo(gatheredResources, type, amount, true);
    if (check) CheckGatheredResources();
    if (save && _tile) {
        AddToRecord(Record()->slaveGatheredResources, type, amount);
        SaveManager::I->CurrentLevel()->Save(true);
    }
}

void SlaveHome::AddDeliveredResource(ResourceType type, int amount) {
    _deliveredCurrent += amount;
    AddTo(deliveredResources, type, amount, false);
}

void SlaveHome::SaveDeliveredResource(ResourceType type, int amount, bool check, bool save) {
    _deliveredSaved += amount;
    AddTo(deliveredResources, type, amount, true);
    if (check) CheckDeliveredResources();
    if (save && _tile) AddToRecord(Record()->slaveDeliveredResources, type, amount);
}

// Moves only the current counts. With 5 gathered, starting 2 gives 3 and 2 as current, while the
// saved counts stay at 5 and 0 until FinishResourceDelivery makes them 3 and 2.
void SlaveHome::StartResourceDelivery(ResourceType type, int amount) {
    AddGatheredResource(type, -amount);
    AddDeliveredResource(type, amount);
    OnResourceDeliveryStarted.Raise(type, amount);
}

void SlaveHome::FinishResourceDelivery(ResourceType type, int amount, Ref<PickupObject> pickup, int targetIndex) {
    // The gathered check here still sees the old delivered total. With a bag of 4, a total of 10,
    // 4 gathered and 6 delivered, finishing 2 leaves 2 against a limit of 4, so the flag clears.
    // Then delivered becomes 8 and the limit 2; the next GatherResource credits 0, finds the store
    // full and starts a delivery.
    SaveGatheredResource(type, -amount, true, true);
    SaveDeliveredResource(type, amount, true, true);
    OnResourceDeliveryFinished.Raise(type, amount, pickup, targetIndex);
}

// Takes the amount out of the current and saved counts together, which makes room under the total
// capacity again.
void SlaveHome::CompleteResourceDelivery(ResourceType type, int amount) {
    _deliveredCurrent -= amount;
    _deliveredSaved -= amount;
    if (DynamicAmount* entry = deliveredResources.Find(type)) {
        entry->Remove(amount);
        if (entry->Empty()) deliveredResources.erase(type);
    }
    CheckDeliveredResources();
    if (_tile) {
        AddToRecord(Record()->slaveDeliveredResources, type, -amount);
        SaveManager::I->CurrentLevel()->Save(true);
    }
    OnResourceDeliveryCollected.Raise(type, amount);
}

// Rebuilds the store from records, skipping null ones and amounts below 1.
void SlaveHome::SetGatheredResources(const std::vector<Shared<ResourceSaveData>>& records) {
    gatheredResources.clear();
    _gatheredCurrent = _gatheredSaved = 0;
    for (const auto& record : records) {
        if (!record || record->amount < 1) continue;
        AddGatheredResource(record->type, record->amount);
        // Saving is off, since these amounts come from records and would be added to the tile's
        // record again. The check waits until all are loaded, so a half-filled store triggers
        // nothing.
        SaveGatheredResource(record->type, record->amount, false, false);
    }
    CheckGatheredResources();
}

void SlaveHome::SetDeliveredResources(const std::vector<Shared<ResourceSaveData>>& records) {
    deliveredResources.clear();
    _deliveredCurrent = _deliveredSaved = 0;
    for (const auto& record : records) {
        if (!record || record->amount < 1) continue;
        AddDeliveredResource(record->type, record->amount);
        SaveDeliveredResource(record->type, record->amount, false, false);
    }
    CheckDeliveredResources();
}

void SlaveHome::CheckGatheredResources() {
    // What lies delivered also narrows the bag: with a bag of 5, a total of 20 and 17 delivered, 3
    // gathered is already full.
    const bool full = _gatheredSaved >= std::min(_capacityGathering, _capacityTotal - _deliveredSaved);
    const bool became = full && !_maxGathered;
    _maxGathered = full;
    // Acts only on the change to full, so repeated checks do not restart the delivery. Before the
    // worker is initialized, the flag is set but no behaviour starts.
    if (became && _slave && _slave->Initialized()) _slave->DeliverResources();
}

void SlaveHome::CheckDeliveredResources() {
    const bool full = _deliveredSaved >= _capacityTotal;
    const bool became = full && !_maxDelivered;
    _maxDelivered = full;
    if (became && _slave && _slave->Initialized()) _slave->SetBehaviour<IdleBehaviour>(0.5f, true);
}

// Capacities, range and the full flags stay as they were; the upgrades and the next checks set
// them anew.
void SlaveHome::ResetHome() {
    _gatheredCurrent = _gatheredSaved = _deliveredCurrent = _deliveredSaved = 0;
    gatheredResources.clear();
    deliveredResources.clear();
    _tilesTotal.clear();
    _tilesActive.clear();
}
