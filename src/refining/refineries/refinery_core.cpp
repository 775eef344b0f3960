/*
 * Runs one refinery from payment to payout. Refine charges the player through Take, throws pickups
 * at the building and, when the refinery uses a queue, enters the units in the level save and in
 * _amountQueued. Once the first requirement's last pickup lands, Start launches a single routine
 * that works until _amountQueued reaches zero; the products are paid either by the animation or,
 * in the clock-paced routine, by RefineNext. Without a queue the products are paid at once and
 * Start only closes the refine. _refineryActive is set by Refine and cleared by Start or
 * EndRefiningSequence, so each path through the code has to reach one of them.
 */
#include "refining/refineries/refinery_core.h"
#include "refining/new_ui/new_refinery_ui.h"
#include "refining/popups/refinery_timer.h"

#include <cmath>
#include <memory>

#include "audio_input/haptics/vibration.h"
#include "characters/equipment/armor_data.h"
#include "characters/equipment/collect_pop_up.h"
#include "characters/equipment/tool_data.h"
#include "characters/pawn/pawn.h"
#include "characters/skin/pawn_skin.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/transform.h"
#include "foundation/utilities/collection_ext.h"
#include "foundation/utilities/curves.h"
#include "persistence/records/game_save.h"
#include "persistence/records/level_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "persistence/stored_values.h"
#include "refining/refineries/labels/refinery_ui.h"
#include "refining/refineries/refinery.h"
#include "refining/refineries/refinery_data.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/config/asset_data.h"
#include "shell/config/product_data.h"
#include "shell/config/resource_data.h"
#include "shell/events/event_manager.h"
#include "shell/repositories/armor_repository.h"
#include "shell/repositories/repository_collection.h"
#include "shell/repositories/tool_repository.h"
#include "world/pickups/pickup_object.h"

using Analytics::AnalyticsTracker;

namespace {

// Caps the pickups thrown for one requirement, not the price: 50 consumed resources show as 10
// pickups, while Take has already charged all 50.
constexpr int MAX_PICKUPS = 10;
constexpr float SPAWN_RADIUS = 0.3f;
constexpr float THROW_FORCE = 12;
constexpr float THROW_TORQUE = 1.5f;
constexpr float THROW_SECONDS = 0.6f;
constexpr float FLY_IN_SECONDS = 0.25f;
constexpr const char* WORKING = "Working";
constexpr const char* REFINE_STATE = "Refine";

// Looked up anew on each call and dereferenced without a check, so a current level must exist
// whenever the queue is touched.
LevelSave& CurrentSave() {
    return *SaveManager::I->CurrentLevel();
}

/// These pay items, which analytics counts on its own.
bool MakesItems(RefineryType type) {
    // A type that is not listed falls to the default, and Take then reports its products as
    // resource movement, so a new refinery type that pays items has to be added here.
    switch (type) {
        case RefineryType::Axe:
        case RefineryType::Pickaxe:
        case RefineryType::Sword:
        case RefineryType::Tailor:
        case RefineryType::Raft:
        case RefineryType::Ship:
        case RefineryType::TailorChestplate:
        case RefineryType::TailorHelmet: return true;
        default: return false;
    }
}

}  // namespace

// Both listeners stay on the popup's shared events until RemoveListeners takes them off again.
RefineryCore::RefineryCore(Ref<Refinery> refinery) : _refinery(refinery) {
    CollectPopUp::OnOpen.Add(this, &RefineryCore::UpdateUI);
    CollectPopUp::OnClose.Add(this, &RefineryCore::UpdateUI);
}

void RefineryCore::RemoveListeners() {
    CollectPopUp::OnOpen.Remove(this, &RefineryCore::UpdateUI);
    CollectPopUp::OnClose.Remove(this, &RefineryCore::UpdateUI);
}

// The result counts units to produce and is never used for the price: Take charges the plain
// amount, so bonus units cost nothing.
int RefineryCore::GetRefineAmount(int amount) const {
    const RefineryData& data = *_refinery->Data();
    return data.UpgradesApply() ? SaturatingSum(amount, GetBonusRefineAmount(amount)) : amount;
}

