#include <gtest/gtest.h>

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/immortal.h"
#include "engine/core/text.h"
#include "engine/data/data_node.h"
#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/models/shapes.h"
#include "engine/render/quality.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/window.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/text/text.h"
#include "support/test_scene.h"

namespace {

constexpr Color32 BLACK{0, 0, 0}, RED{255, 0, 0}, GREEN{0, 255, 0}, BLUE{0, 0, 255};

/// A camera that looks along z at ten units square.
class Drawing : public testing::Test {
protected:
    Drawing() { Screen::SetSize(100, 100); }
    ~Drawing() override {
        Screen::SetSize(540, 1170);
        Atmosphere::Current() = {};
        Quality::Current() = {};
        ShaderGlobals().Clear();
    }

    Ref<MeshRenderer> AddBox(Vector3 position, Color color) {
        auto box = scene.Build<MeshRenderer>("{model: {box: 2}, MeshRenderer: {material: materials/unlit}}");
        box->GetTransform()->SetPosition(position);
        box->SetColor(color);
        return box;
    }

    Color32 PixelAt(Vector3 point) {
        Vector3 place = camera->WorldToScreenPoint(point);
        return window.Capture().At(static_cast<int>(place.x), Screen::Height() - 1 - static_cast<int>(place.y));
    }

    TestScene scene;
    Window window{{.offscreen = true}};
    Ref<Camera> camera =
        scene.Build<Camera>("{position: [0, 0, -10], Camera: {orthographic: true, clear: SolidColor}}");
};

}  // namespace

TEST_F(Drawing, MeshesOfOneMaterialAreOneDrawAndStillMoveAndSwitch) {
    auto left = AddBox({-3, 3, 0}, Color::RED);
    auto right = AddBox({3, 0, 0}, Color::GREEN);
    AddBox({50, 0, 0}, Color::BLUE);
    EXPECT_EQ(PixelAt({-3, 3, 0}), RED);
    EXPECT_EQ(window.Stats().draws, 1);
    EXPECT_EQ(window.Stats().triangles, 24);

    left->SetActive(false);
    right->GetTransform()->SetPosition({0, -3, 0});
    EXPECT_EQ(PixelAt({-3, 3, 0}), BLACK);
    EXPECT_EQ(PixelAt({3, 0, 0}), BLACK);
    EXPECT_EQ(PixelAt({0, -3, 0}), GREEN);
}

