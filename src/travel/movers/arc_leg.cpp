/*
 * Moves a point along an arc about a centre, at a pace shaped by the leg's place in the route.
 */
#include "travel/movers/arc_leg.h"

#include "foundation/utilities/curves.h"

namespace {

const Curve& CurveOf(int leg, int legCount) {
    // The first test wins: four legs get easeIn, linear, linear, easeOut, and a single leg gets
    // easeIn.
    if (leg == 1) return Curves::easeIn;
    return leg == legCount ? Curves::easeOut : Curves::linear;
}

}  // namespace

ArcLeg::ArcLeg(Vector3 centre, Vector3 from, Vector3 to, int leg, int legCount, float speed)
    : _centre(centre),
      _from(from - centre),
      _to(to - centre),
      _curve(&CurveOf(leg, legCount)),
      _duration(MeasureLength() / speed) {}

float ArcLeg::MeasureLength() const {
    // The last tenth is left out; authored speeds allow for that.
    float length = 0;
    for (int tenth = 1; tenth < 10; ++tenth) {
        length += Distance(Slerp(_from, _to, (tenth - 1) / 10.0f), Slerp(_from, _to, tenth / 10.0f));
    }
    return length;
}

Vector3 ArcLeg::Advance(float deltaTime) {
    // Progress grows evenly and the curve bends only the position, so the leg still lasts
    // _duration. A leg of no length ends at once instead of dividing by zero.
    _progress = _duration > 0 ? _progress + deltaTime / _duration : 1;
    return _centre + Slerp(_from, _to, _curve->Evaluate(_progress));
}
