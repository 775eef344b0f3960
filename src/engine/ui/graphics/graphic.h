#pragma once

#include <optional>

#include "engine/assets/asset.h"
#include "engine/ui/graphics/graphic_mesh.h"
#include "engine/ui/ui_component.h"

/// A way of drawing graphics: "kit/materials/" `overlay` and `overlay_grey`.
class GraphicMaterial : public AssetObject {
public:
    void Describe(Fields& fields) override;

    bool grey = false;
    bool additive = false;
};

/// Base of all that is drawn on a canvas and can be hit by a touch. By itself it draws nothing.
class Graphic : public UiComponent {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    /// A second colour, multiplied in, with which controls show their state.
    Color StateTint() const { return _stateTint; }
    void SetStateTint(Color tint) { _stateTint = tint; }

    Asset<GraphicMaterial> GetMaterial() const { return material; }
    void SetMaterial(Asset<GraphicMaterial> value) { material = std::move(value); }
    /// Through the flag or the material.
    bool Grey() const { return grey || (material && material->grey); }
    void SetGrey(bool value) { grey = value; }

    /// Unless set, a graphic catches touches exactly when something at or above its node handles them.
    std::optional<bool> RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool catches) { raycastTarget = catches; }
    /// The area that catches touches, in its own space.
    Rect HitRect() const;

    /// Rebuilt only after a change.
    const GraphicMesh& GetMesh();

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override { MarkMeshDirty(); }

protected:
    virtual void BuildMesh(const Rect& rect, GraphicMesh& mesh) {}
    /// For a mesh that depends on something outside the graphic.
    virtual bool MeshOutdated() const { return false; }
    void MarkMeshDirty() { _meshRect.reset(); }

private:
    Color color;
    Asset<GraphicMaterial> material;
    bool grey = false;
    std::optional<bool> raycastTarget;
    float hitPadding = 0;  ///< Widens the area that catches touches on every side.

    Color _stateTint;
    GraphicMesh _mesh;
    std::optional<Rect> _meshRect;  ///< What the mesh was built for.
};

/// Draws nothing and always catches touches.
class HitArea : public Graphic {
public:
    HitArea() { SetRaycastTarget(true); }
};

/// Cuts what lies below its node, and the touches on it, to the node's rectangle.
class RectClip : public UiComponent {};
