/*
 * Sweeps rays along the arc of a holder's swing and passes what they meet to the holder's actions
 * and combat. `Initialize` has to bind the pawn, entity and hand before the tool is shown and
 * updated. While the tool is active and swinging, an update asks `SwingSweep` for the part of the
 * arc not yet covered, casts rays through it and stores the time reached. The detected lists keep
 * one swing from striking the same thing twice, and are emptied for a new loop or when the swing
 * ends. Farmed amounts gather meanwhile and are reported once the tool is inactive.
 */
#include "characters/equipment/tool.h"

#include "characters/actions/pawn_actions.h"
#include "characters/attributes/pawn_attributes.h"
#include "characters/combat/pawn_combat.h"
#include "characters/config/pawn_data.h"
#include "characters/equipment/swing_sweep.h"
#include "characters/inventory/pawn_inventory.h"
#include "characters/pawn/pawn.h"
#include "characters/pawn/pawn_state.h"
#include "characters/skin/pawn_skin.h"
#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/trail_renderer.h"
#include "foundation/animation/anim_hash.h"
#include "foundation/utilities/collection_ext.h"
#include "persistence/records/statistic_save.h"
#include "persistence/save_manager.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "shell/repositories/tool_repository.h"
#include "world/resources/resource.h"

REGISTER_COMPONENT(Tool);

namespace {

constexpr int ACTION_LAYER = 1;
constexpr float DEGREES_PER_RAY = 6;
constexpr std::size_t MAX_HITS = 20;
constexpr LayerMask RAY_LAYERS = ~LayerMask::Only(1);

/// Adds the item; false when it was there already.
template <class T>
bool Remember(std::vector<T>& seen, const T& item) {
    if (CollectionExt::Contains(seen, item)) return false;
    seen.push_back(item);
    return true;
}

}  // namespace

void Tool::Describe(Fields& fields) {
    EquipmentPiece::Describe(fields);
    fields("pivot", pivot);
    fields("handle", handle);
    fields.Optional("end", end);
    fields("trails", trails);
}

void Tool::ForceSetup() {
    if (end) return;
    if (const Ref<SceneObject> tip = GetObject()->Find("ToolPivot/End")) end = tip->GetTransform();
}

void Tool::Initialize(Ref<Pawn> pawn, Shared<ToolEntity> entity, Template<Tool> toolTemplate,
                      Action<Ref<Tool>> callback) {
    _pawn = pawn;
    _skinTransform = pawn->SkinTransform();
    _entity = std::move(entity);
    _toolData = _entity->record;
    // A pooled tool may have gone back in the middle of a swing.
    _interrupted = false;
    _interactionPreviousTime = 0;
    ClearDetected();
    animator->SetKeepStateWhenInactive(true);

    const Ref<PawnSkin> skin = pawn->Skin();
    Attach(_entity->hand == Hand::Left ? skin->LeftHandPoint() : skin->RightHandPoint(), toolTemplate);
    const Ref<Transform> original = toolTemplate->GetTransform();
    GetTransform()->SetLocalScale(original->LocalScale());
    // Has to follow `Attach`, which zeroes the position. The offset brings the handle to the hand
    // point: with the template's root at the origin, its handle at (0, 0.3, 0) and a scale of 1,
    // the tool moves to (0, -0.3, 0).
    GetTransform()->SetLocalPosition((original->Position() - toolTemplate->handle->Position()) *
                                     original->LocalScale());
    callback(this);
}

Template<Tool> Tool::ToolTemplate() const {
    return _original.As<Tool>();
}

void Tool::Toggle(bool enable, Toggling how) {
    // Repeats the check of the base, whose call doesn't tell whether it returned early; without it
    // the lines below would run for an unchanged state.
    if (_active == enable && !how.force) return;
    EquipmentPiece::Toggle(enable, how);
    if (!enable) {
        ToggleTrails(false, how.force);
    } else if (ActiveInHierarchy()) {
        // Taken when the tool is shown; `ApplyCooldown` works with this stored speed, not the
        // current one.
        _lastAttackAnimationSpeed = _pawn && _pawn->Initialized() ? _pawn->Attributes()->GetAnimationSpeed() : 0;
    }
}

