/*
 * Takes resources from the player while a pawn stays at a site, and throws them over as pickups.
 * Interact runs on entry and during the stay, and at each cooldown SendShares picks an amount for
 * every kind still needed and in stock. Each amount is counted twice: as sent when the payment is
 * queued, and as confirmed when its pickup lands and Receive runs. Stages are judged by the
 * confirmed amounts, so a stage cannot finish while its last items are in the air. Queued payments
 * and spending reports are settled when the pawn leaves or the stage completes.
 */
#include <map>
#include "foundation/utilities/developer_hook.h"

#include "characters/pawn/pawn.h"
#include "characters/skin/pawn_skin.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/transform.h"
#include "foundation/utilities/curves.h"
#include "persistence/records/level_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "progression/objectives/objective_manager.h"
#include "purchases/store/shop_data.h"
#include "refining/traders/resource_goods_data.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/curve_data.h"
#include "shell/config/resource_data.h"
#include "shell/events/event_manager.h"
#include "shell/levels/level_planet_data.h"
#include "shell/publisher/remotes.h"
#include "world/buildings/interactable.h"
#include "world/construction/construction.h"
#include "world/construction/construction_ui.h"
#include "world/level/level.h"
#include "world/pickups/pickup_object.h"

using Analytics::AnalyticsTracker;

namespace {

constexpr float INTERACTION_RESET_DELAY = 1;  ///< A longer pause starts the delivery curve over.
constexpr float NARROW_THROW_ANGLE = 25;
constexpr float WIDE_THROW_ANGLE = 45;
constexpr float THROW_FORCE = 12;
constexpr float THROW_LIFT = 0.7f;
constexpr float THROW_TORQUE = 2;
constexpr float SPAWN_RADIUS = 0.3f;

int Stock(ResourceType kind) {
    return SaveManager::I->Resources()->GetResourceAmount(kind);
}

// True only if the shop's goods list the kind as tradable and the planet has an rpm value for it;
// a missing shop, goods table or rpm table gives false.
bool CanBeTradedFor(ResourceType kind, const LevelPlanetData& planet) {
    if (!AssetManager::HasIAPShop()) return false;
    const ShopData& shop = AssetManager::IAPShop();
    if (!shop.goodsData || !shop.goodsData->IsResourceTradable(kind)) return false;
    return planet.rpmData && std::ranges::count(planet.rpmData->rpmValues, kind, &RPMValue::resourceType) > 0;
}

}  // namespace

void Construction::Construct(Ref<Pawn> pawn) {
    if (!_interactionAvailable) return;
    if (_currentStage < StageCount()) {
        // A stage whose needs are already confirmed, or that has none, is completed here before
        // anything is sent.
        CheckStage();
    } else if (!_completed) {
        return CompleteConstruction();
    }
    Interact(pawn);
    // Set first so that CheckMissingResources, finding nothing short, does not take this for the
    // end of an earlier shortage and raise the exit event.
    _checkForMissing = true;
    CheckMissingResources();
    interactable->Activate();
    AnnounceInteraction(true);
}

void Construction::OnInteractionStay(Ref<Pawn> pawn) {
    if (_interactionAvailable) Interact(pawn);
}

void Construction::StopConstruction() {
    // Ends only the interactable's active state; saving, reporting and applying the queue are left
    // to OnInteractionExit.
    interactable->Deactivate();
}

void Construction::OnInteractionExit(Ref<Pawn>) {
    _checkForMissing = false;
    interactable->Deactivate();
    SaveProgress();
    ReportSpending();
    ApplyQueuedResources();
    AnnounceInteraction(false);
    EventManager::Events.OnConstructionInteractionExit.Raise();
}

void Construction::AnnounceInteraction(bool interacting) const {
    std::vector<ResourceType> kinds;
    for (const auto& [kind, required] : _currentResources) kinds.push_back(kind);
    EventManager::Events.OnBuildingInteractionChanged.Raise(interacting);
    EventManager::Events.OnActiveResourcesChanged.Raise(kinds);
}

