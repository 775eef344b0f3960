#pragma once

#include <vector>

#include "engine/math/quaternion.h"
#include "travel/hexsphere/geometry.h"

namespace Planets {

struct Recipe;

/// A place and a facing on the ground, or any pose in the level.
struct Pose {
    Vector3 Up() const { return rotation * Vec3::UP; }
    Vector3 Forward() const { return rotation * Vec3::FORWARD; }
    Vector3 ToLocal(Vector3 point) const { return Quat::Inverse(rotation) * (point - position); }
    Pose ToLocal(const Pose& other) const {
        return {ToLocal(other.position), Quat::Inverse(rotation) * other.rotation};
    }
    Pose Turned(float degrees) const { return {position, rotation * Quat::Euler(0, degrees, 0)}; }
    Pose Lifted(float height) const { return {position + Up() * height, rotation}; }

    Vector3 position;
    Quaternion rotation = Quat::IDENTITY;
};

/// The cells that land can stand on: a tiled sphere, or a plane of hexagons. Cell centres lie at ground height.
class Grid {
public:
    explicit Grid(const Recipe& recipe);

    bool Round() const { return _radius > 0; }
    /// The distance between neighbouring cells, on average.
    float Spacing() const { return _spacing; }
    int Count() const { return static_cast<int>(_cells.size()); }
    const TileShape& operator[](int cell) const { return _cells[cell]; }

    /// Where the player starts: the middle of a hexagon with world up above it.
    Pose Origin() const { return {Vec3::UP * _radius}; }
    Vector3 UpAt(Vector3 point) const { return Round() ? Normalized(point) : Vec3::UP; }
    /// The point straight above or below, at a height over the ground.
    Vector3 AtHeight(Vector3 point, float height) const;
    /// Carries a pose over the ground to a point without turning it.
    Pose Slide(const Pose& pose, Vector3 point) const;
    /// Carries a pose over the ground by an offset along its own x and z.
    Pose Walk(const Pose& pose, Vector2 offset) const;
    int Nearest(Vector3 point) const;

private:
    void MakeSphere(int detail);
    void MakePlane();

    float _radius = 0;
    float _spacing = 0;
    std::vector<TileShape> _cells;
};

}  // namespace Planets
