/*
 * Each fixed step looks around the player once and splits what it finds into things to use and
 * things to hit. One thing to use is chosen by priority, interactions whose object is out of reach
 * are ended, and the closest visible target is struck with the tool that suits it.
 * `_nearbyInteractables` and `_nearbyTargets` are rebuilt on each look, while `_interactions`
 * outlives it; comparing them tells what has been left. The order in `OnFixedStep` therefore
 * matters: collect, sort, interact, exit, then attack.
 */
#include "characters/player/player_actions.h"

#include "refining/limited/limited_refinery_inputs.h"

#include "characters/combat/pawn_combat.h"
#include "characters/config/pawn_data.h"
#include "characters/inventory/player_inventory.h"
#include "characters/pawn/pawn_state.h"
#include "characters/player/player.h"
#include "characters/skin/pawn_skin.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "foundation/utilities/collection_ext.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "travel/portals/portal.h"
#include "travel/set_pieces/rotatable_handle.h"
#include "world/buildings/interactable.h"
#include "world/construction/construction.h"
#include "world/pickups/pickup.h"
#include "world/resources/resource.h"

REGISTER_COMPONENT(PlayerActions);

using Data::Pawns::PawnType;
using Interfaces::IAttackable;

namespace {

// Colliders past this count are dropped before they are examined, so neither priority nor distance
// decides which ones stay.
constexpr std::size_t MAX_NEARBY_COLLIDERS = 20;
constexpr int DEFAULT_PRIORITY = 100;
/// How long after a respawn the player waits for a target to come in reach before showing the tool it starts with.
constexpr float TOOL_AFTER_RESPAWN_SECONDS = 0.5f;
constexpr std::array FRIENDLY_PAWN_TYPES{PawnType::Player, PawnType::Friend, PawnType::Neutral};

/// By the class name that content uses, so a subclass is not covered. The lowest is served first.
const std::unordered_map<std::string_view, int> ACTION_SORTING_ORDER{
    {"Resource", 4},
    {"Construction", 5},
    {"Portal", 5},
    {"ResourceLimitedRefineryInput", 5},
    {"MovableObject", 6},
    {"Mountable", 6},
    {"Pickup", 6},
    {"Refinery", 6},
    {"RotatableHandle", 7},
    {"InteractablePlayerMover", 8},
    {"InteractableTeleport", 9},
    {"Vehicle", 9},
    {"CharacterHub", 9},
    {"QuestAdventurer", 9},
    {"InteractableComingSoon", 9},
};

// `typeid` of the dereferenced object gives its most derived class, which is looked up by
// registered name. A `Pickup` gets 6; a class that is unregistered or not listed gets 100 and so
// comes last.
int Priority(const Ref<IInteractable>& interactable) {
    const IInteractable& object = *interactable;
    const RegisteredType* type = TypeRegistry::Find(typeid(object));
    const auto found = type ? ACTION_SORTING_ORDER.find(type->name) : ACTION_SORTING_ORDER.end();
    return found == ACTION_SORTING_ORDER.end() ? DEFAULT_PRIORITY : found->second;
}

bool SameClass(const IInteractable& first, const IInteractable& second) {
    return typeid(first) == typeid(second);
}

// A pawn is hit through its skin, so for a skin the pawn behind it decides: there must be one, and
// it must be neither a player nor of a friendly type. Other attackables count as soon as they
// exist.
bool IsTarget(Ref<IAttackable> attackable) {
    if (!attackable.Is<PawnSkin>()) return static_cast<bool>(attackable);
    const Ref<Pawn> pawn = attackable->GetPawn();
    return pawn && !pawn.Is<Player>() && !CollectionExt::Contains(FRIENDLY_PAWN_TYPES, pawn->PawnData()->type);
}

// `PositionReached` takes a squared distance, so a reach of 3 is passed as 9. A missing pad counts
// as not reached.
bool StandsAt(const Pawn& pawn, Ref<Component> pad, float distance) {
    return pad && pawn.PositionReached(pad->GetTransform()->Position(), distance * distance);
}

}  // namespace

void PlayerActions::Describe(Fields& fields) {
    PawnActions::Describe(fields);
    fields("manualActions", manualActions);
    fields.Inspect("currentToolType", _currentToolType);
}

