#include "ui/world/hud_clearance.h"

#include "audio_input/camera/camera_manager.h"
#include "audio_input/camera/game_camera.h"
#include "engine/data/fields.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_inspector.h"
#include "shell/game/game_manager.h"
#include "ui/core/game_screen.h"
#include "ui/playing_game.h"
#include "ui/screens/hud/gameplay_screen.h"
#include "ui/screens/loading/loading_screen.h"

namespace {

/// A world label built from YAML, held at a place on the screen that the test chooses.
class ClearanceGame : public PlayingGame {
protected:
    void Spawn(std::string_view yaml) {
        label = Instantiate(BuildTemplate(ParseYaml(yaml)->front(), "label"));
        camera = CameraManager::I->WorldCamera()->GetCamera();
        label->GetComponent<Canvas>()->SetCamera(camera);
    }

    /// Puts the label's middle at this pixel, ten units in front of the camera, and lets a moment pass.
    void PutAt(Vector2 pixel) {
        label->GetTransform()->SetPose(camera->ScreenToWorldPoint(Vector3(pixel.x, pixel.y, 10)),
                                       camera->GetTransform()->Rotation());
        game.Advance(0.3);
    }

    Ref<SceneObject> label;
    Ref<Camera> camera;
};

/// A label that fades.
class WorldLabel : public ClearanceGame {
protected:
    void SetUp() override {
        ClearanceGame::SetUp();
        Spawn(R"({
            canvas: world, layer: WorldUI, scale: 0.005, size: [200, 100], CanvasGroup: {},
            HudClearance: {group: self, area: box, fadeSeconds: 0.1},
            children: [{name: box, size: [200, 100], image: solid}]})");
    }

