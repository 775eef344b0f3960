/*
 * Adds the object's position at the front of the line's points as it moves, and drops points from
 * the back once they are older than `time`. `_points` and `_birthTimes` run in parallel, newest
 * first, so a change to one must be made to the other.
 */
#include "engine/render/trail_renderer.h"

#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/scene/transform.h"

REGISTER_COMPONENT(TrailRenderer);

TrailRenderer::TrailRenderer() {
    widthAlong = Curve::Linear(0, 1, 1, 0);
    colorAlong = Gradient::Between(Color::WHITE.WithAlpha(0.85f), Color::WHITE.WithAlpha(0));
}

void TrailRenderer::Describe(Fields& fields) {
    LineRenderer::Describe(fields);
    fields("emitting", emitting);
    fields("time", time);
    fields("minDistance", minDistance);
    fields.Method("SetEmitting", &TrailRenderer::SetEmitting);
    fields.Method("Clear", &TrailRenderer::Clear);
}

void TrailRenderer::SetEmitting(bool value) {
    // A new stroke must not be joined to what is left of the last.
    if (value && !emitting) Clear();
    emitting = value;
}

void TrailRenderer::Clear() {
    _points.clear();
    _birthTimes.clear();
}

void TrailRenderer::OnDeactivated() {
    LineRenderer::OnDeactivated();
    Clear();
}

void TrailRenderer::OnLateFrame() {
    // The oldest point is last, so the loop can stop at the first that is young enough. It runs
    // before `emitting` is checked, so a stopped trail still shrinks away.
    while (!_birthTimes.empty() && Time::Now() - _birthTimes.back() > time) {
        _birthTimes.pop_back();
        _points.pop_back();
    }
    if (!emitting) return;

    Vector3 position = GetTransform()->Position();
    // Measured from the newest point and not from the last frame, so slow movement adds up until
    // it is far enough.
    if (!_points.empty() && Distance(position, _points.front()) < minDistance) return;
    _points.insert(_points.begin(), position);
    _birthTimes.insert(_birthTimes.begin(), Time::Now());
}
