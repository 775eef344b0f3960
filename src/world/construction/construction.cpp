/*
 * Loads, shows and saves a site that is built in stages. Initialize applies the level's override,
 * restores the stage and the delivered amounts from the save, connects the animator and the shared
 * events, and then replays the events that the restored state calls for. Setup later repairs a
 * completion that was cut short, and Unlock opens a locked site. The unlocked, completed and stage
 * fields drive CheckState and UpdateInteractable, which bring visibility, animator and
 * interactable into line with them.
 */
#include "world/construction/construction.h"
#include "foundation/utilities/developer_hook.h"

#include <set>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "foundation/animation/anim_hash.h"
#include "foundation/animation/animator_event_handler.h"
#include "foundation/utilities/collection_ext.h"
#include "persistence/records/game_save.h"
#include "persistence/records/level_save.h"
#include "persistence/save_manager.h"
#include "shell/levels/level_data.h"
#include "shell/publisher/remotes.h"
#include "world/buildings/interactable.h"
#include "world/conditions/multiple_condition_event.h"
#include "world/construction/construction_ui.h"
#include "world/level/level.h"
#include "world/tiles/ground_tile.h"

REGISTER_COMPONENT(Construction);

namespace {

LevelSave& CurrentSave() {
    return *SaveManager::I->CurrentLevel();
}

}  // namespace

void Construction::Describe(Fields& fields) {
    Building::Describe(fields);
    fields("constructionUI", constructionUI);
    fields("interactable", interactable);
    fields("constructionDistanceError", constructionDistanceError);
    fields("showInterstitial", showInterstitial);
    fields("unlockedInitially", unlockedInitially);
    fields("ignoreLevelProgress", ignoreLevelProgress);
    fields("disableAnimatorOnCompleted", disableAnimatorOnCompleted);
    fields("stageInitial", stageInitial);
    fields("stageRequirements", stageRequirements);
    fields("stageCompleteEffects", stageCompleteEffects);
    fields("constructionCompleteEffects", constructionCompleteEffects);
    fields("soundType", soundType);
    fields("overrideObjectivePointerTransform", _overrideObjectivePointerTransform);
    fields.Optional("objectivePointerTransformOverride", _objectivePointerTransformOverride);
    fields("onUnlocked", onUnlocked);
    fields("onUnlock", onUnlock);
    fields("onConstructStart", onConstructStart);
    fields("onComplete", onComplete);
    fields("onCompleted", onCompleted);
    fields("onSetupAndCompleted", onSetupAndCompleted);

    fields.Inspect("unlocked", _unlocked);
    fields.Inspect("completed", _completed);
    fields.Inspect("currentStage", _currentStage);
    fields.Method("Unlock", &Construction::Unlock);
    fields.Method("PreUnlock", &Construction::PreUnlock);
    fields.Method("PreConstruct", &Construction::PreConstruct);
    fields.Method("CompleteStage", &Construction::CompleteStage);
    fields.Method("ForceDisable", &Construction::ForceDisable);
    fields.Method("ForceEnable", &Construction::ForceEnable);
}

void Construction::Validate(std::vector<std::string>& problems) {
    for (const ResourceCollection& stage : stageRequirements) {
        // The current requirements are a map with the kind as key, so two amounts of one kind
        // within a stage could not be kept apart. The set starts anew for each stage, as a later
        // stage may ask for the same kind again.
        std::set<ResourceType> kinds;
        for (const ResourceInfo& entry : stage.resources) {
            if (!kinds.insert(entry.resourceType).second) {
                problems.push_back(fmt::format("a stage names {} twice", entry.resourceType));
            }
        }
    }
    if (GetComponent<GroundTile>()) {
        if (StageCount() != 1) problems.push_back("the site of a tile has exactly one stage");
    } else if (animator && animatorEventHandler) {
        animator->RequireParameters({"Stage", "Skip"}, problems);
        // ListenToAnimator answers these events. CompleteConstruction is called from the first,
        // and the second is asked for only where a stage comes before the last.
        animator->RequireEvents({"ConstructionCompleted"}, problems);
        if (StageCount() > 1) animator->RequireEvents({"StageCompleted"}, problems);
    } else {
        problems.push_back(
            "without a tile, or an animator with its event handler, a site stalls after its first stage");
    }
}

