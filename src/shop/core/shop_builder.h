#pragma once

#include <list>

#include "engine/assets/asset.h"
#include "foundation/processes/process_handle.h"
#include "shell/repositories/shop_repositories.h"

class ShopData;

namespace Shop {

using Data::Repositories::Shop::ShopCategoryEntity;
using Data::Repositories::Shop::ShopModuleEntity;
using CategoryEntityList = std::vector<Shared<ShopCategoryEntity>>;

/// Loads the shop's categories and their modules side by side. A category or module record that cannot be loaded is
/// left out, so the build completes with the rest. Destroying it ends the build.
class ShopBuilder : public Tracked {
public:
    explicit ShopBuilder(Asset<ShopData> shopData) : _shopData(std::move(shopData)) {}

    /// Calls back with the categories in catalogue order, whatever order they load in.
    void BuildSequence(Action<const CategoryEntityList&> onComplete);

private:
    Routine BuildCategories(Shared<ShopCategoryEntity> entity, std::size_t place);
    void OnCategoryArrived(Shared<ShopCategoryEntity> entity, std::size_t place);
    void OnComplete();

    Asset<ShopData> _shopData;
    CategoryEntityList _categoryEntities;  ///< Absent where a category is not built yet.
    std::vector<bool> _settled;            ///< Built, or left out because its record failed to load.
    Action<const CategoryEntityList&> _onComplete;
    std::list<ProcessHandle> _buildProcessCollection;
    std::vector<ProcessHandle*> _processes;  ///< By place in the catalogue, into the collection.
};

}  // namespace Shop
