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
namespace Qivra::Prestige {
class PrestigeScreen;
}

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
    /// The rotations of the arrow, in Euler degrees, for what it points at.
    static constexpr Vector3 BUILD_BUTTON_ROTATION{0, 90, 30};
    static constexpr Vector3 CARD_ROTATION{270, 235, 0};
    static constexpr Vector3 PRESTIGE_BAR_ROTATION{280, 115, 0};
    static constexpr Vector3 PRESTIGE_BAR_AFTER_NAME_ROTATION{310, 265, 210};
    static constexpr Vector3 CATEGORY_ROTATION{45, 90, 30};
    static constexpr Vector3 RESOURCE_CARD_ROTATION{50, 290, 0};
    static constexpr Vector3 UPGRADE_CARD_ROTATION{305, 90, 30};
    static constexpr Vector3 OAK_REWARD_ROTATION{47, 94, 30};
    static constexpr Vector3 TILES_REWARD_ROTATION{55, 90, 30};
    static constexpr Vector3 LUMBER_WORKER_ROTATION{45, 90, 15};

    // The steps, by the stretch of the tutorial that they belong to (home_tutorial_step_setup.cpp)
    void SetUpStep(HomeTutorialSteps step, const std::any& argument);
    void SetUpFirstTiles(HomeTutorialSteps step, const std::any& argument);
    void SetUpFlagAndPortal(HomeTutorialSteps step, const std::any& argument);
    void SetUpTreeTiles(HomeTutorialSteps step, const std::any& argument);
    void SetUpPrestigeClaims(HomeTutorialSteps step);
    void SetUpTreeResources(HomeTutorialSteps step, const std::any& argument);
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
    Ref<Qivra::Prestige::PrestigeScreen> FindPrestigeScreen() const;
    void PointAtCategoryCard(int card);
    void PointAtResourceUpgradeCard();
    /// Plants the chosen tree on the selected tile and points at `next`, back in the game.
    void PlantTreeAndMoveTo(const Ref<HomeGroundTile>& next, const std::any& argument);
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
