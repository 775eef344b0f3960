/*
 * Drives a home worker. On a fixed step an idle worker is sent to a resource node, or to its base
 * once its load is full or no node is found while it carries something; behaviours then do the
 * walking, gathering and unloading until it is idle again. SlaveHome supplies the limits, the
 * counts and the closest node, while SlaveActions does the swinging in a step of its own and puts
 * attacks before gathering. Losing the connection pauses the worker like being out of sight does.
 * The target node and the listener on it are dropped together, listener first, because the
 * listener is reached through the target.
 */
#include "characters/workers/slave.h"

#include <algorithm>
#include <cmath>

#include "characters/attributes/pawn_attributes.h"
#include "characters/behaviours/approach_point_behaviour.h"
#include "characters/behaviours/idle_behaviour.h"
#include "characters/combat/pawn_combat.h"
#include "characters/config/pawn_data.h"
#include "characters/equipment/tool.h"
#include "characters/equipment/tool_data.h"
#include "characters/inventory/pawn_inventory.h"
#include "characters/labels/slave_ui.h"
#include "characters/movement/pawn_movement.h"
#include "characters/pawn/pawn_state.h"
#include "characters/player/player.h"
#include "characters/skin/pawn_skin.h"
#include "characters/workers/slave_bag.h"
#include "characters/workers/slave_behaviours.h"
#include "characters/workers/slave_data.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/transform.h"
#include "home/planet/home_planet.h"
#include "home/tiles/home_ground_tile.h"
#include "home/workers/home_slave_base.h"
#include "home/workers/slave_base_capacity_upgrade.h"
#include "persistence/save_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "shell/game/game_manager.h"
#include "shell/pools/pool_manager.h"
#include "shell/publisher/remotes.h"
#include "world/level/attackable.h"
#include "world/level/level.h"
#include "world/resources/resource.h"

REGISTER_COMPONENT(Slave, NPC);
REGISTER_COMPONENT(SlaveActions, NPCActions);

namespace {

constexpr float RESPAWN_DELAY = 2;
// Seconds, used twice in a delivery: handed to the walk as its delay, then waited at the pile
// before the first portion is thrown.
constexpr float DELIVERY_START_DELAY = 0.5f;

}  // namespace

// The worker

void Slave::Describe(Fields& fields) {
    NPC::Describe(fields);
}

// The cast result is kept beside the base's own data, so that worker settings need no cast at each
// use. Readers check it for null and fall back, as DeliverResources does with its range.
void Slave::SetData(Asset<Data::Pawns::PawnData> data) {
    NPC::SetData(data);
    _slaveData = data.As<SlaveData>();
}

// The home is looked up before the base setup runs. A failed search keeps the reference that was
// there.
void Slave::ForceSetup() {
    if (const Ref<SlaveHome> found = GetComponentInChildren<SlaveHome>(true)) home = found;
    NPC::ForceSetup();
}

void Slave::Initialize(Ref<::Level> level, Action<> onInitialized) {
    if (!home) home = GetComponentInChildren<SlaveHome>(true);
    _ui = UI().As<SlaveUI>();
    if (home && home->HomeGroundTile()) {
        const Shared<LevelSave::CustomTileSaveData> record =
            SaveManager::I->CurrentLevel()->GetCustomTileSaveData(home->HomeGroundTile()->ElementIndex());
        // Zero means that no time was stored for this tile yet. The clock then starts now and is
        // saved at once; otherwise the stored time is taken over unchanged.
        if (record->slaveLastSimulationTime != 0) {
            _lastSimulationTime = record->slaveLastSimulationTime;
        } else {
            UpdateLastSimulationTime(true);
        }
    }
    NPC::Initialize(level, InThisLife<>([this, onInitialized] {
                        onInitialized();
                        if (_slaveData) {
                            _slaveData->GetBagTemplate(
                                InThisLife<Template<SlaveBag>>([this](Template<SlaveBag> bag) { SetBag(bag); }));
                        }
                        // Set to the opposite of the real state on purpose: UpdateConnection
                        // returns early when nothing changed, and this makes its first call go
                        // through. Online at the start, for example, gives false here, so the call
                        // sees a change, stores true and brings the pause state and the label up
                        // to date.
                        _connected = !GameManager::I->InternetIsOn();
                        UpdateConnection();
                    }));
}

// A null template leaves the present bag alone. The death listener is owned by the bag, not by the
// worker, which lets SlaveBag::OnReturn take it off again when the bag goes back for any other
// reason.
void Slave::SetBag(Template<SlaveBag> bagTemplate) {
    if (!bagTemplate) return;
    if (_bag) PoolManager::Return(_bag->BagTemplate(), std::exchange(_bag, nullptr));
    const Ref<SlaveBag> bag = PoolManager::Spawn(Ref<SlaveBag>(bagTemplate), 1, 1, 0, true);
    bag->Initialize(this, bagTemplate);
    // Whatever the death, the bag goes back: a worker that comes back to life is given one again.
    OnDeathEvent.Add(bag, [bag, bagTemplate](AttackType) { PoolManager::Return(bagTemplate, bag); });
    _bag = bag;
}

