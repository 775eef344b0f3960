#pragma once

#include <array>

#include "engine/scene/layers.h"

/// Which layers collide with and set off which.
class LayerMatrix {
public:
    /// As `content/settings/physics.yaml` has it.
    static LayerMatrix Authored();

    LayerMask PartnersOf(int layer) const { return ~_ignored[layer]; }
    void Ignore(int first, int second, bool ignore);

private:
    std::array<LayerMask, Layers::COUNT> _ignored{};
};
