/*
 * Builds the flight of a won star onto its place in the row, and puts an image such as a glow
 * behind that place. FlyOnto returns fade, scale and move transitions of equal length and the same
 * curve, which the caller has to run.
 */
#include "progression/challenges/challenge_stars.h"

#include "engine/math/curve.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "ui/transitions/transitions.h"

namespace ChallengeStars {
namespace {

constexpr float START_SCALE = 5;
constexpr float START_DROP = 200;  ///< Reference units below the target.

}  // namespace

std::vector<Routine> FlyOnto(Ref<Image> flyingStar, Ref<Image> target, const Curve& curve) {
    const Ref<Transform> star = flyingStar->GetTransform();
    const Vector3 end = target->GetTransform()->Position();
    // The drop follows the target's own up direction and the star's world scale, so it looks the
    // same on a turned or scaled screen: at a scale of 0.5 the star starts 100 world units below.
    const Vector3 start = end - target->GetTransform()->Up() * (START_DROP * star->LossyScale().y);
    flyingStar->SetActive(true);
    std::vector<Routine> flight;
    flight.push_back(TransitionGraphicColor(flyingStar, FLIGHT_DURATION, flyingStar->GetColor().WithAlpha(0),
                                            flyingStar->GetColor().WithAlpha(1), curve)
                         .GetTransition(true));
    flight.push_back(
        TransitionLocalScale(star, FLIGHT_DURATION, Vec3::ONE * START_SCALE, Vec3::ONE, curve).GetTransition(true));
    flight.push_back(TransitionPosition(star, FLIGHT_DURATION, start, end, curve).GetTransition(true));
    return flight;
}

// Behind the star, in its place, so that it follows the star when the screen turns.
void PlaceOnto(Ref<Image> image, Ref<Image> target) {
    const Ref<Transform> glow = image->GetTransform();
    glow->SetParent(target->GetTransform()->Parent(), false);
    glow->SetAsFirstSibling();
    // The new parent gives the old offset a different origin, so it is reset to zero.
    image->GetRectTransform()->SetAnchoredPosition(Vec2::ZERO);
}

}  // namespace ChallengeStars