// The pawn has to be a `Player`, because later methods use `_player` without a check. Both layers
// share one mask so that a single query can fill both lists.
void PlayerActions::Initialize(Ref<Pawn> pawn) {
    PawnActions::Initialize(pawn);
    _player = pawn.As<Player>();
    _actionsLayerMask = AssetManager::Assets().layers.interactable | AssetManager::Assets().layers.attackable;
    _currentToolType = pawn->Inventory()->HasTool(ToolType::Sword) ? ToolType::Sword : ToolType::Axe;
}

void PlayerActions::OnFixedStep(float fixedDeltaTime) {
    const auto state = _player->State();
    // Returning here leaves the lists and open interactions as they were, so this step exits
    // nothing while the player is dead, teleporting or waiting for `_actionAvailableTime`.
    if (!state->Alive() || Time::Now() < _actionAvailableTime || state->Teleporting()) return;

    const bool attackUnavailable = _player->MovingObject() || state->Mounted() || _player->Inventory()->Tools().empty();
    HandleNearbyColliders(attackUnavailable);
    SortNearbyInteractions();
    Interact();
    HandleInteractionExit();
    if (_toolAfterRespawnUntil && !_player->Inventory()->Tools().empty() && _player->SkinSet()) {
        TakeToolForWhatIsInReach();
    }

    if (_nearbyTargets.empty() || !_actionAvailable || !_player->SkinSet()) return;
    if (const Ref<Collider> target = GetClosestTarget()) Attack(target->GetComponentInParents<IAttackable>());
}

void PlayerActions::HandleNearbyColliders(bool attackUnavailable) {
    _nearbyInteractables.clear();
    _nearbyTargets.clear();

    const Vector3 centre = _player->SkinTransform()->TransformPoint(PawnData()->interactionBodyOffset);
    std::vector<Ref<Collider>> nearby =
        Physics::OverlapSphere(centre, PawnData()->interactionRadius, _actionsLayerMask);
    if (nearby.size() > MAX_NEARBY_COLLIDERS) nearby.resize(MAX_NEARBY_COLLIDERS);
    // The physics world leaves out colliders that are scaled to nothing.
    for (const Ref<Collider>& collider : nearby) {
        if (!collider || _player->Skin()->AttackableCollidersContains(collider)) continue;
        CollectInteractables(collider);
        if (!attackUnavailable && IsTarget(collider->GetComponentInParents<IAttackable>())) {
            _nearbyTargets.push_back(collider);
        }
    }
}

void PlayerActions::CollectInteractables(Ref<Collider> collider) {
    for (const Ref<IInteractable>& interactable : collider->GetComponentsInParents<IInteractable>()) {
        if (Available(interactable)) CollectionExt::AddIfNotContains(_nearbyInteractables, interactable);
    }
}

// The first matching class decides, and its rule replaces the default one. Pickups, building sites
// and refinery inputs can thus be used while something is carried, whereas portals and handles
// refuse that but ignore attachments.
bool PlayerActions::Available(Ref<IInteractable> interactable) const {
    if (const auto site = interactable.As<Construction>()) {
        return !site->Completed() && StandsAt(*_player, site->GetInteractable(), site->ConstructionDistanceError());
    }
    if (const auto portal = interactable.As<Portal>()) return portal->Active() && !_player->MovingObject();
    if (const auto handle = interactable.As<RotatableHandle>()) {
        // The handle's reach is authored squared.
        const Ref<Transform> centre = handle->HandleCenterPoint();
        return _player->PositionReached(centre->Position(), handle->DistanceError()) && !_player->MovingObject() &&
               _player->CanSee(centre) && !handle->Returning();
    }
    if (interactable.Is<Pickup>()) return true;
    if (const auto input = interactable.As<Qivra::World::LimitedRefineries::ResourceLimitedRefineryInput>()) {
        return StandsAt(*_player, input->GetInteractable(), input->ConstructionDistanceError());
    }
    return InteractByDefault();
}

bool PlayerActions::InteractByDefault() const {
    return !_player->MovingObject() && !_player->Attachment();
}

// The sort is not stable: of two things with the same number, such as a construction and a portal
// at 5, either may end up in front.
void PlayerActions::SortNearbyInteractions() {
    std::ranges::sort(_nearbyInteractables, {}, Priority);
}

// Prefers a thing of the leading class that is not yet being interacted with. With constructions A
// and B in that order and A already in `_interactions`, B is returned; once both are in it, the
// choice falls back to A. The list must not be empty.
Ref<IInteractable> PlayerActions::ChooseInteractable() const {
    const Ref<IInteractable> first = _nearbyInteractables.front();
    for (const Ref<IInteractable>& candidate : _nearbyInteractables) {
        if (SameClass(*candidate, *first) && !CollectionExt::Contains(_interactions, candidate)) return candidate;
    }
    return first;
}

