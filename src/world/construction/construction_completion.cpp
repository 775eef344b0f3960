/*
 * Ends a construction stage or a whole site and sets off what follows. CompleteStage moves the
 * site on by one stage while any are left, and otherwise hands over to CompleteConstruction, which
 * marks the site complete and starts CompletionSequence. That routine raises onComplete and
 * onCompleted, hides the interactable, saves, may show an interstitial, and then passes the level
 * id and element index to OpenFeatures, where the remote configuration decides what this site
 * unlocks. Listeners of those two events therefore run before the save, and features open after
 * it.
 */
#include "daily/booster_wheel/bonus_modifier_button.h"
#include "engine/animation/animator.h"
#include "engine/scene/transform.h"
#include "foundation/animation/anim_hash.h"
#include "persistence/records/daily_activity_save.h"
#include "persistence/records/daily_puzzle_save.h"
#include "persistence/records/game_save.h"
#include "persistence/records/level_save.h"
#include "persistence/records/statistic_save.h"
#include "persistence/save_data_cache.h"
#include "persistence/save_manager.h"
#include "progression/objectives/objective_manager.h"
#include "progression/tile_pass/tile_pass_manager.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/publisher/ad_config.h"
#include "shell/publisher/remotes.h"
#include "ui/core/game_ui.h"
#include "ui/screens/hud/gameplay_screen.h"
#include "world/buildings/interactable.h"
#include "world/construction/construction.h"
#include "world/construction/construction_ui.h"
#include "world/level/level.h"
#include "world/tiles/ground_tile.h"

namespace {

/// Names a site as the remote configuration does.
struct SiteId {
    bool operator==(const SiteId&) const = default;

    // Does not own its text, so a SiteId must not outlive the level id or configuration string it
    // was made from.
    std::string_view levelId;
    int elementIndex;
};

void CheckDailyActivity(SiteId site) {
    const RemoteGameConfig& remote = Remotes::Config();
    if (remote.dailyActivitiesEnabled == 0) return;
    if (site != SiteId{remote.dailyActivityActivateLevelId, remote.dailyActivityUnlockTileIndex}) return;
    DailyActivitySave& save = *SaveManager::I->DailyActivity();
    save.SetDailyActivityAvailable(true);
    save.SetButtonActivationEpoch(GameManager::I->ServerEpochTime());
    save.Save(true);
    // Raised last, so that listeners find the availability and the activation time already set.
    EventManager::UI.OnActivateDailyActivityButton.Raise();
}

void CheckDailyPuzzleConstruction(SiteId site) {
    const RemoteGameConfig& remote = Remotes::Config();
    // Announces the activation without storing it; once the saved Activated() value reaches 1, the
    // event is not raised from here again.
    if (remote.puzzleEventEnabled == 1 && SaveManager::I->GetDailyPuzzleSave()->Activated() < 1 &&
        site == SiteId{remote.puzzleActivationLevelKey, remote.puzzleActivationElementIndex}) {
        EventManager::Events.OnActivateDailyPuzzle.Raise();
    }
}

void CheckBoosterWheelConstruction(SiteId site) {
    const RemoteGameConfig& remote = Remotes::Config();
    // The button is reached through the gameplay screen, so nothing happens here while another
    // screen is current.
    if (remote.boosterWheelEnabled != 1 || !GameUI::I || !GameUI::I->CurrentScreenIs(GameScreenType::Gameplay)) return;
    if (site != SiteId{remote.boosterWheelEnabledFromPlanet, remote.boosterWheelEnabledFromIndex}) return;
    const Ref<GameplayScreen> gameplay = GameUI::I->GetGameplayScreen<GameplayScreen>();
    if (const Ref<BonusModifierButton> button = gameplay ? gameplay->BonusModifierButton() : nullptr) {
        button->SetActive(true);
        button->Setup(true);
    }
}

/// Either map: the level map too is activated in play, not only at the next load.
void CheckLevelMapConstruction(SiteId site) {
    const RemoteGameConfig& remote = Remotes::Config();
    if (remote.simpleMapEnabled != 0 && SaveManager::I->Game()->LevelMapActive() < 1 &&
        site == SiteId{remote.mapActivationLevelKey, remote.mapActivationElementIndex}) {
        EventManager::Events.OnActivateLevelMap.Raise();
    }
}

void CheckFastTravelConstruction(SiteId site) {
    const RemoteGameConfig& remote = Remotes::Config();
    if (remote.fastTravelEnabled == 1 && SaveManager::I->Game()->FastTravelActive() < 1 &&
        site == SiteId{remote.fastTravelActivationLevelKey, remote.fastTravelActivationElementIndex}) {
        EventManager::Events.OnActivateFastTravel.Raise();
    }
}

/// Some features open when a chosen site is built.
void OpenFeatures(SiteId site) {
    // Runs whichever site was built, unlike the checks below, which wait for one configured site.
    if (Qivra::TilePass::TilePassManager::I) Qivra::TilePass::TilePassManager::I->UpdateAvailability();
    CheckBoosterWheelConstruction(site);
    CheckDailyActivity(site);
    CheckDailyPuzzleConstruction(site);
    CheckLevelMapConstruction(site);
    CheckFastTravelConstruction(site);
}

}  // namespace

