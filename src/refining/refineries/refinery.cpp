/*
 * Runs a refinery building from set-up to teardown and links its data, core, animator, zone and
 * labels. Initialize prepares the data and the core, then activation waits until any connected
 * construction is complete. From then on, zone events switch the labels, resource and equipment
 * events refresh them, and animator events can drive the core's refining. Either the older label
 * or the newer interface is in use, depending on the UI type, so both are null-checked throughout.
 * Teardown has to undo the subscriptions made along the way.
 */
#include "refining/refineries/refinery.h"

#include "audio_input/sound/sound_manager.h"
#include "characters/mounts/mountable_spawner.h"
#include "characters/player/player.h"
#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "foundation/animation/animator_event_handler.h"
#include "foundation/utilities/collection_ext.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "refining/new_ui/new_refinery_ui.h"
#include "refining/popups/refinery_helper.h"
#include "refining/popups/refinery_timer.h"
#include "refining/refineries/labels/refinery_ui.h"
#include "refining/refineries/refinery_core.h"
#include "refining/refineries/refinery_data.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/curve_data.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/publisher/remotes.h"
#include "ui/core/game_ui.h"
#include "ui/core/ui_type_provider.h"
#include "ui/transitions/transitions.h"
#include "world/construction/construction.h"
#include "world/level/level.h"

REGISTER_COMPONENT(Refinery);

namespace {

// Both conditions are needed: the configuration must switch the universal tool on, and the
// refinery must be one of these three types. Others keep their own data.
bool UsesUniversalTool(RefineryType type) {
    return Remotes::Config().useUniversalTool == 1 &&
           (type == RefineryType::Axe || type == RefineryType::Pickaxe || type == RefineryType::Sword);
}

}  // namespace

void Refinery::Describe(Fields& fields) {
    Building::Describe(fields);
    fields("refineryData", refineryData);
    fields("maxTier", maxTier);
    fields("independentSequence", independentSequence);
    fields("interactable", interactable);
    fields("connectedConstruction", connectedConstruction);
    fields.Optional("refineryUI", refineryUI);
    fields.Optional("adRewardPoint", adRewardPoint);
    fields.Optional("infoPopupPoint", infoPopupPoint);
    fields.Optional("infoPopupPointAd", infoPopupPointAd);
    fields("interactionInactiveCollider", interactionInactiveCollider);
    fields("interactionActiveCollider", interactionActiveCollider);
    fields("levelElements", levelElements);
    fields("onRefined", onRefined);
    fields("onRefinedForAd", onRefinedForAd);

    fields.Inspect("active", _active);
    fields.Inspect("interacting", _interacting);
    fields.Inspect("MaxTier", _maxTier);
    fields.Inspect("rewardSpeedUpActive", _rewardSpeedUpActive);
    fields.Method("Activate", &Refinery::Activate);
    fields.Method("BuildAnimation", &Refinery::BuildAnimation);
    fields.Method("CollectIdleProducts", &Refinery::CollectIdleProducts);
}

// Collects problems instead of stopping at the first, except for missing data, which the later
// checks read.
void Refinery::Validate(std::vector<std::string>& problems) {
    if (!refineryData) return problems.push_back("a refinery needs its refineryData");
    // A refinery with an independent sequence does not take its pace from the clip, so its
    // animator needs neither the state nor the parameter.
    if (animator && !independentSequence) {
        animator->RequireStates({"Refine"}, problems);
        animator->RequireParameters({"Working"}, problems);
        if (animatorEventHandler) animator->RequireEvents({"Refined"}, problems);
    }
    if (!animator && !independentSequence) {
        problems.push_back("a refinery paced by its animation needs an animator");
    }
    if (refineryData->productTiers.empty() && refineryData->key.empty()) {
        problems.push_back("a refinery's data has neither product tiers nor a remote key");
    }
}

UIType Refinery::GetUIType() const {
    // Can be asked before the game's interface or the data exists; the default type then applies.
    if (!GameUI::I || !refineryData) return UIType::Default;
    return GameUI::I->GetUITypeProvider().Get(fmt::format("Refinery.{}", refineryData->refineryType));
}

// Null whenever another UI type is in use, even if a label is assigned, and also when none is
// assigned. Callers therefore have to check it.
Ref<RefineryUI> Refinery::UI() const {
    return GetUIType() == UIType::Default ? refineryUI : nullptr;
}