void Construction::Interact(Ref<Pawn> pawn) {
    if (DeveloperSwitches::instantConstruction && Remotes::Config().debugPanelEnabled == 1) {
        // The developer's shortcut: all that remains arrives at once, and nothing is taken from the player.
        for (auto& [kind, required] : _currentResources) {
            const int remaining = required.RemainingAmountCurrent();
            required.Add(remaining);
            required.Confirm(remaining);
        }
        return CheckStage();
    }
    const float now = Time::Now();
    // Grows on every call, including those within the cooldown, so the share follows the time
    // spent here and not the number of throws. After a call at 10.0 the limit is 11.0: a call at
    // 10.5 adds one fixed step, one at 11.2 starts again from 0.
    _interactionDuration = now > _interactionResetTime ? 0 : _interactionDuration + Time::FixedDelta();
    if (now >= _constructionAvailableTime) {
        _constructionAvailableTime = now + _constructionCooldown;
        SendShares(pawn);
    }
    _interactionResetTime = now + INTERACTION_RESET_DELAY;
}

void Construction::SendShares(Ref<Pawn> pawn) {
    // The copy also keeps the amounts as they were before this round, which is what freshStart
    // tests.
    const Requirements requirements = _currentResources;  // A listener may complete the stage.
    const float throwAngle = requirements.size() > 1 ? WIDE_THROW_ANGLE : NARROW_THROW_ANGLE;
    bool freshStart = true;
    bool sent = false;
    bool missing = false;
    for (const auto& [kind, required] : requirements) {
        const int remaining = required.RemainingAmountCurrent();
        freshStart &= required.currentAmount == 0;
        // emplace leaves an existing entry alone, so the need at the first round is kept as the
        // baseline for ReportSpending.
        _currentUsedResource.emplace(kind, remaining);
        if (remaining < 1) continue;
        if (const int stock = Stock(kind); stock < 1) {
            missing = true;
        } else {
            Construct(pawn, kind, ShareOf(remaining, stock), throwAngle);
            sent = true;
        }
    }

    if (sent && (freshStart || SaveManager::I->CurrentLevel()->StartedChunk() != Name())) {
        AnalyticsTracker::TrackChunkStarted(Name());
    }
    // After a shortage has been announced the flag is false, so it is not announced again at every
    // cooldown.
    if (missing && _checkForMissing) CheckMissingResources();
    interactable->ActivateInteractionEffect(sent);
}

/// The share grows with the length of the stay.
int Construction::ShareOf(int remaining, int stock) const {
    const float share = AssetManager::Curves().constructionResource.Evaluate(_constructionSpeed * _interactionDuration);
    const float amount = share * static_cast<float>(remaining);
    // Both limits must be at least 1 for the clamp to be valid, which SendShares ensures by
    // skipping kinds with nothing remaining or no stock. A share of 0.1 with 40 remaining gives 4,
    // or 3 if only 3 are in stock; a share of 0.01 rounds to 0 and is raised to 1. An infinite
    // product cannot be rounded to an int and counts as 1.
    return std::clamp(std::isinf(amount) ? 1 : Math::RoundToInt(amount), 1, std::min(stock, remaining));
}

void Construction::Construct(Ref<Pawn> pawn, ResourceType resourceType, int resourceAmount, float throwAngle) {
    const RequiredResource* required = _currentResources.Find(resourceType);
    if (resourceAmount < 1 || _completed || !required || required->Completed()) return;
    const int amount = std::min(resourceAmount, required->RemainingAmountConfirmed());
    if (required->currentAmount == 0) RaiseGuarded(onConstructStart, "Construction's OnConstruct");
    // The listeners just called may have replaced the current resources, so the pointer found
    // above is not used again and the kind is looked up afresh.
    if (!_currentResources.contains(resourceType)) return;

    _currentResources.at(resourceType).Add(amount);
    // The index is kept so that ApplyQueuedResources can settle this payment later.
    _queuedResourceIndexes.push_back(SaveManager::I->Resources()->EnqueueResource(resourceType, -amount, true));
    if (ObjectiveManager::I && ObjectiveManager::I->IsConstructionObjective(*this)) {
        ObjectiveManager::I->UpdateResourcePanelOnConstructionInteraction(this);
    }

    const Vector3 start = (pawn->SkinSet() ? pawn->Skin()->CenterPoint() : pawn->GetTransform())->Position();
    const Action<> onArrived(this, [this, resourceType, amount] { Receive(resourceType, amount); });
    // The callbacks hold copies of the amount, start point and angle, because loading may finish
    // after this method has returned and the pawn has moved on.
    const Action<Template<PickupObject>> throwItem(
        this, [=, this](Template<PickupObject> item) { ThrowItem(item, start, throwAngle, onArrived); });
    AssetManager::Assets().LoadResourceData(resourceType, {this, [throwItem](Asset<ResourceData> data) {
                                                               data ? data->GetPickupTemplate(throwItem)
                                                                    : throwItem(nullptr);
                                                           }});
}

