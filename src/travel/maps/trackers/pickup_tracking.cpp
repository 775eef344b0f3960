/*
 * Works out how much of a planet's tracked pickups has been collected, per resource and in total.
 * CreatePickupTrackStatusCollection makes one status per track type, taking product amounts from
 * the level's pickups and completion from the save that TrackedSave picks. The collection then
 * sums those statuses and derives the fraction and the whole percentage from the sums.
 */
#include "travel/maps/trackers/pickup_tracking.h"

#include <cmath>

#include "engine/data/fields.h"
#include "persistence/records/level_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "shell/assets/asset_manager.h"
#include "shell/levels/level_manager.h"
#include "shell/levels/level_planet_data.h"
#include "shell/repositories/level_repository.h"
#include "shell/repositories/repository_collection.h"
#include "world/level/level.h"
#include "world/pickups/pickup.h"

namespace Data::Trackers {

REGISTER_ASSET(PlanetPickupTrackerData);

void PickupTrackType::Describe(Fields& fields) {
    fields("resource", resource);
    fields("pickupIndexes", pickupIndexes);
}

int PickupTrackStatusCollection::GetCompletedPickupAmount() const {
    int sum = 0;
    for (const PickupTrackStatus& status : Pickups) sum += status.CurrentAmount;
    return sum;
}

int PickupTrackStatusCollection::GetTotalPickupAmount() const {
    int sum = 0;
    for (const PickupTrackStatus& status : Pickups) sum += status.TotalAmount;
    return sum;
}

// Weighs by amount rather than averaging the resources: 5 of 10 and 0 of 90 give 5 / 100 = 0.05,
// not 0.25.
float PickupTrackStatusCollection::GetProgressionPercentage() const {
    const int total = GetTotalPickupAmount();
    // Guards the division when nothing is tracked or no status could be built.
    if (total == 0) return 0;
    return std::clamp(static_cast<float>(GetCompletedPickupAmount()) / static_cast<float>(total), 0.0f, 1.0f);
}

int PickupTrackStatusCollection::GetProgressionPercentageRounded() const {
    // The default rounding mode sends halves to the even neighbour.
    return static_cast<int>(std::nearbyint(GetProgressionPercentage() * 100.0f));
}

void PlanetPickupTrackerData::Describe(Fields& fields) {
    fields("nameKey", nameKey);
    fields("planetData", planetData);
    fields("pickupTrackTypes", pickupTrackTypes);
}

std::string PlanetPickupTrackerData::NameKey() const {
    return nameKey.empty() ? std::string() : Localize(nameKey);
}

bool PlanetPickupTrackerData::IsTargetPlanetSameAsCurrent() const {
    const Ref<Level> level = LevelManager::CurrentLevel;
    return level && planetData && planetData->Id() == level->Id();
}

// Null when no planet is set, the repository has no entry for it or no save could be loaded;
// callers must test for that.
Shared<LevelSave> PlanetPickupTrackerData::TrackedSave() const {
    if (IsTargetPlanetSameAsCurrent()) return SaveManager::I->CurrentLevel();
    if (!planetData) return nullptr;
    const auto entity = AssetManager::Repositories().levelRepository->Get(planetData->Id());
    return entity ? SaveManager::I->LoadLevelSave(entity->saveId, false) : nullptr;
}

PickupTrackStatus PlanetPickupTrackerData::CreatePickupTrackStatus(const PickupTrackType& trackType) const {
    const Shared<LevelSave> save = TrackedSave();
    const Ref<Level> level = LevelManager::CurrentLevel;
    // The empty status adds 0 to both sums, so it leaves the overall fraction unchanged.
    if (!save || !level) return {};
    int current = 0;
    int total = 0;
    for (int index : trackType.pickupIndexes) {
        const Ref<Pickup> pickup = level->GetPickup(index);
        // An index without a pickup counts in neither sum, so it cannot hold the progress below
        // 100%.
        if (!pickup) continue;
        const int amount = pickup->Product().amount;
        total += amount;
        const auto record = save->Pickups().Find(index);
        // A pickup counts in full or not at all: amounts 5, 3 and 2 with the first and last
        // completed give 7 of 10.
        if (record && record->completed) current += amount;
    }
    return {trackType.resource, trackType.pickupIndexes, current, total};
}

PickupTrackStatusCollection PlanetPickupTrackerData::CreatePickupTrackStatusCollection() const {
    PickupTrackStatusCollection collection;
    for (const PickupTrackType& trackType : pickupTrackTypes) {
        collection.Pickups.push_back(CreatePickupTrackStatus(trackType));
    }
    return collection;
}

}  // namespace Data::Trackers