void Construction::Initialize(Ref<Level> level, Action<> onInitialized) {
    SetLevel(level);
    // The override comes first because the resource types and the progress are read from the
    // stages it may replace.
    const ConstructionOverrides* levelOverride = ApplyOverride();
    CollectResourceTypes();
    RegisterMultipleConditionEventObject();
    ReadDeliverySpeed();
    LoadProgress(levelOverride);
    CheckState();
    ListenToAnimator();
    // Has to precede the raises below, or the shared events would miss what is replayed.
    ForwardEvents();

    // Asks the save and not _unlocked, which is also true for a site that is merely unlocked from
    // the start. Such a site raises the shared initial event instead, until its unlocking is
    // saved.
    const auto saved = CurrentSave().GetConstructionSaveData(elementIndex);
    if (saved->unlocked) {
        RaiseGuarded(onUnlocked, "Construction's OnUnlocked");
    } else if (unlockedInitially) {
        OnConstructionUnlockedInitially.Raise(elementIndex);
    }
    if (_completed) ReplayCompletion(saved->completed);
    InitializeLabel();
    InvokeStageInitEvents();

    Building::Initialize(level, onInitialized);
    OnInitialized.Raise();
}

const ConstructionOverrides* Construction::ApplyOverride() {
    const auto& overrides = GetLevel()->GetData()->GetConstructionOverrides();
    const auto found = std::ranges::find(overrides, elementIndex, &ConstructionOverrides::elementID);
    if (found == overrides.end()) return nullptr;

    stageInitial = found->initiallyUnlockedStage;
    // The authored stages keep their events.
    if (!found->stageRequirements.empty()) stageRequirements.resize(found->stageRequirements.size());
    // With 3 authored stages, an override of 2 drops the third together with its events, and one
    // of 4 adds a fourth without any. An override without stages changes only the starting stage.
    for (std::size_t stage = 0; stage < found->stageRequirements.size(); ++stage) {
        stageRequirements[stage].resources = found->stageRequirements[stage].resources;
    }
    return &*found;
}

void Construction::CollectResourceTypes() {
    for (const ResourceCollection& stage : stageRequirements) {
        for (const ResourceInfo& entry : stage.resources) {
            CollectionExt::AddIfNotContains(_resourceTypes, entry.resourceType);
        }
    }
}

void Construction::ReadDeliverySpeed() {
    const RemoteGameConfig& remote = Remotes::Config();
    // A remote gather speed of 0 or less counts as 1. With a gather speed of 2 and the other
    // factors at 1, the construction speed becomes 2 and a throw takes 0.3 instead of 0.6 seconds.
    const float speed = (remote.gatherSpeed > 0 ? remote.gatherSpeed : 1) * DeveloperSwitches::ResourceDumpSpeed;
    _constructionSpeed = remote.constructionSpeed * speed;
    _constructionCooldown = remote.cooldownConstruct;
    _throwDuration /= speed;
    _throwAnimationDuration /= speed;
}

void Construction::LoadProgress(const ConstructionOverrides* levelOverride) {
    const auto saved = CurrentSave().GetConstructionSaveData(elementIndex);
    // The override can move a saved site forward but never back.
    if (levelOverride) saved->stage = std::max(saved->stage, levelOverride->initiallyUnlockedStage);

    // The upper bound is the stage count itself, which means that everything is built.
    stageInitial = std::clamp(stageInitial, 0, StageCount());
    _currentStage = std::max(stageInitial, saved->stage);
    _unlocked = saved->unlocked || unlockedInitially;
    // Also true for a site without stages, where both are 0.
    _completedInitially = stageInitial == StageCount();
    _completed = _completedInitially || saved->completed;

    // Needs the current stage and starts each kind at nothing delivered, so it must run before the
    // saved amounts are filled in.
    SetupCurrentResources();
    for (const LevelSave::ConstructionResourceData& delivered : saved->resources) {
        // A saved kind that the current stage does not ask for is skipped.
        if (RequiredResource* required = _currentResources.Find(delivered.type)) {
            required->Set(std::max(delivered.amount, 0));
        }
    }
}

