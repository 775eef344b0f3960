#pragma once

#include <any>
#include <optional>

#include "engine/math/vector.h"
#include "home/tutorial/home_tutorial_steps.h"
#include "world/level/level_element.h"

class CharacterPanel;
class GameplayScreen;
class GameUI;
class HomeEditorScreen;
class HomeGroundTile;
class HomeLevel;
class HomePlanet;
class Player;
class RectTransform;
class TutorialArrow;

/// The guided introduction to the home planet. It keeps the current step and sets each step up when told to enter
/// it; the components that see the player act move it on, each only from the step that waits for its action.
class HomeTutorialManager : public LevelElement {
public:
    /// One step for the whole game, rebuilt from the saved stage whenever the home level loads.
    static inline HomeTutorialSteps CurrentStep = HomeTutorialSteps::Initial;

    /// The step that a saved stage starts from: 2 gives `Completed`, 1 `Resources`, anything else `Initial`.
    static HomeTutorialSteps StepOfStage(int stage);
    /// The current level's manager, when it is the home level.
    static Ref<HomeTutorialManager> Current();
    /// Enters `next` when the tutorial runs on the home level and stands exactly at `waiting`; answers whether it did.
    static bool Advance(HomeTutorialSteps waiting, HomeTutorialSteps next, std::any argument = {});
    /// Whether the tutorial runs and stands at `step`.
    static bool At(HomeTutorialSteps step);

    void Initialize(Ref<Level> level, Action<> onInitialized = {}) override;
    /// Enters a step and sets it up. Only a few steps read `argument`: a rectangle to point at, the tile just
    /// selected, or the item just chosen; one of another type counts as absent.
    void SetTutorialStep(HomeTutorialSteps step, std::any argument = {});
    void SetTutorialStep(int step, std::any argument = {});

    Ref<TutorialArrow> TutorialArrowWorld() const;
    Ref<TutorialArrow> TutorialArrowUI() const;

    void Describe(Fields& fields) override;

private:
    void SetUpStep(HomeTutorialSteps step, const std::any& argument);
    void SetUpStageZero(HomeTutorialSteps step, const std::any& argument);
    void SetUpStageOne(HomeTutorialSteps step, const std::any& argument);
    void SetUpPrestigeClaims(HomeTutorialSteps step, const std::any& argument);
    void SetUpLumberWorker(HomeTutorialSteps step, const std::any& argument);

    // Building blocks of the steps
    void ShowUIArrowAt(Ref<RectTransform> rect, std::optional<Vector3> rotation);
    void ShowWorldArrowAt(const Ref<HomeGroundTile>& tile);
    void PointAtTile(const Ref<HomeGroundTile>& tile);
    void GuideToTile(const Ref<HomeGroundTile>& tile);
    void BuildCardOf(const Ref<HomeGroundTile>& tile, bool showActionPanel = false);
    void OpenEditorTab(int tab, Action<> callback);
    void OpenPrestige(Action<> onOpen);
    void PrestigeSeen();
    void Isolate(const Ref<HomeGroundTile>& tile);
    void SetInput(bool enabled);
    void OpenGameplay();
    Ref<RectTransform> PrestigeBar() const;
    Routine FollowRect(Ref<RectTransform> rect);
    Routine RenameSequence();
    Routine PrestigeSequence();

    Ref<HomeLevel> _homeLevel;
    Ref<HomePlanet> _homePlanet;
    Ref<Player> _player;
    Ref<GameUI> _gameUI;
    Ref<GameplayScreen> _gameplayScreen;
    Ref<HomeEditorScreen> _homeEditorScreen;
    Ref<CharacterPanel> _characterPanel;
    RoutineToken _sequence;
    RoutineToken _arrowGlide;
};
