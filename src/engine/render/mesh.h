#pragma once

#include <memory>

#include "engine/assets/asset.h"
#include "engine/render/mesh_data.h"

/// Geometry for renderers and colliders: built by code, the model at "models/ADDRESS", or stored as data (positions,
/// normals and triangles, with the bounds that it is culled by) by a tool that prepares it ahead.
class Mesh : public AssetObject {
public:
    Mesh() = default;
    explicit Mesh(MeshData data) { SetData(std::move(data)); }

    const MeshData& Data() const { return _data; }
    /// Replaces the geometry, adds normals when it has none and recalculates the bounds. Throws for a bad index.
    void SetData(MeshData data);
    const std::vector<Vector3>& Vertices() const { return _data.positions; }
    const std::vector<int>& Triangles() const { return _data.triangles; }
    /// A coarser form of the same geometry, on the same joints, that the shadow map draws in its place; without one the
    /// geometry itself. `SetData` drops it. Throws as `SetData` does.
    const MeshData& CasterData() const { return _caster ? *_caster : _data; }
    void SetCaster(MeshData data);
    /// Changes with every `SetData`, and is never the same for two geometries.
    int Revision() const { return _revision; }

    const Bounds& GetBounds() const { return _bounds; }
    void SetBounds(const Bounds& bounds) { _bounds = bounds; }
    void RecalculateBounds() { _bounds = _data.CalculateBounds(); }

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

private:
    MeshData _data;
    std::shared_ptr<const MeshData> _caster;
    Bounds _bounds;
    int _revision = 0;
};
