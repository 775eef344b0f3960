#pragma once

#include "engine/assets/asset.h"
#include "world/level/level_element.h"

class HomeHubData;
class HomeLevel;

/// A room of the home planet: an interior that takes the planet's place while the player is inside. It is hidden
/// from the end of the level's set-up until the player enters it.
class HomeHub : public LevelElement {
public:
    using LevelElement::Initialize;
    /// Called by the home level once its elements are initialised; `index` is the room's place in its list.
    void Initialize(int index);

    const Asset<HomeHubData>& Data() const { return data; }
    Ref<Transform> PlayerSpawnPoint() const { return playerSpawnPoint; }
    int Index() const { return _index; }
    Ref<::HomeLevel> GetHomeLevel() const { return _homeLevel; }

    void Describe(Fields& fields) override;

private:
    Asset<HomeHubData> data;
    Ref<Transform> playerSpawnPoint;  ///< Where the player stands after entering.

    int _index = 0;
    Ref<::HomeLevel> _homeLevel;
};
