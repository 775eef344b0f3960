/*
 * Carries a pooled character through its life: loading its entity, setting up its parts, running
 * their passes, wearing a skin and going back to the pool. `OrderComponents` sorts the parts into
 * `_runOrder`, which setup, the passes and the activation calls all follow. Because a part may
 * kill the character or send it back to its pool in the middle of a call, `_life` and `_skinsWorn`
 * let running loops and stored callbacks notice that they belong to an earlier use. `SetData` or
 * the authored field must supply the kind before `Initialize`, which reads its id.
 */
#include "characters/pawn/pawn.h"

#include "audio_input/camera/camera_manager.h"
#include "characters/actions/pawn_actions.h"
#include "characters/attributes/pawn_attributes.h"
#include "characters/combat/pawn_combat.h"
#include "characters/combat/pawn_health.h"
#include "characters/effects/pawn_effects.h"
#include "characters/equipment/tool.h"
#include "characters/inventory/pawn_inventory.h"
#include "characters/labels/pawn_ui.h"
#include "characters/movement/pawn_movement.h"
#include "characters/pawn/pawn_state.h"
#include "characters/skin/pawn_skin.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "shell/game/game_manager.h"
#include "shell/repositories/pawn_repository.h"
#include "shell/repositories/repository_collection.h"
#include "world/level/level.h"

REGISTER_COMPONENT(Pawn, LevelElement);

void Pawn::Describe(Fields& fields) {
    LevelElement::Describe(fields);
    fields.Optional("pawnData", pawnData);
    fields("attributes", attributes);
    fields("effects", effects);
    fields("health", health);
    fields("combat", combat);
    fields("actions", actions);
    fields("movement", movement);
    fields("state", state);
    fields.Optional("inventory", inventory);
    fields.Optional("ui", ui);
    fields.Optional("billboard", billboard);
    fields("rigidbody", rigidbody);
    fields("collider", collider);
    fields("levelElements", levelElements);
    fields("components", components);
    fields.Method("Kill", &Pawn::Kill);
    fields.Method("Sleep", &Pawn::Sleep);
    fields.Method("WakeUp", &Pawn::WakeUp);
}

Data::Pawns::Gang Pawn::GetGang() const {
    return pawnData->gang;
}

bool Pawn::IsPlayerKind() const {
    return pawnData->type == Data::Pawns::PawnType::Player;
}

bool Pawn::Alive() const {
    return health->HealthCurrent() > 0;
}

Ref<Tool> Pawn::ToolInHand() const {
    return inventory && inventory->ToolEquipped() ? inventory->GetTool() : nullptr;
}

void Pawn::BindToPlanet(Ref<::Level> level) {
    _planet = level->GetPlanet();
    _initialParent = GetTransform()->Parent();
}

void Pawn::Initialize(Ref<::Level> level, Action<> onInitialized) {
    SetLevel(level);
    // A pooled character is used again, so state left over from its last use is reset before the
    // load begins.
    state->SetTeleporting(false);
    _protectController = nullptr;

    const auto finish = [=, this](Shared<PawnEntity> entity) { FinishInitialization(level, entity, onInitialized); };
    // The entity may arrive after the character has gone back to its pool. `InThisLife` then drops
    // the callback, which would otherwise initialise a character that is pooled or already in
    // another use.
    AssetManager::Repositories().pawn->Get(pawnData->Id(), InThisLife<Shared<PawnEntity>>(finish));
}

void Pawn::FinishInitialization(Ref<::Level> level, Shared<PawnEntity> entity, Action<> onInitialized) {
    _entity = std::move(entity);
    // The entity of a record that failed to load has none.
    if (!_entity->baseAttributes) _entity->baseAttributes = MakeShared<Pawns::Attributes::BaseAttributes>();
    GetObject()->SetName(pawnData->pawnName + "Body");

    // The order matters: `InitializeComponents` walks the list that `OrderComponents` fills, and
    // the base `Initialize`, which receives `onInitialized`, comes after the parts and level
    // elements are set up.
    OrderComponents();
    InitializeComponents();
    if (billboard) billboard->SetActive(true);
    level->AddActivePawn(this);
    for (const Ref<LevelElement>& element : levelElements) element->Initialize(level);
    LevelElement::Initialize(level, onInitialized);
}

