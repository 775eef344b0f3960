/*
 * Carries a worker through its round of approaching a node, gathering at it and unloading at the
 * base, one behaviour handing over to the next. Approach and gather swap back and forth as the
 * distance to the node changes, and both fall back to idle once the node is no longer workable.
 * Unloading throws portions at the current pile at intervals, and each portion is taken off the
 * worker's load at the throw and credited when its piece lands. Pieces outlive the behaviour that
 * threw them, so their callbacks hold their own references and check the home's generation.
 */
#include "characters/workers/slave_behaviours.h"
#include "foundation/utilities/developer_hook.h"

#include <cmath>
#include <vector>

#include "audio_input/sound/sound_manager.h"
#include "characters/behaviours/idle_behaviour.h"
#include "characters/npc/npc.h"
#include "characters/npc/npc_data.h"
#include "characters/skin/pawn_skin.h"
#include "characters/workers/slave.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/math/quaternion.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "foundation/utilities/curves.h"
#include "home/tiles/home_ground_tile.h"
#include "home/workers/home_slave_base.h"
#include "home/workers/slave_base_capacity_upgrade.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/curve_data.h"
#include "shell/config/resource_data.h"
#include "shell/publisher/remotes.h"
#include "world/pickups/pickup_object.h"
#include "world/resources/resource.h"

// The order of the tests matters: the null check guards the two that follow. A node that is
// switched off or has no health left does not count.
bool ResourceWorkable(const Ref<Resource>& resource) {
    return resource && resource->GetObject()->ActiveInHierarchy() && resource->HealthCurrent() > 0;
}

namespace {

constexpr float THROW_FORCE = 12;
constexpr float THROW_TORQUE_FACTOR = 2;

/// The point's planar direction in the character's frame, or forward when it is underfoot.
Vector3 PlanarLocalDirection(const Transform& self, const Vector3& point) {
    // Height is dropped in the character's own frame, so the result turns it without tilting it: a
    // local point (3, 2, 4) becomes (3, 0, 4) and then (0.6, 0, 0.8). The length check avoids
    // normalizing a vector of almost no length.
    Vector3 local = self.InverseTransformPoint(point);
    local.y = 0;
    return Magnitude(local) > 0.00001f ? Normalized(local) : Vector3{0, 0, 1};
}

}  // namespace

// Approach

ApproachResourceBehaviour::ApproachResourceBehaviour(Ref<Resource> resource, bool usePathfinding, Action<> onComplete,
                                                     Action<> onTeardown, float pointReachedDistanceSqr, float delay)
    : ApproachPointBehaviour(resource ? resource->GetTransform()->Position() : Vector3{}, usePathfinding, Action<>(),
                             std::move(onTeardown), pointReachedDistanceSqr, delay),
      resource(resource),
      _onComplete(std::move(onComplete)) {}

void ApproachResourceBehaviour::Initialize(Ref<NPC> npc) {
    // Reaching the node, or standing stuck after the first second, hands over to gathering.
    SetOnComplete(Action<>(this, [this] { Arrived(); }));
    _resetsActions = false;
    // Comes last, so that the completion action and the flag are in place when the base starts the
    // walk.
    ApproachPointBehaviour::Initialize(npc);
}

void ApproachResourceBehaviour::OnLateStep(float deltaTime) {
    // Returns at once, as the idle behaviour has taken over and the walk must not take another
    // step.
    if (!ResourceWorkable(resource)) return _npc->SetBehaviour<IdleBehaviour>(0.5f, true);
    ApproachPointBehaviour::OnLateStep(deltaTime);
}

void ApproachResourceBehaviour::Arrived() {
    // The caller's action runs while this behaviour is still the current one; the next line
    // replaces it.
    _onComplete();
    _npc->SetBehaviour<GatherResourceBehaviour>(resource);
}

// Gather

void GatherResourceBehaviour::Initialize(Ref<NPC> npc) {
    NPCBehaviour::Initialize(npc);
    ListenToDamage();
}

void GatherResourceBehaviour::Teardown() {
    StopListeningToDamage();
}

// Only keeps the worker in place and facing the node; the tool swings come from SlaveActions. A
// worker pushed out of range goes back to approaching. The added 0.01 gives some slack at the
// border, so a squared range of 4 still accepts 4.01.
void GatherResourceBehaviour::OnLateStep(float deltaTime) {
    if (!ResourceWorkable(resource)) return _npc->SetBehaviour<IdleBehaviour>(0.5f, true);
    const Vector3 target = resource->GetTransform()->Position();
    if (_npc->PositionReached(target, BehaviourData().nodeReachedRangeSqr + 0.01f)) {
        _npc->Movement()->SetLocalDirection(PlanarLocalDirection(*_npcTransform, target));
        return;
    }
    _npc->SetBehaviour<ApproachResourceBehaviour>(resource, true, Action<>{}, Action<>{}, 0.0f, 0.0f);
}

