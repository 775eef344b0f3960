#pragma once

#include <memory>
#include <vector>

#include "engine/math/vector.h"

/// The walking graph at one moment, by node index. It shares nothing with the scene, so any thread may search it.
struct PathGraph {
    static constexpr int MAX_STEPS = 1000;

    /// A* with squared distances as costs. An end out of reach gives the way to the most promising node, and a search
    /// of more than `MAX_STEPS` the straight line.
    std::vector<Vector3> Search(int start, int end) const;

    std::vector<Vector3> positions;
    std::vector<bool> available;
    std::shared_ptr<const std::vector<std::vector<int>>> neighbours;
};