// The factor 1 leaves durations and animation speed as they are.
float Refinery::RewardSpeedMultiplier() const {
    return _rewardSpeedUpActive ? Remotes::Config().refinerySpeedMultiplier : 1.0f;
}

// Set-up.

void Refinery::Initialize(Ref<Level> level, Action<> onInitialized) {
    // Comes first because SetUpData reads the level to decide how the data is updated.
    SetLevel(level);
    if (GetUIType() == UIType::New) CreateNewInterface();
    SetUpData();
    // Has to follow SetUpData, which may replace refineryData and adjusts the speeds that this
    // reads.
    RefreshAnimatorSpeed();
    SetMaxTier(level);
    ListenToRequirements();
    Construction::OnConstructionCompleted.Add(this, &Refinery::OnConstructionCompleted);

    // On a repeated initialization the old core must stop listening before it is replaced, or it
    // would go on reacting beside the new one.
    if (_core) _core->RemoveListeners();
    _core = MakeShared<RefineryCore>(this);
    // Begins with the player outside; OnInteractionEnter switches the zone over.
    SwitchZone(false);
    _core->UpdateCurrentRequirementResourceTypes();
    _core->UpdateCurrentProductResourceTypes();
    onRefined.Add(this, &Refinery::TrySaveFreeRefinery);
    _useSmartRewardLogic = refineryData->canUseSmartRewardLogic && Remotes::Config().refineriesSmartRewardSystem == 1;
    for (const Ref<LevelElement>& element : levelElements) {
        if (element) element->Initialize(level);
    }

    // Labels and activation wait for the base building's callback, after the caller's own one, so
    // by then the core and the data are ready.
    Building::Initialize(level, {this, [this, onInitialized] {
                                     onInitialized();
                                     CompleteInitialization();
                                 }});
}

void Refinery::CreateNewInterface() {
    const Template<NewLabel>& original = AssetManager::Assets().newRefineryUI;
    // The new interface takes its place beside the old label, under the same parent, or under the
    // building itself when there is no old label. Without a template, _newRefineryUI stays null
    // and later calls skip it.
    if (original)
        _newRefineryUI = Instantiate(original, refineryUI ? refineryUI->GetTransform()->Parent() : GetTransform());
    _timer = MakeShared<RefineryTimer>(this);
    _helper = MakeShared<RefineryHelper>(this);
    if (refineryUI) refineryUI->GetObject()->SetActive(false);
    // Unscaled time keeps the animation running at its own pace when the game's time scale
    // changes.
    if (animator) animator->SetUnscaledTime(true);
}

/// With a universal tool the three forges all make that one tool.
void Refinery::SetUpData() {
    // The swap comes before the set-up calls below, so they work on the data that will be used. A
    // configured tool other than the sword or the pickaxe selects the axe's data.
    if (UsesUniversalTool(refineryData->refineryType)) {
        const AssetData& assets = AssetManager::Assets();
        switch (static_cast<ToolType>(Remotes::Config().universalToolType)) {
            case ToolType::Sword: refineryData = assets.universalToolSwordRefineryData; break;
            case ToolType::Pickaxe: refineryData = assets.universalToolPickaxeRefineryData; break;
            default: refineryData = assets.universalToolAxeRefineryData; break;
        }
    }
    refineryData->Setup();
    if (OnHomePlanet(*GetLevel()) && refineryData->upgradable) {
        refineryData->UpdateRefineryData();
    } else {
        refineryData->ApplySpeedModifiers();
    }
}

void Refinery::ListenToRequirements() {
    // The subscriptions depend on the kinds in the current data, and Teardown works out the same
    // list to remove them. Changing the tiers in between would leave the two out of step.
    for (const ResourceType type : RequirementKinds()) {
        EventManager::Events.RefreshResources[type].Add(this, &Refinery::UpdateUIButtonsAndProducts);
    }
}

// Gathers each resource kind once across all tiers. A tier that needs wood followed by one that
// needs wood and stone yields wood and stone, so a change in wood refreshes the labels once, not
// twice.
std::vector<ResourceType> Refinery::RequirementKinds() const {
    std::vector<ResourceType> kinds;
    for (const ResourceCollections& tier : refineryData->GetRefineryTiers().requirementTiers) {
        for (const ResourceCollection& collection : tier.resourceCollections) {
            for (const ResourceInfo& resource : collection.resources) {
                CollectionExt::AddIfNotContains(kinds, resource.resourceType);
            }
        }
    }
    return kinds;
}

