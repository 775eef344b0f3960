/*
 * Runs the characters that the player does not steer: their setup, their current behaviour, their
 * pausing out of sight, their despawn and their death. Setup waits for the skin, then finishes the
 * base class and leaves the character paused. From then on the fixed step measures the distance to
 * the player, which pauses, wakes or despawns the character, and both steps pass control to the
 * behaviour before the base class. Behaviours replace each other through SetBehaviour, often from
 * inside their own calls, so replaced ones are kept until a later step begins. Any of these calls
 * may end the character's life, which is why the steps compare Life() before going on.
 */
#include "characters/npc/npc.h"

#include <algorithm>

#include "characters/attributes/pawn_attributes.h"
#include "characters/behaviours/idle_behaviour.h"
#include "characters/behaviours/locked_behaviour.h"
#include "characters/behaviours/patrol_behaviour.h"
#include "characters/bosses/boss.h"
#include "characters/bosses/boss_idle_behaviour.h"
#include "characters/bosses/boss_special_attack_behaviour.h"
#include "characters/bosses/boss_stunned_behaviour.h"
#include "characters/combat/pawn_protect_controller.h"
#include "characters/inventory/npc_inventory.h"
#include "characters/labels/pawn_ui.h"
#include "characters/mounts/mountable.h"
#include "characters/npc/npc_data.h"
#include "characters/pawn/pawn_state.h"
#include "characters/player/player.h"
#include "characters/skin/pawn_skin.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "progression/challenges/challenge_level.h"
#include "shell/events/event_manager.h"
#include "world/level/level.h"

REGISTER_BASE_COMPONENT(NPC, Pawn);
REGISTER_COMPONENT(Enemy, NPC);
REGISTER_COMPONENT(Friend, NPC);
REGISTER_COMPONENT(NPCMovement, PawnMovement);

namespace {

/// Every character that the player does not steer, in the order of their making.
std::vector<const NPC*>& Living() {
    // Being local, the list is built on first use, so it exists even for a character constructed
    // during static initialization. It holds plain pointers, which the constructor and destructor
    // keep valid.
    static std::vector<const NPC*> living;
    return living;
}

}  // namespace

NPC::NPC() {
    Living().push_back(this);
}

NPC::~NPC() {
    std::erase(Living(), this);
}

bool NPC::AnyUnfriendlyOutside(Data::Pawns::Gang gang) {
    return std::ranges::any_of(Living(), [gang](const NPC* npc) {
        // The list follows objects, not lives, so it also holds characters whose data is not set
        // yet; the null test passes over those.
        const Asset<Data::Pawns::PawnData>& kind = npc->PawnData();
        return kind && kind->gang != gang && kind->type != Data::Pawns::PawnType::Friend;
    });
}

void NPC::Describe(Fields& fields) {
    Pawn::Describe(fields);
    fields("pawnToggleDistanceSqr", _pawnToggleDistanceSqr);
    fields.Inspect("currentBehaviourName", currentBehaviourName);
    fields.Inspect("moveSpeed", _moveSpeed);
    fields.Inspect("visible", _visible);
    fields.Method("DeSpawn", &NPC::DeSpawn);
}

void NPC::SetData(Asset<Data::Pawns::PawnData> data) {
    Pawn::SetData(data);
    _npcData = data.As<NPCData>();
}

void NPC::Initialize(Ref<::Level> level, Action<> onInitialized) {
    BindToPlanet(level);
    SetLevel(level);
    // A positive distance of the character's own wins over the level's. Once taken from the level
    // it is positive as well, so a later Initialize keeps it.
    if (_pawnToggleDistanceSqr <= 0) _pawnToggleDistanceSqr = level->PawnToggleDistanceSqr().Value();
    if (!_npcData) _npcData = pawnData.As<NPCData>();
    _actions = actions.As<NPCActions>();
    const auto skinLoaded = [this, onInitialized](Template<PawnSkin> skinTemplate) {
        // Without a template, setup ends here and onInitialized is not called.
        if (!skinTemplate) return;
        // The materials can only be overridden once the skin is in place, and the base class is
        // initialized after both.
        SetSkin(skinTemplate, false);
        OverrideMaterials();
        FinishInitialization(onInitialized);
    };
    pawnData->GetPawnSkinTemplate(InThisLife<Template<PawnSkin>>(skinLoaded));
}

void NPC::FinishInitialization(Action<> onInitialized) {
    Pawn::Initialize(GetLevel(), InThisLife<>([this, onInitialized] {
                         // The caller's callback goes first: if it sets a looping patrol or a
                         // lock, the pause that follows leaves it alone, while any other behaviour
                         // is reset to idle. The fixed step lifts the pause when the player is
                         // near.
                         onInitialized();
                         TogglePawnPause(true);
                     }));
}

