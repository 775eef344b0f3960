#pragma once

#include <memory>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/mesh_data.h"

/// A lighter form of a mesh, drawn in its place where the difference is too small to see.
struct MeshForm {
    std::shared_ptr<const MeshData> data;
    float error = 0;  ///< The farthest that its surface strays from the mesh's, in the mesh's units.
};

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

    /// Lighter forms for the view and for the shadow map, each on the same joints and within the bounds, in the order
    /// of their errors; a caster form is lighter than the caster. `SetData` drops them. Throws as `SetData` does.
    void AddForm(MeshData data, float error);
    void AddCasterForm(MeshData data, float error);
    const std::vector<MeshForm>& Forms() const { return _forms; }
    const std::vector<MeshForm>& CasterForms() const { return _casterForms; }
    /// The lightest form that strays by at most `error` in the mesh's units: 0 for the geometry itself, then the forms
    /// from 1 on. A form in use, `current`, is kept a little longer, so that one at the switch does not flicker.
    int FormWithin(float error, int current = 0) const;
    const MeshData& Form(int index) const { return index == 0 ? _data : *_forms.at(index - 1).data; }
    /// The same for the shadow map, whose form 0 is the caster.
    int CasterWithin(float error, int current = 0) const;
    const MeshData& Caster(int index) const { return index == 0 ? CasterData() : *_casterForms.at(index - 1).data; }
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
    std::vector<MeshForm> _forms;
    std::vector<MeshForm> _casterForms;
    Bounds _bounds;
    int _revision = 0;
};
