#include <algorithm>
#include <cmath>

// Setting scenes up and looking inside them.

#include "engine/assets/assets.h"
#include "engine/assets/content.h"
#include "engine/core/random.h"
#include "engine/core/type_name.h"
#include "engine/data/fields.h"
#include "engine/render/atmosphere.h"
#include "engine/render/window.h"
#include "engine/scene/scenes.h"
#include "engine/scene/transform.h"
#include "platform/device/device.h"
#include "playtest/nodes.h"
#include "playtest/registry.h"
#include "playtest/session.h"

namespace Playtest {

namespace {

/// `spawn props/lantern` clones a template, and `spawn "{use: props/lantern, scale: 2}"` one written in place.
Template<SceneObject> TemplateOf(const Line& line) {
    if (!line.Text(0).starts_with('{')) return Assets::GetTemplate(line.Text(0));
    Content::AddText(line.place, line.Text(0));
    return Assets::GetTemplate(line.place);
}

void Spawn(Session& session, const Line& line) {
    const Ref<Transform> parent = line.ArgumentCount() > 1 ? GetNode(line.Text(1))->GetTransform() : nullptr;
    Instantiate(TemplateOf(line), parent);
    session.Step();
}

/// `content scenes/shop.yaml`: documents that the game's code loads by their address, such as a feature's records.
void AddContent(Session&, const Line& line) {
    Content::AddText(line.Text(0), ReadScriptFile(line.Text(0)));
}

/// `seed 7` starts the shared random numbers again from a seed, so that a draw after it does not depend on how many
/// numbers start-up took.
void SeedRandom(Session&, const Line& line) {
    Random::Seed(line.Integer(0));
}

void Call(Session&, const Line& line) {
    const MemberPath method(line.Text(1));
    std::vector<DataNode> arguments;
    for (std::size_t i = 2; i < line.ArgumentCount(); ++i) arguments.push_back(DataNode::Scalar(line.Text(i)));
    if (!CallMethodOn(*GetEntity(line.Text(0), method.type), method.member, arguments)) {
        throw Failure(Format("{0} lists no method '{1}'", method.type, method.member));
    }
}

void PrintSubtree(const Transform& node, int depth, int deepest) {
    std::vector<std::string> classes;
    for (const auto& owned : node.GetObject()->Components()) {
        const Component& component = *owned;
        classes.push_back(TypeName(typeid(component)));
    }
    fmt::print("{:{}}{}{} [{}]\n", "", 2 * depth, node.Name(), node.IsActive() ? "" : " (inactive)",
               Join(" ", std::span(classes).subspan(1)));
    if (depth == deepest) return;
    for (const Ref<Transform>& child : node.Children()) PrintSubtree(*child, depth + 1, deepest);
}

void PrintNodes(Session&, const Line& line) {
    const int deepest = line.ArgumentCount() > 1 ? line.Integer(1) : 2;
    const bool all = line.ArgumentCount() == 0 || line.Text(0) == "*";
    for (const Ref<SceneObject>& root : all ? Scenes::Roots() : std::vector{GetNode(line.Text(0))}) {
        PrintSubtree(*root->GetTransform(), 0, deepest);
    }
}

std::string ReadField(Session&, const std::string& argument) {
    const MemberPath path(argument);
    const std::optional<Field> field = FindField(*GetEntity(path.node, path.type), path.member);
    if (!field) throw Failure(Format("{0} lists no field '{1}'", path.type, path.member));
    return ProbeText(field->Write());
}

std::string CountActive(Session&, const std::string& path) {
    return ToText(
        std::ranges::count_if(FindNodes(path), [](const Ref<SceneObject>& node) { return node->ActiveInHierarchy(); }));
}

/// `children.NODE`: the names of the node's active children in their order, joined by commas.
std::string ActiveChildren(Session&, const std::string& path) {
    std::vector<std::string> names;
    for (const Ref<Transform>& child : GetNode(path)->GetTransform()->Children()) {
        if (child->GetObject()->IsActive()) names.push_back(child->Name());
    }
    return Join(",", names);
}

std::string ReadPosition(Session&, const std::string& path) {
    const Vector3 position = GetNode(path)->GetTransform()->Position();
    return Format("{0:F2} {1:F2} {2:F2}", position.x, position.y, position.z);
}

/// `tilt.NODE`: how far the node's upright leans from its parent's, in whole degrees.
std::string ReadTilt(Session&, const std::string& path) {
    const Ref<Transform> node = GetNode(path)->GetTransform();
    const Ref<Transform> parent = node->Parent();
    const Vector3 up = node->Up();
    const Vector3 upright = parent ? parent->Up() : Vec3::UP;
    const float cosine = std::clamp(Dot(up, upright) / (Magnitude(up) * Magnitude(upright)), -1.0f, 1.0f);
    return Format("{0:F0}", std::acos(cosine) * Math::RAD_TO_DEG);
}

std::string ReadStatistic(Session& session, const std::string& name) {
    if (name == "objects") return ToText(Scenes::ObjectCount());
    if (name == "memory") return ToText(static_cast<long>(Platform::Device().UsedMemoryMegabytes()));
    if (name != "draws" && name != "triangles")
        throw Failure("the statistics are objects, draws, triangles and memory");
    session.GetWindow().DrawFrame();
    const RenderStats stats = session.GetWindow().Stats();
    return ToText(name == "draws" ? stats.draws : stats.triangles);
}

/// The world's fog as the shaders get it: its start and end distances, in whole units.
std::string ReadFog(Session&, const std::string&) {
    const Atmosphere& atmosphere = Atmosphere::Current();
    return Format("{0:F0} {1:F0}", atmosphere.fogStartDistance, atmosphere.fogEndDistance);
}

const RegisterCommand SPAWN("spawn ADDRESS [PARENT]", Spawn);
const RegisterCommand CONTENT("content FILE", AddContent);
const RegisterCommand SEED("seed N", SeedRandom);
const RegisterCommand CALL("call NODE Type.Method [ARG...]", Call);
const RegisterCommand NODES("nodes [NODE [DEPTH]]", PrintNodes);

const RegisterProbe FIELD("field", ReadField);
const RegisterProbe COUNT("count", CountActive);
const RegisterProbe CHILDREN("children", ActiveChildren);
const RegisterProbe POSITION("position", ReadPosition);
const RegisterProbe TILT("tilt", ReadTilt);
const RegisterProbe STATS("stats", ReadStatistic);
const RegisterProbe FOG("fog", ReadFog);

}  // namespace

}  // namespace Playtest
