/*
 * Floats an arrow above a followed transform and points it at the closest source of a resource or
 * at an enemy of a given kind. `Activate` picks the goal and shows the arrow; `OnLateStep` then
 * moves and turns it, and hides it once the target is reached or no longer found. Targets are
 * searched for at intervals, with `Aim` storing the result for the frames between. Activated
 * without resource data, the arrow neither searches nor checks for arrival, and stays until it is
 * deactivated or loses what it follows.
 */
#include "world/resources/resource_guide.h"

#include "characters/player/player.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "foundation/animation/anim_hash.h"
#include "refining/refineries/refinery.h"
#include "refining/refineries/refinery_type.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "shell/pools/pool_manager.h"
#include "world/level/level.h"
#include "world/pickups/pickup_object.h"
#include "world/resources/resource.h"

REGISTER_COMPONENT(ResourceGuide);

namespace {

constexpr float SEARCH_INTERVAL = 0.1f;

}  // namespace

void ResourceGuide::Describe(Fields& fields) {
    fields("previewObjectPoint", previewObjectPoint);
    fields("arrowFollowSpeed", arrowFollowSpeed);
    fields("arrowHeight", arrowHeight);
    fields("animator", animator);
    fields("debugResourceType", debugResourceType);
    fields.Inspect("active", _active);
    fields.Inspect("target", _target);
    fields.Method("ActivateDebug", &ResourceGuide::ActivateDebug);
    fields.Method("Deactivate", &ResourceGuide::Deactivate);
}

void ResourceGuide::Initialize(Ref<Level> level) {
    _level = level;
    GetTransform()->SetParent(level->GetTransform());
    GetTransform()->SetLocalRotation(Quat::IDENTITY);
}

void ResourceGuide::Activate(Ref<Transform> follow, Asset<ResourceData> resourceData) {
    _origin = follow;
    _specialCase = !resourceData;
    if (_specialCase) {
        SetPreviewObject(nullptr);
    } else if (!UpdateResourceTarget()) {
        Deactivate();
        return;
    } else if (resourceData != _currentResourceData) {
        _currentResourceData = resourceData;
        SetPreviewObject(resourceData);
    }
    Show();
}

void ResourceGuide::Activate(Ref<Transform> follow, Asset<NPCData> npcData) {
    _origin = follow;
    _specialCase = false;
    // Set before the search, because `UpdateNpcTarget` reads it.
    if (npcData) _currentNpcData = npcData;
    if (!npcData || !UpdateNpcTarget()) {
        Deactivate();
        return;
    }
    // `KeepGuiding` looks at the resource first, so one left over from before would draw the arrow
    // away from the enemy.
    _currentResourceData = nullptr;
    SetPreviewObject(nullptr);
    Show();
}

void ResourceGuide::ActivateDebug() {
    const auto guide = [this](Asset<ResourceData> data) { Activate(_level->GetPlayer()->SkinTransform(), data); };
    AssetManager::Assets().LoadResourceData(debugResourceType, {this, guide});
}

void ResourceGuide::Show() {
    // An arrow already in view only pops and keeps its place, from where it glides on.
    if (_active) {
        animator->SetTrigger(AnimHash::POP);
        return;
    }
    _active = true;
    // It does not follow while hidden, and would otherwise fly in from where it was last seen.
    GetTransform()->SetPosition(_origin->Position() + _origin->Up() * arrowHeight);
    animator->SetTrigger(AnimHash::SHOW);
    animator->SetBool(AnimHash::VISIBLE, true);
}

void ResourceGuide::Deactivate() {
    // Cleared even while hidden, so that the next activation with the same resource counts as a
    // change and sets the preview up again.
    _currentResourceData = nullptr;
    _specialCase = false;
    if (!_active) return;
    _active = false;
    animator->SetTrigger(AnimHash::HIDE);
    animator->SetBool(AnimHash::VISIBLE, false);
}

