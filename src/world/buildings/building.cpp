/*
 * Sets up a building's planet, delivery point and optional billboard, then turns the billboard in
 * the late step while it is active. A delivery point or animator that is not assigned is taken
 * from the building itself.
 */
#include "world/buildings/building.h"

#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/scene/transform.h"
#include "foundation/animation/animator_event_handler.h"
#include "world/level/billboard.h"
#include "world/level/level.h"

void Building::Describe(Fields& fields) {
    LevelElement::Describe(fields);
    fields("elementIndex", elementIndex);
    fields.Optional("gibPoint", gibPoint);
    fields("billboard", billboard);
    fields("billboardLookAt", billboardLookAt);
    fields.Optional("animator", animator);
    fields.Optional("animatorEventHandler", animatorEventHandler);
}

void Building::OnFieldsChanged() {
    if (!animator) animator = GetComponent<Animator>();
    // The handler is looked up through the animator, so the animator has to be found first.
    if (!animatorEventHandler && animator) animatorEventHandler = animator->GetComponent<AnimatorEventHandler>();
}

void Building::Initialize(Ref<Level> level, Action<> onInitialized) {
    _planet = level->GetPlanet();
    if (!gibPoint) gibPoint = GetTransform();
    _usingBillboard = billboard.Enabled() && billboard.Value();
    // A billboard that is assigned but not enabled is switched off here, and OnLateStep leaves it
    // alone.
    if (billboard.Value()) billboard.Value()->SetActive(_usingBillboard);
    LevelElement::Initialize(level, onInitialized);
}

void Building::OnLateStep(float, bool) {
    if (!_usingBillboard || !billboard.Value()->ActiveInHierarchy()) return;
    TurnBillboard(*billboard.Value(), *GetTransform(), billboardLookAt);
}