// Keeps the tile's record and the worker's own copy equal. Without a home tile there is no record
// to write, and neither changes. The level is written out only when save is true.
void Slave::UpdateLastSimulationTime(bool save) {
    if (!home || !home->HomeGroundTile()) return;
    const std::int64_t now = GameManager::I->ServerEpochTime();
    SaveManager::I->CurrentLevel()
        ->GetCustomTileSaveData(home->HomeGroundTile()->ElementIndex())
        ->slaveLastSimulationTime = now;
    _lastSimulationTime = now;
    if (save) SaveManager::I->CurrentLevel()->Save(true);
}

void Slave::UpdateConnection() {
    const bool online = GameManager::I->InternetIsOn();
    if (_connected == online) return;
    _connected = online;
    UpdatePawnPause();
    if (_ui) _ui->ToggleConnection(online, {.animate = true});
}

// Any one of three reasons pauses the worker: the level's pause, being out of sight, or no
// connection. Home resources are synchronized only when the toggle reports true and the worker is
// now running, so repeated calls do not repeat the synchronization.
void Slave::UpdatePawnPause() {
    const bool paused = GetLevel()->PawnsPaused() || !Visible() || !_connected;
    if (!TogglePawnPause(paused) || paused) return;
    if (const Ref<HomePlanet> planet = GetLevel()->GetHomePlanet()) planet->SynchronizeHomeResources();
}

void Slave::OnFixedStep(float fixedDeltaTime, bool force) {
    if (!UpdateAvailable()) return;
    UpdateConnection();
    // The base step can end this life. A different number afterwards means that the rest of the
    // step would act on a worker that has moved on, so it stops there.
    const int life = Life();
    NPC::OnFixedStep(fixedDeltaTime, true);
    if (life != Life() || !home || State()->Paused()) return;
    // Stamped after the pause check, so the time stands still for as long as the worker is paused.
    UpdateLastSimulationTime(true);
    if (!Idle()) return;
    // With the storage full there is nowhere to bring a load, so the worker stays idle even if its
    // bag holds something.
    if (home->MaxResourcesDelivered()) return;
    if (!home->MaxResourcesGathered()) {
        // A target kept from before an interruption is approached again directly;
        // SetTargetResource would return early for the same node and set no behaviour.
        if (_targetResource && _targetResource->GetObject()->ActiveInHierarchy()) {
            SetBehaviour<ApproachResourceBehaviour>(_targetResource, true, Action<>{}, Action<>{}, 0.0f, 0.0f);
            return;
        }
        Ref<Resource> closest;
        if (home->GetClosestResource(GetTransform()->Position(), closest, true)) {
            SetTargetResource(closest);
            return;
        }
        // No node in reach: a part load is still worth a trip, an empty bag is not. A worker with
        // 3 of 10 units therefore delivers the 3.
        if (home->ResourcesGatheredSaved() < 1) return;
    }
    DeliverResources();
}

// The walk counts as finished within the home range, compared squared: the fallback of 1.5 gives
// 2.25. DeliverResourcesBehaviour measures against the same range, so both must use the same
// setting or the worker would be sent back and forth.
void Slave::DeliverResources() {
    if (!home || !home->HomeGroundTile()) return;
    const Ref<HomeSlaveBase> base = home->HomeGroundTile()->CurrentSlaveBase();
    if (!base || !base->CurrentCapacityTarget()) return;
    const float range = _slaveData ? _slaveData->homeRange : 1.5f;
    SetBehaviour<ApproachPointBehaviour>(
        base->CurrentCapacityTarget()->DeliveryPoint()->Position(), true,
        Action<>(this, [this] { SetBehaviour<DeliverResourcesBehaviour>(DELIVERY_START_DELAY); }), Action<>{},
        range * range, DELIVERY_START_DELAY);
}

void Slave::SetTargetResource(Ref<Resource> resource) {
    if (resource == _targetResource) return;
    _targetResource = resource;
    if (!resource) return;
    SetBehaviour<ApproachResourceBehaviour>(resource, true, Action<>{}, Action<>{}, 0.0f, 0.0f);
    resource->OnGathered().Add(this, [this] { UpdateTargetResource(); });
}

// The listener has to go first, since StopListeningToTarget finds the node through
// _targetResource. With the target empty, the next idle step looks for another node.
void Slave::UpdateTargetResource() {
    StopListeningToTarget();
    _targetResource = nullptr;
}

void Slave::StopListeningToTarget() {
    if (_targetResource) _targetResource->OnGathered().RemoveOwner(this);
}

// Every death but a permanent one leads to a respawn of this same object. A permanent one gives up
// the target and hands the object back to the pool of its template.
void Slave::Death(AttackType attackType, Ref<Pawn> killer) {
    NPC::Death(attackType, killer);
    if (attackType != AttackType::Permanent) return Respawn(RESPAWN_DELAY);
    StopListeningToTarget();
    _targetResource = nullptr;
    pawnData->GetPawnTemplate<Slave>({this, [this](Template<Slave> original) {
                                          if (original) PoolManager::Return(original, Ref<Slave>(this));
                                      }});
}

