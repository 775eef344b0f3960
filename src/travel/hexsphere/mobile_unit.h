#pragma once

#include <vector>

#include "engine/scene/component.h"

class Hexsphere;
class Tile;

/// A figure that walks a path over a `Hexsphere`.
class MobileUnit : public Component {
public:
    void moveOnPath(std::vector<Ref<Tile>> path);
    void Describe(Fields& fields) override;

    Ref<Tile> currentTile;
    bool moving = false;

private:
    Routine Move(std::vector<Ref<Tile>> path);
    Routine StepTo(Ref<Tile> tile);

    Ref<Hexsphere> parentPlanet;
    float moveSpeed = 1;  ///< Tiles a second.
};
