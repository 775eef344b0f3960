#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

class Scene;

/// A named node of a scene, with a transform and components. The scene owns it; everything else holds a `Ref`.
class SceneObject final : public SceneEntity {
public:
    /// A new, empty, active object under a parent or in the active scene.
    static Ref<SceneObject> Create(std::string name, Ref<Transform> parent = nullptr);

    SceneObject();
    ~SceneObject() override;

    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, joined by slashes.
    std::string Path() const;
    int Layer() const { return _layer; }
    void SetLayer(int layer);
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    /// Absent for a template.
    Ref<Scene> GetScene() const;
    /// Makes the object a root that outlives scene loads.
    void KeepAcrossScenes();

    /// On an active object the first hooks run inside the call. A class derived from `Transform` takes the place of
    /// the present transform.
    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T*>(AddComponent(std::make_unique<T>()));
    }
    Component* AddComponent(std::unique_ptr<Component> component);
    /// In the order added, the transform first. Copy it before calling code that may add or destroy components.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    /// The first component that passes the test, or null: remembered for the last few tests until the components
    /// change, since an object's list is searched many times a frame and each test reads every component it meets.
    SceneEntity* FirstComponent(EntityTest test) const;

    /// The nearest descendant with that name; in a path of names ("panel/title") each lies somewhere below the last.
    Ref<SceneObject> Find(std::string_view path) const;

    void Describe(Fields& fields) override;

private:
    friend class Component;
    friend class SceneEntity;
    friend class SceneGraph;
    friend class Transform;

    void DestroySelf();
    /// `AddComponent` for a caller that knows whether the component is a transform, as a clone does from the
    /// original's place of it.
    Component* Attach(std::unique_ptr<Component> component, bool transform);
    void ReplaceTransform(std::unique_ptr<Component> replacement);
    void ForgetFoundComponents() const { _found = {}; }

    struct FoundComponent {
        EntityTest test = nullptr;
        SceneEntity* component = nullptr;
    };
    static constexpr std::size_t FOUND_KEPT = 4;

    std::string _name;
    std::string _tag;
    int _layer = 0;
    bool _active = true;
    bool _activeInHierarchy = false;
    bool _destroying = false;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    mutable std::array<FoundComponent, FOUND_KEPT> _found{};
    mutable std::uint8_t _nextFound = 0;
    bool _unwinding = false;      ///< Its components are being destroyed with it: nothing found is kept.
    Scene* _scene = nullptr;      ///< Of a root; null below a root and for a template.
    std::size_t _ownerIndex = 0;  ///< Its place in the graph's list of objects.
};

/// Where a clone goes: under `parent` or into the active scene, at its own local pose unless a world pose is given.
struct Placement {
    Ref<Transform> parent;
    const Vector3* position = nullptr;
    const Quaternion* rotation = nullptr;
};

/// Clones the object that an entity belongs to and gives the entity's counterpart.
SceneEntity* CloneEntity(SceneEntity& original, const Placement& placement);

/// Clones a template or a live object with its subtree. Described fields are copied, inner references and wired
/// listeners point at the copies, and the hooks of an active clone run inside the call.
template <class T>
Ref<T> Instantiate(const Ref<T>& original, Ref<Transform> parent = nullptr) {
    return EntityAs<T>(CloneEntity(dynamic_cast<SceneEntity&>(*original), {parent}));
}
template <class T>
Ref<T> Instantiate(const Ref<T>& original, const Vector3& position, const Quaternion& rotation,
                   Ref<Transform> parent = nullptr) {
    return EntityAs<T>(CloneEntity(dynamic_cast<SceneEntity&>(*original), {parent, &position, &rotation}));
}
