/*
 * Breaks an object apart when the chosen lifecycle moment arrives or when Gibify is called
 * directly. Each piece is activated with delays drawn from this group, then optionally moved to
 * another parent, and then thrown with a random impulse and spin. A flag makes the whole sequence
 * run once, whichever event reaches it first.
 */
#include "travel/gibs/gib_group.h"

#include "engine/core/random.h"
#include "engine/data/fields.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/transform.h"
#include "travel/gibs/gib.h"

namespace {

constexpr float LARGEST_YAW_TORQUE = 2;

}  // namespace

REGISTER_COMPONENT(GibGroup);

void GibGroup::GibForceData::Describe(Fields& fields) {
    fields("enabled", enabled);
    fields("sphericalForcePower", sphericalForcePower);
    fields("hemiSphericalForce", hemiSphericalForce);
    fields("worldForceDirection", worldForceDirection);
    fields("worldForcePower", worldForcePower);
    fields.Optional("pivotalForcePivot", pivotalForcePivot);
    fields("pivotalForcePower", pivotalForcePower);
}

void GibGroup::GibTorqueData::Describe(Fields& fields) {
    fields("enabled", enabled);
    fields("torqueMultiplier", torqueMultiplier);
}

void GibGroup::GibDissolveData::Describe(Fields& fields) {
    fields("delay", delay);
    fields("duration", duration);
}

void GibGroup::GibParentingData::Describe(Fields& fields) {
    fields("changeParent", changeParent);
    fields.Optional("parentTransform", parentTransform);
    fields("scaleAdjustment", scaleAdjustment);
}

void GibGroup::Describe(Fields& fields) {
    fields("gibs", gibs);
    fields("gibifyOn", gibifyOn);
    fields("forces", forces);
    fields("torque", torque);
    fields("dissolve", dissolve);
    fields("parenting", parenting);
    fields.Method("Gibify", &GibGroup::Gibify);
    fields.Method("Execute", &GibGroup::Execute);
    fields.Method("FindGibs", &GibGroup::FindGibs);
}

void GibGroup::FindGibs() {
    gibs = GetComponentsInChildren<Gib>(true);
}

void GibGroup::Execute(ExecuteOnType type) {
    // The lifecycle hooks all pass through here, and only the one that matches gibifyOn has an
    // effect.
    if (type == gibifyOn) Gibify();
}

void GibGroup::Gibify() {
    // The flag is set before any piece is touched, so a repeated or nested call returns without
    // throwing the pieces again.
    if (std::exchange(_gibified, true)) return;
    for (const Ref<Gib>& gib : gibs) {
        // Activation comes first because it ends the body's kinematic state; an impulse given to a
        // kinematic body would not move it.
        gib->Activate(*this);
        if (parenting.changeParent) Reparent(*gib->GetTransform());
        if (forces.enabled) Throw(*gib);
    }
}

void GibGroup::Reparent(Transform& piece) const {
    using Adjustment = GibParentingData::ScaleAdjustmentType;
    piece.SetParent(parenting.parentTransform ? parenting.parentTransform->Parent() : nullptr);
    // The scale is read after the parent changes, since a local scale is relative to the current
    // parent.
    const Vector3 scale = piece.LocalScale();
    if (parenting.scaleAdjustment == Adjustment::Normalized) {
        // Scales the vector to length 1, so (2, 2, 1) becomes about (0.67, 0.67, 0.33), keeping
        // the proportions.
        piece.SetLocalScale(Normalized(scale));
    } else if (parenting.scaleAdjustment == Adjustment::AverageFromAxes) {
        // Makes the scale uniform: (1, 2, 3) becomes (2, 2, 2).
        piece.SetLocalScale(Vector3((scale.x + scale.y + scale.z) / 3));
    }
}

Vector3 GibGroup::DrawForce(const Gib& gib) const {
    Vector3 force = Random::OnUnitSphere();
    force *= forces.sphericalForcePower.GetRandom();
    // Only the random part is folded upward, before the other forces are added, so a world or
    // pivotal force can still push the piece down.
    if (forces.hemiSphericalForce) force.y = std::abs(force.y);
    force += forces.worldForceDirection * forces.worldForcePower.GetRandom();
    if (forces.pivotalForcePivot) {
        // Measures from the centre of the visible bounds, which can lie away from the piece's
        // transform.
        const Vector3 away = Normalized(gib.GetRenderer()->GetBounds().center - forces.pivotalForcePivot->Position());
        force += away * forces.pivotalForcePower.GetRandom();
    }
    return force;
}

void GibGroup::Throw(const Gib& gib) const {
    const Vector3 force = DrawForce(gib);
    gib.GetRigidbody()->AddForce(force, ForceMode::Impulse);
    if (!torque.enabled) return;
    // Tumbling follows the throw: its z drives the spin about x and its x the spin about z, while
    // yaw is random. A force of (3, 4, 1) with multiplier 0.5 gives 0.5 about x, 1.5 about z and a
    // yaw within 1 either way.
    const Vector3 spin{force.z, Random::Range(-LARGEST_YAW_TORQUE, LARGEST_YAW_TORQUE), force.x};
    gib.GetRigidbody()->AddTorque(spin * torque.torqueMultiplier, ForceMode::Impulse);
}
