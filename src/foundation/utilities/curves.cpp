/*
 * Straightens a curve by giving both ends of every segment its slope.
 */
#include "foundation/utilities/curves.h"

void Curves::SetCurveLinear(Curve& curve) {
    std::vector<CurveKey>& keys = curve.keys;
    if (keys.empty()) return;
    keys.front().inTangent = 0;
    keys.back().outTangent = 0;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        // From (0, 0) to (0.5, 2) the slope is 4.
        const float slope = (keys[i].value - keys[i - 1].value) / (keys[i].time - keys[i - 1].time);
        keys[i - 1].outTangent = slope;
        keys[i].inTangent = slope;
    }
}
