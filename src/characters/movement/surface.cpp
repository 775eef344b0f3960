/*
 * Holds the shape of the level's ground, either a sphere around the world's origin or a flat
 * plane, and answers what is up, where a body lands and how it falls. Bind copies the level's
 * values and then listens for changes, which overwrite those copies until Unbind. The physics step
 * asks for the normal first, then either lands the body or lets it fall and rescues it. The two
 * free functions turn a ground layer into a movement type and that type into its parameters.
 */
#include "characters/movement/surface.h"

#include "engine/physics/rigidbody.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/events/event_manager.h"
#include "world/level/level.h"

namespace {

// Multiplies the level's gravity in Fall, so a level's gravity value is not itself the
// acceleration.
constexpr float GRAVITY_SCALE = 10;
constexpr float RESCUE_HEIGHT = 1;

}  // namespace

void Surface::Bind(Ref<Level> level) {
    _radius = level->LevelSurfaceRadius();
    _gravity = level->LevelSurfaceGravity();
    _clippingThreshold = level->LevelSurfaceClippingThreshold();
    _spherical = level->SphericalSurface();

    // Dropping earlier subscriptions first keeps a second Bind from registering the same handlers
    // twice.
    Unbind();
    auto& events = EventManager::Events;
    events.OnSurfaceRadiusChanged.Add(this, &Surface::SetSurfaceRadius);
    events.OnSurfaceGravityChanged.Add(this, &Surface::SetSurfaceGravity);
    events.OnSurfaceClippingThresholdChanged.Add(this, &Surface::SetSurfaceClippingThreshold);
    events.OnSurfaceTypeChanged.Add(this, &Surface::SetSurfaceType);
}

// Only the listening ends. The last values stay, so the normal and the fall can still be worked
// out afterwards.
void Surface::Unbind() {
    auto& events = EventManager::Events;
    events.OnSurfaceRadiusChanged.RemoveOwner(this);
    events.OnSurfaceGravityChanged.RemoveOwner(this);
    events.OnSurfaceClippingThresholdChanged.RemoveOwner(this);
    events.OnSurfaceTypeChanged.RemoveOwner(this);
}

void Surface::SetSurfaceType(LevelSurfaceType surfaceType) {
    // Every type other than Sphere counts as flat.
    _spherical = surfaceType == LevelSurfaceType::Sphere;
}

Vector3 Surface::NormalAt(const Vector3& position) const {
    // On a sphere, up points away from the world's origin, so a position exactly there has no
    // usable direction.
    return _spherical ? Normalized(position) : Vec3::UP;
}

void Surface::Land(Rigidbody& body, const Vector3& groundPoint) const {
    const Vector3 position = body.Position();
    // Only the height changes, not the place over the ground. On a sphere, a body at (0, 52, 0)
    // over a point 50 from the origin goes to (0, 50, 0); on a plane, (2, 7, 3) over a point at
    // height 5 goes to (2, 5, 3).
    body.SetPosition(_spherical ? Normalized(position) * Magnitude(groundPoint)
                                : Vector3(position.x, groundPoint.y, position.z));
}

float Surface::Fall(float upwardSpeed, float deltaTime) const {
    // An upward speed of 3 with gravity 1 and a step of 0.02 s becomes 3 - 1 * 10 * 0.02 = 2.8.
    return upwardSpeed - _gravity * GRAVITY_SCALE * deltaTime;
}

void Surface::Rescue(Rigidbody& body, const Vector3& planetPosition) const {
    const Vector3 position = body.Position();
    const float height = _spherical ? Magnitude(position) : position.y;
    // With radius 50 and threshold 5, a body at height 45 is left alone, while one at 44 is
    // lifted. On a plane, the radius serves as the ground's height along y.
    if (height >= _radius - _clippingThreshold) return;
    const float top = _radius + RESCUE_HEIGHT;
    body.SetPosition(_spherical ? planetPosition + Normalized(position) * top : Vector3(position.x, top, position.z));
}

MovementType MovementTypeOfGround(int layer) {
    using enum MovementType;
    const AssetData::LayerMasks& layers = AssetManager::Assets().layers;
    // The order matters for a layer that is in several masks. Poison shares the swamp's type,
    // since its harm is dealt separately by the hazards. Water is absent because FollowGround
    // handles it before asking; here it would come out as Grounded.
    const std::pair<LayerMask, MovementType> firstMatchWins[] = {{layers.hill, HillClimbing},
                                                                 {layers.puzzle, Puzzle},
                                                                 {layers.landMid, LandMid},
                                                                 {layers.landHigh, LandHigh},
                                                                 {layers.cave, CaveExploring},
                                                                 {layers.lava, Lava},
                                                                 {layers.swamp | layers.poison, Swamp},
                                                                 {layers.dungeon, Dungeon},
                                                                 {layers.underwater, Underwater},
                                                                 {layers.vehicle, Vehicle},
                                                                 {layers.vehiclePuzzle, VehiclePuzzle}};
    for (const auto& [mask, type] : firstMatchWins) {
        if (mask.Contains(layer)) return type;
    }
    return Grounded;
}

Asset<MovementData> SelectMovementData(const MovementDatas& datas, MovementType type) {
    using enum MovementType;
    // If the chosen set is null, SetMovementType treats it as it does Sleeping and keeps the
    // previous one.
    switch (type) {
        case Swimming: return datas.water;
        case HillClimbing: return datas.hills;
        case VehiclePuzzle: return datas.vehiclePuzzle;
        case Puzzle: return datas.puzzle;
        case CaveExploring: return datas.caves;
        case Lava: return datas.lava;
        case Swamp: return datas.swamp;
        case Dungeon: return datas.dungeon;
        case Vehicle: return datas.vehicle;
        case Underwater: return datas.underwater;
        case LandMid: return datas.landMid;
        case LandHigh: return datas.landHigh;
        case Sleeping: return nullptr;
        default: return datas.ground;
    }
}