void Tool::ToggleTrails(bool enable, bool force) {
    if (_trailsEnabled == enable && !force) return;
    _trailsEnabled = enable;
    for (const Ref<TrailRenderer>& trail : trails) trail->SetEmitting(enable);
}

void Tool::SetSpeed(float speed) {
    if (_pawn && _pawn->Initialized() && _active && _pawn->SkinSet()) _pawn->Skin()->GetAnimator()->SetSpeed(speed);
}

void Tool::PrepareForPreview(Shared<ToolEntity> entity) {
    _entity = std::move(entity);
    SetVisibleForPreview();
    GetTransform()->SetLocalEulerAngles({0, 170, 70});
    pivot->SetLocalPosition(-handle->LocalPosition());
    for (const Ref<TrailRenderer>& trail : trails) trail->SetEnabled(false);
}

void Tool::SetVisibleForPreview() {
    animator->SetBool(AnimHash::VISIBLE, true);
}

void Tool::OnUpdate(float deltaTime) {
    if (!_active) {
        // The first update after the tool is hidden sends the totals. `SendAnalytic` empties the
        // map, so later updates skip this.
        if (!_farmingResource.empty()) SendAnalytic();
        return;
    }
    if (!_pawn->SkinSet()) return;
    if (Swinging()) {
        CheckInteractions();
    } else if (_interactionPreviousTime != 0) {
        // The swing is over. Without this reset the next one would be measured from the old time
        // and would pass over targets already struck.
        _interactionPreviousTime = 0;
        ClearDetected();
    }
}

bool Tool::Swinging() const {
    if (_pawn->Actions()->CurrentState() != PawnActions::State::UsingTool) return false;
    const Ref<Animator> body = _pawn->Skin()->GetAnimator();
    // Both states are checked, so a blend into or out of an `Empty` state doesn't count as
    // swinging.
    return !body->CurrentState(ACTION_LAYER).IsTag("Empty") && !body->NextState(ACTION_LAYER).IsTag("Empty");
}

void Tool::CheckInteractions() {
    // The swept time is left as it was, so the next sweep continues from the moment before the
    // freeze.
    if (_pawn->State()->Frozen()) return;
    const Data::Pawns::PawnData& kind = *_pawn->PawnData();
    const float time = _pawn->Skin()->GetAnimator()->CurrentState(ACTION_LAYER).normalizedTime;
    const auto sweep = SwingSweep::Next(time, _interactionPreviousTime, {kind.timeOffsetStart, kind.timeOffsetEnd});
    if (!sweep) return;

    if (sweep->newLoop) ClearDetected();
    const Vector3 right = ArcEnd(1);
    const Vector3 left = ArcEnd(-1);
    // The arc runs from right to left: fraction 0 is the right end and 1 the left.
    CastRays(Slerp(right, left, sweep->from), Slerp(right, left, sweep->to), sweep->minimumRays);
    // A blow that is reflected can kill the holder, which takes the tool back.
    if (!_active) return;
    _interactionPreviousTime = sweep->time;
    ApplyCooldown();
}

Vector3 Tool::ArcEnd(float side) const {
    // Side 1 with a field of view of 90 turns the forward direction by 45 degrees. The attack
    // range becomes the vector's length, which `CastRays` uses as the ray's distance.
    const float halfAngle = static_cast<float>(_pawn->PawnData()->interactionFieldOfView) / 2;
    const Vector3 direction = Quat::AngleAxis(side * halfAngle, Vec3::UP) * Vec3::FORWARD;
    return _skinTransform->TransformDirection(direction) * _pawn->Attributes()->AttackRange().Value();
}

