/*
 * Moves, turns and dresses two marks, the pointer and the selector, which are shown and hidden
 * independently. All `setPointer` forms pass through `Show`, which places the pointer and changes
 * its sprite unless `setMode` has fixed it. Both marks take their sprites from one list that
 * `OnStarted` fills, so no status may be set before that.
 */
#include "travel/hexsphere/pointer.h"

#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"

REGISTER_COMPONENT(Pointer);

void Pointer::Describe(Fields& fields) {
    fields.Optional("planetTransform", planetTransform);
    fields("status", status);
    fields("ptr", ptr);
    fields("selector", selector);
    fields("ptrRenderer", ptrRenderer);
    fields("selectorRenderer", selectorRenderer);
    fields("defaultPointer", defaultPointer);
    fields("selectedPointer", selectedPointer);
    fields("busyPointer", busyPointer);
    fields("buildValidPtr", buildValidPtr);
    fields("buildInvalidPtr", buildInvalidPtr);
    fields("targetedPtr", targetedPtr);
    fields("spinSpeed", spinSpeed);
}

void Pointer::OnStarted() {
    // The order must match `PointerStatus`, whose values serve as indices: `BUSY` is 2 and picks
    // `busyPointer`. A new status needs its sprite at the same place.
    pointers = {defaultPointer, selectedPointer, busyPointer, buildValidPtr, buildInvalidPtr, targetedPtr};
}

void Pointer::OnFrame() {
    // Scaled by the frame time, so the speed does not depend on the frame rate: 25 degrees a
    // second over 0.02 seconds is half a degree.
    const Quaternion spin = Quat::AngleAxis(spinSpeed * Time::Delta(), Vec3::UP);
    if (showing) ptr->Rotate(spin);
    if (selecting) selector->Rotate(spin);
}

void Pointer::SetStatus(PointerStatus newStatus) {
    status = newStatus;
    ptrRenderer->SetSprite(pointers.at(static_cast<int>(status)));
}

void Pointer::Show(PointerStatus newStatus, Vector3 position) {
    ptr->SetActive(true);
    ptr->SetPosition(position);
    showing = true;
    // A fixed mode holds back only the sprite; the pointer still moves and appears.
    if (!modeSet) SetStatus(newStatus);
}

void Pointer::setPointer(PointerStatus newStatus, Vector3 position) {
    Show(newStatus, position);
    // Without a planet the pointer keeps the direction it had.
    if (planetTransform) ptr->SetUp(position - planetTransform->Position());
}

void Pointer::setPointer(PointerStatus newStatus, Vector3 position, Vector3 normal) {
    Show(newStatus, position);
    ptr->SetUp(normal);
}

void Pointer::setPointer(PointerStatus newStatus, Ref<Transform> target) {
    setPointer(newStatus, target->Position(), target->Up());
}

void Pointer::setPointer(PointerStatus newStatus, Vector3 position, Vector3 reference, float scaleFactor) {
    setPointer(newStatus, position, position - reference);
    // Builds on the current scale, so two calls with a factor of 2 leave the pointer four times as
    // large.
    ptr->SetLocalScale(ptr->LocalScale() * scaleFactor);
}

void Pointer::unsetPointer() {
    ptr->SetActive(false);
    showing = false;
}

void Pointer::setSelected(PointerStatus look, Vector3 position, Ref<SceneObject> target) {
    selector->SetActive(true);
    selector->SetPosition(position);
    // The position itself is used as the direction, so the mark stands upright on a planet centred
    // on the world origin.
    selector->SetUp(position);
    selectorRenderer->SetSprite(pointers.at(static_cast<int>(look)));
    selecting = true;
    selectedObj = target;
    // As a child of the target, the selector moves along with it.
    if (target) selector->SetParent(target->GetTransform());
}

void Pointer::Deselect() {
    selector->SetActive(false);
    // Brings the selector back under this object, so it no longer depends on the former target.
    // The scale is then reset, as it is relative to the parent.
    selector->SetParent(GetTransform());
    selector->SetLocalScale(Vec3::ONE);
    selecting = false;
    selectedObj = nullptr;
}

void Pointer::setMode(PointerStatus newStatus) {
    // Sets the sprite directly and not through `Show`, so a new mode replaces one that is already
    // fixed.
    SetStatus(newStatus);
    modeSet = true;
}
