#pragma once

#include <map>
#include <set>

#include "engine/scene/component.h"
#include "purchases/offers/special_offer_type.h"
#include "shop/core/shop_builder.h"

namespace Shop {

class ShopDiscountsManager;
namespace Modules {
class ShopModuleController;
}

/// Builds the shop's categories and one controller for each module type, keeps the discounts and the shop's dots,
/// and runs the periods of the single-resource offer.
class ShopManager : public Component {
public:
    static inline Ref<ShopManager> I;

    using ControllerMap = std::map<ShopModuleType, Shared<Modules::ShopModuleController>>;
    static constexpr char ShopBreadcrumbNode[] = "Shop";

    /// Builds, or builds again; the controllers of an earlier build are dropped at once.
    void Initialize();
    void OnUpdate();
    /// After a level of the sequence is unlocked, so that its modules get controllers.
    void UpdateShopCategories();

    /// None before a build has made it.
    Shared<Modules::ShopModuleController> GetControllerByType(ShopModuleType type) const;
    /// The empty text before the first build.
    std::string GetModuleBreadcrumbLeaf(ShopModuleType type) const;

    /// Whether a build has completed; it stays true while a later one runs.
    bool Initialized() const { return _initialized; }
    /// Counts the completed builds, so that views can tell when to bind again.
    int BuildNumber() const { return _buildNumber; }
    /// Empty before the first build.
    const CategoryEntityList& ShopCategoryEntities() const { return _shopCategoryEntities; }
    const ControllerMap& ShopModuleControllers() const { return _shopModuleControllers; }
    const Shared<ShopDiscountsManager>& DiscountsManager() const { return _shopDiscountsManager; }
    static bool DiscountsEnabled();
    /// Whether a category's level is unlocked in the game save.
    static bool CategoryUnlocked(const ShopCategoryEntity& category);

    void Describe(Fields& fields) override;

private:
    void OnCreated() override { ClaimInstance(I); }
    void Teardown() override;
    void OnBuild(const CategoryEntityList& list);
    void CreateShopModuleControllerByType(ShopModuleType type, const Shared<ShopModuleEntity>& moduleEntity);
    void DropControllers();
    void SetBreadcrumbsOnStart();
    bool ModuleNew(const Modules::ShopModuleController& controller, const ShopModuleEntity& module) const;
    void UpdateCategoryBreadcrumbs(const std::string& categoryId);
    void UpdateSingleResourceOfferStatus();
    void OnSingleResourceOfferBought();

    Asset<ShopData> _shopData;
    Shared<ShopBuilder> _shopBuilder;
    Shared<ShopDiscountsManager> _shopDiscountsManager;
    bool _initialized = false;
    bool _built = false;  ///< Some build has delivered its categories.
    int _buildNumber = 0;
    CategoryEntityList _shopCategoryEntities;
    ControllerMap _shopModuleControllers;
    std::set<SpecialOfferType> _singleResourceOfferTypes;
};

}  // namespace Shop
