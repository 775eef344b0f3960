#pragma once

#include "engine/core/shared.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "shell/config/resource_type.h"

class Animator;
class Level;
class NPCData;
class PickupObject;
class ResourceData;

/// The arrow over the player that points to the nearest source of a resource, to a kind of creature or to a fixed
/// point. It hides itself when the target is reached or none is left.
class ResourceGuide : public Component {
public:
    static constexpr float TARGET_REACHED_RANGE_SQR = 9;

    /// Moves the arrow from its character into the level.
    void Initialize(Ref<Level> level);
    /// The player calls this after every frame's updates.
    void OnLateStep(float deltaTime);

    /// Without a kind it points at the position set before, until it is deactivated.
    void Activate(Ref<Transform> follow, Asset<ResourceData> resourceData);
    void Activate(Ref<Transform> follow, Asset<NPCData> npcData);
    void SetTargetPosition(Vector3 position) { _targetPosition = position; }
    void Deactivate();
    void ActivateDebug();

    bool Active() const { return _active; }
    const Asset<NPCData>& CurrentNpcData() const { return _currentNpcData; }
    const Asset<ResourceData>& CurrentResourceData() const { return _currentResourceData; }

    void Describe(Fields& fields) override;

private:
    void Teardown() override { _level = nullptr; }

    void Show();
    bool KeepGuiding();
    /// Both answer whether there is a target that is not yet reached.
    bool UpdateResourceTarget();
    bool UpdateNpcTarget();
    Ref<SceneEntity> FindSource(ResourceType type) const;
    bool Aim(Ref<SceneEntity> target);
    bool TargetReached() const;
    void SetPreviewObject(const Asset<ResourceData>& resourceData);

    Ref<Transform> previewObjectPoint;
    float arrowFollowSpeed = 15;
    float arrowHeight = 3;
    Ref<Animator> animator;
    ResourceType debugResourceType = ResourceType::None;

    Ref<Level> _level;
    Ref<Transform> _origin;
    Ref<Transform> _target;
    Ref<PickupObject> _currentPreviewObject;
    int _previewRequest = 0;  ///< Tells a template that arrives late from the one wanted now.
    Vector3 _targetPosition;
    float _targetRefreshTime = 0;  ///< Game time.
    bool _specialCase = false;     ///< Pointing at a fixed position.
    bool _active = false;
    Asset<NPCData> _currentNpcData;
    Asset<ResourceData> _currentResourceData;
};
