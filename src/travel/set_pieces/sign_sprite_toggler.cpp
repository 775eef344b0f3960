/*
 * Shows or hides a sign by the player's squared distance and sets its alpha from a curve.
 * Initialize must run first, since it picks the limits and builds the curve that each fixed step
 * reads.
 */
#include "travel/set_pieces/sign_sprite_toggler.h"

#include "engine/data/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/transform.h"
#include "shell/publisher/remotes.h"
#include "world/level/level.h"

REGISTER_COMPONENT(SignSpriteToggler);

void SignSpriteToggler::Describe(Fields& fields) {
    LevelElement::Describe(fields);
    fields("spriteRenderer", spriteRenderer);
    fields("minDistanceOverride", minDistanceOverride);
    fields("maxDistanceOverride", maxDistanceOverride);
}

void SignSpriteToggler::Initialize(Ref<Level> level, Action<> onInitialized) {
    const auto& config = Remotes::Config();
    const float minDistance =
        minDistanceOverride.Enabled() ? minDistanceOverride.Value() : config.worldUIMinRenderDistance;
    _maxDistance = maxDistanceOverride.Enabled() ? maxDistanceOverride.Value() : config.worldUIMaxRenderDistance;
    // Alpha falls from 1 at the minimum to 0 at the maximum. The default limits, 2800 and 3900,
    // are squares of about 53 and 62 units.
    _distanceCurve = Curve::EaseInOut(minDistance, 1, _maxDistance, 0);
    LevelElement::Initialize(level, onInitialized);
}

void SignSpriteToggler::OnFixedStep(float fixedDeltaTime, bool force) {
    const float distanceSqr = SqrMagnitude(GetTransform()->Position() - GetLevel()->PlayerPosition());
    spriteRenderer->SetEnabled(distanceSqr < _maxDistance);
    // A hidden sign keeps its last colour.
    if (!spriteRenderer->Enabled()) return;
    Color color = spriteRenderer->GetColor();
    // Only alpha changes, so the sign's tint survives.
    color.a = _distanceCurve.Evaluate(distanceSqr);
    spriteRenderer->SetColor(color);
}