// Rounds down, so small refines may earn nothing extra: at 25 percent, 10 units give floor(2.5) =
// 2 bonus units and 12 in all, while 3 units give floor(0.75) = 0.
int RefineryCore::GetBonusRefineAmount(int amount) const {
    return static_cast<int>(
        std::floor(static_cast<double>(_refinery->Data()->BonusProductPercentAmount()) / 100.0 * amount));
}

// Taking the resources.

void RefineryCore::Refine(Ref<Pawn> pawn, std::vector<ResourceInfo> resources, int amount) {
    // An inactive refinery or an amount below one leaves everything untouched: nothing is charged,
    // queued or marked as active.
    if (!_refinery->Active() || amount < 1) return;
    const RefineryData& data = *_refinery->Data();
    _refineryActive = true;
    // From here on two counts run side by side: amount sets what the player pays, units what is
    // produced.
    const int units = GetRefineAmount(amount);
    const Ref<Transform> thrower = pawn->SkinSet() ? pawn->Skin()->CenterPoint() : pawn->GetTransform();
    const Vector3 origin = thrower->Position();

    // The units are queued before any pickup flies, not when it lands. A routine that is already
    // working sees the larger _amountQueued and simply goes on with them.
    if (data.RefiningQueue()) {
        CurrentSave().EnqueueRefineryProducts(_refinery->ElementIndex(), data.CurrentTier(), units);
        Increase(_amountQueued, units);
    }

    // The start runs once, when the first requirement's last pickup lands, or at once when nothing can fly.
    const auto started = std::make_shared<bool>(false);
    const Action<> start(this, [this, started, units] {
        if (std::exchange(*started, true)) return;
        Pellucor::Vibration::Vibrate(Pellucor::HapticTypes::LightImpact);
        Start(units);
    });
    // Runs backwards so that the requirement at index 0, which carries the start, comes last. Its
    // start may run immediately when there is nothing to throw, and by then every requirement has
    // been charged. Testing before decrementing keeps the unsigned index from wrapping below zero.
    for (std::size_t index = resources.size(); index-- > 0;) {
        const ResourceInfo& requirement = resources[index];
        const int consumed = Take(requirement, amount, units);
        ThrowResources(requirement.resourceType, consumed, origin, index == 0 ? start : Action<>());
    }
    // Without a queue nothing would keep the products across a quit before the pickups land, so they are paid now.
    if (!data.RefiningQueue()) Refined(data.GetProductsCurrent(), units, {.updateAmountQueued = true, .idle = false});
    // With no requirements the loop above never hands the start to a pickup, so it has to be
    // called here; otherwise the queue would not begin and _refineryActive would stay set.
    if (resources.empty()) start();

    if (data.refiningDisablesButtons) {
        if (const Ref<RefineryUI> label = _refinery->UI()) label->ToggleButtons(false, false);
    }
}

// Charges one requirement for the whole refine and returns what was consumed: 3 units at 5 each
// take 15. The negative amounts mark spending, both in analytics and in the player's resources.
int RefineryCore::Take(const ResourceInfo& requirement, int amount, int units) {
    const RefineryData& data = *_refinery->Data();
    const int consumed = SaturatingProduct(amount, requirement.amount);
    AnalyticsTracker::TrackSoftIncome(requirement.resourceType, -consumed, "Refinery");
    AnalyticsTracker::TrackResourceMovement(requirement.resourceType, -consumed, "GameplayScreen_Refinery");
    if (!MakesItems(data.refineryType)) ReportProductMovement(units);
    SaveManager::I->Resources()->AddResource(requirement.resourceType, -consumed, {.save = true, .refresh = true});
    EventManager::Events.OnRefineryInsert.Raise(data.refineryType, consumed);
    return consumed;
}

void RefineryCore::ReportProductMovement(int units) {
    const RefineryData& data = *_refinery->Data();
    const std::vector<ProductInfo> products = data.GetProductsCurrent();
    if (products.empty()) return;
    const int moved = data.IsTraderRefinery() ? products.front().amount * static_cast<int>(products.size()) : units;
    // The product data arrives through a callback, so the count is captured by value. A product
    // without resource data is not reported.
    AssetManager::Assets().GetProductData(products.front().productKey, {this, [moved](Asset<ProductData> product) {
                                                                            if (!product || !product->resourceData) {
                                                                                return;
                                                                            }
                                                                            AnalyticsTracker::TrackResourceMovement(
                                                                                product->resourceData->type, moved,
                                                                                "GameplayScreen_Refinery");
                                                                        }});
}

