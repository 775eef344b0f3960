/*
 * Feeds a limited refinery with its input resource in two ways: from a player who stands in a
 * zone, and from an animated courier. The player's path runs from the interaction callbacks
 * through Interact and Throw to Land, where the units leave the save and enter the entity. Until
 * then they count as in flight, so that overlapping throws cannot spend the same stock twice. The
 * courier's path is driven by animation events and by a saved flag that lets an unfinished
 * delivery resume when the level is set up again.
 */
#include "refining/limited/limited_refinery_inputs.h"
#include "foundation/utilities/developer_hook.h"

#include <cmath>

#include "audio_input/sound/sound_manager.h"
#include "characters/pawn/pawn.h"
#include "characters/player/player.h"
#include "characters/skin/pawn_skin.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "foundation/animation/animator_event_handler.h"
#include "foundation/clock/satellite.h"
#include "foundation/utilities/curves.h"
#include "persistence/records/level_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "refining/limited/limited_refinery_entity.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/curve_data.h"
#include "shell/config/resource_data.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_manager.h"
#include "shell/publisher/remotes.h"
#include "world/buildings/interactable.h"
#include "world/level/level.h"
#include "world/pickups/pickup_object.h"

namespace Qivra::World::LimitedRefineries {
namespace {

constexpr float THROW_ANGLE = 25;
constexpr float THROW_FORCE = 12;
constexpr float THROW_LIFT = 0.7f;
constexpr float THROW_TORQUE = 2;
constexpr float SPAWN_RADIUS = 0.3f;

// The saved amount still includes units in flight, because Land debits them at the end of a throw,
// so a caller has to subtract `_queuedResources`.
int Stock(ResourceType kind) {
    return SaveManager::I->Resources()->GetResourceAmount(kind);
}

}  // namespace

REGISTER_COMPONENT(ResourceLimitedRefineryInput);
REGISTER_COMPONENT(DeliverableResourceLimitedRefineryInput);

// The resource input.

void ResourceLimitedRefineryInput::Describe(Fields& fields) {
    LimitedRefineryPart::Describe(fields);
    fields("interactable", interactable);
    fields("gibPoint", gibPoint);
    fields("constructionDistanceError", constructionDistanceError);
}

void ResourceLimitedRefineryInput::Initialize(Shared<LimitedRefineryEntity> entity) {
    LimitedRefineryPart::Initialize(entity);
    const RemoteGameConfig& remote = Remotes::Config();
    // A `gatherSpeed` of zero or less counts as 1, since the durations below are divided by the
    // speed. A combined speed of 2 gives a throw of 0.3 and a landing of 0.125 seconds.
    const float speed = (remote.gatherSpeed > 0 ? remote.gatherSpeed : 1) * DeveloperSwitches::ResourceDumpSpeed;
    _feedSpeed = remote.constructionSpeed * speed;
    _feedCooldown = remote.cooldownConstruct;
    _throwDuration = 0.6f / speed;
    _landingDuration = 0.25f / speed;

    const ResourceType kind = entity->InputResource();
    _resources[kind] = RequiredResource(kind, entity->InputMaxAmount(), entity->InputAmount());
    _queuedResources[kind] = 0;

    _clock = GameManager::I->satellite;
    // The two handlers report later changes, so the clock's present state has to be applied here.
    _clock->Available() ? ShowIndicator() : HideIndicator();
    _clock->OnAvailable.Add(this, &ResourceLimitedRefineryInput::ShowIndicator);
    _clock->OnUnavailable.Add(this, &ResourceLimitedRefineryInput::HideIndicator);
    entity->OnInputAmountChanged.Add(this, &ResourceLimitedRefineryInput::OnInputAmountChanged);
    entity->OnLevelChanged.Add(this, &ResourceLimitedRefineryInput::OnLevelChanged);
}

// The checks let this run on a part that was never initialized. The handlers come off before the
// base teardown, while `_entity` can still be reached.
void ResourceLimitedRefineryInput::Teardown() {
    if (_clock) {
        _clock->OnAvailable.Remove(this, &ResourceLimitedRefineryInput::ShowIndicator);
        _clock->OnUnavailable.Remove(this, &ResourceLimitedRefineryInput::HideIndicator);
    }
    if (_entity) {
        _entity->OnInputAmountChanged.Remove(this, &ResourceLimitedRefineryInput::OnInputAmountChanged);
        _entity->OnLevelChanged.Remove(this, &ResourceLimitedRefineryInput::OnLevelChanged);
    }
    LimitedRefineryPart::Teardown();
}

// Serves the clock's event and both unlock methods. A locked refinery hides the interactable, so
// an available clock alone does not open the input.
void ResourceLimitedRefineryInput::ShowIndicator() {
    if (_entity && _entity->Unlocked()) {
        interactable->Show();
    } else {
        interactable->Hide();
    }
}

void ResourceLimitedRefineryInput::HideIndicator() {
    interactable->Deactivate();
    interactable->Hide();
}

void ResourceLimitedRefineryInput::Unlock() {
    LimitedRefineryPart::Unlock();
    // The clock may have become available while the refinery was still locked, and ShowIndicator
    // hid the interactable then, so it has to run again.
    ShowIndicator();
}

void ResourceLimitedRefineryInput::UnlockInstantly() {
    LimitedRefineryPart::UnlockInstantly();
    ShowIndicator();
}

void ResourceLimitedRefineryInput::OnInteractionEnter(Ref<Pawn> pawn) {
    if (!pawn.Is<Player>()) return;
    // The stay counts from zero on each entry, but `_nextAllowedTime` is kept, so stepping out and
    // back in does not shorten the cooldown.
    _interactionDuration = 0;
    Interact(pawn);
    interactable->Activate();
}

void ResourceLimitedRefineryInput::OnInteractionStay(Ref<Pawn> pawn) {
    if (pawn.Is<Player>()) Interact(pawn);
}

void ResourceLimitedRefineryInput::OnInteractionExit(Ref<Pawn> pawn) {
    if (pawn.Is<Player>()) interactable->Deactivate();
}

void ResourceLimitedRefineryInput::Interact(Ref<Pawn> pawn) {
    if (!_entity || !_entity->Initialized() || !_clock->Available()) return;
    // Time is added before the cooldown check, so the share thrown follows the length of the stay
    // and not the number of throws.
    _interactionDuration += Time::FixedDelta();
    const float now = Time::Now();
    if (now < _nextAllowedTime) return;
    _nextAllowedTime = now + _feedCooldown;

    bool thrown = false;
    for (auto& [kind, required] : _resources) {
        const int remaining = required.RemainingAmountCurrent();
        if (remaining < 1) continue;
        // With 10 in stock and 7 in the air, only 3 can still be thrown.
        const int available = Stock(kind) - _queuedResources[kind];
        if (available < 1) continue;
        const float share = AssetManager::Curves().constructionResource.Evaluate(_feedSpeed * _interactionDuration);
        // Takes a share of the remaining need, held between one unit and what is both in stock and
        // needed. A share of 0.1 with 40 remaining gives 4, or 3 if only 3 are available, and a
        // share that rounds to 0 still throws 1. The two checks above keep the upper bound at 1 or
        // more, which std::clamp requires.
        const int amount = std::clamp(static_cast<int>(std::nearbyint(share * static_cast<float>(remaining))), 1,
                                      std::min(available, remaining));
        Throw(pawn, kind, amount);
        thrown = true;
    }
    interactable->ActivateInteractionEffect(thrown);
}

// Reserves the units first and shows the flight afterwards: `currentAmount` and `_queuedResources`
// rise at once, while `confirmedAmount` and the save follow in Land. A call that gets past the
// checks has to end in exactly one Land, or its units stay reserved or are counted twice.
void ResourceLimitedRefineryInput::Throw(Ref<Pawn> pawn, ResourceType kind, int amount) {
    const auto found = _resources.find(kind);
    if (amount <= 0 || found == _resources.end() || found->second.Completed()) return;
    RequiredResource& required = found->second;
    amount = std::min(amount, required.RemainingAmountConfirmed());
    required.currentAmount = std::min(required.totalAmount, required.currentAmount + amount);
    _queuedResources[kind] += amount;

    // The start point is fixed now, because the pickup template may arrive after the pawn has
    // moved on.
    const Vector3 start = (pawn->SkinSet() ? pawn->Skin()->CenterPoint() : pawn->GetTransform())->Position();
    const Ref<Level> level = LevelManager::CurrentLevel;
    const Vector3 up = level ? level->UpAt(start) : Vec3::UP;
    const Action<Template<PickupObject>> throwItem(this, [this, start, up, kind, amount](Template<PickupObject> item) {
        // Without a template there is nothing to show, but the units still have to land to settle
        // the reservation.
        if (!item) return Land(nullptr, kind, amount);
        const Ref<PickupObject> pickup = PickupObject::Spawn(item, start, SPAWN_RADIUS, false, 1);
        const Vector3 side = Quat::AngleAxis(Random::Range(-THROW_ANGLE, THROW_ANGLE), Vec3::UP) * up;
        // Normalizing the sum makes THROW_FORCE the only measure of strength; THROW_LIFT just
        // weighs the upward part against the pull towards `gibPoint`.
        const Vector3 direction = Normalized(THROW_LIFT * up + side + Normalized(gibPoint->Position() - start));
        const Action<> land(this, [this, pickup, kind, amount] { Land(pickup, kind, amount); });
        const Action<> flyIn(this, [this, pickup, land] {
            pickup->Animate(gibPoint, _landingDuration, Curves::easeIn, false, false, land);
        });
        SoundManager::I->ResourceStream();
        // The pickup first flies freely for `_throwDuration`, then flyIn draws it to `gibPoint`,
        // and the end of that animation calls Land. With the default durations this takes 0.85
        // seconds, far longer than the default cooldown of 0.05, so throws overlap.
        pickup->Throw(THROW_FORCE * direction, PickupObject::RandomTorque(THROW_TORQUE), 0, 0, _throwDuration, flyIn);
    });
    AssetManager::Assets().LoadResourceData(kind, {this, [throwItem](Asset<ResourceData> data) {
                                                       data ? data->GetPickupTemplate(throwItem) : throwItem(nullptr);
                                                   }});
}

void ResourceLimitedRefineryInput::Land(Ref<PickupObject> item, ResourceType kind, int amount) {
    SoundManager::I->ConstructionTick();
    if (item) item->ReturnToPool();
    SaveManager::I->Resources()->AddResource(kind, -amount, {.save = true, .refresh = true});
    RequiredResource& required = _resources[kind];
    // Consumption during the flight may have lowered `currentAmount`, so the confirmed count is
    // capped by it: with 5 current, 0 confirmed and 8 landing, it becomes 5.
    required.confirmedAmount = std::min(required.currentAmount, required.confirmedAmount + amount);
    _queuedResources[kind] -= amount;
    _entity->Input(amount);
}

// Gains are ignored because Throw and Land have already counted what this input adds. A loss
// lowers both counters alike, which keeps the units in flight as the gap between them: 10 current
// and 7 confirmed become 5 and 2 after a change of -5.
void ResourceLimitedRefineryInput::OnInputAmountChanged(int change) {
    if (change >= 0) return;
    for (auto& [kind, required] : _resources) {
        required.currentAmount = std::max(required.currentAmount + change, 0);
        required.confirmedAmount = std::max(required.confirmedAmount + change, 0);
    }
    _interactionDuration = 0;
}

// Only the cap moves. What has been thrown or confirmed stays counted, so going from a cap of 10
// to 20 with 10 thrown leaves room for 10 more.
void ResourceLimitedRefineryInput::OnLevelChanged() {
    for (auto& [kind, required] : _resources) required.totalAmount = _entity->InputMaxAmount();
    _interactionDuration = 0;
}

// The courier's input.

void DeliverableResourceLimitedRefineryInput::Describe(Fields& fields) {
    LimitedRefineryPart::Describe(fields);
    fields("courierAnimator", courierAnimator);
    fields("courierAnimatorEventHandler", courierAnimatorEventHandler);
    fields("startDeliveryAnimatorTriggerName", startDeliveryAnimatorTriggerName);
    fields("handOverAnimatorTriggerName", handOverAnimatorTriggerName);
    fields("waitToHandOverAnimatorTriggerName", waitToHandOverAnimatorTriggerName);
    fields("elementIndex", elementIndex);
    fields.Method("StartDelivery", &DeliverableResourceLimitedRefineryInput::StartDelivery);
}

void DeliverableResourceLimitedRefineryInput::Validate(std::vector<std::string>& problems) {
    // These names have to match the events that Initialize registers, since the hand-over advances
    // only when the animation raises them.
    if (courierAnimator) courierAnimator->RequireEvents({"ReachedRefinery", "HandedOver"}, problems);
}

void DeliverableResourceLimitedRefineryInput::Initialize(Shared<LimitedRefineryEntity> entity) {
    LimitedRefineryPart::Initialize(entity);
    courierAnimatorEventHandler->AddCustomEvent("ReachedRefinery",
                                                {this, &DeliverableResourceLimitedRefineryInput::OnReachedRefinery});
    courierAnimatorEventHandler->AddCustomEvent("HandedOver",
                                                {this, &DeliverableResourceLimitedRefineryInput::OnHandedOver});
    // A set flag means that a delivery was started but not handed over, so the courier resumes at
    // the refinery instead of setting out again.
    if (SaveManager::I->CurrentLevel()->GetBoolSaveData(elementIndex)->value) _waitProcess.Run(WaitToHandOver());
}

Routine DeliverableResourceLimitedRefineryInput::WaitToHandOver() {
    // The trigger is held back until the courier's object is active in the hierarchy.
    co_yield Wait::Until([this] { return courierAnimator->GetObject()->ActiveInHierarchy(); });
    courierAnimator->SetTrigger(AnimatorId(waitToHandOverAnimatorTriggerName));
    OnReachedRefinery();
}

void DeliverableResourceLimitedRefineryInput::StartDelivery() {
    // The flag is saved before the animation starts and cleared in OnHandedOver, so a delivery
    // broken off in between is remembered.
    SaveManager::I->CurrentLevel()->SetBoolSaveData(elementIndex, true);
    courierAnimator->SetTrigger(AnimatorId(startDeliveryAnimatorTriggerName));
}

// Hands over at once if the entity can take the input, and otherwise tries again on each change of
// output or level.
void DeliverableResourceLimitedRefineryInput::OnReachedRefinery() {
    if (_entity->CanInput(_entity->RecipeInput().amount)) return RequestHandOver();
    // Clearing old handlers first keeps a repeated arrival from subscribing twice.
    StopWaiting();
    _entity->OnOutputAmountChanged.Add(this, [this](int) { RequestHandOver(); });
    _entity->OnLevelChanged.Add(this, &DeliverableResourceLimitedRefineryInput::RequestHandOver);
}

void DeliverableResourceLimitedRefineryInput::RequestHandOver() {
    // A change of output or level does not yet mean that there is room, so the test is repeated
    // and the courier goes on waiting if it fails.
    if (!_entity->CanInput(_entity->RecipeInput().amount)) return;
    // Unsubscribing before the trigger keeps a further change from starting a second hand-over.
    StopWaiting();
    courierAnimator->SetTrigger(AnimatorId(handOverAnimatorTriggerName));
}

void DeliverableResourceLimitedRefineryInput::StopWaiting() {
    // The output handler is a lambda that drops the event's argument, so it has no method pointer
    // to be removed by and goes by its owner.
    _entity->OnOutputAmountChanged.RemoveOwner(this);
    _entity->OnLevelChanged.Remove(this, &DeliverableResourceLimitedRefineryInput::RequestHandOver);
}

void DeliverableResourceLimitedRefineryInput::OnHandedOver() {
    SaveManager::I->CurrentLevel()->SetBoolSaveData(elementIndex, false);
    _entity->Input(1);
}

void DeliverableResourceLimitedRefineryInput::Teardown() {
    if (_entity) StopWaiting();
    _waitProcess.Kill();
    LimitedRefineryPart::Teardown();
}

}  // namespace Qivra::World::LimitedRefineries
