#pragma once

#include "foundation/utilities/toggling.h"

#include "characters/equipment/equipment_piece.h"
#include "engine/assets/asset.h"
#include "engine/core/ordered_map.h"
#include "engine/math/vector.h"
#include "shell/config/resource_type.h"

class IInteractable;
class ToolData;
class TrailRenderer;

namespace Data::Repositories::ToolsRepository {
class ToolEntity;
}
namespace Interfaces {
class IAttackable;
}

/// A tool in a character's hand. While it swings it sweeps rays across the arc and hits what they meet.
class Tool : public EquipmentPiece {
public:
    using ToolEntity = Data::Repositories::ToolsRepository::ToolEntity;

    /// Puts the tool, hidden, into the hand and calls back at once.
    void Initialize(Ref<Pawn> pawn, Shared<ToolEntity> entity, Template<Tool> toolTemplate,
                    Action<Ref<Tool>> callback = {});
    void Toggle(bool enable, Toggling how) override;
    void OnUpdate(float deltaTime);

    const Shared<ToolEntity>& Entity() const { return _entity; }
    const Asset<ToolData>& GetToolData() const { return _toolData; }
    Template<Tool> ToolTemplate() const;
    /// The tip; may be absent.
    Ref<Transform> End() const { return end; }

    /// While interrupted, a swing hits nothing.
    bool Interrupted() const { return _interrupted; }
    void SetInterrupted(bool interrupted) { _interrupted = interrupted; }
    /// Hands a collider's interactable and target to the holder, once in a swing.
    void DetectInteraction(Ref<Collider> targetCollider);
    void ClearDetected();
    /// Counts towards the report that is sent when the tool is put away.
    void AddFarmingResource(ResourceType resource, int amount);

    void ToggleTrails(bool enable, bool force);
    void StartInteraction() { ToggleTrails(true, false); }
    void StopInteraction() { ToggleTrails(false, false); }
    /// Of the holder's animator, while the tool is shown.
    void SetSpeed(float speed);

    void PrepareForPreview(Shared<ToolEntity> entity);
    void SetVisibleForPreview();
    void ForceSetup();

    void Describe(Fields& fields) override;

private:
    bool Swinging() const;
    void CheckInteractions();
    Vector3 ArcEnd(float side) const;
    void CastRays(const Vector3& from, const Vector3& to, int minimumRays);
    void ApplyCooldown();
    void SendAnalytic();

    Ref<Transform> pivot;
    Ref<Transform> handle;  ///< The point that sits in the hand.
    Ref<Transform> end;
    std::vector<Ref<TrailRenderer>> trails;

    Ref<Pawn> _pawn;
    Ref<Transform> _skinTransform;
    Shared<ToolEntity> _entity;
    Asset<ToolData> _toolData;
    bool _trailsEnabled = false;
    bool _interrupted = false;
    std::vector<Ref<Collider>> _detectedColliders;
    std::vector<Ref<IInteractable>> _detectedInteractables;
    std::vector<Ref<Interfaces::IAttackable>> _detectedAttackables;
    OrderedMap<ResourceType, int> _farmingResource;
    float _interactionPreviousTime = 0;  ///< The animation time swept so far; 0 between swings.
    float _lastAttackAnimationSpeed = 0;
};