    float AlphaAt(Vector2 pixel) {
        PutAt(pixel);
        return label->GetComponent<CanvasGroup>()->Alpha();
    }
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

// A button faded out, as an offer's is until it has one to show, draws nothing there: a label over it shows, and fades
// once the button shows.
TEST_F(WorldLabel, ShowsOverAFadedOutButtonAndFadesOnceItShows) {
    const Ref<SceneObject> offer = ui->GetGameplayScreen()->GetObject()->Find("toolsOfferButton");
    ASSERT_TRUE(offer);
    const Ref<CanvasGroup> fade = offer->GetComponent<CanvasGroup>();
    ASSERT_TRUE(fade);
    ASSERT_EQ(fade->Alpha(), 0);
    const Vector2 over = UiInspector::ScreenRect(offer).value().Center();
    EXPECT_EQ(AlphaAt(over), 1) << "faded out";
    fade->SetAlpha(1);
    EXPECT_EQ(AlphaAt(over), 0) << "shown";
    fade->SetAlpha(0);
    EXPECT_EQ(AlphaAt(over), 1) << "faded out again";
}

// Over the main menu the planet's labels keep clear of its texts: one under the tagline fades, and shows again once
// the game is on.
TEST_F(WorldLabel, FadesUnderTheMainMenusTaglineAndShowsThereInPlay) {
    GameManager::I->SetGameState(GameState::MainMenu, true, true);
    game.Advance(1);
    const Ref<GameScreen> menu = ui->GetMainMenuScreen<GameScreen>();
    ASSERT_TRUE(menu);
    const Ref<SceneObject> tagline = menu->GetObject()->Find("brand/tagline");
    ASSERT_TRUE(tagline && tagline->ActiveInHierarchy());
    const Vector2 under = UiInspector::ScreenRect(tagline).value().Center();
    EXPECT_EQ(AlphaAt(Screen::Size() / 2.0f), 1) << "clear of the menu";
    EXPECT_EQ(AlphaAt(under), 0) << "under the tagline";
    GameManager::I->StartGame(true);
    game.Advance(1);
    ASSERT_FALSE(tagline && tagline->ActiveInHierarchy());
    EXPECT_EQ(AlphaAt(under), 1) << "in play";
}

// A label whose canvas is off shows nothing, whatever lies over it; so too with a canvas put in the place of its own.
TEST_F(WorldLabel, ShowsWhileItsCanvasIsOffAlsoWhenACanvasTakesThePlaceOfItsOwn) {
    const Vector2 under = ui->HeaderAreas().front().Center();
    EXPECT_EQ(AlphaAt(under), 0);
    label->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(AlphaAt(under), 1);
    label->GetComponent<Canvas>()->SetEnabled(true);
    EXPECT_EQ(AlphaAt(under), 0);
    DestroyNow(label->GetComponent<Canvas>());
    const Ref<Canvas> canvas = label->AddComponent<Canvas>();
    *FindField(*canvas, "mode").value().As<Canvas::Mode>() = Canvas::Mode::WorldSpace;
    canvas->SetCamera(camera);
    EXPECT_EQ(AlphaAt(under), 0);
    canvas->SetEnabled(false);
    EXPECT_EQ(AlphaAt(under), 1);
}

// Under the loading screen nothing of a label shows, and it waits; it is measured again in the frame that the screen
// starts to dissolve, its fade taken as far as the time since would have taken it, so that the game shows as it stands.
TEST_F(WorldLabel, IsMeasuredAgainAsTheLoadingScreenStartsToDissolve) {
    ASSERT_EQ(AlphaAt(ui->HeaderAreas().front().Center()), 0);
    const Ref<LoadingScreen> screen = ui->loadingScreen;
    screen->StartRoutine(screen->FadeOutOfGameSequence());
    game.Advance(1);
    ASSERT_TRUE(screen->HidesGame());
    EXPECT_EQ(AlphaAt(Screen::Size() / 2.0f), 0) << "moved clear under the screen";
    screen->StartRoutine(screen->FadeIntoGameSequence());
    while (!screen->LoadingComplete()) game.Step();
    EXPECT_FALSE(screen->HidesGame());
    EXPECT_EQ(label->GetComponent<CanvasGroup>()->Alpha(), 1) << "as the screen starts to dissolve";
}

/// A row of buttons with a narrow card over its left end, which move together to stay in reach.
class WorldButtons : public ClearanceGame {
protected:
    void SetUp() override {
        ClearanceGame::SetUp();
        Spawn(R"({
            canvas: world, layer: WorldUI, scale: 0.005, size: [400, 200],
            HudClearance: {area: row, lower: row, together: [card]},
            children: [{name: row, size: [400, 60], at: [0, -50], image: solid},
                       {name: card, size: [100, 60], at: [-150, 50], image: solid}]})");
    }

    /// The row's rectangle on the screen.
    Rect RowAt(Vector2 pixel) {
        PutAt(pixel);
        return UiInspector::ScreenRect(label->Find("row")).value_or(Rect{});
    }
};

// The buttons at the foot of the screen would take the touches meant for the label's: the label goes up above them,
// and back down to where it belongs once it is clear of them.
TEST_F(WorldButtons, RiseAboveAButtonAtTheFootOfTheScreenAndComeBackWhenClear) {
    const float middle = Screen::Size().y / 2;
    const std::vector<Rect>& hud = ui->HudAreas();
    const auto foot = std::ranges::find_if(hud, [&](const Rect& part) { return part.Center().y < middle; });
    ASSERT_NE(foot, hud.end());
    const Rect button = *foot;
    const Rect free = RowAt({button.Center().x, middle});
    const float below = free.y - RowAt({button.Center().x, middle + 100}).y;
    EXPECT_NEAR(below, -100, 2) << "where nothing covers it, the row follows the label";
    const Rect risen = RowAt({button.Center().x, button.YMax() - 40});
    EXPECT_GE(risen.y, button.YMax()) << "over a button at the foot";
    // The camera drifts a few pixels meanwhile.
    EXPECT_NEAR(RowAt({button.Center().x, middle}).y, free.y, 5) << "clear again";
}

}  // namespace
