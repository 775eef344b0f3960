#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/scene_event.h"
#include "refining/items/recipe.h"
#include "refining/stations/station_state.h"

namespace Vornack::Clockwork::Timers {
class Timer;
}

namespace Qivra::World::Stations {

/// A crafting station, named by its asset; it makes the recipes of its catalog.
class StationRecord : public AssetObject {
public:
    const std::string& Id() const { return Name(); }

    void Describe(Fields& fields) override;

    Asset<Economy::Items::Recipes::RecipeCatalogRecord> catalog;
};

/// The record's name and "Level_{level id}/Element_{element index}".
struct StationId : Core::EntityId<StationId> {
    using EntityId::EntityId;
};

/// A batch being made: its timer and the items that it yields.
struct StationWorkspace {
    Shared<Vornack::Clockwork::Timers::Timer> timer;
    std::vector<Economy::Items::ItemContainerDto> content;
};

struct MakeRecipeRequest {
    int workspaceIndex = 0;  ///< 0 to 3.
    Shared<Economy::Items::Recipes::RecipeEntity> recipe;
    int amount = 0;  ///< Batches.
};

/// The state of a station: its lock flags and four workspaces.
class StationEntity {
public:
    static constexpr int MAX_WORKSPACES_COUNT = 4;

    explicit StationEntity(StationId id) : id(std::move(id)) {}

    int State() const { return _state; }
    void SetState(int state) {
        _state = state;
        OnStateChanged.Raise();
    }
    /// The outputs of every recipe, recipe by recipe.
    std::vector<Economy::Items::ItemContainer> GetRecipeOutputs() const;

    StationId id;
    Shared<Economy::Items::Recipes::IRecipeCatalog> catalog;
    std::array<std::optional<StationWorkspace>, MAX_WORKSPACES_COUNT> workspaces;
    SceneEvent<> OnStateChanged;

private:
    int _state = 0;  ///< `StationState` flags.
};

}  // namespace Qivra::World::Stations