void RefineryCore::ThrowResources(ResourceType type, int consumed, Vector3 origin, Action<> onArrived) {
    const int count = std::min(consumed, MAX_PICKUPS);
    // A requirement that consumed nothing still has to report its arrival, because it may be the
    // one that carries the start.
    if (count < 1) return onArrived();
    const Action<Template<PickupObject>> throwAll(this, [this, count, origin, onArrived](Template<PickupObject> item) {
        // What was paid counts, with or without a model.
        if (!item) return onArrived();
        for (int index = 0; index < count; ++index) {
            // The last pickup thrown alone carries the arrival, so it fires once per requirement.
            // The others get an empty action, which land calls as well; calling an empty action
            // must therefore remain harmless.
            ThrowPickup(item, origin, index == count - 1 ? onArrived : Action<>());
        }
    });
    AssetManager::Assets().LoadResourceData(type, {this, [throwAll](Asset<ResourceData> data) {
                                                       // Missing resource data takes the same route as a
                                                       // missing template: throwAll receives null and
                                                       // reports the arrival without throwing anything.
                                                       data ? data->GetPickupTemplate(throwAll) : throwAll(nullptr);
                                                   }});
}

void RefineryCore::ThrowPickup(Template<PickupObject> original, Vector3 origin, Action<> onArrived) {
    const Ref<PickupObject> item = PickupObject::Spawn(original, origin, SPAWN_RADIUS);
    // A height of 3 against at most 1 sideways on each axis keeps the throw steep, within about 25
    // degrees of the refinery's own up axis. Normalizing it afterwards gives each pickup the same
    // force whatever was drawn.
    const Vector3 local{Random::Range(-1.0f, 1.0f), 3, Random::Range(-1.0f, 1.0f)};
    const Vector3 direction = Normalized(_refinery->GetTransform()->TransformDirection(local));
    const Ref<Transform> target = _refinery->GibPoint();
    // The steps are chained through callbacks: the throw ends in flyIn, which ends in land. Only
    // land returns the item to its pool, so a chain that breaks earlier would neither release the
    // pickup nor report its arrival.
    const Action<> land(this, [item, onArrived] {
        item->ReturnToPool();
        onArrived();
    });
    const Action<> flyIn(
        this, [item, target, land] { item->Animate(target, FLY_IN_SECONDS, Curves::easeIn, true, true, land); });
    item->Throw(THROW_FORCE * direction, PickupObject::RandomTorque(THROW_TORQUE), 0, 0, THROW_SECONDS, flyIn);
}

void RefineryCore::Start(int units) {
    const RefineryData& data = *_refinery->Data();
    const Ref<RefineryUI> label = _refinery->UI();
    if (data.RefiningQueue()) {
        // Preloading goes first, so that the items are already requested when the routine begins
        // to work towards its first payout.
        PreloadEquipment();
        ShowAmountQueued();
        StartRefiningSequence();
    }
    // The kinds must be refreshed before the event, which sends the stored lists as they are.
    UpdateCurrentRequirementResourceTypes();
    ActiveResourcesEvent(true);
    if (data.RefiningQueue()) {
        if (label) label->ToggleProducts(true, {});
    } else {
        // Nothing else would end this refine: it was paid when it began.
        _refineryActive = false;
    }
}

/// Loads the items that the queue will pay, so that the payout does not wait for them.
void RefineryCore::PreloadEquipment() {
    for (const ProductInfo& product : _refinery->Data()->GetProductsCurrent()) {
        AssetManager::Assets().GetProductData(
            product.productKey, {this, [](Asset<ProductData> data) {
                                     if (!data) return;
                                     auto& repositories = AssetManager::Repositories();
                                     if (data->toolData) {
                                         // The callback is empty because only the loading matters
                                         // here; the item itself is fetched again when it is paid.
                                         repositories.tool->Get(data->toolData->Id(), data->toolData->type, {});
                                     }
                                     if (data->armorData) {
                                         repositories.armor->Get(data->armorData->Id(), {});
                                     }
                                 }});
    }
}

