/*
 * Loads each category, then its modules, and hands over the full list once. Each category gets a
 * process that waits, frame by frame, until its module slots are filled. Results go to fixed
 * places, so the order of loading does not matter.
 */
#include "ui/screens/pause/pause_screen_category_builder.h"

#include "shell/assets/asset_manager.h"
#include "shell/repositories/repository_collection.h"
#include "ui/screens/pause/pause_screen_data.h"

namespace UI::Screens::PauseScreen {

using Data::Repositories::PauseScreenRepository::PauseScreenModuleEntity;

namespace {

constexpr auto IS_PRESENT = [](const auto& entity) { return static_cast<bool>(entity); };

}  // namespace

void PauseScreenCategoryBuilder::BuildSequence(Action<const CategoryEntityList&> callback) {
    _onComplete = std::move(callback);
    // Empty places are made before the first request, so that OnComplete can tell a partial list
    // from a full one.
    _categoryEntities.assign(_data->categories.size(), nullptr);
    for (std::size_t place = 0; place < _data->categories.size(); ++place) {
        const std::string& id = _data->categories[place]->Id();
        // The list keeps its elements in place as it grows, so this pointer stays valid in the
        // later callback.
        ProcessHandle* process = &_buildProcessCollection.emplace_back("PauseScreenCategoryBuilder/" + id);
        const auto build = [this, process, place](Shared<PauseScreenCategoryEntity> entity) {
            process->Run(BuildCategories(entity, place), {this, &PauseScreenCategoryBuilder::OnComplete});
        };
        AssetManager::Repositories().pauseScreenCategoryRepository->Get(id, {this, build});
    }
}

// Takes the entity by value, so the coroutine shares ownership across frames. With no module types
// it finishes without waiting.
Routine PauseScreenCategoryBuilder::BuildCategories(Shared<PauseScreenCategoryEntity> entity, std::size_t place) {
    entity->moduleEntities.assign(entity->moduleTypes.size(), nullptr);
    for (std::size_t slot = 0; slot < entity->moduleTypes.size(); ++slot) {
        const auto store = [entity, slot](Shared<PauseScreenModuleEntity> module) {
            entity->AddModuleEntityToList(module, slot);
        };
        AssetManager::Repositories().pauseScreenModuleRepository->Get(EnumName(entity->moduleTypes[slot]),
                                                                      {this, store});
    }
    while (!std::ranges::all_of(entity->moduleEntities, IS_PRESENT)) co_yield Wait::NextFrame();
    _categoryEntities[place] = entity;
}

void PauseScreenCategoryBuilder::OnComplete() {
    // With three categories, the first two to finish find a gap and the third delivers. The
    // callback is moved out before it runs.
    if (std::ranges::all_of(_categoryEntities, IS_PRESENT)) std::exchange(_onComplete, {})(_categoryEntities);
}

}  // namespace UI::Screens::PauseScreen