void Construction::SetupCurrentResources() {
    _currentResources.clear();
    // Past the last stage nothing is required, and the index below would be out of range.
    if (_currentStage >= StageCount()) return;
    for (const ResourceInfo& entry : stageRequirements[_currentStage].resources) {
        if (entry.resourceType == ResourceType::None) continue;
        _currentResources.emplace(entry.resourceType, {entry.resourceType, entry.amount, 0});
    }
}

void Construction::ListenToAnimator() {
    if (!animator) return;
    AnimatorEventHandler& events = *animatorEventHandler;
    // Handlers left from an earlier initialisation would otherwise answer each animation event a
    // second time.
    events.ResetEvents();
    events.AddCustomEvent("StageCompleted", {this, [this] { _interactionAvailable = true; }});
    events.AddCustomEvent("ConstructionCompleted", {this, [this] {
                                                        CompleteConstruction();
                                                        _interactionAvailable = true;
                                                    }});
    events.AddCustomEvent("Launch", {this, [this] { SoundManager::I->ConstructionSpecial(soundType); }});
    events.AddCustomEvent("Doors", {this, [this] { SoundManager::I->ConstructionSpecialAlt(soundType); }});
    events.AddCustomEvent("AssembleSound", {this, [this] { SoundManager::I->ConstructionBuild(soundType); }});
    events.AddCustomEvent("CageReleaseSound", {SoundManager::I, &SoundManager::CageDoor});
    events.AddCustomEvent("TrophySound", {SoundManager::I, &SoundManager::TrophySound});
    // Added before ReplayCompletion runs, so a site loaded as built has its animator switched off
    // as well.
    if (disableAnimatorOnCompleted) onCompleted.Add(this, &Construction::DisableAnimator);
}

void Construction::ForwardEvents() {
    const auto forward = [this](SceneEvent<>& own, SceneEvent<int>& shared) {
        // The lambda may keep a reference to the shared event because those events are static.
        own.Add(this, [this, &shared] { shared.Raise(elementIndex); });
    };
    forward(onUnlocked, OnConstructionUnlocked);
    forward(onUnlock, OnConstructionUnlock);
    forward(onConstructStart, OnConstructionConstructStart);
    forward(onComplete.action, OnConstructionComplete);
    forward(onCompleted, OnConstructionCompleted);
    forward(onSetupAndCompleted, OnConstructionSetupAndCompleted);
}

/// `saved` is false at the first load of a site that starts out built.
void Construction::ReplayCompletion(bool saved) {
    // The save knows of no completion yet, so this load raises onComplete and records it; later
    // loads find it saved and do not take this branch.
    if (!saved) {
        RaiseGuarded(onComplete.action, "Construction's OnComplete");
        onComplete.action.RemoveAll();
        PreConstruct();
        SaveManager::I->Game()->Save(true);
    } else if (onComplete.eventDelay != 0) {
        _onCompleteProcess.Run(CallOnComplete());
    }
    RaiseGuarded(onCompleted, "Construction's OnCompleted");
    onCompleted.RemoveAll();
}

void Construction::InitializeLabel() {
    // A failure in the label is logged and loading goes on without it.
    try {
        constructionUI->Initialize(Ref(this));
    } catch (const std::exception& error) {
        Log::Error("Construction's UI is missing ({} - {}). Exception: {}", GetLevel()->Name(), Name(), error.what());
    }
}

void Construction::InvokeStageInitEvents() {
    // Stages before the starting one are left out: with a start at 1 and the current stage 3 of 4,
    // the events of stages 1 and 2 are raised. The minimum guards against a saved stage beyond the
    // list.
    for (int stage = stageInitial; stage < std::min(_currentStage, StageCount()); ++stage) {
        stageRequirements[stage].onCompleted.Raise();
    }
}

