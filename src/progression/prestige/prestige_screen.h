#pragma once

#include <vector>

#include "audio_input/controls/scroll_controls.h"
#include "engine/math/curve.h"
#include "engine/ui/ui_component.h"
#include "foundation/processes/process_handle.h"
#include "progression/prestige/prestige_unit.h"
#include "ui/core/game_screen.h"

class CustomButton;
class ParticleSystem;
class ScrollView;
class Text;

namespace Data::PrestigeRewards {
class PrestigeRewardCollections;
class PrestigeRewardsData;
}  // namespace Data::PrestigeRewards

class PrestigeReward;

namespace Qivra::Prestige {

class PrestigeContextMenu;
class PrestigeRewardUnit;

/// The prestige reward track: a row a prestige level in a list that grows upwards, the player's progress as a line
/// between the rows, and the scroll from the progress shown last to the current one.
class PrestigeScreen : public GameScreen, public IScrollable {
public:
    static constexpr float BottomOffset = 400;

    void Initialize(Ref<GameUI> gameUI) override;
    void Open(bool animate) override;
    void Close(bool animate) override;
    void OnUpdate() override;

    Ref<RectTransform> ViewportRect() const override { return viewportRect; }
    Ref<RectTransform> ScrollContentRect() const override { return contentRect; }

    void CloseButton();
    void RefreshRewards();
    /// Flies a granted resource or ticket reward from its unit to the header.
    void ResourceFly(Ref<PrestigeRewardUnit> rewardUnit, const PrestigeReward& reward);
    /// Scrolls so that a point of the content shows.
    void SetScrollPosition(Vector2 point);
    void ShowContextMenu(const std::string& text, Ref<RectTransform> parent, Vector2 offset, float pivotOffset);
    void SynchronizeRewards();
    bool Initialized() const { return _initialized; }
    bool Animating() const { return _progressProcess.Running(); }
    /// How often the progress has been placed since the screen was made.
    int ProgressAnimationRuns() const { return _animationRuns; }

    // For the home tutorial.
    void TutorialPortalSetup();
    void TutorialTreeSetup();
    void TutorialTileSetup();
    void PlayLumberWorkerTutorial();
    void CloseButtonSetActive(bool value, bool animate);
    Ref<RectTransform> TutorialArrowOakRewardPivot() const { return tutorialArrowOakRewardPivot; }
    Ref<RectTransform> TutorialArrowPlusTilesPivot() const { return tutorialArrowPlusTilesPivot; }
    Ref<RectTransform> TutorialArrowLumberWorkerPivot() const { return tutorialArrowLumberWorkerPivot; }
    Ref<RectTransform> TutorialArrowPortalPivot() const { return tutorialArrowPortalPivot; }

    void Describe(Fields& fields) override;

private:
    void Teardown() override;
    void FinishInitialization();
    void Layout();
    Routine SpawnPrestigeUnits();
    Routine SpawnUpwards(int firstIndex, Ref<PrestigeUnit> first);
    Routine SpawnDownwards(int firstIndex, Ref<PrestigeUnit> first);
    Ref<PrestigeUnit> SpawnRow(int index, float y);
    Routine MoveProgress();
    void StartProgressAnimation();
    int LineLevel(int experience) const;
    Vector2 GetPrestigeLinePosition(int level, int experience) const;
    Vector2 GetPrestigeLinePositionOnUnspawnedRewards(int level, int experience) const;
    void SetPrestigeLineOnPlace();
    float ScrollPositionFor(Vector2 point) const;
    float RowHeight() const;
    float FirstRowHeight() const;
    void TakeInput(bool take);
    bool HomeTutorialCompleted() const;
    void OnPopUpOpened();
    void OnPopUpClosed();
    void ShowTutorialPivot(Ref<RectTransform> pivot, bool raised);

    Ref<ScrollView> scrollRect;
    Ref<Text> progressLabel;
    Ref<RectTransform> contentRect;
    Ref<RectTransform> holderRect;
    Ref<RectTransform> viewportRect;
    Ref<RectTransform> comingSoonRect;
    Ref<RectTransform> prestigeProgressRect;
    Ref<RectTransform> progressEffectsRect;
    Ref<RectTransform> backGlowRect;
    Ref<RectTransform> blockerCloudsRect;
    Ref<PrestigeUnit> firsPrestigeLevelReward;
    Ref<PrestigeUnit> comingSoonReward;
    Ref<PrestigeUnit> rowTemplate;
    Curve movementCurve;
    float minAnimationDuration = 0.5f;  ///< Unscaled seconds for each reward passed.
    float maxAnimationDuration = 3.5f;  ///< Unscaled seconds.
    float animationStartDelay = 0.16f;  ///< Unscaled seconds.
    Ref<PrestigeContextMenu> contextMenu;
    std::vector<Ref<ParticleSystem>> screenParticles;
    Ref<RectTransform> tutorialArrowOakRewardPivot;
    Ref<RectTransform> tutorialArrowPlusTilesPivot;
    Ref<RectTransform> tutorialArrowLumberWorkerPivot;
    Ref<RectTransform> tutorialArrowPortalPivot;
    Ref<CustomButton> closeButton;

    Ref<RectTransform> _tutorialPivot;     ///< What the home tutorial points at while the screen shows.
    bool _tutorialRaised = false;          ///< The list rises for the tutorial's portal.
    std::vector<Ref<PrestigeUnit>> _rows;  ///< A level a row, and last the coming-soon row.
    Data::PrestigeRewards::PrestigeRewardsData* _rewardsData = nullptr;
    bool _initialized = false;
    bool _showClouds = false;
    bool _upwardsDone = false;
    bool _downwardsDone = false;
    float _shownViewportHeight = 0;  ///< The view's height when the list was last placed.
    bool _animating = false;         ///< The content moves from the shown progress to the current one.
    int _animationRuns = 0;          ///< How often the progress has moved, for play scripts.

    ProcessHandle _spawnProcess{"PrestigeScreen/Spawn"};
    ProcessHandle _spawnUpProcess{"PrestigeScreen/SpawnUp"};
    ProcessHandle _spawnDownProcess{"PrestigeScreen/SpawnDown"};
    ProcessHandle _progressProcess{"PrestigeScreen/MoveProgress"};
};

}  // namespace Qivra::Prestige
