// Which of the planet's resources the shop offers, at what rate, and the dot of each until its card is first selected.

#include "shop/modules/planet_resources_controller.h"

#include "engine/core/text.h"
#include "persistence/records/resource_save.h"
#include "persistence/records/resource_save_data.h"
#include "persistence/records/time_save.h"
#include "persistence/save_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_manager.h"
#include "shell/levels/level_planet_data.h"
#include "shop/core/shop_manager.h"
#include "ui/breadcrumbs/breadcrumb_manager.h"

namespace Shop::Modules {

// The resource list is made once here, for the level GetLevelId gives at this moment. Without
// planet data it stays empty on a first start, and AvailableToShow then answers false.
void PlanetResourcesShopModuleController::Start() {
    _currentPlanetData = AssetManager::Assets().GetLevelPlanetData(GetLevelId());
    if (_currentPlanetData) _planetResourceDatas = GetPlanetResources(*_currentPlanetData);
    TrySetBreadcrumbs();
    // A resource may be obtained for the first time after the start, so each change runs the
    // checks for a dot again for the type that changed.
    EventManager::Events.OnResourceChanged.Add(this, &PlanetResourcesShopModuleController::TrySetBreadcrumb);
}

// Undoes the subscription made in Start, so the event no longer calls this controller.
void PlanetResourcesShopModuleController::Drop() {
    EventManager::Events.OnResourceChanged.RemoveOwner(this);
}

std::string PlanetResourcesShopModuleController::GetLevelId() {
    const std::string current = LevelManager::CurrentLevelId();
    const auto planet = LevelManager::CurrentPlanetData();
    // On these planets the last unlocked level stands in for the current one. Without a planet
    // record the current id is returned as it is, and AvailableToShow turns down an empty one.
    if (planet && (planet->type == PlanetType::Home || planet->type == PlanetType::Hub ||
                   planet->type == PlanetType::Challenge)) {
        return LevelManager::I->GetLastUnlockedLevelId();
    }
    return current;
}

// The key comes from GetLevelId and not from the argument, so pass the planet of that level.
// Records keep the order of the rates: a rate of 30 for an uncommon resource gives amount 30,
// price 1 and rarity 2.
std::vector<PlanetResourceData> PlanetResourcesShopModuleController::GetPlanetResources(const LevelPlanetData& planet) {
    std::vector<PlanetResourceData> records;
    if (!planet.rpmData) return records;
    const std::string levelId = GetLevelId();
    for (const RPMValue& rate : planet.rpmData->rpmValues) {
        const bool uncommon = AssetManager::Assets().GetRarity(rate.resourceType) == RarityType::Uncommon;
        records.push_back({levelId, rate.resourceType, rate.value, 1, uncommon ? 2 : 1});
    }
    return records;
}

bool PlanetResourcesShopModuleController::Obtained(ResourceType type) {
    return type != ResourceType::None && SaveManager::I->Resources()->GetResource(type, false)->obtained == 1;
}

bool PlanetResourcesShopModuleController::ResourceAvailable(ResourceType type) const {
    return std::ranges::any_of(_planetResourceDatas, [type](const auto& data) { return data.resourceType == type; }) &&
           Obtained(type);
}

bool PlanetResourcesShopModuleController::AvailableToShow() const {
    return !GetLevelId().empty() && !_planetResourceDatas.empty();
}

// Records are matched by resource type alone, without the level, so a card selected on one planet
// also ends the dot of that resource on the others.
bool PlanetResourcesShopModuleController::BreadcrumbDisabled(ResourceType type) {
    return std::ranges::any_of(SaveManager::I->Time()->PlanetResourceTimes(),
                               [type](const ResourceBreadcrumbsTimes& record) { return record.resourceType == type; });
}

std::string PlanetResourcesShopModuleController::GetBreadcrumbPath(ResourceType type) const {
    return Format("{0}.{1}", Shop::ShopManager::I->GetModuleBreadcrumbLeaf(ModuleType()), EnumName(type));
}

void PlanetResourcesShopModuleController::TrySetBreadcrumbs() {
    if (!CanBeShown()) return;
    for (const auto& data : _planetResourceDatas) TrySetBreadcrumb(data.resourceType);
}

void PlanetResourcesShopModuleController::TrySetBreadcrumb(ResourceType type) {
    if (AvailableToShow() && ResourceAvailable(type) && !BreadcrumbDisabled(type))
        BreadcrumbManager::I->Increment(GetBreadcrumbPath(type));
}

void PlanetResourcesShopModuleController::OnSelect(ResourceType type) {
    // A locked card leaves no record, so its dot can still appear once the resource is obtained.
    // An existing record stops a second decrement.
    if (!ResourceAvailable(type) || BreadcrumbDisabled(type)) return;
    TimeSave& time = *SaveManager::I->Time();
    // Once this record is in the list, BreadcrumbDisabled holds and later resource changes raise
    // no new dot.
    time.PlanetResourceTimes().push_back({GameManager::I->ServerEpochTime(), type});
    time.Save(true);
    BreadcrumbManager::I->Decrement(GetBreadcrumbPath(type));
}

}  // namespace Shop::Modules
