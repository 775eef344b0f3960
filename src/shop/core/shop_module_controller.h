#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "shell/repositories/shop_repositories.h"
#include "shop/shop_module_type.h"

class IAPOfferData;
class ShopData;

namespace Shop::Modules {

/// The logic of one kind of shop module: which offers it has now, whether it shows, its per-frame work and its dots.
/// The shop manager makes one per type and drops it at the next build; a dropped controller lets go of every event.
class ShopModuleController : public Tracked {
public:
    using ModuleEntity = Data::Repositories::Shop::ShopModuleEntity;
    using Offers = std::vector<Asset<IAPOfferData>>;

    ShopModuleController(Asset<ShopData> shopData, ShopModuleType moduleType, Shared<ModuleEntity> moduleEntity);
    ~ShopModuleController() override = default;

    /// The second step of construction, where the most derived class is in place.
    virtual void Start() {}
    /// The manager's build that made it has been replaced; it must not act on events any more.
    virtual void Drop() {}

    /// Whether the module has a dot until it is first seen.
    virtual bool AppearBreadCrumbNeeded() const { return true; }
    virtual void OnUpdate() {}
    virtual void TrySetBreadcrumbs() {}
    /// Whether the module's level is unlocked.
    virtual bool CanBeShown() const;

    /// In catalogue order, those that may be offered now; the first `itemCount`, or all for a negative count.
    Offers GetEligibleOffers(int itemCount) const;

    ShopModuleType ModuleType() const { return _moduleType; }
    const Shared<ModuleEntity>& GetModuleEntity() const { return _moduleEntity; }

protected:
    virtual Offers GetOffersByType() const;

    Asset<ShopData> _shopData;
    Shared<ModuleEntity> _moduleEntity;

private:
    ShopModuleType _moduleType;
};

/// The controller class of a type, the base for a type without one of its own; started, in its second step, by the
/// caller.
Shared<ShopModuleController> CreateShopModuleController(Asset<ShopData> shopData, ShopModuleType type,
                                                        Shared<ShopModuleController::ModuleEntity> moduleEntity);

/// Whether a level, by its id, is unlocked in the game save; false for an unknown or empty id.
bool LevelIdUnlocked(const std::string& levelId);

}  // namespace Shop::Modules
