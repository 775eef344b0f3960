/*
 * Shows one storage stage of a worker's base: its mesh, its state and the resource pieces lying on
 * it. Toggle switches the stage on or off, while SetState picks the look for an upcoming, current
 * or finished stage. GibPoint hands out places for pieces in a shuffled cycle and AddResource
 * takes the pieces in, up to one per place. The scale animations share one token, so a new one
 * replaces the one before.
 */
#include "home/workers/slave_base_capacity_upgrade.h"

#include <algorithm>
#include <utility>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "foundation/utilities/curves.h"
#include "home/tiles/home_ground_tile.h"
#include "home/workers/home_slave_base.h"
#include "world/pickups/pickup_object.h"

REGISTER_COMPONENT(SlaveBaseCapacityUpgrade);

namespace {

constexpr float STAGE_ANIMATION_DURATION = 0.1f;
constexpr float STATE_CHANGE_SCALE = 0.8f;

}  // namespace

void SlaveBaseCapacityUpgrade::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("meshFilter", meshFilter);
    fields("meshEmpty", meshEmpty);
    fields("meshFull", meshFull);
    fields("gibPointHolder", gibPointHolder);
    fields("gibPoints", gibPoints);
}

void SlaveBaseCapacityUpgrade::Initialize(Ref<HomeSlaveBase> slaveBase, int index) {
    _slaveBase = slaveBase;
    _index = index;
    _gibIndex = 0;
    const int element = slaveBase->HomeGroundTile() ? slaveBase->HomeGroundTile()->ElementIndex() : 0;
    // Adding one keeps index 0 or element 0 from turning the product into zero: stage 1 on element
    // 2 gives 2 * 3 = 6. A base without a tile counts as element 0.
    _seed = (index + 1) * (element + 1);
    // Forced, as the stage may already be marked inactive and the call would return early. The
    // first stage is left as it is.
    if (index > 0) Toggle(false, true);
}

void SlaveBaseCapacityUpgrade::Toggle(bool enable, bool force) {
    if (_active == enable && !force) return;
    _active = enable;
    if (!enable) {
        ClearResources();
        // The object goes inactive in the callback, after the animation, because an inactive
        // object cannot run the routine.
        PlayHideAnimation({this, [this] { GetObject()->SetActive(false); }});
        return;
    }
    SetState(SlaveBaseCapacityUpgradeState::Upcoming, false);
    // The same seed gives a stage the same piece places each time it is switched on.
    RandomGenerator random(_seed);
    const int count = GibPointCount();
    _gibPointOrder.resize(count);
    for (int i = 0; i < count; ++i) _gibPointOrder[i] = i;
    // Swapping entries keeps the list a permutation, so each place comes up once per round.
    for (int i = 0; i < count; ++i) std::swap(_gibPointOrder[i], _gibPointOrder[random.Range(0, count)]);
    // The Upcoming state switches the object off, so it is switched on again after SetState and
    // before the animation, which needs an active object.
    GetObject()->SetActive(true);
    PlayShowAnimation();
}

// Setting the same state again does nothing unless forced, so repeated updates do not replay the
// animation.
void SlaveBaseCapacityUpgrade::SetState(SlaveBaseCapacityUpgradeState state, bool force) {
    if (state == _state && !force) return;
    _state = state;
    switch (state) {
        case SlaveBaseCapacityUpgradeState::Finished:
            // A finished stage shows its content through the full mesh, so the single pieces go
            // back to their pool.
            ClearResources();
            GetObject()->SetActive(true);
            if (gibPointHolder) gibPointHolder->SetActive(false);
            if (meshFilter && meshFull) meshFilter->SetMesh(meshFull);
            PlayStateChangeAnimation();
            break;
        case SlaveBaseCapacityUpgradeState::Current:
            // Pieces already lying here are kept, unlike in the other two states. The object must
            // be active before the animation is requested.
            GetObject()->SetActive(true);
            if (gibPointHolder) gibPointHolder->SetActive(true);
            if (meshFilter && meshEmpty) meshFilter->SetMesh(meshEmpty);
            PlayStateChangeAnimation();
            break;
        case SlaveBaseCapacityUpgradeState::Upcoming:
            ClearResources();
            GetObject()->SetActive(false);
            break;
    }
}