void RefineryCore::ShowAmountQueued() const {
    const Ref<RefineryUI> label = _refinery->UI();
    if (!label) return;
    // Shows goods rather than queued units, reckoned by the current tier's first product: 4 queued
    // units of 5 goods each read 20. A tier without products reads 0.
    const std::optional<ProductInfo> first = _refinery->Data()->FirstProduct(_refinery->Data()->CurrentTier());
    label->SetAmount(SaturatingProduct(_amountQueued, first ? first->amount : 0));
}

// Working.

void RefineryCore::StartRefiningSequence() {
    // One routine serves the entire queue. A second one beside it would work through the same
    // _amountQueued.
    if (_refiningSequenceRoutine.Running()) return;
    _refiningSequenceRoutine =
        _refinery->StartRoutine(_refinery->IndependentSequence() ? IndependentRefiningSequence() : RefiningSequence());
}

// Returns label, animator and speed-up to rest together. Both routines end here when the queue
// runs dry, and this is where a queued refine stops counting as active.
void RefineryCore::EndRefiningSequence() {
    _refiningSequenceRoutine.Stop();
    if (const auto label = _refinery->NewUI()) label->SetRefining(false);
    if (const Ref<RefineryUI> label = _refinery->UI()) label->SetProgress(0);
    if (const Ref<Animator> animator = _refinery->GetAnimator()) animator->SetBool(WORKING, false);
    _refineryActive = false;
    _refinery->ToggleRewardSpeedUp(false);
}

Routine RefineryCore::BeginWork() {
    const Ref<Animator> animator = _refinery->GetAnimator();
    if (!animator) co_return;
    animator->SetBool(WORKING, true);
    // Waits for the animator to enter its refining state, so that progress is not read from a
    // state before it. The wait also ends if the animator disappears, which would otherwise hold
    // the routine forever.
    co_yield Wait::Until([animator] { return !animator || animator->CurrentState().IsName(REFINE_STATE); });
}

/// The animation's "Refined" event pays the products; this only shows its pace.
Routine RefineryCore::RefiningSequence() {
    co_yield BeginWork();
    const Ref<Animator> animator = _refinery->GetAnimator();
    while (_amountQueued > 0) {
        if (const Ref<RefineryUI> label = _refinery->UI(); label && animator) {
            float whole = 0;
            // The whole part of the normalized time counts finished loops and the fraction is the
            // progress within the current one: 2.25 shows as 0.25.
            label->SetProgress(std::modf(animator->CurrentState().normalizedTime, &whole));
        }
        co_yield Wait::NextFrame();
    }
    EndRefiningSequence();
}

// The clock pays here instead of the animation: each round waits for one product's time, pays it
// through RefineNext and then looks at _amountQueued again.
Routine RefineryCore::IndependentRefiningSequence() {
    co_yield BeginWork();
    while (_amountQueued > 0) {
        if (_refinery->GetUIType() == UIType::New) {
            co_yield WaitForTick();
        } else {
            co_yield FillProgress();
        }
        RefineNext();
        // Yields even if the wait above took no time, as FillProgress does for a duration of zero.
        // Without it a long queue would be paid within a single frame.
        co_yield Wait::NextFrame();
    }
    EndRefiningSequence();
}

Routine RefineryCore::FillProgress() {
    float progress = 0;
    while (progress < 1) {
        const float duration = _refinery->Data()->RefiningDuration();
        // Duration and multiplier are read every frame, so a speed-up takes effect in the middle
        // of a product. With a duration of 2 seconds and frames of 0.25, each frame adds 0.125 and
        // the bar fills in 8 frames; at double speed it takes 4. A duration of zero or less
        // finishes at once and avoids the division.
        progress = duration <= 0 ? 1 : progress + Time::Delta() * _refinery->RewardSpeedMultiplier() / duration;
        if (const Ref<RefineryUI> label = _refinery->UI()) label->SetProgress(std::min(progress, 1.0f));
        if (progress < 1) co_yield Wait::NextFrame();
    }
    if (const Ref<RefineryUI> label = _refinery->UI()) label->SetProgress(0);
}

