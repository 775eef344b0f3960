#pragma once

#include <string>
#include <vector>

#include "shell/config/resource_type.h"
#include "shop/core/shop_module_controller.h"

class LevelPlanetData;

/// A claim of a planet's resource: made with the planet's gathering rate, and scaled on a card into one claim's
/// amount and price. All fields at their defaults mark an empty card.
struct PlanetResourceData {
    std::string planetKey;                           ///< "i": the level it was made for
    ResourceType resourceType = ResourceType::None;  ///< "r"
    int amount = 0;                                  ///< "a"
    int price = 0;                                   ///< "p"
    int rarity = 0;                                  ///< "c": 2 for an uncommon resource, else 1

    bool Empty() const { return planetKey.empty() && resourceType == ResourceType::None && amount == 0 && price == 0; }
};

namespace Shop::Modules {

/// Batches of the resources of the planet played, for tickets or an advertisement. A resource has a dot once obtained
/// until its card is first selected.
class PlanetResourcesShopModuleController : public ShopModuleController {
public:
    using ShopModuleController::ShopModuleController;

    void Start() override;
    void Drop() override;
    bool AppearBreadCrumbNeeded() const override { return false; }
    void TrySetBreadcrumbs() override;

    /// The level whose resources are offered: the current one, or the furthest of the sequence on the home planet or
    /// a challenge.
    static std::string GetLevelId();
    static std::vector<PlanetResourceData> GetPlanetResources(const LevelPlanetData& planet);
    /// Whether the resource was ever obtained, which unlocks its card.
    static bool Obtained(ResourceType type);
    bool ResourceAvailable(ResourceType type) const;
    bool AvailableToShow() const;
    static bool BreadcrumbDisabled(ResourceType type);
    std::string GetBreadcrumbPath(ResourceType type) const;
    /// A card selected: its dot goes for good once the resource is available.
    void OnSelect(ResourceType type);

    const std::vector<PlanetResourceData>& PlanetResourceDatas() const { return _planetResourceDatas; }
    const Asset<LevelPlanetData>& CurrentPlanetData() const { return _currentPlanetData; }

private:
    void TrySetBreadcrumb(ResourceType type);

    std::vector<PlanetResourceData> _planetResourceDatas;
    Asset<LevelPlanetData> _currentPlanetData;
};

}  // namespace Shop::Modules