void Tool::CastRays(const Vector3& from, const Vector3& to, int minimumRays) {
    // An arc of 30 degrees gets 5 rays, at fractions 0, 0.25, 0.5, 0.75 and 1; one of 2 degrees
    // would get none and is raised to the minimum.
    const int rays = std::max(Math::ToInt(Angle(from, to) / DEGREES_PER_RAY), minimumRays);
    const Vector3 origin = _skinTransform->TransformPoint(Vec3::UP + _pawn->PawnData()->interactionBodyOffset);
    // Checked again before each ray, so hiding or interrupting the tool halfway ends the rest of
    // the sweep.
    for (int ray = 0; ray < rays && _active && !_interrupted; ++ray) {
        // A single ray goes to the start of the slice; the general formula would divide by zero.
        const Vector3 reach = Slerp(from, to, rays == 1 ? 0 : static_cast<float>(ray) / static_cast<float>(rays - 1));
        const std::vector<RaycastHit> hits = Physics::RaycastAll({origin, reach}, Magnitude(reach), RAY_LAYERS);
        for (std::size_t i = 0; i < std::min(hits.size(), MAX_HITS) && _active; ++i) {
            if (hits[i].collider) DetectInteraction(hits[i].collider);
        }
    }
}

void Tool::DetectInteraction(Ref<Collider> targetCollider) {
    // A collider is remembered even if it leads to nothing, which spares the lookups below. The
    // other two lists catch a target that has several colliders.
    if (!Remember(_detectedColliders, targetCollider)) return;

    const Ref<IInteractable> interactable = targetCollider->GetComponentInParents<IInteractable>();
    if (interactable && Remember(_detectedInteractables, interactable)) _pawn->Actions()->Interact(interactable);

    const AssetData::LayerMasks& layers = AssetManager::Assets().layers;
    // The layers limit attacks only; the interaction above has already been passed on.
    if (!(layers.attackable | layers.interactable).Contains(targetCollider->GetObject()->Layer())) return;
    const auto target = targetCollider->GetComponentInParents<Interfaces::IAttackable>();
    // `Remember` stands last so that only a target that can be attacked, one of another gang, is
    // recorded.
    if (!target || target->GetGang() == _pawn->GetGang() || !Remember(_detectedAttackables, target)) return;

    // Adds an entry with 0 before the blow lands; entries still below 1 are left out of the
    // report.
    if (const Ref<Resource> node = target.As<Resource>()) AddFarmingResource(node->GetResourceData()->type, 0);
    _pawn->Combat()->Attack(target, AttackType::Melee);
}

void Tool::ClearDetected() {
    _detectedColliders.clear();
    _detectedInteractables.clear();
    _detectedAttackables.clear();
}

void Tool::ApplyCooldown() {
    const auto attributes = _pawn->Attributes();
    const float period = 1 / attributes->AttackSpeed().Value();
    // What is left of the attack period after the animation: 2 attacks a second give 0.5 seconds,
    // a duration of 0.6 played at speed 2 takes 0.3, and 0.2 remain.
    const float cooldown = period - attributes->AttackDuration().Value() / _lastAttackAnimationSpeed;
    if (_pawn->Inventory()->EquippedToolType() == ToolType::Sword) {
        _pawn->Combat()->SetAttackCooldown(cooldown);
    } else {
        _pawn->Combat()->SetGatherCooldown(cooldown);
    }
}

void Tool::AddFarmingResource(ResourceType resource, int amount) {
    _farmingResource[resource] += amount;
}

void Tool::SendAnalytic() {
    // Takes the whole map and leaves an empty one, so an amount added during the loop is kept for
    // the next report.
    for (const auto& [type, amount] : std::exchange(_farmingResource, {})) {
        if (amount < 1) continue;
        Analytics::AnalyticsTracker::TrackResourceMovement(type, amount, "GameplayScreen_Farming", true);
        SaveManager::I->StatSave()->IncreaseStatistic(StatisticType::Resources, amount);
    }
}
