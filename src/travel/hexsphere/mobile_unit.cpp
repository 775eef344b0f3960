/*
 * Walks a unit along a path as nested routines: `Move` goes from tile to tile and waits for each
 * `StepTo`, which spreads one step over many frames. `moveOnPath` does not look at `moving`, so
 * callers check it before they start another walk.
 */
#include "travel/hexsphere/mobile_unit.h"

#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/scene/transform.h"
#include "travel/hexsphere/hexsphere.h"
#include "travel/hexsphere/tile.h"

REGISTER_COMPONENT(MobileUnit);

void MobileUnit::Describe(Fields& fields) {
    fields("parentPlanet", parentPlanet);
    fields("moveSpeed", moveSpeed);
    fields.Optional("currentTile", currentTile);
    fields.Inspect("moving", moving);
}

void MobileUnit::moveOnPath(std::vector<Ref<Tile>> path) {
    if (!path.empty()) StartRoutine(Move(std::move(path)));
}

Routine MobileUnit::Move(std::vector<Ref<Tile>> path) {
    moving = true;
    currentTile = path.front();
    // The first tile is where the unit already stands. A path of one tile therefore ends at once.
    for (std::size_t i = 1; i < path.size(); ++i) {
        co_yield StepTo(path[i]);
        currentTile = path[i];
    }
    moving = false;
}

Routine MobileUnit::StepTo(Ref<Tile> tile) {
    const Ref<Transform> unit = GetTransform();
    const Vector3 from = unit->Position();
    for (float t = 0; t < 1;) {
        // At a speed of 2 and frames of 0.02 seconds, t grows by 0.04 and a step takes 25 frames.
        t += Time::Delta() * moveSpeed;
        const Vector3 position = Slerp(from, tile->FaceCenter(), t);
        const Vector3 up = position - parentPlanet->GetTransform()->Position();
        // Turns before moving: from the old position the next one gives the direction of travel,
        // which would be lost once both were the same.
        unit->LookAt(position, up);
        unit->SetPosition(position);
        co_yield Wait::Seconds(Time::Delta());
    }
}
