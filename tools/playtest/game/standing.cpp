// How scenery stands against other scenery.

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "engine/math/geometry.h"
#include "engine/math/matrix.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/transform.h"
#include "playtest/nodes.h"
#include "playtest/registry.h"
#include "playtest/session.h"

namespace Playtest {

namespace {

/// The lowest and highest points of the shown meshes at and below the node, along the upright of `frame`; none when
/// nothing is drawn there.
std::optional<std::pair<float, float>> HeightRange(const SceneObject& node, const Transform& frame) {
    const Matrix4 toFrame = Mat4::Inverse(frame.LocalToWorld());
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
    for (const Ref<MeshRenderer>& renderer : node.GetComponentsInChildren<MeshRenderer>()) {
        if (!renderer->Enabled() || !renderer->GetObject()->ActiveInHierarchy()) continue;
        PosedMesh& pose = renderer->Pose();
        if (!pose.mesh || pose.matrices.empty()) continue;
        const Bounds bounds = pose.mesh->GetBounds().Transformed(toFrame * pose.matrices.front());
        low = std::min(low, bounds.Min().y);
        high = std::max(high, bounds.Max().y);
    }
    if (low > high) return std::nullopt;
    return std::pair{low, high};
}

/// `over.A|B`: how far the lowest point of A's meshes stands above the highest of B's meshes and of B's own place,
/// along B's upright, in units; below 0 where A reaches down into them.
std::string ReadOver(Session&, const std::string& argument) {
    const std::size_t bar = argument.find('|');
    if (bar == std::string::npos) throw Failure("over wants two nodes: over.A|B");
    const Ref<SceneObject> upper = GetNode(std::string_view(argument).substr(0, bar));
    const Ref<SceneObject> lower = GetNode(std::string_view(argument).substr(bar + 1));
    const Transform& frame = *lower->GetTransform();
    const auto above = HeightRange(*upper, frame);
    if (!above) throw Failure(Format("{0} draws no mesh", upper->Path()));
    const auto below = HeightRange(*lower, frame);
    return Format("{0:F2}", above->first - (below ? std::max(below->second, 0.0f) : 0.0f));
}

const RegisterProbe OVER("over", ReadOver);

}  // namespace

}  // namespace Playtest