void PlayerActions::Interact() {
    if (_nearbyInteractables.empty()) return;
    const Ref<IInteractable> chosen = ChooseInteractable();
    const Ref<Construction> site = chosen.As<Construction>();
    if (!site) {
        Interact(chosen);
        return;
    }
    CollectionExt::AddIfNotContains(_interactions, chosen);
    if (!manualActions || _holding) {
        site->Construct(_player);
    } else {
        site->StopConstruction();
    }
}

void PlayerActions::HandleInteractionExit() {
    // An exit may end other interactions.
    for (std::size_t index = _interactions.size(); index-- > 0;) {
        // If the exit at index 2 of three entries also removed the other two, indices 1 and 0 now
        // lie past the end and are skipped.
        if (index >= _interactions.size()) continue;
        const Ref<IInteractable> interactable = _interactions[index];
        if (CollectionExt::Contains(_nearbyInteractables, interactable)) continue;
        if (interactable) interactable->OnInteractionExit(_player);
        // Removed by value, since the exit call may have shifted the entries or taken this one out
        // already.
        std::erase(_interactions, interactable);
    }
}

Ref<Collider> PlayerActions::GetClosestTarget() const {
    const Vector3 position = _player->SkinTransform()->Position();
    Ref<Collider> closest;
    float closestDistanceSqr = std::numeric_limits<float>::max();
    for (const Ref<Collider>& collider : _nearbyTargets) {
        if (!collider) continue;
        const Vector3 point = collider->ClosestPoint(position);
        const float distanceSqr = SqrMagnitude(point - position);
        if (distanceSqr >= closestDistanceSqr) continue;
        // Sight is tested last, and just for a collider nearer than the best so far. Seeing either
        // its nearest point or the collider itself is enough; if nothing is visible, the result
        // stays null.
        if (!_player->CanSee(point) && !_player->CanSee(collider, _actionsLayerMask)) continue;
        closest = collider;
        closestDistanceSqr = distanceSqr;
    }
    return closest;
}

ToolType PlayerActions::GetToolForTarget(Ref<IAttackable> target) {
    const Ref<Resource> node = target.As<Resource>();
    return node ? node->GetResourceData()->toolType : ToolType::Sword;
}

// Remembers the tool the target calls for even when it is not owned: with a sword wanted but
// missing, `_currentToolType` becomes `Sword` while `Axe` is returned.
ToolType PlayerActions::OwnedToolFor(Ref<IAttackable> target) {
    _currentToolType = GetToolForTarget(target);
    return _player->Inventory()->HasTool(_currentToolType) ? _currentToolType : ToolType::Axe;
}

void PlayerActions::TakeToolAfterRespawn() {
    _toolAfterRespawnUntil = Time::Now() + TOOL_AFTER_RESPAWN_SECONDS;
}

// Needs a pending request, since the deadline is dereferenced. After a respawn at 10.0, a visible
// target ends the wait at once; without one, steps before 10.5 change nothing, and the next one
// shows the tool and clears the request.
void PlayerActions::TakeToolForWhatIsInReach() {
    const Ref<PawnInventory> inventory = _player->Inventory();
    if (const Ref<Collider> target = _nearbyTargets.empty() ? nullptr : GetClosestTarget()) {
        _toolAfterRespawnUntil.reset();
        const ToolType type = OwnedToolFor(target->GetComponentInParents<IAttackable>());
        if (inventory->EquippedToolType() != type) inventory->EquipTool(type);
        return;
    }
    if (Time::Now() < *_toolAfterRespawnUntil) return;
    _toolAfterRespawnUntil.reset();
    // Shown, and put away at once as after a swing: the hand stays empty while there is nothing to use it on.
    inventory->EquipTool(inventory->HasTool(_currentToolType) ? _currentToolType : ToolType::Axe);
    inventory->EquipTool(ToolType::None);
}

// The tool is swapped before the cooldown is asked about, so the right one is already in hand
// while the swing has to wait.
void PlayerActions::Attack(Ref<IAttackable> target) {
    const Ref<PawnInventory> inventory = _player->Inventory();
    const ToolType type = OwnedToolFor(target);
    if (inventory->EquippedToolType() != type) inventory->EquipTool(type);
    if (!_player->Combat()->AttackHasCooldown(type)) inventory->UseTool(type);
}
