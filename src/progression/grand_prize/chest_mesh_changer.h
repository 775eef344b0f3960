#pragma once

#include "engine/scene/component.h"

class Mesh;
class MeshRenderer;

namespace Qivra::Misc {

/// Dresses a chest model in the lid and base of the pool that it stands for.
class ChestMeshChanger : public Component {
public:
    /// An absent mesh leaves its part as it is.
    void SetMesh(const Asset<Mesh>& bottomMesh, const Asset<Mesh>& topMesh);

    void Describe(Fields& fields) override;

private:
    Ref<MeshRenderer> bottomMeshFilter;
    Ref<MeshRenderer> topMeshFilter;
};

}  // namespace Qivra::Misc
