#pragma once

#include "world/level/level_element.h"

class HomeGroundTile;
class HomeSlaveData;
class Slave;

/// The base of a home-planet worker on its tile: its storage piles by capacity stage, where the worker delivers and
/// where the player collects.
class HomeSlaveBase : public LevelElement {
public:
    // TODO(home): the worker base: Initialize(tile, data), the capacity stages with their delivery and gib points,
    // UpdateCurrentCapacityTarget, GetCurrentCapacitySpaceLeft, OnPlayerEnterTile and OnPlayerExitTile.
};
