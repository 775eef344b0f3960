/*
 * Carries the boat between its two berths. Move takes the fare, hides the interactable object and
 * starts MoveSequence, which follows one arc for each pair of neighbouring waypoints and steers
 * the hull frame by frame. _reachedEndDestination records the current shore and chooses the
 * direction in Route; arrival flips it, and mooring sets it from the level's spawn point. Boarding
 * and leaving swap the two colliders and toggle the button.
 */
#include "travel/vehicles/vehicle.h"

#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "foundation/utilities/collection_ext.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/events/event_manager.h"
#include "travel/movers/arc_leg.h"
#include "travel/vehicles/vehicle_travel_data.h"
#include "travel/vehicles/vehicle_ui.h"
#include "world/level/billboard.h"
#include "world/level/level.h"
#include "world/planet/planet.h"

namespace {

// Counterpart of the 0 that VehicleUI passes to ShipDepart when the boat leaves.
constexpr int ARRIVAL_SOUND = 1;

}  // namespace

REGISTER_COMPONENT(Vehicle);

void Vehicle::Describe(Fields& fields) {
    LevelElement::Describe(fields);
    fields("resetOnOnPlayerDeath", resetOnOnPlayerDeath);
    fields("moveSpeed", moveSpeed);
    fields("rotationSpeed", rotationSpeed);
    fields("travelData", travelData);
    fields("secondContinentSpawnIndexes", secondContinentSpawnIndexes);
    fields("soundType", soundType);
    fields("wayPoints", wayPoints);
    fields("backWayPoints", backWayPoints);
    fields("billboard", billboard);
    fields("billboardLookAt", billboardLookAt);
    fields("vehicleUi", vehicleUi);
    fields("interactableObject", interactableObject);
    fields("interactionInactiveCollider", interactionInactiveCollider);
    fields("interactionActiveCollider", interactionActiveCollider);
    fields.Inspect("reachedEndDestination", _reachedEndDestination);
}

void Vehicle::Validate(std::vector<std::string>& problems) {
    // A leg needs a start and an end, and MoorAtSpawnShore reads the last waypoint.
    if (wayPoints.size() < 2) problems.emplace_back("a route needs two waypoints");
}

void Vehicle::Initialize(Ref<Level> level, Action<> onInitialized) {
    SetLevel(level);
    // Must be saved before MoorAtSpawnShore, which either moves the boat to the far berth or puts
    // it back at this pose.
    _initialPosition = GetTransform()->LocalPosition();
    _initialRotation = GetTransform()->LocalRotation();
    interactionInactiveCollider->SetEnabled(true);
    interactionActiveCollider->SetEnabled(false);
    if (billboard.Enabled()) billboard.Value()->SetActive(true);
    MoorAtSpawnShore();
    if (resetOnOnPlayerDeath) EventManager::Events.OnPlayerRespawn.Add(this, &Vehicle::ResetToShipOnDeath);
    vehicleUi->InitializeFor(level, this);
    LevelElement::Initialize(level, onInitialized);
}

void Vehicle::Teardown() {
    EventManager::Events.OnPlayerRespawn.Remove(this, &Vehicle::ResetToShipOnDeath);
    LevelElement::Teardown();
}

void Vehicle::OnLateStep(float deltaTime, bool force) {
    if (billboard.Enabled()) TurnBillboard(*billboard.Value(), *GetTransform(), billboardLookAt);
}

void Vehicle::ToggleBoarding(bool enable) {
    interactionActiveCollider->SetEnabled(enable);
    interactionInactiveCollider->SetEnabled(!enable);
    // The check comes before the button shows, so a press goes by the balance at boarding.
    if (enable) vehicleUi->UpdateProducts();
    vehicleUi->ToggleButtons(enable);
}

void Vehicle::MoorAtSpawnShore() {
    _reachedEndDestination = CollectionExt::Contains(secondContinentSpawnIndexes, GetLevel()->SpawnPointIndex());
    if (_reachedEndDestination) {
        GetTransform()->SetPose(wayPoints.back()->Position(), wayPoints.back()->Rotation());
    } else {
        GetTransform()->SetLocalPosition(_initialPosition);
        GetTransform()->SetLocalRotation(_initialRotation);
    }
}

void Vehicle::ResetToShipOnDeath() {
    // A crossing still under way would go on steering the boat off its berth. Stopping it also
    // skips its last steps, so the object that Move hid must be switched on here.
    _moveRoutine.Stop();
    interactableObject->SetActive(true);
    MoorAtSpawnShore();
}

// Does not check the balance: VehicleUI::MoveButton does that before it calls.
void Vehicle::Move() {
    PayFare();
    interactableObject->SetActive(false);
    _moveRoutine.Stop();
    _moveRoutine = StartRoutine(MoveSequence(Route()));
}

void Vehicle::PayFare() const {
    const ResourceInfo& fare = travelData->TravelCost();
    // Spending is booked as a negative amount: a fare of 50 adds -50.
    Analytics::AnalyticsTracker::TrackSoftIncome(fare.resourceType, -fare.amount, "Vehicle");
    Analytics::AnalyticsTracker::TrackResourceMovement(fare.resourceType, -fare.amount, "GameplayScreen_vehicle");
    SaveManager::I->Resources()->AddResource(fare.resourceType, -fare.amount, {.save = true, .refresh = true});
}

std::vector<Ref<Transform>> Vehicle::Route() const {
    if (!_reachedEndDestination) return wayPoints;
    // Without a way back of its own, waypoints A, B, C are sailed as C, B, A.
    return backWayPoints.Enabled() ? backWayPoints.Value() : std::vector(wayPoints.rbegin(), wayPoints.rend());
}

// Takes the points by value, since the routine runs on after Move has returned.
Routine Vehicle::MoveSequence(std::vector<Ref<Transform>> points) {
    const Vector3 centre = GetLevel()->GetPlanet()->GetTransform()->Position();
    // Three points make two legs, numbered 1 and 2.
    const int legCount = static_cast<int>(points.size()) - 1;
    for (int i = 1; i <= legCount; ++i) {
        ArcLeg leg(centre, points[i - 1]->Position(), points[i]->Position(), i, legCount, moveSpeed);
        while (!leg.Finished()) {
            SteerTo(leg.Advance(Time::Delta()), centre);
            co_yield Wait::NextFrame();
        }
        SoundManager::I->ShipTurn(this);
    }
    SoundManager::I->ShipDepart(soundType, this, ARRIVAL_SOUND);
    _reachedEndDestination = !_reachedEndDestination;
    interactableObject->SetActive(true);
}

void Vehicle::SteerTo(Vector3 position, Vector3 planetCentre) {
    Transform& hull = *GetTransform();
    // A boat that has not moved, as in a pause, has no course to turn to.
    const Vector3 course = Normalized(position - hull.Position());
    // Up points away from the planet's centre, which keeps the boat upright as it rounds the
    // planet.
    const Quaternion target =
        course == Vec3::ZERO ? hull.Rotation() : Quat::LookRotation(course, position - planetCentre);
    // The turn is capped for each frame and scaled with game time: a rotationSpeed of 5 at half
    // speed allows 2.5 degrees.
    hull.SetPose(position, Quat::RotateTowards(hull.Rotation(), target, rotationSpeed * Time::Scale()));
}
