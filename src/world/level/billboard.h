#pragma once

class Transform;

/// Turns a part of an element to the world camera. With `lookAt` it copies the camera's rotation; without, it lies
/// in the owner's ground plane and only swings about the owner's up axis.
void TurnBillboard(Transform& part, const Transform& owner, bool lookAt);