// Deliver

DeliverResourcesBehaviour::DeliverResourcesBehaviour(float delay) : activationTime(Time::Now() + delay) {}

// Each link from worker to home, tile, base and pile may be missing. A gap leaves the later fields
// null, and OnLateStep then goes idle instead of throwing.
void DeliverResourcesBehaviour::Initialize(Ref<NPC> npc) {
    slave = npc.As<Slave>();
    slaveHome = slave ? slave->Home() : nullptr;
    const Ref<HomeGroundTile> tile = slaveHome ? slaveHome->HomeGroundTile() : nullptr;
    slaveBase = tile ? tile->CurrentSlaveBase() : nullptr;
    if (slaveBase && slaveBase->CurrentCapacityTarget())
        deliveryPoint = slaveBase->CurrentCapacityTarget()->DeliveryPoint();
    // One factor shortens the wait, the throw and the glide alike: a speed of 2 makes the throw
    // 0.3 and the glide 0.125 seconds. It is a divisor and must not be 0.
    const float speed = DeveloperSwitches::ResourceDumpSpeed;
    deliveryCooldown = Remotes::Config().cooldownConstruct / speed * 2;
    deliveryThrowDuration = 0.6f / speed;
    deliveryAnimationDuration = 0.25f / speed;
    NPCBehaviour::Initialize(npc);
    npc->SetMoveSpeed(0);
    ListenToDamage();
    if (slaveBase) slaveBase->OnCapacityTargetChanged.Add(this, [this] { OnCapacityTargetChanged(); });
}

void DeliverResourcesBehaviour::Teardown() {
    StopListeningToDamage();
    // Removed by owner; otherwise the base would go on calling a behaviour that has ended.
    if (slaveBase) slaveBase->OnCapacityTargetChanged.RemoveOwner(this);
}

// A new pile may stand elsewhere, so the worker walks again. With nothing left to carry it stays,
// and the next step ends the delivery.
void DeliverResourcesBehaviour::OnCapacityTargetChanged() {
    if (slaveHome && slaveHome->ResourcesGatheredCurrent() > 0) slave->DeliverResources();
}

void DeliverResourcesBehaviour::OnLateStep(float deltaTime) {
    const float now = Time::Now();
    if (now < activationTime) return;
    if (!slaveHome || !slaveBase || !deliveryPoint || slaveHome->MaxResourcesDelivered() ||
        slaveHome->ResourcesGatheredSaved() < 1)
        return _npc->SetBehaviour<IdleBehaviour>(0.0f, true);
    const float range = Data().homeRange;
    // Measured anew each step, so a worker pushed away walks back before it throws again.
    if (PlanarDistanceSqr(deliveryPoint->Position()) > range * range + 0.01f) return slave->DeliverResources();
    _npc->Movement()->SetLocalDirection(PlanarLocalDirection(*_npcTransform, deliveryPoint->Position()));
    // Measures how long the unloading has gone on without a break, as input for the portion curve.
    // Waiting steps and finished rounds each move the reset time to one second ahead, so only a
    // longer gap starts the count from 0 again.
    deliveryDuration = now > deliveryResetTime ? 0 : deliveryDuration + Time::FixedDelta();
    if (now < deliveryAvailableTime) {
        deliveryResetTime = now + 1;
        return;
    }
    // Set before the portions are worked out, so a round that throws nothing waits out the
    // cooldown too.
    deliveryAvailableTime = now + deliveryCooldown;
    int holding = 0;
    for (const auto& [type, amount] : slaveHome->GatheredResources()) {
        if (amount.current > 0) ++holding;
    }
    // Several kinds at once spread over a wider angle than a single kind.
    const float throwAngle = holding < 2 ? 15.0f : 30.0f;
    std::vector<ResourceType> types;
    // The kinds are copied first because StartResourceDelivery works on the same store during the
    // loop. Each amount is then looked up afresh.
    for (const auto& [type, amount] : slaveHome->GatheredResources()) types.push_back(type);
    const Curve& curve = AssetManager::Curves().resourceDelivery;
    for (ResourceType type : types) {
        const DynamicAmount* entry = slaveHome->GatheredResources().Find(type);
        const int available = entry ? entry->current : 0;
        if (available < 1) continue;
        const int space = slaveBase->GetCurrentCapacitySpaceLeft();
        // A true result ends the round here: the remaining kinds wait until the worker has walked
        // to the pile again.
        if (slaveBase->UpdateCurrentCapacityTarget()) return OnCapacityTargetChanged();
        const float share = curve.Evaluate(deliveryDuration) * static_cast<float>(available);
        const int rounded = static_cast<int>(std::nearbyint(share));
        // At least 1, but never more than is carried or fits. With 20 carried, a curve value of
        // 0.12 gives 2.4 and so 2, and 0.01 gives 0.2, raised to 1. No space gives 0, and nothing
        // is thrown.
        const int portion = std::min({available, std::max(1, rounded), space});
        if (portion >= 1) DeliverResources(type, portion, throwAngle);
    }
    deliveryResetTime = now + 1;
}

