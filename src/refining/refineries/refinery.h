#pragma once

#include <optional>
#include <vector>

#include "characters/equipment/equipment_types.h"
#include "engine/core/routine.h"
#include "engine/core/shared.h"
#include "foundation/processes/process_handle.h"
#include "shell/config/resource_info.h"
#include "ui/core/ui_type.h"
#include "world/buildings/building.h"

class Construction;
class MountableSpawner;
class RefineryCore;
class RefineryData;
class RefineryHelper;
class RefineryTimer;
class RefineryUI;
namespace UI::World::NewRefineryUI {
class RefineryUI;
}

/// A building that turns resources into goods, tools, armor or mounts. It works once its construction site, if it has
/// one, is completed. The remote configuration chooses between the classic label and the new label with its popups.
class Refinery : public Building {
public:
    using NewLabel = UI::World::NewRefineryUI::RefineryUI;

    void Initialize(Ref<Level> level, Action<> onInitialized = {}) override;
    void Activate();
    void OnInteractionEnter(Ref<Pawn> pawn) override;
    void OnInteractionExit(Ref<Pawn> pawn) override;

    /// Its tier tables are empty until the refinery is initialised.
    const Asset<RefineryData>& Data() const { return refineryData; }
    /// Absent until it is initialised.
    const Shared<RefineryCore>& Core() const { return _core; }
    UIType GetUIType() const;
    /// The classic label; absent in the new interface.
    Ref<RefineryUI> UI() const;
    /// These three exist only in the new interface.
    Ref<NewLabel> NewUI() const { return _newRefineryUI; }
    const Shared<RefineryTimer>& Timer() const { return _timer; }
    const Shared<RefineryHelper>& Helper() const { return _helper; }

    bool Active() const { return _active; }
    bool Interacting() const { return _interacting; }
    bool UseSmartRewardLogic() const { return _useSmartRewardLogic; }
    /// Whether a clock paces the products, and not the animation.
    bool IndependentSequence() const { return independentSequence || GetUIType() == UIType::New; }
    Ref<Construction> ConnectedConstruction() const {
        return connectedConstruction.Enabled() ? connectedConstruction.Value() : nullptr;
    }

    int MaxTier() const { return _maxTier; }
    void SetMaxTier(Ref<Level> level);
    /// How many tiers it can make here.
    int TierCount() const;
    bool MaxProductsReached() const;
    /// Whether that also ends its offer.
    bool SoldOut() const;
    /// The current tier, or the last one once the maximum is reached.
    int ShownTier() const;
    /// False while the current tier waits for a construction site.
    bool TierAvailable() const;

    /// Pays what was finished while the game was closed or paused, and goes on with the rest.
    void CollectIdleProducts();
    void UpdateUIButtonsAndProducts();
    void RefreshAnimatorSpeed();
    bool RewardSpeedUpActive() const { return _rewardSpeedUpActive; }
    float RewardSpeedMultiplier() const;
    void ToggleRewardSpeedUp(bool toggle);
    /// Showers the player with resources that were granted already.
    void ShowReward(std::vector<ResourceInfo> resources) const;
    void BuildAnimation();

    Ref<MountableSpawner> GetMountableSpawner() const;
    /// Whether its mount was paid for before.
    bool SpawnIsFree() const;

    Ref<Transform> AdRewardPoint() const { return adRewardPoint; }
    Ref<Transform> InfoPopupPoint() const { return infoPopupPoint; }
    Ref<Transform> InfoPopupPointAd() const { return infoPopupPointAd; }
    SceneEvent<>& OnRefined() { return onRefined; }
    SceneEvent<>& OnRefinedForAd() { return onRefinedForAd; }
    /// Raises one of those two and logs a failing listener.
    void RaiseRefined(bool forAd);

    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;

protected:
    void OnDeactivated() override;
    void Teardown() override;

private:
    void CreateNewInterface();
    void SetUpData();
    void ListenToRequirements();
    /// Every kind that any requirement tier names.
    std::vector<ResourceType> RequirementKinds() const;
    void CompleteInitialization();
    void ActivateLabel();
    void ListenToEquipment();
    void ListenToAnimator();
    void ListenToReturns();
    void SwitchZone(bool inside);
    void OnConstructionCompleted(int constructionIndex);
    Routine UpdateAtEndOfFrame();
    void TrySaveFreeRefinery();
    void PlayActionSound();
    void QuickTechSound();
    int CountFinishedProducts(std::int64_t sinceTicks) const;
    void PayIdleProducts(int count);
    /// The level is the home planet, where the tiers follow the last unlocked planet.
    static bool OnHomePlanet(const Level& level);

    Asset<RefineryData> refineryData;
    int maxTier = 1;  ///< Away from the home planet.
    bool independentSequence = false;
    Ref<SceneObject> interactable;
    Optional<Ref<Construction>> connectedConstruction;
    Ref<RefineryUI> refineryUI;
    Ref<Transform> adRewardPoint;
    Ref<Transform> infoPopupPoint;
    Ref<Transform> infoPopupPointAd;
    Ref<Collider> interactionInactiveCollider;  ///< The zone while nobody is in it.
    Ref<Collider> interactionActiveCollider;    ///< A larger one, so that its edge does not flicker.
    std::vector<Ref<LevelElement>> levelElements;
    SceneEvent<> onRefined;
    SceneEvent<> onRefinedForAd;

    Shared<RefineryCore> _core;
    Ref<NewLabel> _newRefineryUI;
    Shared<RefineryTimer> _timer;
    Shared<RefineryHelper> _helper;
    int _maxTier = 1;
    bool _active = false;
    bool _interacting = false;
    bool _useSmartRewardLogic = false;
    bool _rewardSpeedUpActive = false;
    std::optional<ToolType> _listenedTool;
    ProcessHandle _buildProcess{"Refinery/Build"};
    ProcessHandle _tierAvailablityUpdateProcess{"Refinery/TierAvailabilityUpdate"};
};