Routine RefineryCore::WaitForTick() {
    const Shared<RefineryTimer> timer = _refinery->Timer();
    // At one second a product every second of the countdown is a tick, so there is no moment between two ticks to
    // wait for: the next tick is the next second.
    if (timer && timer->Running() && timer->SecondsLeft() > 0 && _refinery->Data()->GetRefineDurationCurrent() == 1) {
        // Returns as soon as the countdown moves on, for instance from 7 to 6, or when the timer
        // stops.
        const int from = timer->SecondsLeft();
        while (timer->SecondsLeft() == from && timer->Running()) co_yield Wait::NextFrame();
        co_return;
    }
    // First lets a tick that is showing 0 pass, so that one tick does not pay twice, then waits
    // until less than a second remains before the next. The check on SecondsLeft keeps the first
    // wait from hanging at the end of the countdown.
    if (timer) {
        while (timer->GetSecondsLeftTillTick() == 0 && timer->SecondsLeft() > 0) co_yield Wait::NextFrame();
        while (timer->GetSecondsLeftTillTick() >= 1) co_yield Wait::NextFrame();
    }
    // Covers the last second before the tick; without a timer it is the entire wait.
    co_yield Wait::Seconds(1);
}

void RefineryCore::RefineNext() {
    // The queue remembers the tier of each product, so one queued earlier is paid by its own tier
    // even if the current tier has changed since. It leaves the queue before the payout.
    const int tier = CurrentSave().DequeueRefineryProduct(_refinery->ElementIndex());
    CurrentSave().Save(true);
    SaveManager::I->Game()->Save(true);
    // A negative tier means that the queue gave nothing, so nothing is paid.
    if (tier < 0) return;
    Refined(_refinery->Data()->GetProducts(tier), 1, {.dequeue = true, .updateAmountQueued = true});
}

// Resource kinds.

void RefineryCore::UpdateCurrentRequirementResourceTypes() {
    std::vector<ResourceType> kinds;
    for (const ResourceCollection& collection : _refinery->Data()->GetRequirementsCurrent()) {
        for (const ResourceInfo& resource : collection.resources) {
            CollectionExt::AddIfNotContains(kinds, resource.resourceType);
        }
    }
    _currentRequirementResourceTypes = std::move(kinds);
}

void RefineryCore::UpdateCurrentProductResourceTypes() {
    const RefineryData& data = *_refinery->Data();
    std::vector<ProductInfo> products = data.GetProductsCurrent();
    std::vector<ProductInfo> productsForAd = data.GetProductsForAdCurrent();
    // If either list is empty the kinds found earlier stay in place.
    if (products.empty() || productsForAd.empty()) return;
    products.insert(products.end(), productsForAd.begin(), productsForAd.end());

    // The kinds keep the order of the products, whatever order their data arrives in.
    const auto found = std::make_shared<std::vector<ResourceType>>(products.size(), ResourceType::None);
    // Set to the full number before the first request, so a callback that runs immediately cannot
    // bring it to zero while later products are still to be requested.
    const auto pending = std::make_shared<std::size_t>(products.size());
    for (std::size_t index = 0; index < products.size(); ++index) {
        AssetManager::Assets().GetProductData(products[index].productKey,
                                              {this, [this, found, pending, index](Asset<ProductData> product) {
                                                   if (product && product->resourceData) {
                                                       (*found)[index] = product->resourceData->type;
                                                   }
                                                   // Failed loads count down too, or the list would
                                                   // never be completed. The last answer builds it:
                                                   // slots holding A, None, B, A become A, B.
                                                   if (--*pending > 0) return;
                                                   std::vector<ResourceType> kinds;
                                                   for (const ResourceType type : *found) {
                                                       if (type != ResourceType::None) {
                                                           CollectionExt::AddIfNotContains(kinds, type);
                                                       }
                                                   }
                                                   _currentProductResourceTypes = std::move(kinds);
                                               }});
    }
}

void RefineryCore::ActiveResourcesEvent(bool onEnter) const {
    // Requirements come before products, and a kind found in both lists is sent twice, since
    // duplicates are removed only within each list.
    std::vector<ResourceType> kinds = _currentRequirementResourceTypes;
    kinds.insert(kinds.end(), _currentProductResourceTypes.begin(), _currentProductResourceTypes.end());
    EventManager::Events.OnBuildingInteractionChanged.Raise(onEnter);
    EventManager::Events.OnActiveResourcesChanged.Raise(kinds);
}
