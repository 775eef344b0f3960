/*
 * Maps progress to eased progress. Only the "in" curve of each family is written out; the "out"
 * and "in-out" curves are made by mirroring and halving it.
 */
#include "engine/animation/ease.h"

#include "engine/math/scalar.h"

namespace {

/// The families in the order of `Ease`, where each has an in, an out and an in-out member.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };

float BounceOut(float t) {
    const auto arc = [t](float middle, float lowest) {
        const float offset = t - middle / 2.75f;
        return 7.5625f * offset * offset + lowest;
    };
    // Neighbouring arcs meet at 1: at t = 2/2.75 both the second and the third give 1.
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    return t < 2.5f / 2.75f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

float EaseIn(Family family, float t) {
    constexpr float OVERSHOOT = 1.70158f;
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * Math::PI / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Expo: return std::exp2(10 * t - 10);
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Elastic: return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * Math::PI / 3);
        case Family::Back: return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
        case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

}  // namespace

float Eased(Ease ease, float t) {
    // These early returns make the ends exact, as InExpo's formula would give about 0.001 at 0.
    // They also keep Linear and Step away from the family arithmetic below.
    if (t >= 1) return 1;
    if (t <= 0 || ease == Ease::Step) return 0;
    if (ease == Ease::Linear) return t;

    // OutQuad lies 4 after InSine: 4 / 3 is family 1, Quad, and 4 % 3 is 1, "out". At t = 0.25 it
    // gives 1 - 0.75 * 0.75 = 0.4375. Both enums must therefore keep their order.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / 3);
    switch (index % 3) {
        case 0: return EaseIn(family, t);
        case 1: return 1 - EaseIn(family, 1 - t);
        default: return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
    }
}