// The labels are initialized before activation, because Activate updates them straight away. A
// refinery with no construction, or with a completed one, is activated at once; otherwise its
// interactable part stays off until the construction reports completion.
void Refinery::CompleteInitialization() {
    if (const Ref<RefineryUI> label = UI()) label->Initialize(this);
    if (_newRefineryUI) _newRefineryUI->Initialize(this);
    const Ref<Construction> site = ConnectedConstruction();
    if (!site) return Activate();
    site->onComplete.action.Add(this, &Refinery::QuickTechSound);
    if (site->Completed()) return Activate();
    interactable->SetActive(false);
    site->onCompleted.Add(this, &Refinery::Activate);
}

// Activation.

void Refinery::Activate() {
    // Activation can be reached by several routes; without this guard a second call would add the
    // event subscriptions again.
    if (_active) return;
    _active = true;
    interactable->SetActive(true);
    ActivateLabel();
    ListenToAnimator();
    ListenToReturns();
    // The player may have been standing in the zone before activation. OnInteractionEnter then
    // only noted it, so the entry is carried out now.
    if (_interacting && GetLevel()->GetPlayer()) OnInteractionEnter(GetLevel()->GetPlayer());
}

void Refinery::ActivateLabel() {
    if (_newRefineryUI) _newRefineryUI->GetObject()->SetActive(true);
    const Ref<RefineryUI> label = UI();
    // Only the older label listens to equipment, so the newer interface leaves here without those
    // subscriptions.
    if (!label) return;
    label->ToggleProducts(true, {.update = true});
    label->UpdateButtons(true);
    ListenToEquipment();
}

void Refinery::ListenToEquipment() {
    const auto tool =
        static_cast<ToolType>(Remotes::Config().useUniversalTool == 1 ? Remotes::Config().universalToolType
                                                                      : static_cast<int>(refineryData->toolType));
    // Zero and values outside the enum's range stand for no tool to listen to, and would not be
    // valid keys for the event table.
    if (static_cast<int>(tool) > 0 && static_cast<int>(tool) < TOOL_TYPE_COUNT) {
        // Remembered so that Teardown unsubscribes from this very tool, even if the configuration
        // has changed since.
        _listenedTool = tool;
        EventManager::Events.RefreshTools[tool].Add(this, &Refinery::UpdateUIButtonsAndProducts);
    }
    for (const ArmorType armor : refineryData->armorTypes) {
        EventManager::Events.RefreshArmors[armor].Add(this, &Refinery::UpdateUIButtonsAndProducts);
    }
}

void Refinery::ListenToAnimator() {
    if (!animatorEventHandler) return;
    AnimatorEventHandler& events = *animatorEventHandler;
    // Reset before adding, so that handlers from an earlier set-up do not run beside these.
    events.ResetEvents();
    // Here the clip sets the pace: each Refined event in it makes the core refine the next item. A
    // refinery with an independent sequence or the newer interface must not be driven from here as
    // well.
    if (!independentSequence && GetUIType() != UIType::New) {
        events.AddCustomEvent("Refined", {this, [this] { _core->RefineNext(); }});
    }
    events.AddCustomEvent("TraderAction", {SoundManager::I, &SoundManager::TraderAction});
    events.AddCustomEvent("ActionSound", {this, &Refinery::PlayActionSound});
}

void Refinery::PlayActionSound() {
    const Ref<Construction> site = ConnectedConstruction();
    // The clip may play on with nothing queued, and its sound is then left out. The kind of sound
    // comes from the connected construction, so without one there is none.
    if (!site || _core->AmountQueued() < 1) return;
    SoundManager::I->ConstructionAction(site->SoundType(), this);
}

