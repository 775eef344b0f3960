#pragma once

#include <deque>

#include "engine/render/gl/view.h"
#include "engine/render/mesh_renderer.h"

namespace Gl {

/// The meshes that one camera sees, in drawing order and cut into batches that look alike.
class DrawList {
public:
    /// What meshes must have in common to be one draw.
    struct Look {
        const Material* material;
        const PropertyBlock* block;
        bool receivesShadows = false;
        bool blocksSight = false;  ///< It may stand between the eye and the player.
        Vector3 position;          ///< Only for a dashed outline, which runs around it.

        /// The block's value, or the material's.
        float GetFloat(ShaderProperty property) const;
        bool operator==(const Look& other) const;
    };

    /// A range of `Meshes`.
    struct Batch {
        Look look;
        std::size_t first;
        std::size_t end;
    };

    explicit DrawList(const View& view);

    const std::vector<PosedMesh*>& Meshes() const { return _meshes; }
    /// The opaque ones first.
    const std::vector<Batch>& Batches() const { return _batches; }
    /// All on this side of the horizon, in view or not.
    const std::vector<PosedMesh*>& ShadowCasters() const { return _casters; }

private:
    struct Item {
        PosedMesh* mesh;
        int look;
        float distance;
    };

    void AddRenderer(MeshRenderer& renderer);
    void AddLooseMeshes();
    void Add(PosedMesh& mesh, const Look& look);
    bool BlocksSight(const PosedMesh& mesh) const;
    void FormBatches();

    const View& _view;
    std::optional<Vector3> _seeThroughTo;
    std::vector<Look> _looks;
    std::vector<Item> _items;
    std::deque<PosedMesh> _looseMeshes;
    std::vector<PosedMesh*> _meshes;
    std::vector<Batch> _batches;
    std::vector<PosedMesh*> _casters;
};

}  // namespace Gl
