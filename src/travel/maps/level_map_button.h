#pragma once

#include "ui/widgets/gameplay_button.h"

class Level;
namespace UI::SimpleMap {
class SimpleMap;
}
namespace World::LevelMap {
class LevelMap;
}

/// The HUD button that opens the map screen of the current level: the simple map's, or else the level map's.
class LevelMapButton : public GameplayButton {
public:
    /// Each time the HUD opens.
    void Setup(Ref<Level> level);
    bool LevelMapExists() const;
    bool LevelMapActive() const;
    void OpenLevelMapScreen();
    /// The screen of the map that the level has; none without a map.
    static std::optional<GameScreenType> MapScreenOf(const Level& level);

    void Describe(Fields& fields) override;

private:
    Ref<World::LevelMap::LevelMap> _levelMap;
    Ref<UI::SimpleMap::SimpleMap> _simpleMap;
};
