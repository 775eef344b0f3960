/*
 * Makes the cells of a level's ground, either a tiled sphere or a rhombus of hexagons, and moves
 * poses over it. The radius tells the two apart: it stays 0 on a plane, and the movement methods
 * branch on it. Walk turns an offset into a point and hands it to Slide, which sets it at ground
 * height through AtHeight and tilts the pose to the up direction there.
 */
#include "content_builder/planets/grid.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content_builder/planets/recipe.h"

namespace Planets {
namespace {

constexpr float FLAT_SPACING = 4.2f;
constexpr int FLAT_SIDE = 41;

}  // namespace

Grid::Grid(const Recipe& recipe) {
    if (recipe.surface == LevelSurfaceType::Flat) {
        MakePlane();
    } else {
        _radius = recipe.radius;
        MakeSphere(recipe.detail);
    }
}

void Grid::MakeSphere(int detail) {
    _cells = TiledSphere(detail, _radius).tiles;
    // The middle of an icosahedron's face is as far from the pentagons as a cell can be.
    const TileShape& start = _cells[Nearest(Normalized(Vec3::ONE) * _radius)];
    // Worked out before the loop, which moves the start cell as well.
    const Quaternion upright = Quat::FromToRotation(start.center, Vec3::UP);
    for (TileShape& cell : _cells) {
        cell.center = upright * cell.center;
        for (Vector3& corner : cell.corners) corner = upright * corner;
    }
    // A hexagon whose neighbours lie s apart covers s * s * sqrt(3) / 2, solved here for s. Radius
    // 10 and 162 cells give 7.76 per cell and a spacing of about 2.99.
    const float areaPerCell = 4 * std::numbers::pi_v<float> * _radius * _radius / static_cast<float>(Count());
    _spacing = std::sqrt(areaPerCell * 2 / std::numbers::sqrt3_v<float>);
}

void Grid::MakePlane() {
    // Step i points 60 * i degrees round from the row, and corner i lies 30 degrees further. Rim
    // cells keep six corners but have fewer neighbours, so there the two lists need not match by
    // position.
    constexpr std::pair<int, int> STEPS[] = {{0, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, 0}, {-1, 1}};
    const Vector3 alongRow = Vec3::FORWARD * FLAT_SPACING;
    const Vector3 acrossRows = Quat::Euler(0, 60, 0) * alongRow;
    _spacing = FLAT_SPACING;
    for (int row = 0; row < FLAT_SIDE; ++row) {
        for (int column = 0; column < FLAT_SIDE; ++column) {
            TileShape& cell = _cells.emplace_back();
            cell.center = acrossRows * float(row - FLAT_SIDE / 2) + alongRow * float(column - FLAT_SIDE / 2);
            for (const auto [rows, columns] : STEPS) {
                const Quaternion toCorner = Quat::Euler(0, 30 + 60.0f * cell.corners.size(), 0);
                cell.corners.push_back(cell.center + toCorner * alongRow / std::numbers::sqrt3_v<float>);
                // Tests row and column at once. From row 20, column 20 (cell 840) the step {1, -1}
                // leads to row 21, column 19, which is cell 880.
                const auto [low, high] = std::minmax({row + rows, column + columns});
                if (low >= 0 && high < FLAT_SIDE)
                    cell.neighbours.push_back((row + rows) * FLAT_SIDE + column + columns);
            }
        }
    }
}

Vector3 Grid::AtHeight(Vector3 point, float height) const {
    return Round() ? Normalized(point) * (_radius + height) : Vector3(point.x, height, point.z);
}

Pose Grid::Slide(const Pose& pose, Vector3 point) const {
    // The shortest turn from one up to the other adds no twist about it. The pose ends on the
    // ground, whatever its height was.
    return {AtHeight(point, 0), Quat::FromToRotation(pose.Up(), UpAt(point)) * pose.rotation};
}

Pose Grid::Walk(const Pose& pose, Vector2 offset) const {
    const Vector3 step = pose.rotation * Vector3(offset.x, 0, offset.y);
    if (!Round()) return Slide(pose, pose.position + step);
    // Arc length over radius is the angle: 5 units on a radius of 10 make half a radian. The sum
    // below is only a direction, which Slide scales to the ground.
    const float angle = Magnitude(step) / _radius;
    return Slide(pose, pose.Up() * std::cos(angle) + Normalized(step) * std::sin(angle));
}

int Grid::Nearest(Vector3 point) const {
    const auto distance = [&](const TileShape& cell) { return SqrMagnitude(cell.center - point); };
    return static_cast<int>(std::ranges::min_element(_cells, {}, distance) - _cells.begin());
}

}  // namespace Planets
