/*
 * Builds the pause screen's categories, gives each module type one controller and keeps the dots
 * for unseen modules. Initialize starts the builder, which later calls OnBuild; only then do the
 * categories and controllers exist. IsNew decides about a dot from the controller and the saved
 * times, and the same path serves to raise and to lower it.
 */
#include "ui/screens/pause/pause_screen_manager.h"

#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "foundation/utilities/collection_ext.h"
#include "persistence/records/time_save.h"
#include "persistence/save_manager.h"
#include "progression/achievements/achievement_pause_screen_module.h"
#include "progression/statistics/statistic_pause_screen_module.h"
#include "shell/game/game_manager.h"
#include "ui/breadcrumbs/breadcrumb_manager.h"
#include "ui/screens/pause/pause_screen_module.h"

namespace UI::Screens::PauseScreen {

REGISTER_COMPONENT(PauseScreenManager);

using Modules::PauseScreenModuleController;
using Modules::PauseScreenModuleType;

void PauseScreenManager::Describe(Fields& fields) {
    fields("data", data);
}

void PauseScreenManager::Initialize() {
    // Held as a member because the build ends with its builder.
    _categoryBuilder = MakeShared<PauseScreenCategoryBuilder>(data);
    _categoryBuilder->BuildSequence({this, &PauseScreenManager::OnBuild});
}

void PauseScreenManager::OnUpdate() {
    // Does nothing until the build is done, as the map is still empty.
    for (const auto& [type, controller] : _moduleControllers) controller->OnUpdate();
}

Shared<PauseScreenModuleController> PauseScreenManager::MakeController(
    const Shared<Data::Repositories::PauseScreenRepository::PauseScreenModuleEntity>& module) const {
    switch (module->type) {
        case PauseScreenModuleType::Achievements:
            return MakeShared<Modules::AchievementPauseScreenModuleController>(data, module->type, module);
        case PauseScreenModuleType::Statistics:
            return MakeShared<Modules::StatisticPauseScreenModuleController>(data, module->type, module);
        // Types without a controller class of their own get the base one.
        default: return MakeShared<PauseScreenModuleController>(data, module->type, module);
    }
}

void PauseScreenManager::OnBuild(const CategoryEntityList& categoryEntities) {
    _categoryEntities = categoryEntities;
    for (const auto& category : _categoryEntities) {
        for (const auto& module : category->moduleEntities) {
            // A type that occurs in several categories shares the controller made for its first
            // occurrence.
            if (_moduleControllers.contains(module->type)) continue;
            _moduleControllers[module->type] = MakeController(module);
        }
    }
    // Needs the finished map: IsNew looks up each controller, and the lookup throws for a missing
    // type.
    SetBreadcrumbsOnStart();
    _initialized = true;
}

// The path names the first category that lists the type, even if others list it too. A type in no
// category sits directly under the root.
std::string PauseScreenManager::GetModuleBreadcrumbPath(PauseScreenModuleType type) const {
    for (const auto& category : _categoryEntities) {
        if (CollectionExt::Contains(category->moduleTypes, type))
            return Format("{0}.{1}.{2}", RootBreadcrumbNode, category->Id(), type);
    }
    return Format("{0}.{1}", RootBreadcrumbNode, type);
}

// A module is new while its controller wants a dot and the save has no entry for its type.
bool PauseScreenManager::IsNew(PauseScreenModuleType type) const {
    const auto& seen = SaveManager::I->Time()->PauseScreenModuleTimes();
    return GetControllerByType(type)->AppearBreadCrumbNeeded() &&
           std::ranges::count(seen, type, &PauseScreenModuleBreadcrumbsTimes::moduleType) == 0;
}

void PauseScreenManager::SetBreadcrumbsOnStart() {
    for (const auto& category : _categoryEntities) {
        for (const auto& module : category->moduleEntities) {
            if (IsNew(module->type)) BreadcrumbManager::I->Increment(GetModuleBreadcrumbPath(module->type));
        }
    }
}

// An id that matches no category changes nothing.
void PauseScreenManager::UpdateCategoryBreadcrumbs(const std::string& categoryId) {
    for (const auto& category : _categoryEntities) {
        if (category->Id() != categoryId) continue;
        for (const auto& module : category->moduleEntities) {
            if (!IsNew(module->type)) continue;
            // The new entry makes IsNew false, so a later visit neither adds a second entry nor
            // lowers the count again.
            SaveManager::I->Time()->PauseScreenModuleTimes().push_back(
                {GameManager::I->ServerEpochTime(), module->type});
            BreadcrumbManager::I->Decrement(GetModuleBreadcrumbPath(module->type));
        }
        // Saved after the loop, so one call covers all modules of the category.
        SaveManager::I->Time()->Save(true);
    }
}

}  // namespace UI::Screens::PauseScreen