TEST_F(Drawing, MeshesWrittenBeforeTheStoreGrowsAreKeptAsItGrows) {
    auto box = AddBox({-3, 3, 0}, Color::RED);
    EXPECT_EQ(PixelAt({-3, 3, 0}), RED);
    // More vertices than the store's first buffer holds and twice that: it grows once, copying the box along.
    auto ball = scene.Build<MeshRenderer>("MeshRenderer: {material: materials/unlit}");
    ball->SetMesh(MakeShared<Mesh>(Shapes::Sphere(1.5f, 200).ToMesh()));
    ASSERT_GT(ball->GetMesh()->Vertices().size(), 40'000u);
    ball->GetTransform()->SetPosition({3, -3, 0});
    ball->SetColor(Color::GREEN);
    EXPECT_EQ(PixelAt({-3, 3, 0}), RED);
    EXPECT_EQ(PixelAt({3, -3, 0}), GREEN);
    EXPECT_EQ(window.Stats().draws, 1);

    box->GetTransform()->SetPosition({-3, -3, 0});
    EXPECT_EQ(PixelAt({-3, 3, 0}), BLACK);
    EXPECT_EQ(PixelAt({-3, -3, 0}), RED);
    EXPECT_EQ(PixelAt({3, -3, 0}), GREEN);
}

// A camera that keeps the colour, as the interface's does, draws straight onto the screen, which then needs a depth
// buffer of its own: two slabs through each other each show in front where they are nearer.
TEST_F(Drawing, ACameraOntoTheScreenAloneStillTestsDepth) {
    camera->clear = CameraClear::Depth;
    for (auto [turn, color] : {std::pair{30.0f, Color::RED}, std::pair{-30.0f, Color::GREEN}}) {
        auto slab = AddBox({0, 0, 0}, color);
        slab->GetTransform()->SetLocalScale({4, 2, 0.1f});
        slab->GetTransform()->SetRotation(Quat::Euler(0, turn, 0));
    }
    const Color32 left = PixelAt({-2, 0, 0}), right = PixelAt({2, 0, 0});
    EXPECT_NE(left, right);
    for (Color32 color : {left, right}) EXPECT_TRUE(color == RED || color == GREEN) << "not one of the slabs";
}

// The device holds a page of glyphs only down to the rows written, and grows it as glyphs are placed further down: text
// is drawn as it was, whether its glyphs were placed before a growth or just before the next.
TEST_F(Drawing, TextIsDrawnTheSameAsTheGlyphsPageGrows) {
    GlyphAtlas& atlas = ProcessWide<GlyphAtlas>();
    const auto glyphOf = [](char32_t character) { return Font::Default().Shape(std::u32string(1, character))[0].id; };
    // The atlas keeps its glyphs for the whole process, so a run after this one's first takes the ideographs that are
    // still new to it, and a page that can still grow twice: the letters' page in a fresh process, or else the first
    // page made after it, whose first glyphs are then the early text.
    static char32_t next = U'\u4e00';
    Texture* page = atlas.Get(glyphOf(U'a')).texture;
    std::u32string early = U"Ring 42";
    if (page->HeightOnDevice() * 4 > page->Height()) {
        early.clear();
        while (page->HeightOnDevice() * 4 > page->Height() && next < U'\u9fa0') {
            early = std::u32string(1, next);
            page = atlas.Get(glyphOf(next++)).texture;
        }
        for (int i = 0; i < 3; ++i) early += next++;
    }
    // Ideographs, each new to the page, until the device must hold more of it: the last of them lie in the new rows.
    const auto grow = [&] {
        const int held = page->HeightOnDevice();
        std::u32string placed;
        while (page->HeightOnDevice() == held && next < U'\u9fa0') {
            placed = (placed + next).substr(placed.size() >= 4 ? 1 : 0);
            EXPECT_EQ(atlas.Get(glyphOf(next++)).texture, page) << "the page is full";
        }
        EXPECT_GT(page->HeightOnDevice(), held);
        return placed;
    };
    const auto show = [&](const std::u32string& text) {
        auto label =
            scene.Build<Text>("{canvas: world, size: [1000, 1000], scale: 0.01, text: '', font: plain, fontSize: 250}");
        label->SetText(EncodeUtf8(text));
        const Bitmap drawn = window.Capture();
        EXPECT_GT(std::ranges::count_if(drawn.pixels, [](Color32 pixel) { return pixel.r > 128; }), 200);
        return std::pair{label, drawn};
    };

    auto [earlyLabel, drawnEarly] = show(early);
    const std::u32string placed = grow();
    EXPECT_EQ(window.Capture().pixels, drawnEarly.pixels) << "glyphs placed before the page grew";
    earlyLabel->GetObject()->SetActive(false);
    auto [late, drawnLate] = show(placed);
    grow();
    EXPECT_EQ(window.Capture().pixels, drawnLate.pixels) << "glyphs placed in the rows that it grew by";
}

TEST_F(Drawing, BlocksAndOwnMaterialsChangeOneRendererOnly) {
    AddBox({-3, 0, 0}, Color::WHITE)->Properties().SetColor("_Color", Color::RED);
    AddBox({0, 0, 0}, Color::BLUE);
    const Asset<Material>& glass = AddBox({0, 1, -3}, Color::WHITE)->OwnMaterial();
    glass->SetMainColor(Color::GREEN.WithAlpha(0.2f));
    glass->SetRenderQueue(Material::TRANSPARENT_QUEUE);
    glass->SetFloat("_SrcBlend", 5);
    glass->SetFloat("_DstBlend", 10);
    EXPECT_EQ(PixelAt({-3, 0, 0}), RED);
    EXPECT_EQ(PixelAt({0, -0.5f, 0}), BLUE);
    EXPECT_EQ(PixelAt({0, 0.5f, 0}), Color32(0, 51, 204));
}

TEST_F(Drawing, APreviewIsUprightTransparentAndFreeOfFog) {
    Atmosphere::Current() = {.fog = true, .fogStartDistance = 1, .fogEndDistance = 2};
    auto preview = scene.Build<Camera>("{position: [100, 0, -10], Camera: {orthographic: true, clear: SolidColor}}");
    preview->targetTexture = MakeShared<RenderTexture>(64, 64);
    AddBox({97, 3, 0}, Color::RED);
    auto picture = scene.Build<SpriteRenderer>("SpriteRenderer: {size: 10, onTop: true}");
    picture->SetSprite(MakeShared<Sprite>(preview->targetTexture));
    camera->backgroundColor = Color::BLUE;
    AddBox({3, -3, 0}, Color::GREEN);
    EXPECT_EQ(PixelAt({-3, 3, 0}), RED);
    EXPECT_EQ(PixelAt({-3, -3, 0}), BLUE);
    EXPECT_EQ(PixelAt({3, -3, 0}), BLUE) << "the world itself is lost in the fog";
}

TEST_F(Drawing, SpritesSortByOrderAndHideBehindMeshesAtEveryQuality) {
    auto white = MakeShared<Sprite>(MakeShared<Texture>(Bitmap(4, 4, Color::WHITE)));
    for (const char* yaml : {"{position: [0, 0, 1], SpriteRenderer: {size: 8, sortingOrder: 1, color: '#00ff00'}}",
                             "SpriteRenderer: {size: 8, color: '#0000ff'}"}) {
        scene.Build<SpriteRenderer>(yaml)->SetSprite(white);
    }
    AddBox({2, 2, -3}, Color::RED);
    for (Quality quality : {Quality{2, 4}, Quality{2, 0}, Quality{0, 0}}) {
        for (int height : {1170, 900}) {
            Quality::Current() = quality;
            Screen::SetResolution(0, height);
            EXPECT_EQ(PixelAt({-2, -2, 0}), GREEN);
            EXPECT_EQ(PixelAt({2, 2, 0}), RED);
        }
    }
    Screen::SetResolution(0, 1170);
}

TEST_F(Drawing, TheEdgeFilterSoftensOnlySlantedEdgesAndKeepsTheBorderOfTheScreen) {
    // A slab reaching past the left of the picture, with a slanted edge through its middle.
    scene.Build(
        "{position: [-4, 0, 0], rotation: [0, 0, 20], model: {box: [10, 30, 2], color: '#ff0000'},"
        " MeshRenderer: {material: materials/unlit}}");
    Quality::Current() = {0, 0};
    const Bitmap plain = window.Capture();
    Quality::Current() = {2, 0};
    const Bitmap smoothed = window.Capture();

    int softened = 0;
    for (std::size_t i = 0; i < plain.pixels.size(); ++i) {
        const Color32 before = plain.pixels[i], after = smoothed.pixels[i];
        if (before == after) continue;
        ++softened;
        EXPECT_GT(after.r, 0) << "only pixels along the edge change, " << i;
        EXPECT_LT(after.r, 255) << i;
    }
    EXPECT_GT(softened, Screen::Height() / 2);
    EXPECT_LT(softened, Screen::Height() * 4);
    for (int y = 0; y < Screen::Height(); ++y) EXPECT_EQ(smoothed.At(0, y), RED) << "the first column, row " << y;
}

TEST_F(Drawing, ShadowsFallAwayFromTheSun) {
    scene.Build("{rotation: [0, 45, 0], Light: {}}");
    scene.Build("{position: [0, 0, 3], model: {box: [10, 10, 0.2], color: grey}}");
    Ref<MeshRenderer> caster = AddBox({0, 0, 0}, Color::RED);
    EXPECT_LT(PixelAt({3, 0, 3}).r + 30, PixelAt({-3, 0, 3}).r);
    caster->SetCastsShadows(false);
    EXPECT_NEAR(PixelAt({3, 0, 3}).r, PixelAt({-3, 0, 3}).r, 2);
}

TEST_F(Drawing, AJointedModelCastsItsCoarseFormWhereverItsLimbGoes) {
    scene.Build("{rotation: [0, 45, 0], Light: {}}");
    Ref<MeshRenderer> floor = scene.Build<MeshRenderer>("{position: [0, 0, 3], model: {box: [10, 10, 0.2]}}");
    Ref<MeshRenderer> figure = scene.Build<MeshRenderer>(
        "{model: {joint: limb, parts: [{sphere: 1, sides: 24}]}, MeshRenderer: {material: materials/unlit}}");
    const Mesh& mesh = *figure->GetMesh();
    ASSERT_NE(&mesh.CasterData(), &mesh.Data());
    EXPECT_LT(PixelAt({3, 0, 3}).r + 30, PixelAt({-3, 0, 3}).r);
    // The view draws both meshes, the shadow map the floor and the figure's caster, each in the form that its size on
    // the screen allows.
    std::size_t floorTriangles = floor->GetMesh()->Triangles().size() / 3;
    const PosedMesh& pose = figure->Pose();
    EXPECT_EQ(window.Stats().triangles,
              2 * floorTriangles +
                  (mesh.Form(pose.form).triangles.size() + mesh.Caster(pose.casterForm).triangles.size()) / 3);

    figure->GetObject()->Find("limb")->GetTransform()->SetPosition({0, 3, 0});
    EXPECT_LT(PixelAt({3, 3, 3}).r + 30, PixelAt({3, 0, 3}).r);
}

TEST_F(Drawing, AMeshIsDrawnInTheLightestFormThatStraysHalfAPixelAtMost) {
    camera->GetObject()->SetActive(false);
    scene.Build<Camera>("{position: [0, 0, -1], Camera: {fieldOfView: 60, clear: SolidColor}}");
    // Pixels that a unit takes a unit in front of the camera.
    const float lens = Screen::Resolution().y / (2 * std::tan(30 * Math::DEG_TO_RAD));
    auto ball = [](int sides) { return Shapes::Sphere(0.01f, sides).ToMesh(); };
    auto mesh = MakeShared<Mesh>(ball(24));
    mesh->AddForm(ball(12), 0.5f / lens * 1.5f);
    mesh->AddForm(ball(6), 0.5f / lens * 15);
    const int triangles[] = {static_cast<int>(mesh->Triangles().size() / 3),
                             static_cast<int>(mesh->Form(1).triangles.size() / 3),
                             static_cast<int>(mesh->Form(2).triangles.size() / 3)};
    auto figure = scene.Build<MeshRenderer>("MeshRenderer: {material: materials/unlit}");
    figure->SetMesh(mesh);

    // In turn, so that a form in use is kept while it strays by less than a fifth more than allowed.
    const struct {
        float distance;
        float scale;
        int form;
    } cases[] = {{1, 1, 0},  {1.4f, 1, 0}, {1.6f, 1, 1}, {1.6f, 2, 0}, {14, 1, 1},  {16, 1, 2},
                 {14, 1, 2}, {12, 1, 1},   {16, 3, 1},   {100, 3, 2},  {1, 0.5f, 1}};
    for (auto [distance, scale, form] : cases) {
        figure->GetTransform()->SetPosition({0, 0, distance - 1});
        figure->GetTransform()->SetLocalScale(Vec3::ONE * scale);
        window.DrawFrame();
        EXPECT_EQ(window.Stats().triangles, triangles[form]) << distance << " units away at a scale of " << scale;
    }
}

TEST_F(Drawing, OccludersOpenAroundThePlayerAndPiecesDissolve) {
    auto wall = AddBox({0, 2, -5}, Color::RED);
    auto shownPixels = [&] { return std::ranges::count(window.Capture().pixels, RED); };
    auto whole = shownPixels();
    wall->Properties().SetFloat("_Visibility", 0.5f);
    EXPECT_NEAR(shownPixels(), whole / 2, whole / 6);

    wall->Properties().Clear();
    for (const char* name : {"_XRayIntensity", "_XRayRadius", "_XRayAngle"}) ShaderGlobals().SetFloat(name, 1);
    EXPECT_LT(shownPixels(), whole * 3 / 4);
    ShaderGlobals().SetVector("_PlayerPos", Vector3(0, 0, -6));
    EXPECT_EQ(shownPixels(), whole);
}

TEST_F(Drawing, AReplacementShaderWithATagTakesOnlyTheMaterialsThatCarryIt) {
    AddBox({-3, 0, 0}, Color::RED)->OwnMaterial()->tag = "WriteDepth";
    AddBox({3, 0, 0}, Color::GREEN);
    camera->replacementShader = "depth_only";
    camera->replacementTag = "WriteDepth";
    EXPECT_EQ(PixelAt({-3, 0, 0}), Color32(255, 255, 255));
    EXPECT_EQ(PixelAt({3, 0, 0}), GREEN);
    camera->replacementTag.clear();
    EXPECT_EQ(PixelAt({3, 0, 0}), Color32(255, 255, 255)) << "without a tag, all";
}

TEST_F(Drawing, AMeshStoredAsDataKeepsItsNormalsAndTheBoundsItWasGiven) {
    const Asset<Mesh> stored = Assets::Create(ParseYaml(R"(asset: Mesh
positions: [[-1, -1, 0], [-1, 1, 0], [1, 1, 0]]
normals: [[0, 0, -1], [0, 0, -1], [0, 0, -1]]
triangles: [0, 1, 2]
boundsCenter: [0, 0, 0]
boundsExtents: [5, 5, 5])",
                                                        "mesh.yaml")
                                                  ->front(),
                                              typeid(Mesh))
                                   .As<Mesh>();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Vertices().size(), 3u);
    EXPECT_EQ(stored->Data().normals[2], Vector3(0, 0, -1));
    EXPECT_EQ(stored->GetBounds().extents, Vector3(5, 5, 5));
    auto triangle = scene.Build<MeshRenderer>("MeshRenderer: {material: materials/unlit}");
    triangle->SetMesh(stored);
    triangle->SetColor(Color::RED);
    EXPECT_EQ(PixelAt({-0.5f, 0.5f, 0}), RED);
    EXPECT_EQ(PixelAt({0.5f, -0.5f, 0}), BLACK);
}