void Slave::Respawn(float delay) {
    // The flag is raised and tested in one go, so a second call during a running respawn starts no
    // second routine.
    if (std::exchange(_respawning, true)) return;
    _respawnRoutine = StartRoutine(RespawnSequence(delay));
}

Routine Slave::RespawnSequence(float delay) {
    if (delay > 0) co_yield Wait::Seconds(delay);
    // The pose is restored before the skin is requested, so the new skin appears at the spawn
    // point and not where the worker died.
    GetTransform()->SetPose(movement->SpawnPosition(), movement->SpawnRotaton());
    pawnData->GetPawnSkinTemplate(InThisLife<Template<PawnSkin>>([this](Template<PawnSkin> skin) {
        if (!skin) return;
        SetSkin(skin, false);
        InitializeComponents();
        _respawning = false;
    }));
    // Outside the callback, so physics comes back on without depending on the skin.
    TogglePhysics(true);
}

void Slave::OnReturn() {
    NPC::OnReturn();
    StopListeningToTarget();
    _targetResource = nullptr;
}

void Slave::Teardown() {
    NPC::Teardown();
    StopListeningToTarget();
    _targetResource = nullptr;
}

// The swings

void SlaveActions::Initialize(Ref<Pawn> pawn) {
    NPCActions::Initialize(pawn);
    _slave = pawn.As<Slave>();
    // Read once here, so a later change of the setting reaches this worker only when it is
    // initialized again.
    _carefreeMode = Remotes::Config().homeSlaveActionMode == 1;
    const AssetData::LayerMasks& layers = AssetManager::Assets().layers;
    _layers = layers.attackable | layers.interactable;
}

// Two passes over the same hits: the first looks for something to attack, and only if it starts
// nothing does the second look for a node. An enemy late in the list thus still wins over a node
// at its front. The worker's own colliders are skipped in both.
void SlaveActions::OnFixedStep(float fixedDeltaTime) {
    if (!_slave || !_slave->Alive() || !ActionAvailable() || Time::Now() < _actionAvailableTime ||
        _slave->State()->Paused() || !_slave->SkinSet())
        return;
    const Ref<PawnSkin> skin = _slave->Skin();
    const Vector3 centre = skin->GetTransform()->Position() + _slave->PawnData()->interactionBodyOffset;
    std::vector<Ref<Collider>> hits =
        Physics::OverlapSphere(centre, _slave->Attributes()->AttackRange().Value(), _layers);
    if (hits.size() > HITS_MAX) hits.resize(HITS_MAX);
    bool started = false;
    for (const Ref<Collider>& hit : hits) {
        if (!hit || skin->AttackableCollidersContains(hit)) continue;
        if (AttackTest(hit)) {
            started = true;
            break;
        }
    }
    if (!started) {
        for (const Ref<Collider>& hit : hits) {
            if (!hit || skin->AttackableCollidersContains(hit)) continue;
            // Stops at the first swing at a node. During combat it also stops after the first
            // collider tested, whether or not that one could be gathered.
            if (GatherTest(hit) || _slave->Combat()->Active()) break;
        }
    }
    ClearInteractions();
}

bool SlaveActions::AttackTest(const Ref<Collider>& collider) {
    const Ref<Interfaces::IAttackable> target = collider->GetComponentInParents<Interfaces::IAttackable>();
    // Resource nodes are always alive and of their own gang: they are left to the gather test.
    if (!target || target.Is<Resource>() || !target->Alive() || target->GetGang() == _slave->GetGang()) return false;
    ToolType type{};
    if (!_slave->Inventory()->HasTool(ATTACK_TOOL_TYPES, type)) return false;
    const Ref<Pawn> pawn = target->GetPawn();
    // The pacifist rules hold back an idle worker only; one that is busy with a behaviour swings
    // regardless of them.
    if (_slave->Idle()) {
        if (Remotes::Config().pacifistMode == 1) return false;
        if (pawn && IsTargetPacifist(pawn)) return false;
    }
    _slave->Inventory()->UseTool(type);
    return true;
}

// Outside carefree mode a full bag or a running delivery rules out gathering. The node's own tool
// type is tried first, then the universal one, both against the same required level: with level 3
// required, a matching tool of level 2 is passed over and a universal tool of level 3 is used.
bool SlaveActions::GatherTest(const Ref<Collider>& collider) {
    const Ref<SlaveHome> home = _slave->Home();
    if (!home) return false;
    if (!_carefreeMode && (home->MaxResourcesGathered() || _slave->Delivering())) return false;
    const Ref<Resource> node = collider->GetComponentInParents<Resource>();
    if (!node || !node->GetResourceData() || !_slave->CanSee(collider, _layers)) return false;
    const ResourceData& data = *node->GetResourceData();
    const auto usable = [&](ToolType type) {
        const Ref<Tool> tool = _slave->Inventory()->OwnedTool(type);
        return tool && tool->GetToolData()->level >= data.requiredToolLevel;
    };
    ToolType type = data.toolType;
    if (!usable(type)) {
        if (!usable(ToolType::Universal)) return false;
        type = ToolType::Universal;
    }
    _slave->Inventory()->UseTool(type);
    return true;
}