void Construction::ThrowItem(Template<PickupObject> itemTemplate, Vector3 start, float throwAngle, Action<> onArrived) {
    if (!itemTemplate) return onArrived();  // What was paid counts, with or without a model.

    const Vector3 up = GetLevel()->UpAt(start);
    const Vector3 side = Quat::AngleAxis(Random::Range(-throwAngle, throwAngle), Vec3::UP) * up;
    // Normalised as a whole, so the throw has the same strength at any angle and at any distance
    // from gibPoint.
    const Vector3 direction = Normalized(THROW_LIFT * up + side + Normalized(gibPoint->Position() - start));
    const Ref<PickupObject> item = PickupObject::Spawn(itemTemplate, start, SPAWN_RADIUS);
    // Runs at the end of the second leg: the item is first thrown for _throwDuration, then drawn
    // to gibPoint over _throwAnimationDuration. Only then is the amount confirmed.
    const Action<> land(this, [item, onArrived] {
        SoundManager::I->ConstructionTick();
        item->ReturnToPool();
        onArrived();
    });
    const Action<> flyIn(this, [this, item, land] {
        item->Animate(gibPoint, _throwAnimationDuration, Curves::easeIn, false, false, land);
    });
    SoundManager::I->ResourceStream();
    item->Throw(THROW_FORCE * direction, PickupObject::RandomTorque(THROW_TORQUE), 0, 0, _throwDuration, flyIn);
}

void Construction::Receive(ResourceType resourceType, int amount) {
    if (RequiredResource* required = _currentResources.Find(resourceType)) required->Confirm(amount);
    if (constructionUI) constructionUI->UpdateRequirements();
    OnUpdateRequirements.Raise(elementIndex);
    CheckStage();
}

void Construction::CheckStage() {
    // Holds for an empty set too, so a stage without requirements completes at the first check.
    if (std::ranges::all_of(_currentResources, [](const auto& entry) { return entry.second.Confirmed(); })) {
        CompleteStage();
    }
    // Raised after any completion, so listeners see the stage the site has moved to.
    OnStageCheck.Raise();
}

void Construction::CheckMissingResources() {
    std::map<ResourceType, int> missing;
    for (const auto& [kind, required] : _currentResources) {
        if (!required.Completed() && CanBeTradedFor(kind, *GetLevel()->GetLevelPlanetData()) && Stock(kind) < 1) {
            missing[kind] = required.RemainingAmountCurrent();
        }
    }
    if (!missing.empty()) {
        EventManager::Events.OnConstructionMissingResources.Raise(missing);
        // Lowering the flag marks the shortage as announced. A later call that finds nothing
        // missing raises the exit event once and lifts the flag again.
        _checkForMissing = false;
    } else if (!std::exchange(_checkForMissing, true)) {
        EventManager::Events.OnConstructionInteractionExit.Raise();
    }
}

/// Reports what was sent since the interaction, or the stage, began.
void Construction::ReportSpending() {
    // Emptying the record while reading it keeps the same spending from being reported twice, once
    // at stage completion and once on leaving. If 100 were needed at first and 30 remain, 70 is
    // reported as spent and -70 as the movement.
    for (const auto& [kind, neededAtStart] : std::exchange(_currentUsedResource, {})) {
        const RequiredResource* required = _currentResources.Find(kind);
        if (neededAtStart < 1 || !required) continue;
        const int spent = neededAtStart - required->RemainingAmountCurrent();
        if (kind == ResourceType::Coin) AnalyticsTracker::TrackSoftOutcomeConstruction(spent, "Construction");
        if (kind == ResourceType::Token) AnalyticsTracker::TrackTokenConstruction(spent, "Construction");
        AnalyticsTracker::TrackResourceMovement(kind, -spent, "GameplayScreen_Construction", false);
    }
}

void Construction::ApplyQueuedResources() {
    SaveManager::I->Resources()->ApplyQueuedResources(std::exchange(_queuedResourceIndexes, {}), false);
}
