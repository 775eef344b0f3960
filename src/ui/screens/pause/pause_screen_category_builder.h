#pragma once

#include <list>

#include "foundation/processes/process_handle.h"
#include "shell/repositories/pause_screen_repositories.h"

class PauseScreenData;

namespace UI::Screens::PauseScreen {

using Data::Repositories::PauseScreenRepository::PauseScreenCategoryEntity;
using CategoryEntityList = std::vector<Shared<PauseScreenCategoryEntity>>;

/// Loads the pause screen's categories and their modules side by side. Destroying it ends the build.
class PauseScreenCategoryBuilder : public Tracked {
public:
    explicit PauseScreenCategoryBuilder(Asset<PauseScreenData> data) : _data(std::move(data)) {}

    /// Calls back with the categories in the order of their records, whatever order they load in.
    void BuildSequence(Action<const CategoryEntityList&> callback);

private:
    Routine BuildCategories(Shared<PauseScreenCategoryEntity> entity, std::size_t place);
    void OnComplete();

    Asset<PauseScreenData> _data;
    CategoryEntityList _categoryEntities;  ///< Absent where a category is not built yet.
    Action<const CategoryEntityList&> _onComplete;
    std::list<ProcessHandle> _buildProcessCollection;
};

}  // namespace UI::Screens::PauseScreen