void SlaveBaseCapacityUpgrade::PlayShowAnimation() {
    if (meshFilter) PlayScaleAnimation(meshFilter->GetTransform()->LocalScale(), Vec3::ZERO, {});
}

void SlaveBaseCapacityUpgrade::PlayHideAnimation(Action<> callback) {
    if (!meshFilter) return callback();
    PlayScaleAnimation(meshFilter->GetTransform()->LocalScale(), Vec3::ONE, std::move(callback));
}

void SlaveBaseCapacityUpgrade::PlayStateChangeAnimation() {
    PlayScaleAnimation(Vector3(STATE_CHANGE_SCALE), Vec3::ONE, {});
}

// Stopping a running animation also drops its callback, which is called only at the end of the
// sequence. A hide that is cut short therefore no longer switches the object off.
void SlaveBaseCapacityUpgrade::PlayScaleAnimation(Vector3 from, Vector3 to, Action<> callback) {
    _animation.Stop();
    // With nothing to animate the callback still runs, at once, so callers may rely on it for
    // their follow-up step.
    if (!meshFilter || !GetObject()->ActiveInHierarchy()) return callback();
    _animation = StartRoutine(ScaleSequence(from, to, std::move(callback)));
}

Routine SlaveBaseCapacityUpgrade::ScaleSequence(Vector3 from, Vector3 to, Action<> callback) {
    const Ref<Transform> holder = meshFilter->GetTransform();
    for (float time = 0; time < STAGE_ANIMATION_DURATION; time += Time::Delta()) {
        holder->SetLocalScale(from + (to - from) * Curves::smooth.Evaluate(time / STAGE_ANIMATION_DURATION));
        co_yield Wait::NextFrame();
    }
    holder->SetLocalScale(to);
    callback();
}

// With three places the index runs 0, 1, 2, 0. Without any, the stage's own transform serves as
// the place.
Ref<Transform> SlaveBaseCapacityUpgrade::GibPoint() {
    const int count = GibPointCount();
    if (count == 0) return GetTransform();
    // Covers a stage that was never toggled on, such as the first one: its places are used in list
    // order.
    if (static_cast<int>(_gibPointOrder.size()) != count) {
        _gibPointOrder.resize(count);
        for (int i = 0; i < count; ++i) _gibPointOrder[i] = i;
    }
    const Ref<Transform> point = gibPoints[_gibPointOrder[_gibIndex % count]];
    _gibIndex = (_gibIndex + 1) % count;
    return point;
}

void SlaveBaseCapacityUpgrade::AddResource(Ref<PickupObject> resourceGib) {
    if (!resourceGib) return;
    // At least one piece is allowed, even without places. With four places, a fifth piece sends
    // the oldest back to its pool.
    const int count = std::max(1, GibPointCount());
    while (static_cast<int>(_resourceGibs.size()) >= count) {
        // An entry may have become null; it is still removed, or the loop would not end.
        if (_resourceGibs.front()) _resourceGibs.front()->ReturnToPool();
        _resourceGibs.pop_front();
    }
    resourceGib->GetTransform()->SetParent(GetTransform(), true);
    _resourceGibs.push_back(resourceGib);
}

void SlaveBaseCapacityUpgrade::ClearResources() {
    for (const Ref<PickupObject>& piece : _resourceGibs) {
        if (piece) piece->ReturnToPool();
    }
    // Emptying the list keeps a second call from returning the same pieces twice.
    _resourceGibs.clear();
}

// The pieces belong to a pool of their own, so they are handed back here and do not stay with the
// returned stage.
void SlaveBaseCapacityUpgrade::OnReturn() {
    ClearResources();
}
