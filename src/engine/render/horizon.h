#pragma once

#include <optional>

#include "engine/math/geometry.h"
#include "engine/scene/component.h"

/// A solid ball at the heart of a round world. What lies behind it is not drawn, and light and particles take "up" to
/// be away from it.
class Horizon : public Component {
public:
    static Ref<Horizon> Current();
    /// Away from the ball, for a point near its surface.
    static std::optional<Vector3> UpAt(Vector3 point);

    /// Where a line of sight meets the ball or passes nearest to it, as a direction from its centre.
    Vector3 UpInView(const Ray& sight) const;

    void Describe(Fields& fields) override;

    float radius = 1;  ///< World units; no larger than the lowest ground or water.

private:
    void OnActivated() override;
};

/// The space that a ball hides from an eye.
class HiddenCone {
public:
    /// Hides nothing.
    HiddenCone() = default;
    HiddenCone(Vector3 eye, Vector3 ballCentre, float ballRadius);

    /// Whether the whole of a sphere is hidden.
    bool Hides(Vector3 centre, float radius) const;

private:
    Vector3 _eye;
    Vector3 _axis;
    float _sine = 0;
    float _cosine = 1;
    float _start = Math::INFINITE;  ///< Along the axis, to the circle at which the cone touches the ball.
};
