#pragma once

#include "engine/scene/component.h"
#include "shell/repositories/pause_screen_repositories.h"
#include "ui/screens/pause/pause_screen_data.h"

class Sprite;

namespace UI::Screens::PauseScreen::Modules {

class PauseScreenModule;

/// Feeds the views of one module type. It lives as long as the game scene, whether the screen is loaded or not.
class PauseScreenModuleController : public Tracked {
public:
    using ModuleEntity = Data::Repositories::PauseScreenRepository::PauseScreenModuleEntity;
    using ItemDatas = std::vector<Asset<PauseScreenItemData>>;

    PauseScreenModuleController(Asset<PauseScreenData> data, PauseScreenModuleType type,
                                Shared<ModuleEntity> moduleEntity)
        : _data(std::move(data)), _moduleEntity(std::move(moduleEntity)), _moduleType(type) {}

    PauseScreenModuleType ModuleType() const { return _moduleType; }
    /// The first so many; all for a negative count.
    ItemDatas GetDatas(int itemCount) const;

    /// Whether the module has a dot until it is first seen.
    virtual bool AppearBreadCrumbNeeded() const { return true; }
    virtual void OnUpdate() {}
    virtual void SetupBreadcrumbs() {}

protected:
    virtual ItemDatas GetDatasByType() const;

    Asset<PauseScreenData> _data;
    Shared<ModuleEntity> _moduleEntity;

private:
    PauseScreenModuleType _moduleType;
};

/// The base of the view of one item of a module.
class PauseScreenModuleItem : public Component {
public:
    virtual void Setup(Ref<PauseScreenModule> module, Asset<PauseScreenItemData> data);
    virtual void Refresh() {}

protected:
    Ref<PauseScreenModule> _module;
    Asset<PauseScreenItemData> _data;
};

/// The base of the view of one module.
class PauseScreenModule : public Component {
public:
    /// Each time its category is selected.
    virtual void Setup() { Initialize(); }

    PauseScreenModuleType Type() const { return type; }
    const Asset<Sprite>& Background() const { return background; }

    void Describe(Fields& fields) override;

protected:
    virtual void Initialize();

    std::vector<Ref<PauseScreenModuleItem>> items;

    bool _initialized = false;
    Shared<PauseScreenModuleController> _controller;

private:
    PauseScreenModuleType type{};
    Asset<Sprite> background;  ///< Of the whole module area.
};

}  // namespace UI::Screens::PauseScreen::Modules