void Construction::CompleteStage() {
    // Must come before SetupCurrentResources, because spending is worked out from what the
    // finished stage still lacked.
    ReportSpending();
    // With two stages, calls at index 0 and 1 advance the site, and a call at index 2 completes
    // it.
    if (_currentStage >= StageCount()) return CompleteConstruction();

    _interactionAvailable = false;
    _interactionDuration = 0;
    const ResourceCollection& stage = stageRequirements[_currentStage];
    // Carries the index of the finished stage, while the animator below gets the next one:
    // finishing stage 0 raises 0 and sets the animator to 1.
    OnStageComplete.Raise(_currentStage);
    stage.onComplete.Raise();
    stage.onCompleted.Raise();

    ++_currentStage;
    if (animator) animator->SetInteger(AnimHash::STAGE, _currentStage);
    // Has to precede the label's refresh, which looks up the new stage's resource kinds in the
    // current resources and expects to find them.
    SetupCurrentResources();
    if (constructionUI) constructionUI->Refresh(true);
    OnUpdateRequirements.Raise(elementIndex);
    SpawnEffects(stageCompleteEffects);
    SaveProgress();
    if (ObjectiveManager::I) {
        ObjectiveManager::I->CheckCurrentObjective();
        // The objective's rows follow the site to its next stage's needs.
        if (ObjectiveManager::I->IsConstructionObjective(*this))
            ObjectiveManager::I->UpdateResourcePanelOnConstructionInteraction(this);
    }
    ApplyQueuedResources();
}

void Construction::CompleteConstruction() {
    // The flag is set before the routine starts, so a second call during the routine's waits
    // returns here instead of raising the events and counting the tile again.
    if (_completed) return;
    OnCompletedAnalytic.Raise();
    _unlocked = true;
    _completed = true;
    StartRoutine(CompletionSequence());
}

Routine Construction::CompletionSequence() {
    co_yield CallOnComplete();
    RaiseGuarded(onCompleted, "Construction's OnCompleted");
    interactable->Hide(true);
    OnToggleInteractableVisibility.Raise(elementIndex, false);
    SoundManager::I->ConstructionCompleted(soundType, this);
    SpawnEffects(constructionCompleteEffects);
    SaveCompletion();
    if (ObjectiveManager::I) ObjectiveManager::I->CheckCurrentObjective();

    if (showInterstitial && Remotes::InterstitialAvailable(AdConfig::AD_INTERSTITIAL_CONSTRUCTION_COMPLETED)) {
        co_yield ShowInterstitial();
    }
    OpenFeatures({GetLevel()->Id(), elementIndex});
    EventManager::Events.OnConstructionComplete.Raise();
}

Routine Construction::CallOnComplete() {
    // CompletionSequence yields on this routine, so the delay holds back onCompleted, the save and
    // the unlocks as well. Zero or less means no wait.
    if (onComplete.eventDelay > 0) co_yield Wait::Seconds(onComplete.eventDelay);
    RaiseGuarded(onComplete.action, "Construction's OnComplete");
}

void Construction::SaveCompletion() {
    PreConstruct();
    if (GetLevel()) {
        SaveManager::I->CurrentLevel()->SetProgressPercentage(GetLevel()->GetCurrentProgressPercentage());
        SaveDataCache::I->UpdateLastConstructionCompleted();
    }
    if (GetComponent<GroundTile>()) SaveManager::I->StatSave()->IncreaseStatistic(StatisticType::Tiles, 1);
}

Routine Construction::ShowInterstitial() {
    co_yield Wait::While([] { return SaveManager::I->Saving(); });
    // Counted from the end of the save: if saving takes half a second and the delay is 2, the
    // interstitial is requested after about two and a half seconds.
    const float delay = Remotes::Config().delayCompleteConstructionInterstitial;
    if (delay > 0) co_yield Wait::Seconds(delay);
    Remotes::ShowInterstitial(AdConfig::AD_INTERSTITIAL_CONSTRUCTION_COMPLETED, GameManager::NoAdsOffer());
}

void Construction::SpawnEffects(const Optional<std::vector<Effect>>& effects) const {
    if (!effects.Enabled()) return;
    EffectManager::Spawn(effects.Value(), {GetTransform()->Position(), GetTransform()->Rotation()}, true);
}
