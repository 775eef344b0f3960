#pragma once

#include "engine/render/line_renderer.h"

/// A ribbon that its object leaves behind. Its first point is the newest.
class TrailRenderer : public LineRenderer {
public:
    TrailRenderer();

    bool Emitting() const { return emitting; }
    /// What was laid down before fades as usual.
    void SetEmitting(bool value);
    void Clear();

    void Describe(Fields& fields) override;

private:
    void OnDeactivated() override;
    void OnLateFrame() override;

    bool emitting = true;
    float time = 0.25f;  ///< Seconds that a point lasts.
    float minDistance = 0.05f;

    std::vector<float> _birthTimes;
};