void Pawn::ForceSetup() {
    attributes = GetComponentInChildren<Pawns::Attributes::PawnAttributes>(true);
    effects = GetComponentInChildren<Pawns::PawnEffects>(true);
    health = GetComponentInChildren<PawnHealth>(true);
    combat = GetComponentInChildren<PawnCombat>(true);
    actions = GetComponentInChildren<PawnActions>(true);
    movement = GetComponentInChildren<PawnMovement>(true);
    state = GetComponentInChildren<Pawns::PawnState>(true);
    inventory = GetComponentInChildren<PawnInventory>(true);
    ui = GetComponentInChildren<PawnUI>(true);
    // An authored collider or body is kept, while the part references above are looked up afresh
    // on every call.
    if (!collider) collider = GetComponent<CapsuleCollider>();
    if (!rigidbody) rigidbody = GetComponent<Rigidbody>();
    components = GetComponentsInChildren<PawnComponent>(true);
}

void Pawn::OrderComponents() {
    if (components.empty()) ForceSetup();
    // Among equal orders the one authored later runs first.
    _runOrder.assign(components.rbegin(), components.rend());
    // Lower orders run first, and the stable sort keeps the reversed sequence among equals. Parts
    // authored as A (0), B (1), C (0) are reversed to C, B, A and end up as C, A, B.
    std::ranges::stable_sort(_runOrder, {}, [](const Ref<PawnComponent>& part) { return part->ExecutionOrder(); });
}

// Two separate loops, so that a part's `Setup` can rely on every other part having been through
// `Initialize`.
void Pawn::InitializeComponents() {
    for (const Ref<PawnComponent>& part : _runOrder) part->Initialize(this);
    for (const Ref<PawnComponent>& part : _runOrder) part->Setup();
}

bool Pawn::UpdateAvailable() const {
    return Initialized() && SkinSet() && Alive() && GameManager::I->CurrentGameState() == GameState::Gameplay;
}

bool Pawn::RunPass(void (PawnComponent::*pass)(float), float deltaTime) {
    // Remembered because `Alive` alone is not enough: a part may cause the character to be pooled
    // and handed out again, alive, within its own call. A life that went from 4 to 5 ends the
    // pass, so the old pass does not step the new use.
    const int life = _life;
    for (std::size_t index = 0; index < _runOrder.size(); ++index) {
        ((*_runOrder[index]).*pass)(deltaTime);
        if (life != _life || !Alive()) return false;
    }
    return true;
}

void Pawn::OnUpdate(float deltaTime, bool force) {
    if (!force && !UpdateAvailable()) return;
    RunPass(&PawnComponent::OnUpdate, deltaTime);
    if (Time::Now() > _potentialMountableExpirationTime) ClearPotentialMountable();
}

void Pawn::OnLateStep(float deltaTime, bool force) {
    if (!force && !UpdateAvailable()) return;
    // The skin is tested again after the pass, since the parts may have cost the character its
    // skin and a forced call skips `UpdateAvailable`.
    if (!RunPass(&PawnComponent::OnLateStep, deltaTime) || !_skin) return;
    _skin->OnLateStep(deltaTime);
    // Placed after the skin's own step, because the position is read from a point on the skin.
    if (billboard) billboard->SetPose(_skin->BillboardPoint()->Position(), CameraManager::I->WorldCameraRotation());
}

void Pawn::OnFixedStep(float fixedDeltaTime, bool force) {
    if (force || UpdateAvailable()) RunPass(&PawnComponent::OnFixedStep, fixedDeltaTime);
}

