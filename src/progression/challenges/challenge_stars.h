#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

struct Curve;
class Image;

/// The star that a win adds to a challenge's row: it flies in from below, large and clear, onto its place.
namespace ChallengeStars {

constexpr float FLIGHT_DURATION = 0.5f;  ///< Unscaled seconds.

/// Shows `flyingStar` and gives the transitions, to run together, that bring it onto `target`.
std::vector<Routine> FlyOnto(Ref<Image> flyingStar, Ref<Image> target, const Curve& curve);
/// Puts an image, such as a glow, behind `target`, in the slot that holds it.
void PlaceOnto(Ref<Image> image, Ref<Image> target);

}  // namespace ChallengeStars
