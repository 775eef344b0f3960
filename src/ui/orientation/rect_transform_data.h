#pragma once

#include "engine/math/vector.h"

class Fields;
class RectTransform;

/// The placement of a rectangle of the interface.
struct RectTransformData {
    /// The angles become the rectangle's world rotation.
    void ApplyTo(RectTransform& rect) const;
    void Describe(Fields& fields);

    Vector2 anchoredPosition;
    Vector2 anchorsMin{0.5f, 0.5f};
    Vector2 anchorsMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta;
    Vector3 eulerAngles;
};
