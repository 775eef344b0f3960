#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

/// A mesh as it stands in the world in one frame.
struct PosedMesh {
    Asset<Mesh> mesh;
    std::vector<Matrix4> matrices;  ///< From the mesh's space to the world: of the object, then of each joint.
    Color tint;
    float blend = 0;  ///< Of the blend shape, 0 to 1.
    Bounds bounds;
    float radius = 0;  ///< Of a sphere around `bounds.center`.
    float scale = 1;   ///< The largest of the object's scales, from the mesh's units to the world's.
    /// Of the mesh's forms, those that the camera being drawn shows and casts: 0 for the mesh and its caster.
    int form = 0;
    int casterForm = 0;

    /// Where the device keeps vertices of the mesh in world space. Any change of the pose clears `current`.
    struct StorePlace {
        const MeshData* data = nullptr;  ///< The form that is kept there.
        int generation = 0;
        int offset = 0;
        int capacity = 0;
        bool current = false;
    };
    StorePlace stored;
    StorePlace storedCaster;  ///< Of the mesh's shadow caster, when it has one of its own.
};

/// Draws a mesh. The limbs of a jointed mesh follow the descendants that have the names of its joints.
class MeshRenderer : public Renderer {
public:
    ~MeshRenderer() override;

    const Asset<Mesh>& GetMesh() const { return mesh; }
    /// Another jointed mesh is carried by the same objects, as far as the names of its joints agree.
    void SetMesh(Asset<Mesh> value) { mesh = std::move(value); }
    bool Jointed() const { return mesh && !mesh->Data().joints.empty(); }

    /// 0 to 100.
    float BlendShapeWeight() const { return blendShapeWeight; }
    void SetBlendShapeWeight(float weight) { blendShapeWeight = weight; }
    bool CastsShadows() const { return castShadows; }
    void SetCastsShadows(bool casts) { castShadows = casts; }
    bool ReceivesShadows() const { return receiveShadows; }
    void SetReceivesShadows(bool receives) { receiveShadows = receives; }

    Bounds GetBounds() override { return Pose().bounds; }
    /// Brought up to date by the call.
    PosedMesh& Pose();
    const std::vector<Asset<Material>>& ExtraMaterials() const { return extraMaterials; }

    static const std::vector<MeshRenderer*>& Active();

    void Describe(Fields& fields) override;

private:
    void OnActivated() override;
    void OnDeactivated() override;

    void BindJoints();
    bool UpdateMatrices();
    void UpdateBounds();

    Asset<Mesh> mesh;
    float blendShapeWeight = 0;
    bool castShadows = true;
    bool receiveShadows = true;

    PosedMesh _pose;
    int _meshRevision = 0;
    std::vector<Ref<Transform>> _joints;
};