void DeliverResourcesBehaviour::DeliverResources(ResourceType type, int amount, float throwAngle) {
    // The load shrinks at the throw, so the next round cannot send the same units twice.
    slaveHome->StartResourceDelivery(type, amount);
    const int targetIndex = slaveBase->CurrentCapacityTarget() ? slaveBase->CurrentCapacityTarget()->Index() : 0;
    const Vector3 at = deliveryPoint->Position();
    // Copies for the callbacks below, which may run after this behaviour has been replaced; they
    // must not reach for its fields.
    const Ref<SlaveHome> home = slaveHome;
    const Ref<HomeSlaveBase> base = slaveBase;
    const Ref<Slave> worker = slave;
    const Flight flight{throwAngle, deliveryThrowDuration, deliveryAnimationDuration};
    const int generation = slaveHome->Generation();
    // A worker sold while the piece flies keeps nothing of it.
    const Action<Ref<PickupObject>> land(home,
                                         [home, type, amount, targetIndex, at, generation](Ref<PickupObject> piece) {
                                             if (home->Generation() != generation) return piece->ReturnToPool();
                                             if (SoundManager::I) SoundManager::I->ConstructionTickSlave(at);
                                             home->FinishResourceDelivery(type, amount, piece, targetIndex);
                                         });
    AssetManager::Assets().LoadResourceData(
        type, {home, [home, base, worker, at, flight, land](Asset<ResourceData> data) {
                   if (!data) return;
                   data->GetPickupTemplate(
                       {home, [base, worker, at, flight, land](Template<PickupObject> original) {
                            // Checked again here, since the pile may have gone while the template
                            // was loading.
                            if (!original || !base || !base->CurrentCapacityTarget()) return;
                            const Ref<Transform> gib = base->CurrentCapacityTarget()->GibPoint();
                            // The piece starts from the skin's centre point, failing that from the
                            // worker's own position, and without a worker from the pile itself.
                            const Ref<Transform> from = worker && worker->SkinSet() && worker->Skin()->CenterPoint()
                                                            ? worker->Skin()->CenterPoint()
                                                            : (worker ? worker->GetTransform() : gib);
                            const Ref<PickupObject> piece = PickupObject::Spawn(original, from->Position(), 0.3f);
                            if (SoundManager::I) SoundManager::I->ResourceStreamSlave(at);
                            ThrowPiece(piece, from->Position(), gib, flight, {piece, [land, piece] { land(piece); }});
                        }});
               }});
}

void DeliverResourcesBehaviour::ThrowPiece(Ref<PickupObject> piece, Vector3 from, Ref<Transform> gib,
                                           const Flight& flight, Action<> landed) {
    // Up is away from the planet's centre; the throw leans up, towards the pile and a little to a side.
    const Vector3 up = Normalized(from);
    const Vector3 side = Quat::AngleAxis(Random::Range(-flight.throwAngle, flight.throwAngle), Vec3::UP) * up;
    const Vector3 toward = Normalized(gib->Position() - from);
    // The side vector is the up vector turned by at most 30 degrees, so it still points mostly
    // upwards. Together the two weigh between about 1.57 and 1.7 upwards against 1 towards the
    // pile, which makes the piece rise in an arc.
    const Vector3 direction = Normalized(up * 0.7f + side + toward);
    const float glide = flight.glideDuration;
    // The second half of the flight: after the throw the piece glides into the pile, and landed is
    // passed on to that glide. The pile is tested again because it may have disappeared meanwhile.
    const Action<> settle{piece, [piece, gib, glide, landed] {
                              if (gib) piece->Animate(gib, glide, Curves::easeIn, true, true, landed);
                          }};
    piece->Throw(direction * THROW_FORCE, PickupObject::RandomTorque(THROW_TORQUE_FACTOR), 0, 0, flight.throwDuration,
                 settle);
}