// Products made while the player was away are collected on each return from a pause, and once at
// the start: immediately if the game is already running, otherwise when the start sequence has
// finished.
void Refinery::ListenToReturns() {
    EventManager::Events.OnAppUnPaused.Add(this, &Refinery::CollectIdleProducts);
    EventManager::Events.OnGameUnPaused.Add(this, &Refinery::CollectIdleProducts);
    if (GameManager::I && GameManager::I->GameStarted()) {
        CollectIdleProducts();
    } else {
        EventManager::Events.StartGameSequenceFinished.Add(this, &Refinery::CollectIdleProducts);
    }
}

// The zone.

void Refinery::OnInteractionEnter(Ref<Pawn> pawn) {
    // Noted even while inactive, so that Activate can make up for the entry later.
    _interacting = true;
    if (!_active) return;
    Building::OnInteractionEnter(pawn);
    SwitchZone(true);
    if (_newRefineryUI) _newRefineryUI->ToggleButtons(true, true);
    if (const Ref<RefineryUI> label = UI()) {
        bool products = true;
        bool buttons = true;
        // Such a refinery shows either its products or its buttons, never both: with 2 items
        // queued it shows the products, and with an empty queue the buttons.
        if (refineryData->refiningDisablesButtons) {
            products = _core->AmountQueued() > 0;
            buttons = !products;
        }
        label->ToggleProducts(products, {.update = true});
        label->ToggleButtons(buttons, false);
    }
    _core->ActiveResourcesEvent(true);
    EventManager::Events.OnRefineryInteractionEnter.Raise(this);
}

// Unlike the entry, the exit does not ask whether the refinery is active, so _interacting is
// cleared even before activation and Activate will not replay an entry that is over. The core may
// not exist yet at that point, hence its check.
void Refinery::OnInteractionExit(Ref<Pawn> pawn) {
    Building::OnInteractionExit(pawn);
    _interacting = false;
    SwitchZone(false);
    if (_newRefineryUI) _newRefineryUI->ToggleButtons(false, true);
    if (const Ref<RefineryUI> label = UI()) {
        label->ToggleProducts(true, {.update = true});
        label->ToggleButtons(false, false);
    }
    if (_core) _core->ActiveResourcesEvent(false);
    EventManager::Events.OnRefineryInteractionExit.Raise(this);
}

/// The zone grows while the player is in it, so that its edge does not flicker.
void Refinery::SwitchZone(bool inside) {
    // Exactly one of the two colliders is enabled at a time.
    interactionInactiveCollider->SetEnabled(!inside);
    interactionActiveCollider->SetEnabled(inside);
}

// Labels and speed.

void Refinery::UpdateUIButtonsAndProducts() {
    // Serves resource, tool and armour events alike, since each of them can change what the
    // refinery is able to make.
    if (_newRefineryUI) _newRefineryUI->UpdateProductIcon();
    if (const Ref<RefineryUI> label = UI()) {
        label->UpdateProducts();
        label->UpdateButtons(false);
    }
}

// Dividing by the duration stretches a one-second clip to last one refining. A 4-second refining
// at double reward speed gives 2 / 4 = 0.5, so that clip takes 2 seconds. Call this again whenever
// the duration or the reward speed changes.
void Refinery::RefreshAnimatorSpeed() {
    if (!animator) return;
    const float duration = refineryData->RefiningDuration();
    // An instant refinery runs its animation at the rewarded pace.
    animator->SetSpeed(independentSequence || duration <= 0 ? RewardSpeedMultiplier()
                                                            : RewardSpeedMultiplier() / duration);
}

void Refinery::ToggleRewardSpeedUp(bool toggle) {
    // Set before the refresh, because RewardSpeedMultiplier reads it. The label is updated last
    // and sees the new state.
    _rewardSpeedUpActive = toggle;
    RefreshAnimatorSpeed();
    if (const Ref<RefineryUI> label = UI()) label->UpdateButtons(true);
}

// The two events are kept apart, so a batch granted for an advertisement does not trigger what
// listens to ordinary refining, such as TrySaveFreeRefinery.
void Refinery::RaiseRefined(bool forAd) {
    if (forAd) {
        RaiseGuarded(onRefinedForAd, "Refinery's OnRefinedForAd");
    } else {
        RaiseGuarded(onRefined, "Refinery's OnRefined");
    }
}

