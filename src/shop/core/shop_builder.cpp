/*
 * Builds the shop's category entities from the catalogue, with their modules attached.
 * BuildSequence requests the categories at once; an arriving category starts a routine that loads
 * its modules and stores the result at its catalogue place. After a failure or a finished routine,
 * OnComplete checks whether all places are settled and then hands over the list. The place index
 * ties the parallel vectors together.
 */
#include "shop/core/shop_builder.h"

#include "purchases/store/shop_data.h"
#include "shell/assets/asset_manager.h"
#include "shell/repositories/repository_collection.h"

namespace Shop {

namespace {

/// A record that failed to load arrives as an entity without id (category) or without a known type (module).
bool Usable(const Shared<ShopModuleEntity>& module) {
    return module && EnumDefined(module->type) && !module->Id().empty();
}

}  // namespace

void ShopBuilder::BuildSequence(Action<const CategoryEntityList&> onComplete) {
    _onComplete = std::move(onComplete);
    const auto& records = _shopData->shopCategories;
    // The three vectors get their full size before the first request, because an answer that came
    // during Get would already index them.
    _categoryEntities.assign(records.size(), nullptr);
    _settled.assign(records.size(), false);
    _processes.assign(records.size(), nullptr);
    if (records.empty()) return;
    for (std::size_t place = 0; place < records.size(); ++place) {
        if (!records[place]) {
            // An empty catalogue place must count as settled, or OnComplete would wait for it
            // without end.
            _settled[place] = true;
            continue;
        }
        const std::string& id = records[place]->Id();
        // A std::list keeps its elements in place as it grows, so the pointer stored in _processes
        // stays valid.
        _processes[place] = &_buildProcessCollection.emplace_back("ShopBuilder/" + id);
        const auto arrived = [this, place](Shared<ShopCategoryEntity> entity) { OnCategoryArrived(entity, place); };
        AssetManager::Repositories().shopCategoryRepository->Get(id, {this, arrived});
    }
    // Covers a catalogue whose places are all empty, where no arrival would trigger the check.
    // With requests still open it returns without effect.
    OnComplete();
}

void ShopBuilder::OnCategoryArrived(Shared<ShopCategoryEntity> entity, std::size_t place) {
    if (!entity || entity->Id().empty()) {
        _settled[place] = true;
        return OnComplete();
    }
    _processes.at(place)->Run(BuildCategories(entity, place), {this, &ShopBuilder::OnComplete});
}

Routine ShopBuilder::BuildCategories(Shared<ShopCategoryEntity> entity, std::size_t place) {
    // A copy, since the entity's own list is cleared and refilled below while this one is still
    // read.
    const std::vector<ShopModuleType> types = entity->moduleTypes;
    // Counter and slots are shared with the callbacks, so an answer that outlives the routine
    // still writes to live memory.
    auto loaded = MakeShared<std::size_t>(0);
    auto slots = MakeShared<std::vector<Shared<ShopModuleEntity>>>(types.size());
    for (std::size_t slot = 0; slot < types.size(); ++slot) {
        const auto store = [slots, loaded, slot](Shared<ShopModuleEntity> module) {
            (*slots)[slot] = std::move(module);
            ++*loaded;
        };
        AssetManager::Repositories().shopModuleRepository->Get(EnumName(types[slot]), {this, store});
    }
    while (*loaded < types.size()) co_yield Wait::NextFrame();

    // Left out: modules whose record failed to load, and a second slot of one type.
    entity->moduleTypes.clear();
    entity->ClearModules();
    for (std::size_t slot = 0; slot < types.size(); ++slot) {
        const Shared<ShopModuleEntity>& module = (*slots)[slot];
        if (!Usable(module) || module->type != types[slot]) continue;
        if (std::ranges::find(entity->moduleTypes, types[slot]) != entity->moduleTypes.end()) continue;
        // The index is the number of modules kept so far, which closes gaps: of three types with
        // the second left out, the first gets 0 and the third gets 1. The type is therefore
        // appended after this call.
        entity->AddModuleEntityToList(module, entity->moduleTypes.size());
        entity->moduleTypes.push_back(types[slot]);
    }
    _categoryEntities[place] = entity;
    _settled[place] = true;
}

void ShopBuilder::OnComplete() {
    if (!_onComplete || !std::ranges::all_of(_settled, std::identity{})) return;
    CategoryEntityList built;
    for (const auto& entity : _categoryEntities) {
        if (entity) built.push_back(entity);
    }
    // The member is emptied before the call, so the list is delivered once, and a callback that
    // starts another build doesn't have its new action wiped.
    std::exchange(_onComplete, {})(built);
}

}  // namespace Shop
