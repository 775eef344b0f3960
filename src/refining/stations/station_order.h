#pragma once

#include "engine/scene/component.h"

namespace Qivra::Economy::Items::Recipes {
class RecipeRecord;
}

namespace Qivra::World::Stations {

class Station;

/// Orders one recipe at a station: content wires `Order` where a scene wants a station to make something.
class StationOrder : public Component {
public:
    /// Makes `amount` batches of the recipe in a workspace.
    void Order(int workspaceIndex, int amount);

    void Describe(Fields& fields) override;

private:
    Ref<Station> station;
    Asset<Economy::Items::Recipes::RecipeRecord> recipe;
};

}  // namespace Qivra::World::Stations