void NPC::ForceSetup() {
    Pawn::ForceSetup();
    // The base class's findings are replaced only if the more specific component exists.
    if (const Ref<NPCActions> found = GetComponentInChildren<NPCActions>(true)) actions = found;
    if (const Ref<NPCMovement> found = GetComponentInChildren<NPCMovement>(true)) movement = found;
    if (const Ref<NPCInventory> found = GetComponentInChildren<NPCInventory>(true)) inventory = found;
}

void NPC::Teardown() {
    // The behaviour is torn down while the base class is still set up, and only if the character
    // was initialized.
    if (Initialized() && _currentBehaviour) _currentBehaviour->Teardown();
    _currentBehaviour = nullptr;
    _retiredBehaviours.clear();
    Pawn::Teardown();
}

// The behaviour

void NPC::SetBehaviour(Shared<NPCBehaviour> behaviour) {
    // A null behaviour is ignored; it does not clear the current one.
    if (!behaviour) return;
    ++_behaviourDepth;
    if (const Shared<NPCBehaviour> previous = _currentBehaviour) {
        // The previous behaviour is often the caller, with its own method still running. Keeping a
        // reference here stops it from being destroyed under that call.
        _retiredBehaviours.push_back(previous);
        previous->Teardown();
    }
    if (Alive()) {
        // The field is set before Initialize, so that queries such as Idle() already answer for
        // the new behaviour.
        _currentBehaviour = behaviour;
        currentBehaviourName = behaviour->Name();
        behaviour->Initialize(this);
        // States that hand over in a ring would nest without end; deep inside one, the new state starts next frame.
        if (_behaviourDepth <= BEHAVIOUR_STEP_DEPTH && UpdateAvailable()) {
            // Initialize may itself have switched behaviours, so the field is read again and
            // whichever is current gets the step.
            if (const Shared<NPCBehaviour> current = _currentBehaviour) current->OnLateStep(Time::Delta());
        }
    } else {
        _currentBehaviour = nullptr;
        currentBehaviourName.clear();
    }
    --_behaviourDepth;
}

void NPC::ForgetRetiredBehaviours() {
    // Above depth zero, a SetBehaviour call is still on the stack and may be using one of these.
    if (_behaviourDepth == 0) _retiredBehaviours.clear();
}

bool NPC::Idle() const {
    // Without a behaviour the cast yields null, so the answer is false; this holds for the queries
    // below too.
    return dynamic_cast<IdleBehaviour*>(_currentBehaviour.Get()) != nullptr;
}

bool NPC::Locked() const {
    return dynamic_cast<LockedBehaviour*>(_currentBehaviour.Get()) != nullptr;
}

bool NPC::LoopingPatrol() const {
    const auto* patrol = dynamic_cast<Pawns::Behaviours::PatrolBehaviour*>(_currentBehaviour.Get());
    return patrol && patrol->GetPatrolType() != Pawns::Behaviours::PatrolType::Once;
}

bool NPC::SpecialAttack() const {
    NPCBehaviour* current = _currentBehaviour.Get();
    // A stunned boss counts as being in its special attack.
    return dynamic_cast<BossSpecialAttackBehaviour*>(current) || dynamic_cast<BossStunnedBehaviour*>(current);
}

// The passes

void NPC::OnLateStep(float deltaTime, bool force) {
    if (!force && !UpdateAvailable()) return;
    ForgetRetiredBehaviours();
    // The local reference keeps the behaviour alive through its step, even if it replaces itself.
    const Shared<NPCBehaviour> behaviour = _currentBehaviour;
    if (!behaviour) return;
    const int life = Life();
    // A pause skips only the behaviour here, and the base class still steps. In the fixed step, a
    // pause stops both.
    if (!state->Paused()) behaviour->OnLateStep(deltaTime);
    if (life == Life() && UpdateAvailable()) Pawn::OnLateStep(deltaTime, true);
}