void ResourceGuide::OnLateStep(float deltaTime) {
    if (!_active) return;
    if (!_origin || !KeepGuiding()) {
        Deactivate();
        return;
    }
    const Vector3 up = _origin->Up();
    // Dropping the part along up keeps the arrow level with the ground. With up at (0, 1, 0), an
    // offset of (3, 5, 4) becomes (3, 0, 4).
    const Vector3 heading = ProjectOnPlane(_targetPosition - _origin->Position(), up);
    const Vector3 goal = _origin->Position() + up * arrowHeight;
    // Covers a share of the remaining gap each frame: a speed of 5 and a deltaTime of 0.02 close a
    // tenth of it.
    GetTransform()->SetPose(Lerp(GetTransform()->Position(), goal, arrowFollowSpeed * deltaTime),
                            Quat::LookRotation(heading, up));
}

bool ResourceGuide::KeepGuiding() {
    if (_specialCase) return true;
    // Between searches only arrival is checked, so the level is not asked for the closest target
    // every frame. The heading keeps to the position stored by the last search.
    if (Time::Now() <= _targetRefreshTime) return !TargetReached();

    _targetRefreshTime = Time::Now() + SEARCH_INTERVAL;
    if (_currentResourceData) return UpdateResourceTarget();
    return _currentNpcData && UpdateNpcTarget();
}

bool ResourceGuide::UpdateResourceTarget() {
    return !_currentResourceData || Aim(FindSource(_currentResourceData->type));
}

bool ResourceGuide::UpdateNpcTarget() {
    return Aim(_level->GetClosestEnemy(_origin->Position(), _currentNpcData));
}

// The order is the preference: a node wins over a refinery even if the refinery is closer. The
// closest portal is the last resort for every type, and if there is none either, `Aim` turns the
// empty result into false.
Ref<SceneEntity> ResourceGuide::FindSource(ResourceType type) const {
    const Vector3 from = _origin->Position();
    if (const auto node = _level->GetClosestResource(from, type, true)) return node;
    if (const RefineryType maker = _level->GetRefineryTypeWithProduct(type); maker != RefineryType::None) {
        if (const auto refinery = _level->GetClosestRefinery(from, maker)) return refinery;
    }
    if (const auto pile = _level->GetClosestPickable(from, type)) return pile;
    if (const auto carrier = _level->GetClosestEnemyResources(from, type)) return carrier;
    if (const auto entrance = _level->GetDungeonWithSpecificResource(type)) return entrance;
    return _level->GetClosestPortal(from);
}

bool ResourceGuide::Aim(Ref<SceneEntity> target) {
    if (!target) return false;
    _target = target->GetTransform();
    _targetPosition = _target->Position();
    // False also when the target is already within reach, so the arrow is not kept up for
    // something the player is standing at.
    return !TargetReached();
}

bool ResourceGuide::TargetReached() const {
    // A target that has vanished does not count as reached. The arrow holds its last heading until
    // the next search decides.
    if (!_target) return false;
    const Vector3 local = _origin->InverseTransformPoint(_target->Position());
    // On a round world the far side lies straight below, which is not the same as being there.
    const bool farSide = _level->SphericalSurface() && Dot(_target->Position(), _origin->Position()) < 0;
    return !farSide && local.x * local.x + local.z * local.z < TARGET_REACHED_RANGE_SQR;
}

void ResourceGuide::SetPreviewObject(const Asset<ResourceData>& resourceData) {
    if (_currentPreviewObject) std::exchange(_currentPreviewObject, nullptr)->ReturnToPool();
    // Counted up even when no preview is wanted, which makes any load still under way outdated. If
    // request 4 arrives after request 5 was made, it is dropped.
    const int request = ++_previewRequest;
    if (!resourceData) return;

    const auto show = [this, request](Template<PickupObject> original) {
        if (!original || request != _previewRequest) return;
        _currentPreviewObject = PoolManager::Spawn(original);
        _currentPreviewObject->Initialize(original);
        const Ref<Transform> preview = _currentPreviewObject->GetTransform();
        preview->SetParent(previewObjectPoint, false);
        // The local pose is reset after the parent is set, since a pooled object may still carry
        // the scale and pose of its last use.
        preview->SetLocalScale(Vec3::ONE);
        preview->SetLocalPosition(Vec3::ZERO);
        preview->SetLocalRotation(Quat::IDENTITY);
    };
    resourceData->GetPickupTemplate({this, show});
}
