#pragma once

#include "engine/math/curve.h"
#include "engine/render/overlay.h"
#include "engine/render/renderer.h"

/// Draws a ribbon that faces the camera, through points of the world.
class LineRenderer : public Renderer, private OverlaySource {
public:
    LineRenderer() : OverlaySource(false) {}

    const std::vector<Vector3>& Points() const { return _points; }
    void SetPoints(std::vector<Vector3> points) { _points = std::move(points); }

    Bounds GetBounds() override;
    void Describe(Fields& fields) override;

protected:
    void OnActivated() override { SetListed(true); }
    void OnDeactivated() override { SetListed(false); }

    float width = 0.2f;
    Curve widthAlong = Curve::Constant(1);  ///< From the first point to the last.
    Gradient colorAlong;
    bool additive = false;

    std::vector<Vector3> _points;

private:
    void Draw(const Camera& camera, OverlayList& list) override;
};
