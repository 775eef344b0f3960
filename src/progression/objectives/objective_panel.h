#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/math/vector.h"
#include "engine/ui/ui_component.h"
#include "foundation/processes/process_handle.h"
#include "progression/objectives/objective_data.h"

class Animator;
class AnimatorEventHandler;
class Canvas;
class CanvasGroup;
class CharacterPanel;
class Construction;
class Image;
class ObjectiveManager;
class ObjectiveResourcePanel;
class ObjectiveSave;
class RawImage;
class ResourcePanel;
class Sprite;
class Text;
class TicketPanel;
struct ObjectiveResourceRecord;

namespace Qivra::UI::Elements {
class TemplatePreview;
}

/// The HUD card of the current objective: title, requirement icon, progress, reward, the resources still needed and
/// the claim animation that flies the reward into the header.
class ObjectivePanel : public UiComponent {
public:
    /// The row of the objective's resources under the card.
    Ref<ObjectiveResourcePanel> ResourceRows() const { return objectiveResourcePanel; }
    /// Never listed as construction requirements.
    static const std::vector<ResourceType> ExceptionResources;

    void Initialize();
    bool Active() const;
    void Show();
    void Hide();
    /// Animated: fades after `delay`. Not animated (used only to hide): at once.
    void SetVisible(bool value, float delay, bool animate);
    void SetObjective(const ObjectiveData& objective);
    void UpdateProgressText(bool animate);
    void UpdateProgressBar(float value);
    void UpdateResourcePanel(int objectiveAmount);
    void UpdateResourcePanelForConstruction(Ref<Construction> construction);
    void ClaimRewardAnimation();
    /// The claim button.
    void ClaimReward();
    void ToggleTrackingButton();

    static bool IsAutoClaimActive();
    /// The player's objectives display setting, always on when the remote switch hides it.
    static bool DisplayObjectives();
    bool ShowAmount() const;
    bool NeedToHideTutorial() const;
    static bool IsDungeonLevel(const std::string& levelKey);
    /// Keeps the reward icon of an objective to come at hand, so that the card shows it the moment it turns over.
    void PreloadReward(const ObjectiveData& upcoming);

    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;

private:
    void OnActivated() override;
    void OnFrame() override;
    void Teardown() override;

    /// The gameplay screen shows and no popup lies over it: the tutorial veil may stand.
    static bool HudUncovered();
    /// The tutorial veil: only the panel takes touches, and the popup queue waits.
    void RaiseVeil();
    void LowerVeil();
    void UpdateRequirements();
    void ShowGatherRequirement();
    void ShowEquipmentRequirement(bool tool);
    void SetTitleText(const std::string& builtTitle);
    void SetConstructionRequirements();
    void ShowConstructionResourcesWhenUnlocked(int elementIndex);
    void LoadRequirementSprite(const AssetReference& sprite);
    void ShowEnemyPreview();
    void PopRequirementIcon();
    void UpdateReward();
    void ResourcePanelSetVisible(bool value);
    std::vector<ObjectiveResourceRecord> ConstructionRecords(const Construction& construction) const;
    template <class PieceData>
    void ShowRefineryRequirements(const std::string& pieceAddress);
    bool OnObjectiveLevel() const;

    // The claim, in the order of the animator's events.
    Routine ClaimRoutine();
    void CheckClaimNecessary();
    void OnCompletedCheckmarkShown();
    void OnCompletedTitleShown();
    void ClaimAnimationEnded();
    void ClaimTransitionEnded();
    void FlyReward();
    void StartTransition();

    Ref<Canvas> canvas;
    Ref<Image> progressBar;
    Ref<CanvasGroup> canvasGroup;
    Ref<Text> titleText;
    Ref<Image> requirementIcon;
    Ref<RectTransform> requirementIconPanel;
    Ref<ObjectiveResourcePanel> objectiveResourcePanel;
    Ref<Text> progressText;
    Ref<Image> rewardIcon;
    Ref<Text> rewardText;
    Ref<Animator> animator;
    Asset<Sprite> ticketSprite;
    Ref<AnimatorEventHandler> animatorEventHandler;
    Ref<Qivra::UI::Elements::TemplatePreview> preview;
    Ref<RawImage> previewIcon;
    float titleTextUpperPositionY = 18;
    float titleTextMiddlePositionY = 0;
    Vector2 toolIconSize{125, 125};
    Vector2 otherIconSize{160, 160};
    Ref<SceneObject> trackingButton;

    ObjectiveData _currentObjectiveData;
    Shared<ObjectiveSave> _objectiveSave;
    Ref<ObjectiveManager> _objectiveManager;
    Ref<TicketPanel> _ticketPanel;
    Ref<ResourcePanel> _resourcePanel;
    Ref<CharacterPanel> _characterPanel;
    bool _claimTransitionEnded = true;
    /// The tutorial's veil came down for a screen over the HUD while the claim still waits.
    bool _veilLowered = false;
    int _ticketAmountToShow = 0;
    int _resourceAmountToShow = 0;
    int _prevObjectiveAmount = 0;
    int _objectiveSerial = 0;  ///< Tells late sprite loads from those of the objective shown.
    Ref<Construction> _awaitedConstruction;
    Tween _fade, _fill;
    ProcessManagement::ProcessHandle _iconPopProcess{"ObjectivePanel/Icon Pop"};
    ProcessManagement::ProcessHandle _claimRewardProcess{"ObjectivePanel/Claim Reward"};
};
