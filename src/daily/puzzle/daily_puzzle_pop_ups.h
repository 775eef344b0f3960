#pragma once

#include <vector>

#include "daily/puzzle/daily_puzzle_repository.h"
#include "engine/animation/tween.h"
#include "ui/popups/pop_up.h"
#include "ui/widgets/gameplay_button.h"

class CanvasGroup;
class Image;
class RectTransform;
class SceneObject;
class Text;
class BreadcrumbManager;

namespace UI::PopUps::DailyPuzzlePopUps {

using Data::Repositories::DailyPuzzleRepository::DailyPuzzleEntity;

/// Celebrates the completed puzzle of the day; its button puts the picture into the book behind it.
class DailyPuzzleCompletePopUp : public PopUp {
public:
    void Initialize(Ref<PopUpManager> popUpManager) override;
    void Open(bool onTop, int orderInLayer) override;
    void Close() override;
    void OnAddButtonPressed();

    void Describe(Fields& fields) override;

private:
    void SetTextLabels();
    void AppearSequence();

    Ref<Image> splashArt;
    Ref<Text> titleLabel, descriptionLabel, screenTitleLabel, completeLabel, buttonLabel;
    Ref<RectTransform> popUpTitleRect, progressTitleRect, puzzleRect, puzzleTitleRect, descriptionTitleRect, buttonRect;
    std::vector<Tween> _appearAnimations;
    Shared<DailyPuzzleEntity> _puzzleEntity;
};

/// A completed puzzle's picture, opened from its card in the book.
class DailyPuzzleSplashArtPopUp : public PopUp {
public:
    void Open(bool onTop, int orderInLayer) override;
    void Close() override;
    void Setup(Shared<DailyPuzzleEntity> puzzleEntity);
    void OnReturnButtonPressed();

    void Describe(Fields& fields) override;

private:
    void SetTextLabels();
    void AppearSequence();

    Ref<Image> splashArt;
    Ref<Text> titleLabel, descriptionLabel, buttonLabel, screenTitleLabel;
    Ref<RectTransform> popUpTitleRect, puzzleRect, puzzleTitleRect, descriptionTitleRect, buttonRect;
    Shared<DailyPuzzleEntity> _puzzleEntity;
    std::vector<Tween> _appearAnimations;
};

/// Stops every running one and empties the list.
void KillAll(std::vector<Tween>& animations);

}  // namespace UI::PopUps::DailyPuzzlePopUps

namespace UI::Elements {

/// The HUD button of the daily puzzle; offline it shows why it does not open.
class DailyPuzzleButton : public GameplayButton {
public:
    void UpdateAvailabilityGraphics(bool internetIsOn);
    void OpenDailyPuzzleScreen();

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void Teardown() override;
    void Refresh();

    Ref<SceneObject> noInternetObject;
};

}  // namespace UI::Elements

/// Shows how many dots are lit under "DailyPuzzle".
class DailyPuzzleBreadcrumpActivator : public Component {
public:
    static constexpr char DailyPuzzle[] = "DailyPuzzle";
    static constexpr char PuzzlePiece[] = "PuzzlePiece";

    void PuzzlePieceReached();

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void Teardown() override;
    void Refresh();

    Ref<SceneObject> breadPoint;
    Ref<Text> breadCrumbAmount;
    Ref<BreadcrumbManager> _breadcrumbManager;
};

namespace Misc {

/// Switches the daily puzzle on from an authored action.
class DailyPuzzleActivator : public Component {
public:
    void ActivateDailyPuzzles();

    void Describe(Fields& fields) override;
};

}  // namespace Misc
