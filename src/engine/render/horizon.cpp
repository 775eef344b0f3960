/*
 * Finds which way is up around a ball-shaped world and which spheres the ball hides from an eye.
 * The up queries measure directions from the ball's centre, while the cone precomputes its shape
 * once so that each test costs only a few products.
 */
#include "engine/render/horizon.h"

#include "engine/data/fields.h"
#include "engine/scene/transform.h"

REGISTER_COMPONENT(Horizon);

namespace {

Ref<Horizon> lastActivated;

}  // namespace

Ref<Horizon> Horizon::Current() {
    return lastActivated && lastActivated->ActiveAndEnabled() ? lastActivated : nullptr;
}

std::optional<Vector3> Horizon::UpAt(Vector3 point) {
    Ref<Horizon> horizon = Current();
    if (!horizon) return std::nullopt;
    Vector3 offset = point - horizon->GetTransform()->Position();
    float height = Magnitude(offset) / horizon->radius;
    // For a radius of 10, only points between 8 and 20 units from the centre have an up.
    return height > 0.8f && height < 2 ? std::optional(Normalized(offset)) : std::nullopt;
}

Vector3 Horizon::UpInView(const Ray& sight) const {
    Vector3 centre = GetTransform()->Position();
    float nearest = Dot(centre - sight.origin, sight.direction);
    // A line that misses the ball gets a half chord of 0, which leaves its nearest point.
    float halfChord = std::sqrt(Math::Max(radius * radius - SqrDistance(sight.GetPoint(nearest), centre), 0));
    return Normalized(sight.GetPoint(Math::Max(nearest - halfChord, 0)) - centre);
}

void Horizon::Describe(Fields& fields) {
    fields("radius", radius);
}

void Horizon::OnActivated() {
    lastActivated = this;
}

HiddenCone::HiddenCone(Vector3 eye, Vector3 ballCentre, float ballRadius) {
    float distance = Distance(eye, ballCentre);
    // From inside the ball nothing is hidden: `_start` stays infinite and `Hides` returns false.
    if (distance <= ballRadius) return;
    _eye = eye;
    _axis = (ballCentre - eye) / distance;
    _sine = ballRadius / distance;
    _cosine = std::sqrt(1 - _sine * _sine);
    // At distance 5 and radius 3 the sine is 0.6 and the cosine 0.8, so the touching circle lies
    // 3.2 along the axis.
    _start = distance * _cosine * _cosine;
}

bool HiddenCone::Hides(Vector3 centre, float radius) const {
    Vector3 offset = centre - _eye;
    float along = Dot(offset, _axis);
    if (along - radius < _start) return false;
    float aside = Magnitude(offset - _axis * along);
    // The left side is the depth of the centre within the cone's side, which must exceed the
    // sphere's radius.
    return along * _sine - aside * _cosine > radius;
}