// Under an interface that covers the screen with opaque colour, the world's camera is not drawn, and the screen is the
// same as with it drawn; under one that fades, or leaves an edge, the world is drawn and shows.
TEST_F(Drawing, AWorldUnderAnOpaqueScreenIsNotDrawnAndTheScreenStaysTheSame) {
    scene.Build("{rotation: [0, 45, 0], Light: {}}");
    const Ref<MeshRenderer> box = AddBox({0, 0, 0}, Color::RED);
    box->GetTransform()->SetLocalScale({20, 20, 1});
    scene.Build("{position: [2, 2, -1], SpriteRenderer: {sprite: glyphs/star, size: 3}}");
    auto interfaceCamera = scene.Build<Camera>(
        "{position: [0, 0, -10], Camera: {clear: Depth, depth: 10, orthographic: true, farClip: 50, cullingMask: UI}}");
    const struct {
        const char* what;
        const char* screen;
        bool covers;
    } cases[] = {
        {"plain colour over the whole screen", "{image: solid, color: '#15153f'}", true},
        {"the loading screen's picture", "{use: ui/screens/loading_picture}", true},
        {"plain colour fading in", "{image: solid, color: '#15153f', alpha: 0.99}", false},
        {"plain colour a pixel short of the left edge", "{image: solid, color: '#15153f', margin: [1, 0, 0, 0]}",
         false},
        {"plain colour cut by a clip a pixel short of the bottom edge",
         "{clip: true, margin: [0, 0, 0, 1], children: [{image: solid, size: 300}]}", false},
    };
    for (const auto& [what, screen, covers] : cases) {
        SCOPED_TRACE(what);
        auto root = scene.Build(
            std::string("{canvas: screen, CanvasScaler: {scaleMode: ConstantPixelSize}, children: [") + screen +
            ", {image: solid, color: white, alpha: 0.5, size: 30, at: [20, 0]}, {text: 'Ag', font: plain}]}");
        root->GetComponent<Canvas>()->SetCamera(interfaceCamera);
        scene.Step();
        // A camera that keeps what lies beneath cannot cover it: the world is drawn under it.
        interfaceCamera->clear = CameraClear::Nothing;
        const Bitmap drawn = window.Capture();
        const int drawnDraws = window.Stats().draws;
        interfaceCamera->clear = CameraClear::Depth;
        const Bitmap covered = window.Capture();
        EXPECT_EQ(covered.pixels, drawn.pixels);
        if (covers) {
            EXPECT_LE(window.Stats().draws + 2, drawnDraws) << "the box, the star and more are not drawn";
        } else {
            EXPECT_EQ(window.Stats().draws, drawnDraws);
            box->GetObject()->SetActive(false);
            EXPECT_NE(window.Capture().pixels, covered.pixels) << "the box shows";
            box->GetObject()->SetActive(true);
        }
        Destroy(root);
        scene.Step();
    }
}

