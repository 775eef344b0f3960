#pragma once

#include "engine/assets/asset.h"
#include "engine/ui/ui_component.h"
#include "foundation/processes/process_handle.h"

class Animator;
class AnimatorEventHandler;
class HomeQuestData;
class Image;
class Text;
class Transform;

/// The HUD card of the current home quest. When the quest changes it first plays the claim of the finished one, whose
/// prestige flies to the header, and then shows the next. The gameplay screen owns the one panel; the home editor and
/// the refinery upgrade screen borrow it while they are open.
class HomeQuestPanel : public UiComponent {
public:
    static constexpr int MAX_PARTICLES = 10;
    static constexpr float PARTICLE_SPACING = 0.015f;  ///< Unscaled seconds between two particles.

    void Initialize();
    void Show();
    void Hide();
    bool Active() const;
    /// Moves the panel under `parent`, as its first child.
    void SetParent(Ref<Transform> parent);
    void ToggleExpandButton();
    const Asset<HomeQuestData>& CurrentQuest() const { return _currentHomeQuestData; }

    void Describe(Fields& fields) override;

protected:
    void OnActivated() override;
    void Teardown() override;

private:
    void TrySetQuest(Asset<HomeQuestData> quest, int amount);
    void OnQuestUpdate(Asset<HomeQuestData> quest, int amount, bool isCurrent);
    void SetQuest(Asset<HomeQuestData> quest);
    void RefreshQuest(const Asset<HomeQuestData>& quest, int amount);
    void PopRequirementIcon();
    Routine ClaimRewardAnimation(Asset<HomeQuestData> quest);
    void OnCompletedCheckmarkShown();
    void OnCompletedTitleShown();
    void OnClaimAnimationEnded();
    void ClaimTransitionAnimation();

    Ref<Text> _headerText;
    Ref<Text> _titleText;
    Ref<Image> _questPrimaryIconImage;
    Ref<Image> _questSecondaryIconImage;
    Ref<Text> _progressText;
    Ref<Image> _rewardIcon;
    Ref<Text> _rewardText;
    Ref<SceneObject> _expandArrowIcon;
    Ref<SceneObject> _shrinkArrowIcon;
    Ref<Animator> _animator;
    Ref<AnimatorEventHandler> _animatorEventHandler;

    Asset<HomeQuestData> _currentHomeQuestData;
    bool _claimTransitionEnded = true;
    bool _expanded = false;
    ProcessManagement::ProcessHandle _claimAnimation{"HomeQuestPanel/Claim"};
    ProcessManagement::ProcessHandle _requirementIconPopRoutines{"HomeQuestPanel/Icon Pop"};
};
