#pragma once

#include "engine/math/curve.h"
#include "engine/math/vector.h"

/// One leg of a route over a planet: an arc about its centre. A route sets off gently and slows down in its last leg.
class ArcLeg {
public:
    /// `leg` counts from 1 to `legCount`; `speed` is in units a second.
    ArcLeg(Vector3 centre, Vector3 from, Vector3 to, int leg, int legCount, float speed);

    bool Finished() const { return _progress >= 1; }
    /// Moves on and answers the new position.
    Vector3 Advance(float deltaTime);

private:
    float MeasureLength() const;

    Vector3 _centre;
    Vector3 _from;  ///< Both from the centre.
    Vector3 _to;
    const Curve* _curve;
    float _duration;  ///< Seconds, on the mover's clock.
    float _progress = 0;
};