void NPC::OnFixedStep(float fixedDeltaTime, bool force) {
    if (!force && !UpdateAvailable()) return;
    ForgetRetiredBehaviours();
    const int life = Life();
    // Both sides are squares: a limit of 900 means 30 units, so a skin 31 units away (961) is out
    // of sight.
    _visible = SqrDistance(GetLevel()->PlayerPosition(), Skin()->GetTransform()->Position()) <= _pawnToggleDistanceSqr;
    // Bosses and workers are only paused out of sight.
    if (!_visible && !pawnData->Boss() && !pawnData->Is(Data::Pawns::PawnType::Slave)) DeSpawn();
    // A despawned character is paused and idle too, and keeps both in its pool until it comes out again.
    UpdatePawnPause();
    // This test comes after the pause is updated; otherwise a paused character would never reach
    // the check that wakes it.
    if (life != Life() || !Initialized() || state->Paused()) return;
    if (const Shared<NPCBehaviour> behaviour = _currentBehaviour) behaviour->OnFixedStep(fixedDeltaTime);
    if (life == Life() && UpdateAvailable()) Pawn::OnFixedStep(fixedDeltaTime, true);
}

// Pause and despawn

void NPC::UpdatePawnPause() {
    TogglePawnPause(GetLevel()->PawnsPaused() || !_visible);
}

bool NPC::TogglePawnPause(bool enable) {
    if (state->Paused() == enable) return false;
    state->SetPaused(enable);
    TogglePhysics(!enable, true);
    // Pausing resets to idle, while waking does so only if there is no behaviour. A locked
    // character, such as one that has just died, and a looping patrol keep theirs.
    if (enable || !_currentBehaviour) {
        if (!Locked() && !LoopingPatrol()) ResetToIdle();
    }
    return true;
}

void NPC::ResetToIdle() {
    if (pawnData->Boss()) {
        SetBehaviour<BossIdleBehaviour>(0.0f, true);
    } else {
        SetBehaviour<IdleBehaviour>(0.0f, true);
    }
}

void NPC::DeSpawn() {
    if (const Ref<Mountable> mount = CurrentMountable()) mount->Deactivate();
    Drop(true);
    TogglePhysics(false, false);
    // Parts are returned in the reverse of their list order. A PawnMovement among them stops
    // listening to the surface events here.
    for (auto part = components.rbegin(); part != components.rend(); ++part) (*part)->OnReturn();
    if (const Ref<PawnSkin> skin = Skin()) skin->OnDespawn();
    LeaveProtection();
    // Raised last, so that listeners find the character already off its mount, without physics and
    // with its parts returned.
    RaiseDespawn();
}

void NPC::ShowHealthbar() {
    if (ui) ui->ToggleHealthBar(true, {.animate = true});
}

void NPC::HideHealthbar() {
    if (ui) ui->ToggleHealthBar(false, {.animate = true});
}

float NPC::HomeDistanceSqr() const {
    // The spawn point moves with its parent, so this can change while the character stands still.
    // Compare it with a squared distance.
    return FlatDistanceSqr(movement->SpawnPosition(), _homeInSpace);
}

void NPC::OverrideMaterials() {
    if (!_npcData || !_npcData->OverrideMaterials().Enabled() || !Skin()) return;
    const Asset<Material>& material = _npcData->OverrideMaterials().Value();
    const std::vector<Ref<Renderer>>& ignored = Skin()->IgnoreMaterialOverride();
    for (const Ref<MeshRenderer>& renderer : Skin()->GetComponentsInChildren<MeshRenderer>(false)) {
        if (std::ranges::find(ignored, renderer.As<Renderer>()) == ignored.end()) renderer->SetSharedMaterial(material);
    }
}

// Death

void NPC::Death(AttackType attackType, Ref<Pawn> killer) {
    // Loot and the kill event need a killer who is a player and still alive; a player who died
    // first gets neither.
    if (const Ref<Player> player = killer.As<Player>(); player && player->Alive()) {
        EventManager::Events.OnPawnKilled.Raise(pawnData);
        HandleLootDrops(player);
    }
    // SetBehaviour installs the lock only while Alive() holds; otherwise it tears down the old
    // behaviour and leaves none.
    SetBehaviour<LockedBehaviour>();
    Pawn::Death(attackType, killer);
}

void Enemy::Death(AttackType attackType, Ref<Pawn> killer) {
    // The position and the killer's kind are read before the base class handles the death, which
    // may change the body or its place.
    const Vector3 piecePosition = GetTransform()->Position() + GetTransform()->Up() * PICKUP_SPAWN_HEIGHT;
    const bool byPlayer = killer.Is<Player>();
    NPC::Death(attackType, killer);
    // Unlike the loot, this does not ask whether the player is still alive.
    if (byPlayer) EventManager::Events.OnTryDropPuzzlePiece.Raise(piecePosition);
    // A boss reports itself as one.
    if (const Ref<ChallengeLevel> challenge = ChallengeLevel::Current();
        challenge && !dynamic_cast<const Boss*>(this)) {
        challenge->EnemyKilled(false);
    }
}