void Construction::Setup() {
    UpdateInteractable();
    // Looks at the unlocked state of other sites, so they must have loaded their progress by now.
    ValidateCompletion();
    if (_completed) RaiseGuarded(onSetupAndCompleted, "Construction's OnSetupAndCompleted");
}

/// Repairs a completion whose follow-up was lost because the game ended in between.
void Construction::ValidateCompletion() {
    if (!_unlocked || !_completed) return;
    // The stage in the save may lag behind the completion, so it is set to the end and written
    // again.
    _currentStage = StageCount();
    SaveProgress();

    // A site that this one should have unlocked but that is still locked shows that the event did
    // not run through.
    const bool unlockLost = std::ranges::any_of(onComplete.action.WiredTargets(), [](const WiredEvent::Target& target) {
        const auto next =
            target.object && target.method == "Unlock" ? target.object->GetComponent<Construction>() : nullptr;
        return next && !next->Unlocked();
    });
    // Raises the whole event, so its other listeners run again along with the missing Unlock.
    if (unlockLost) RaiseGuarded(onComplete.action, "Construction's OnComplete");
}

void Construction::SaveProgress() const {
    std::vector<LevelSave::ConstructionResourceData> delivered;
    for (const auto& [kind, required] : _currentResources) delivered.push_back({kind, required.currentAmount});
    CurrentSave().SetConstructionData(elementIndex, _currentStage, std::move(delivered), true);
}

void Construction::Unlock() {
    // A second call stops here, so the save and the events happen once.
    if (std::exchange(_unlocked, true)) return;
    // The save and the active state are brought up to date before the events, so listeners find
    // them in place.
    PreUnlock();
    CheckState();
    RaiseGuarded(onUnlock, "Construction's OnUnlock");
    RaiseGuarded(onUnlocked, "Construction's OnUnlocked");
}

void Construction::PreUnlock() {
    CurrentSave().UnlockConstruction(elementIndex, true);
}

void Construction::PreConstruct() {
    CurrentSave().CompleteConstruction(elementIndex, true);
}

void Construction::ForceDisable() {
    if (!std::exchange(_forceDisabled, true)) SetActive(false);
}

void Construction::CheckState() {
    if (!_unlocked) return SetActive(false);
    if (!_forceDisabled) SetActive(true);
    // An inactive animator is left alone; OnActivated calls this again once the site is shown, and
    // the stage is set then.
    if (!animator || !animator->ActiveInHierarchy()) return;
    animator->SetInteger(AnimHash::STAGE, _currentStage);
    if (_currentStage > 0) animator->SetTrigger(AnimHash::SKIP);
}

void Construction::UpdateInteractable() {
    if (!_unlocked || _completed) return interactable->Disable();
    interactable->Show(true);
    OnToggleInteractableVisibility.Raise(elementIndex, true);
}

void Construction::DisableAnimator() {
    animator->SetEnabled(false);
}

void Construction::OnActivated() {
    // CheckState can switch the site on while Initialize is still loading it; the interactable and
    // the label must not be refreshed from half-loaded progress.
    if (!Initialized()) return;
    CheckState();
    UpdateInteractable();
    if (constructionUI) constructionUI->Refresh(true);
    Building::OnActivated();
}

void Construction::RegisterMultipleConditionEventObject() {
    MultipleConditionEvent::Register(this, GetMultipleConditionEvents());
}

std::vector<Ref<MultipleConditionEvent>> Construction::GetMultipleConditionEvents() const {
    auto events =
        MultipleConditionEvent::WiredTo({&onUnlock, &onUnlocked, &onConstructStart, &onCompleted, &onComplete.action});
    for (const ResourceCollection& stage : stageRequirements) {
        // Repeats are kept, since each listener stands for one registration and counts towards
        // connectedEventCount.
        std::ranges::copy(MultipleConditionEvent::WiredTo({&stage.onComplete, &stage.onCompleted}),
                          std::back_inserter(events));
    }
    return events;
}