void Refinery::ShowReward(std::vector<ResourceInfo> resources) const {
    if (resources.empty() || !GetLevel() || !GetLevel()->GetPlayer()) return;
    const Ref<Transform> point = adRewardPoint ? adRewardPoint : gibPoint;
    // Summed before the list is moved into the player's call: 5 wood and 7 stone give a total of
    // 12.
    int total = 0;
    for (const ResourceInfo& resource : resources) total += resource.amount;
    GetLevel()->GetPlayer()->Reward(std::move(resources), {.resourceAmountTotal = total,
                                                           .position = point->Position(),
                                                           .direction = point->Up() * 5.0f,
                                                           .showText = true});
}

void Refinery::QuickTechSound() {
    SoundManager::I->QuickTech();
}

void Refinery::BuildAnimation() {
    // Only the child called Content grows, if there is one, so the building's other children keep
    // their size; otherwise the whole building is scaled.
    Ref<Transform> target = GetTransform();
    for (const Ref<Transform>& child : GetTransform()->Children()) {
        if (child->Name() == "Content") target = child;
    }
    _buildProcess.Run(TransitionLocalScale(target, AssetManager::Curves().itemBuild).GetTransition());
}

// Mounts.

void Refinery::TrySaveFreeRefinery() {
    // Records a mount-making refinery by its data key the first time it refines. Later refinings
    // find the key and write no further save.
    if (!refineryData->MakesMounts()) return;
    GameSave& game = *SaveManager::I->Game();
    if (CollectionExt::Contains(game.FreeRefineries(), refineryData->key)) return;
    game.FreeRefineries().push_back(refineryData->key);
    game.Save(true);
}

// The spawner is found through the objects wired to onRefined, so a spawner not wired there goes
// unnoticed. The first one found is returned.
Ref<MountableSpawner> Refinery::GetMountableSpawner() const {
    for (const auto& target : onRefined.WiredTargets()) {
        if (const auto spawner = target.object ? target.object->GetComponent<MountableSpawner>() : nullptr) {
            return spawner;
        }
    }
    return nullptr;
}

bool Refinery::SpawnIsFree() const {
    const Ref<MountableSpawner> spawner = GetMountableSpawner();
    if (!spawner) return false;
    // Free if the spawner already has saved mounts, or if this refinery's key was recorded by
    // TrySaveFreeRefinery.
    return spawner->HasSavedMountables() ||
           CollectionExt::Contains(SaveManager::I->Game()->FreeRefineries(), refineryData->key);
}

// Lifetime.

void Refinery::OnDeactivated() {
    // Running processes are stopped so that they do not go on working on a deactivated building.
    _buildProcess.Kill();
    _tierAvailablityUpdateProcess.Kill();
    if (_timer && GameUI::I) _timer->StopTimer();
    Building::OnDeactivated();
}

// Mirrors the subscriptions made by Initialize, Activate and their helpers. Those events live
// outside this building, so one left in place could call a refinery that is gone. Any new
// subscription needs its counterpart here.
void Refinery::Teardown() {
    EventManager::Events.OnAppUnPaused.Remove(this, &Refinery::CollectIdleProducts);
    EventManager::Events.OnGameUnPaused.Remove(this, &Refinery::CollectIdleProducts);
    EventManager::Events.StartGameSequenceFinished.Remove(this, &Refinery::CollectIdleProducts);
    if (_listenedTool) {
        EventManager::Events.RefreshTools[*_listenedTool].Remove(this, &Refinery::UpdateUIButtonsAndProducts);
    }
    // The armour types and requirement kinds are read from the data, so without it there is
    // nothing to look up.
    if (refineryData) {
        for (const ArmorType armor : refineryData->armorTypes) {
            EventManager::Events.RefreshArmors[armor].Remove(this, &Refinery::UpdateUIButtonsAndProducts);
        }
        for (const ResourceType type : RequirementKinds()) {
            EventManager::Events.RefreshResources[type].Remove(this, &Refinery::UpdateUIButtonsAndProducts);
        }
    }
    if (_core) _core->RemoveListeners();
    if (const Ref<Construction> site = ConnectedConstruction()) {
        site->onComplete.action.Remove(this, &Refinery::QuickTechSound);
        site->onCompleted.Remove(this, &Refinery::Activate);
    }
    Construction::OnConstructionCompleted.Remove(this, &Refinery::OnConstructionCompleted);
    // The base teardown comes last, while the refinery's own references are still in place for the
    // removals above.
    Building::Teardown();
}