void Pawn::SetSkin(Template<PawnSkin> skinTemplate, bool change) {
    // The old skin goes back first, while `_skin` still names it; this also removes its listeners
    // from both events.
    ReturnSkin();
    _skin = PoolManager::Spawn<PawnSkin>(skinTemplate);
    _skinTransform = _skin->GetTransform();
    _skin->Initialize(this, skinTemplate, change);

    // An earlier listener of the same raise may hand this character out again, with a new skin.
    const auto returnThisSkin = [this, worn = ++_skinsWorn] {
        if (worn == _skinsWorn) ReturnSkin();
    };
    // The skin is registered as the owner, which is how `ReturnSkin` finds these listeners to
    // remove them.
    OnDeathEvent.Add(_skin, returnThisSkin);
    OnDespawn.Add(_skin, returnThisSkin);
}

void Pawn::ReturnSkin() {
    if (!_skin) return;
    // The listeners go before the skin is pooled, so that a later death of this character does not
    // act through a skin that has been given back.
    OnDeathEvent.RemoveOwner(_skin.Get());
    OnDespawn.RemoveOwner(_skin.Get());
    PoolManager::Return(_skin->SkinTemplate(), _skin);
}

void Pawn::OnSpawn() {
    // Searches the children instead of using `_runOrder`, which is still empty at a first spawn
    // because it is filled during initialisation.
    for (const Ref<PawnComponent>& part : GetComponentsInChildren<PawnComponent>(true)) {
        try {
            part->OnSpawn();
        } catch (const std::exception& error) {
            Log::Info(Name() + ": " + error.what());
        }
    }
}

void Pawn::OnReturn() {
    // Raised before anything else, so that callbacks from `InThisLife` and a pass still running
    // already count as belonging to the past while the parts clean up.
    ++_life;
    for (const Ref<PawnComponent>& part : _runOrder) part->OnReturn();
    OnDeathEvent.RemoveAll();
    OnDespawn.RemoveAll();
    // From here `UpdateAvailable` is false and activation calls are ignored until the character is
    // initialised again.
    MarkUninitialized();
    _protectController = nullptr;
    state->SetInvincible(false);
    if (const Ref<Tool> tool = ToolInHand()) tool->SetSpeed(1);
}

void Pawn::OnActivated() {
    // Before initialisation there is nothing to resume; `FinishInitialization` enters the
    // character in the level itself. Later activations undo the `LeaveLevel` of `OnDeactivated`.
    if (!Initialized()) return;
    for (const Ref<PawnComponent>& part : _runOrder) part->OnActivated();
    GetLevel()->AddActivePawn(this);
    GetLevel()->AddLevelElement(this);
}

void Pawn::OnDeactivated() {
    if (!Initialized()) return;
    for (const Ref<PawnComponent>& part : _runOrder) part->OnDeactivated();
    LeaveLevel();
}

void Pawn::Teardown() {
    if (Initialized()) {
        OnDeathEvent.RemoveAll();
        // Leaves the level's lists before the base teardown, so that the level does not keep a
        // character that is being torn down.
        LeaveLevel();
    }
    LevelElement::Teardown();
}

void Pawn::LeaveLevel() {
    if (!GetLevel()) return;
    GetLevel()->RemoveActivePawn(this);
    GetLevel()->RemoveLevelElement(this);
}

void Pawn::Sleep() {
    if (state->Sleeping()) return;
    state->SetSleeping(true);
    // The longest possible cooldown keeps actions blocked for the whole sleep; `WakeUp` clears it.
    // The check above makes a second call harmless to the state.
    actions->SetActionCooldown(std::numeric_limits<float>::max());
    actions->ClearInteractions();
    if (_skin) _skin->Sleep();
}

void Pawn::WakeUp() {
    if (!state->Sleeping()) return;
    state->SetSleeping(false);
    actions->ClearActionCooldown();
    if (_skin) _skin->WakeUp();
}

// Does nothing when the wanted state is already recorded. The record starts as false, so a first
// call that disables physics reaches the collider and the movement only with `force`.
void Pawn::TogglePhysics(bool enable, bool force) {
    if (enable == _physicsEnabled && !force) return;
    _physicsEnabled = enable;
    collider->SetEnabled(enable);
    movement->TogglePhysics(enable);
}
