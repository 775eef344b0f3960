#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/math/geometry.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "home/tutorial/home_tutorial_manager.h"
#include "persistence/records/home_save.h"
#include "persistence/saved_game.h"
#include "support/test_scene.h"

namespace {

using Step = HomeTutorialSteps;

TEST(HomeTutorial, ALoadStartsFromTheFirstStepOfTheSavedStage) {
    for (const auto& [stage, step] : {std::pair{0, Step::Initial},
                                      {1, Step::Resources},
                                      {2, Step::Completed},
                                      {3, Step::Initial},
                                      {-1, Step::Initial}}) {
        EXPECT_EQ(HomeTutorialManager::StepOfStage(stage), step) << stage;
    }
}

class TutorialSteps : public SavedGame {};

TEST_F(TutorialSteps, AStepOutsideTheTableIsRefusedAfterItIsReported) {
    Start();
    const auto manager = scene.Build<HomeTutorialManager>("{HomeTutorialManager: {}}");
    for (const int step : {44, -1}) {
        EXPECT_THROW(manager->SetTutorialStep(step), std::out_of_range) << step;
        EXPECT_EQ(static_cast<int>(HomeTutorialManager::CurrentStep), step);
    }
}

TEST_F(TutorialSteps, NothingMovesTheTutorialOffTheHomeLevel) {
    Start();
    HomeTutorialManager::CurrentStep = Step::ShowBuildButtonArrow;
    EXPECT_FALSE(HomeTutorialManager::Advance(Step::ShowBuildButtonArrow, Step::ShowFirstTileArrow));
    EXPECT_EQ(HomeTutorialManager::CurrentStep, Step::ShowBuildButtonArrow);
}

}  // namespace

// The arrow is flat, its face to -X, as the turns that show it expect: the planet's turns that face to the camera, and
// the interface's leans it back from the camera after the same quarter turn. Seen so, it shows its outline, not its
// end.
TEST(TutorialArrowModel, ShowsItsFaceToTheCameraAfterTheQuarterTurnThatBothArrowsMake) {
    TestScene scene;
    const Ref<SceneObject> arrow = Instantiate(Assets::GetTemplate("TutorialArrowPrefab"));
    // The camera looks along the z axis; the quarter turn is about the upright.
    arrow->GetTransform()->SetRotation(Quat::Euler({0, 90, 0}));
    std::optional<Bounds> all;
    for (const Ref<MeshRenderer>& part : arrow->GetComponentsInChildren<MeshRenderer>()) {
        const Bounds bounds = part->GetBounds();
        if (all) {
            all->Encapsulate(bounds);
        } else {
            all = bounds;
        }
    }
    ASSERT_TRUE(all);
    const Vector3 size = all->Size();
    EXPECT_GT(size.y, size.x) << "it points down";
    EXPECT_LT(size.z, 0.5f * size.x) << "its depth towards the camera against its width across";
}
