#pragma once

#include "engine/scene/component.h"

class Hexsphere;
class MobileUnit;
class NavigationManager;
class PlanetGenerator;
class PlanetTools;
class Tile;

/// Runs the workshop scene: the planet is generated from its seed, touches reach the tiles, and a pressed tile is
/// painted or, in the select mode, walked to.
class NavigationDemo : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStarted() override;
    void OnFrame() override;
    void Hover(Ref<Tile> tile);
    void OnTileClicked(Ref<Tile> tile);

    Ref<Hexsphere> hexsphere;
    Ref<NavigationManager> navigation;
    Ref<PlanetTools> tools;
    Ref<MobileUnit> unit;
    Ref<PlanetGenerator> generator;  ///< Optional.

    Ref<Tile> _hovered;
};