// Only a camera with another drawing to the screen before it is asked whether it covers the screen: nothing of the
// screen's lies beneath the first, and a camera with a texture of its own covers nothing of it.
TEST_F(Drawing, OnlyCamerasOverAnotherOnTheScreenAreAskedWhetherTheyCoverIt) {
    struct Asked : OverlaySource {
        void Draw(const Camera&, OverlayList&) override {}
        bool Covers(const Camera& asked) override {
            cameras.push_back(&asked);
            return false;
        }
        std::vector<const Camera*> cameras;
    } asked;
    auto preview = scene.Build<Camera>("{Camera: {depth: -5, clear: SolidColor}}");
    preview->targetTexture = MakeShared<RenderTexture>(16, 16);
    auto interfaceCamera = scene.Build<Camera>("{Camera: {clear: Depth, depth: 10, cullingMask: UI}}");
    window.Capture();
    EXPECT_EQ(asked.cameras, std::vector<const Camera*>{interfaceCamera.Get()});
}

// The smear is a program of its own, and only what lies below a motion blur is drawn with it.
TEST_F(Drawing, AMotionBlurSmearsThePicturesBelowItSidewaysAndNothingElse) {
    // Whether the program that drew the picture, the frame's last, holds the smear: only the smear reads `_Blur`.
    bool drawnWithSmear = false;
    const auto draw = [&](const char* blur) {
        auto root = scene.Build(std::string("{canvas: screen, CanvasScaler: {scaleMode: ConstantPixelSize}, children: "
                                            "[{MotionBlur: ") +
                                blur + ", children: [{image: icons/resources/rock, size: 60}]}]}");
        scene.Step();
        Bitmap drawn = window.Capture();
        GLint program = 0;
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        drawnWithSmear = glGetUniformLocation(program, "_Blur") >= 0;
        Destroy(root);
        scene.Step();
        return drawn;
    };
    // Pixels of the picture's middle row that show something of it.
    const auto reach = [](const Bitmap& drawn) {
        int shown = 0;
        for (int x = 0; x < drawn.width; ++x) shown += drawn.At(x, 50) != drawn.At(0, 0);
        return shown;
    };
    const Bitmap sharp = draw("{amount: 0.2, enabled: false}");
    EXPECT_FALSE(drawnWithSmear) << "a picture that no blur covers pays for the smear's samples";
    EXPECT_EQ(draw("{amount: 0}").pixels, sharp.pixels);
    EXPECT_FALSE(drawnWithSmear);
    const Bitmap smeared = draw("{amount: 0.2}");
    EXPECT_TRUE(drawnWithSmear);
    EXPECT_NE(smeared.pixels, sharp.pixels);
    EXPECT_GT(reach(smeared), reach(sharp));
}

