/*
 * Finds a way over the graph by expanding the cheapest queued node first and noting for each node
 * which one it was reached from. The way is then read backwards from the chosen node and turned
 * round. A search keeps its notes in its own locals and leaves the graph unchanged.
 */
#include "world/pathfinding/path_graph.h"

#include <algorithm>
#include <queue>

#include "engine/math/scalar.h"

namespace {

constexpr int NO_NODE = -1;

/// What one search knows of a node.
struct Visit {
    float fromStart = Math::FLOAT_MAX;
    int origin = NO_NODE;
    bool closed = false;
};

std::vector<Vector3> TraceBack(int node, const std::vector<Visit>& visits, const std::vector<Vector3>& positions) {
    std::vector<Vector3> path;
    for (; node != NO_NODE; node = visits[node].origin) path.push_back(positions[node]);
    std::ranges::reverse(path);
    return path;
}

}  // namespace

std::vector<Vector3> PathGraph::Search(int start, int end) const {
    using Estimate = std::pair<float, int>;  // The cost of the whole way, and the node that it leads over.

    std::vector<Visit> visits(positions.size());
    std::priority_queue<Estimate, std::vector<Estimate>, std::greater<>> open;
    Estimate best{SqrDistance(positions[start], positions[end]), start};
    visits[start].fromStart = 0;
    open.push(best);

    for (int steps = 0; !open.empty();) {
        const auto [cost, current] = open.top();
        open.pop();
        if (visits[current].closed) continue;  // It was queued again by a cheaper way.
        // This test stands before the one for the end, so the 1001st node expanded gives the
        // straight line even if it is the end itself.
        if (steps++ == MAX_STEPS) return {positions[start], positions[end]};
        if (current == end) return TraceBack(end, visits, positions);
        if (cost < best.first) best = {cost, current};
        visits[current].closed = true;

        for (int next : (*neighbours)[current]) {
            if (!available[next] || visits[next].closed) continue;
            // Squares favour short hops: two of length 1 cost 2, while one of length 2 costs 4.
            const float fromStart = visits[current].fromStart + SqrDistance(positions[next], positions[current]);
            if (fromStart >= visits[next].fromStart) continue;
            visits[next] = {fromStart, current};
            open.emplace(fromStart + SqrDistance(positions[next], positions[end]), next);
        }
    }
    // The queue ran dry before the end came up. If no node had a lower estimate than the start,
    // the path is the start alone.
    return TraceBack(best.second, visits, positions);
}
