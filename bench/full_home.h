#pragma once

#include <optional>

class Simulation;

/// What stands on a home planet that has every tile built.
struct FullHome {
    int tiles = 0;
    int workers = 0;
    int decorations = 0;
    int resources = 0;
};

/// On the home level of a save whose tutorial is done, builds every tile that is not a starting one and puts on each
/// a worker base (30 of them), a decoration (40) or a resource node, through the tiles' own build and content calls,
/// as the editor's cards make them; then lets the workers start. Empty, with a line on the error stream, when the
/// planet does not come to stand so.
std::optional<FullHome> BuildFullHome(Simulation& game);

/// Every worker base has its worker, and every resource tile its node.
bool FullHomeSpawned();