// A rectangle without a picture samples the plain white texture: its colour comes out exact at every size on the
// screen, where a thin one samples the texture's smaller level.
TEST_F(Drawing, PlainColourIsExactAtEverySize) {
    const struct {
        const char* what;
        const char* rectangle;
        int x, y;
    } cases[] = {
        {"the whole screen", "", 50, 50},
        {"a few pixels", ", size: 3, at: [0.5, 0.5]", 50, 49},
        {"a line a pixel wide", ", size: [1, 40], at: [0.5, 0]", 50, 40},
        {"a line a pixel high, turned", ", size: [60, 1], at: [0, 0.5], rotation: [0, 0, 90]", 49, 50},
    };
    for (const auto& [what, rectangle, x, y] : cases) {
        SCOPED_TRACE(what);
        auto root = scene.Build(std::string("{canvas: screen, CanvasScaler: {scaleMode: ConstantPixelSize}, children: "
                                            "[{image: solid, color: '#15153f'") +
                                rectangle + "}]}");
        scene.Step();
        const Bitmap drawn = window.Capture();
        EXPECT_EQ(drawn.At(x, y), (Color32{0x15, 0x15, 0x3f}));
        Destroy(root);
        scene.Step();
    }
}

// The window's thread compiles the first program of the first frame drawn, and draws with it once, before the window
// is made: that frame compiles nothing for its plain runs, and draws them as a program of its own compiling would.
// What no first frame draws is compiled as a frame first needs it.
TEST_F(Drawing, TheFirstFrameDrawnFindsTheProgramOfItsPlainRunsMade) {
    camera->clear = CameraClear::Depth;
    scene.Build(
        "{canvas: screen, CanvasScaler: {scaleMode: ConstantPixelSize}, children: [{image: "
        "solid, color: '#15153f'}, {text: 'Ag', font: plain}]}");
    scene.Step();
    const Bitmap first = window.Capture();
    EXPECT_EQ(window.Stats().programsCompiled, 0);
    EXPECT_EQ(first.At(5, 5), Color32(0x15, 0x15, 0x3f));
    EXPECT_TRUE(std::ranges::any_of(first.pixels, [&](Color32 pixel) { return pixel != first.At(5, 5); }))
        << "the text shows";

    scene.Build(
        "{canvas: screen, CanvasScaler: {scaleMode: ConstantPixelSize}, children: "
        "[{MotionBlur: {amount: 0.2}, children: [{image: icons/resources/rock, size: 60}]}]}");
    scene.Step();
    window.Capture();
    EXPECT_EQ(window.Stats().programsCompiled, 1);
    window.Capture();
    EXPECT_EQ(window.Stats().programsCompiled, 0);
}

// So are the sky's, the edge filter's and the water's, with the code that sets up their draws, which the first frame
// of a world would otherwise wait for.
TEST_F(Drawing, TheFirstFrameOfAWorldFindsItsSkyEdgeFilterAndWaterMade) {
    camera->clear = CameraClear::Sky;
    Quality::Current().antiAliasing = 0;
    scene.Build<MeshRenderer>("{model: {box: 4}, MeshRenderer: {material: materials/water}}");
    scene.Step();
    const Bitmap first = window.Capture();
    EXPECT_EQ(window.Stats().programsCompiled, 0);
    EXPECT_NE(first.At(50, 50), first.At(2, 2)) << "the water shows over the sky";
}
