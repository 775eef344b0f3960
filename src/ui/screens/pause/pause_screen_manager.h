#pragma once

#include <map>

#include "engine/scene/component.h"
#include "ui/screens/pause/pause_screen_category_builder.h"

namespace UI::Screens::PauseScreen {

namespace Modules {
class PauseScreenModuleController;
}

/// Prepares the pause screen's categories and the controllers of their modules, and keeps the dots of modules that the
/// player has not seen yet.
class PauseScreenManager : public Component {
public:
    static inline Ref<PauseScreenManager> I;

    static constexpr char RootBreadcrumbNode[] = "PauseScreen";

    void Initialize();
    void OnUpdate();

    /// Whether the categories and controllers exist.
    bool Initialized() const { return _initialized; }
    const CategoryEntityList& CategoryEntities() const { return _categoryEntities; }
    /// The type must occur in a category.
    Shared<Modules::PauseScreenModuleController> GetControllerByType(Modules::PauseScreenModuleType type) const {
        return _moduleControllers.at(type);
    }

    std::string GetModuleBreadcrumbPath(Modules::PauseScreenModuleType type) const;
    /// Records the modules of a category as seen.
    void UpdateCategoryBreadcrumbs(const std::string& categoryId);

    void Describe(Fields& fields) override;

private:
    void OnCreated() override { ClaimInstance(I); }
    void OnBuild(const CategoryEntityList& categoryEntities);
    Shared<Modules::PauseScreenModuleController> MakeController(
        const Shared<Data::Repositories::PauseScreenRepository::PauseScreenModuleEntity>& module) const;
    void SetBreadcrumbsOnStart();
    bool IsNew(Modules::PauseScreenModuleType type) const;

    Asset<PauseScreenData> data;

    Shared<PauseScreenCategoryBuilder> _categoryBuilder;
    bool _initialized = false;
    CategoryEntityList _categoryEntities;
    std::map<Modules::PauseScreenModuleType, Shared<Modules::PauseScreenModuleController>> _moduleControllers;
};

}  // namespace UI::Screens::PauseScreen
