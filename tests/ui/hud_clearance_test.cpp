#include "ui/world/hud_clearance.h"

#include "audio_input/camera/camera_manager.h"
#include "audio_input/camera/game_camera.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "ui/playing_game.h"

namespace {

/// A world label with its clearance, held at a place on the screen that the test chooses.
class WorldLabel : public PlayingGame {
protected:
    void SetUp() override {
        PlayingGame::SetUp();
        const Ref<SceneObject> original = BuildTemplate(ParseYaml(R"({
            canvas: world, layer: WorldUI, scale: 0.005, size: [200, 100], CanvasGroup: {},
            HudClearance: {group: self, area: box, fadeSeconds: 0.1},
            children: [{name: box, size: [200, 100], image: solid}]})")
                                                            ->front(),
                                                        "label");
        label = Instantiate(original);
        camera = CameraManager::I->WorldCamera()->GetCamera();
        label->GetComponent<Canvas>()->SetCamera(camera);
    }

    /// The label's middle at this pixel, ten units in front of the camera; answers its alpha a moment later.
    float AlphaAt(Vector2 pixel) {
        label->GetTransform()->SetPose(camera->ScreenToWorldPoint(Vector3(pixel.x, pixel.y, 10)),
                                       camera->GetTransform()->Rotation());
        game.Advance(0.3);
        return label->GetComponent<CanvasGroup>()->Alpha();
    }

    Ref<SceneObject> label;
    Ref<Camera> camera;
};

TEST_F(WorldLabel, FadesWhileUnderTheHeaderOrAButtonOrCutByTheTopOfTheScreenAndShowsAgainWhenClear) {
    const std::vector<Rect> header = ui->HeaderAreas();
    ASSERT_FALSE(header.empty());
    const Vector2 screen = Screen::Size();
    const Vector2 middle = screen / 2.0f;
    // The gameplay screen's buttons follow the header's panels in the list.
    const std::vector<Rect>& hud = ui->HudAreas();
    ASSERT_GT(hud.size(), header.size());
    const Rect button = hud.back();
    const struct {
        const char* place;
        Vector2 pixel;
        float alpha;
    } cases[] = {
        {"the middle of the screen", middle, 1},
        {"under a panel of the header", header.front().Center(), 0},
        {"back in the middle", middle, 1},
        {"cut by the top of the screen", {middle.x, screen.y - 2}, 0},
        {"over a button of the gameplay screen", button.Center(), 0},
        {"clear again", middle, 1},
    };
    for (const auto& [place, pixel, alpha] : cases) EXPECT_EQ(AlphaAt(pixel), alpha) << place;
}

}  // namespace
