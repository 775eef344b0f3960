#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Playtest {

/// Every live object, each before its children.
std::vector<Ref<SceneObject>> AllNodes();
/// The objects that a name, or the end of a path of names, stands for; active ones first. A path may skip levels.
std::vector<Ref<SceneObject>> FindNodes(std::string_view path);
/// The first of them; fails when there is none.
Ref<SceneObject> GetNode(std::string_view path);

/// For "NODE.Type.member" or "Type.member": the class's name and the member's, and what stands before them.
struct MemberPath {
    explicit MemberPath(std::string_view text);

    std::string node;
    std::string type;
    std::string member;
};

/// The node's component of a class, or the node itself for "SceneObject"; the path "*" stands for any node.
/// Fails when there is none.
Ref<SceneEntity> GetEntity(std::string_view path, std::string_view type);

/// The same, but absent when there is none.
Ref<SceneEntity> FindEntity(std::string_view path, std::string_view type);

}  // namespace Playtest
