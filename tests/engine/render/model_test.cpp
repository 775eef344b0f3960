/*
 * Composes models from short YAML texts and from addresses in the content, and checks what comes
 * out: volume and bounds, colours, reported faults, shadow casters, lighter forms, joints and
 * icons. Two helpers feed most of the tests: one gives the raw geometry as written, the other the
 * finished mesh, which drops hidden faces and can carry a caster and lighter forms beside its own
 * data. Setting one against the other shows what finishing may change and what it must keep. Each
 * test makes a TestScene first, apart from the one on bounds, which works on plain mesh data.
 */
#include <gmock/gmock.h>

#include <array>
#include <bit>
#include <limits>

#include "engine/data/data_node.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/models/model_composer.h"
#include "engine/render/models/model_forms.h"
#include "engine/render/models/model_library.h"
#include "engine/render/models/palette.h"
#include "engine/render/sprite.h"
#include "support/test_scene.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Gives the geometry as written, with the faces that lie hidden inside other parts still in it, so
// it serves as the reference for the finished mesh. Only the first node of the text is composed.
MeshData Compose(std::string_view yaml) {
    return ComposeModel(ParseYaml(yaml, "model.yaml")->front());
}

Asset<Mesh> ComposeMesh(std::string_view yaml) {
    return ComposeModelMesh(ParseYaml(yaml, "model.yaml")->front());
}

/// Right only for a closed surface whose faces all point outwards.
float Volume(const MeshData& mesh) {
    // The sum over a closed surface is the same from any point, but a face whose plane passes
    // through that point adds nothing. Measured from the origin, a missing face in such a plane
    // would go unnoticed; from this odd point a hole changes the result.
    const Vector3 offCentre{3, 5, 7};
    float volume = 0;
    for (std::size_t i = 0; i < mesh.triangles.size(); i += 3) {
        auto corner = [&](int n) { return mesh.positions[mesh.triangles[i + n]] - offCentre; };
        // Signed volume of the tetrahedron between the triangle and the chosen point. A triangle
        // wound the wrong way enters with the opposite sign, so a flipped face lowers the total
        // instead of passing.
        volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

}  // namespace

TEST(Models, ShapesAreClosedAndFaceOutwards) {
    TestScene scene;
    // Volumes worked out by hand. The bevelled box loses 12 edges of 0.005 * 1.8 and 8 corners of
    // 0.001 * 5/6, so 8 - 0.108 - 0.007 = 7.885. The mirrored ring gives 2 * 3 * 2 = 12 unit
    // boxes. The cone is 5 long, from (1, 1, 1) to (1, 4, 5), so pi * 5 / 3. A sphere is given by
    // its radius, a rock by its width, and a capsule's length includes its caps.
    const std::pair<const char*, float> cases[] = {
        {"box: [1, 2, 3]", 6},
        {"{box: 2, bevel: 0.1}", 7.885f},
        {"{box: 1, at: [2, 0, 0], mirror: x, ring: 3, repeat: 2, step: [0, 2, 0]}", 12},
        {"{sphere: 1, sides: 64}", 4.18f},
        {"{dome: 1, sides: 64}", 2.09f},
        {"{rock: 2, detail: 4, jitter: 0}", 4.18f},
        {"{cylinder: [1, 2], sides: 64}", 6.28f},
        {"{cone: 1, on: [1, 1, 1], to: [1, 4, 5], sides: 64}", 5.23f},
        {"{capsule: [1, 4], sides: 64}", 10.46f},
        {"{torus: [2, 0.5], sides: 64, tubeSides: 32}", 9.8f},
        {"{prism: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], height: 2}", 6},
        {"{plate: [[0, 0], [2, 0], [0, 2]], depth: 0.5}", 1},
    };
    // One percent leaves room for flat facets, which enclose a little less than the round shape,
    // yet is less than what the bevel takes off: 0.079 against 0.115.
    for (auto [yaml, volume] : cases) EXPECT_NEAR(Volume(Compose(yaml)), volume, volume * 0.01f) << yaml;
}

TEST(Models, PartsStandOnPointsAndReachToThem) {
    TestScene scene;
    // A box 4 high whose foot is at y = 1 has its centre at 1 + 4 / 2 = 3.
    Bounds standing = Compose("{box: [1, 4, 1], on: [0, 1, 0]}").CalculateBounds();
    EXPECT_EQ(standing.center, Vector3(0, 3, 0));
    Bounds reaching = Compose("{cylinder: 0.1, on: [1, 0, 0], to: [4, 0, 0]}").CalculateBounds();
    EXPECT_NEAR(reaching.Min().x, 1, 1e-4);
    EXPECT_NEAR(reaching.Max().x, 4, 1e-4);
}

TEST(Models, RecolouringChainsOutwardsAndKeepsTheShade) {
    TestScene scene;
    // The inner recolouring is applied first: leaf- becomes red-, which the outer one then turns
    // into blue-. The minus marks a darker shade and has to survive both steps.
    MeshData mesh = Compose("{recolor: {red: blue}, parts: [{recolor: {leaf: red}, parts: [{box: 1, color: leaf-}]}]}");
    EXPECT_EQ(mesh.colors.front(), Color32(*Palette::Find("blue-")));
    EXPECT_LT(Palette::Find("blue-")->Grayscale(), Palette::Find("blue")->Grayscale());
}

TEST(Models, FaultsAreReportedWithTheirPlace) {
    TestScene scene;
    const std::pair<const char*, const char*> cases[] = {
        {"{box: 1, colour: red}", "'colour'"},
        {"{box: 1, color: nocolour}", "'nocolour'"},
        {"use: nature/nothing", "'nature/nothing'"},
        {"cylinder: 1", "two numbers"},
        {"{points: [[0, 0, 0]], faces: [[0, 1, 2]]}", "face"},
        {"{joint: arm, mirror: x}", "joint 'arm'"},
    };
    // Composing goes on after a fault instead of throwing, so the result is ignored here.
    // ElementsAre with one matcher demands exactly one error for each text: a fault that set off a
    // second report would fail.
    for (auto [yaml, fault] : cases) {
        Compose(yaml);
        EXPECT_THAT(scene.TakeErrors(), ElementsAre(testing::AllOf(HasSubstr("model.yaml:1"), HasSubstr(fault))));
    }
}

TEST(Models, MorphGivesTheBlendShape) {
    TestScene scene;
    auto bag = scene.Build<MeshRenderer>("model: {box: 1, morph: {scale: 3}}");
    EXPECT_EQ(bag->GetBounds().Size(), Vec3::ONE);
    // Weights are percentages: 0 shows the box as written, 100 the full morph, three times as
    // large. The bounds have to follow the weight.
    bag->SetBlendShapeWeight(100);
    EXPECT_EQ(bag->GetBounds().Size(), Vec3::ONE * 3);
}

TEST(Models, TheShadowCasterKeepsTheOutlineWithFewerTriangles) {
    TestScene scene;
    // A figure: a round body with an eye that is small beside the whole, and a bevelled arm on a joint of its own.
    Asset<Mesh> figure = ComposeMesh(R"(
        joint: body
        parts:
          - {sphere: 1, sides: 16}
          - {sphere: 0.05, sides: 6, at: [0.3, 0.4, 0.9]}
          - {joint: arm, at: [1.2, 0, 0], parts: [{box: [1.5, 0.4, 0.4], bevel: 0.1, at: [0.75, 0, 0]}]}
        )");
    // A mesh without a caster of its own returns its own data here, so comparing the addresses
    // tells whether one was made.
    const MeshData& caster = figure->CasterData();
    ASSERT_NE(&caster, &figure->Data());
    EXPECT_LT(caster.triangles.size() * 2, figure->Triangles().size());
    EXPECT_NEAR(Volume(caster), Volume(figure->Data()), Volume(figure->Data()) * 0.25f);
    Bounds outline = caster.CalculateBounds();
    // The eye reaches only to z = 0.95, inside the body's radius of 1, so leaving it out does not
    // move the outline.
    EXPECT_LT(Distance(outline.Min(), figure->GetBounds().Min()), 0.05f);
    EXPECT_LT(Distance(outline.Max(), figure->GetBounds().Max()), 0.05f);
    // The eye is gone, the arm still rides its joint.
    EXPECT_FALSE(std::ranges::any_of(caster.positions,
                                     [](Vector3 point) { return Distance(point, Vector3(0.3f, 0.4f, 0.9f)) < 0.1f; }));
    ASSERT_EQ(caster.vertexJoints.size(), caster.positions.size());
    // The arm's box runs from x = 1.2 to 2.7 and the body ends at x = 1, so 1.1 parts them. Equal
    // counts mean that simplifying gave no corner to the wrong joint.
    EXPECT_EQ(std::ranges::count(caster.vertexJoints, 1),
              std::ranges::count_if(caster.positions, [](Vector3 point) { return point.x > 1.1f; }));

    // A tree that stands still casts a rougher crown, but keeps the sides of its trunk, so that no corner of the
    // caster stands out of the trunk and shades it.
    Asset<Mesh> tree = ComposeMesh("[{cylinder: [0.3, 2], sides: 7}, {rock: 2, detail: 1, at: [0, 2.5, 0]}]");
    const MeshData& crown = tree->CasterData();
    ASSERT_NE(&crown, &tree->Data());
    EXPECT_LT(crown.triangles.size(), tree->Triangles().size());
    // The trunk is 2 high about the origin and so ends at y = 1, while the crown starts near 1.5;
    // the limit of 1.01 picks out the trunk's corners. They must match exactly, not just nearly.
    for (Vector3 point : crown.positions) {
        if (point.y < 1.01f) EXPECT_THAT(tree->Data().positions, testing::Contains(point));
    }
    // A tile keeps its bevels, which the next tile's shading relies on, and so has nothing to save.
    Asset<Mesh> tile = ComposeMesh("{prism: [[0, 0], [2, 0], [1, 2]], height: 0.5, bevel: 0.1}");
    EXPECT_EQ(&tile->CasterData(), &tile->Data());
}

TEST(Models, LighterFormsStayWithinTheirStrayingOnTheSameJoints) {
    TestScene scene;
    for (const char* address : {"creatures/villager", "creatures/grunt", "creatures/sentry"}) {
        Asset<Mesh> model = Models::Find(address);
        // As written, faces hidden inside other parts and all.
        const MeshData fine = ComposeModel(*Models::Definition(address));
        ASSERT_FALSE(model->Forms().empty()) << address;
        // Each form is held against the one before it, beginning with the full model: from 900
        // indices the first form may have at most 810, the second at most 729, while the error has
        // to grow strictly.
        std::size_t heavier = model->Triangles().size();
        float finer = 0;
        for (const MeshForm& form : model->Forms()) {
            const MeshData& lighter = *form.data;
            EXPECT_LE(lighter.triangles.size(), heavier * 0.9f) << address;
            EXPECT_GT(form.error, finer) << address;
            // Every corner of the form lies within its straying of the model as written, every corner that the model
            // shows lies as near the form, and so do the form's bounds.
            EXPECT_LE(FarthestCorner(lighter, fine), form.error + 1e-4f) << address;
            // This direction starts from the finished mesh, since corners hidden inside other
            // parts need not have a counterpart in the form.
            EXPECT_LE(FarthestCorner(model->Data(), lighter), form.error + 1e-4f) << address;
            Bounds bounds = lighter.CalculateBounds();
            // Taking the larger of both corners first leaves only what sticks out beyond the
            // model: 1.02 against 1 counts as 0.02, while a form that falls short counts as 0
            // here.
            EXPECT_LE(Distance(ComponentMax(bounds.Max(), model->GetBounds().Max()), model->GetBounds().Max()),
                      form.error + 1e-4f)
                << address;
            EXPECT_LE(Distance(ComponentMin(bounds.Min(), model->GetBounds().Min()), model->GetBounds().Min()),
                      form.error + 1e-4f)
                << address;
            // Each limb keeps its place on its joint.
            ASSERT_EQ(lighter.vertexJoints.size(), fine.joints.empty() ? 0 : lighter.positions.size());
            for (int joint = 0; joint < std::ssize(fine.joints); ++joint) {
                // Stays empty for a joint without corners in the model as written; a form that
                // puts a corner on such a joint fails below.
                std::optional<Bounds> limb;
                for (std::size_t i = 0; i < fine.positions.size(); ++i) {
                    if (fine.vertexJoints[i] != joint) continue;
                    // Begins as a point at the first corner, since a box begun elsewhere would
                    // take in space that the limb never fills.
                    if (!limb) limb = Bounds(fine.positions[i], Vec3::ZERO);
                    limb->Encapsulate(fine.positions[i]);
                }
                for (std::size_t i = 0; i < lighter.positions.size(); ++i) {
                    if (lighter.vertexJoints[i] != joint) continue;
                    ASSERT_TRUE(limb) << address << " " << fine.joints[joint].name;
                    EXPECT_LE(Distance(limb->ClosestPoint(lighter.positions[i]), lighter.positions[i]),
                              form.error + 1e-4f)
                        << address << " " << fine.joints[joint].name;
                }
            }
            heavier = lighter.triangles.size();
            finer = form.error;
        }
        // Far casters cast lighter still.
        if (!model->CasterForms().empty()) {
            EXPECT_LE(model->CasterForms().front().data->triangles.size(), model->CasterData().triangles.size() * 0.9f);
        }
    }

    // A model with a blend shape keeps it in every form.
    Asset<Mesh> bag = ComposeMesh(
        "{joint: bag, parts: [{sphere: 1, sides: 12, smooth: true, morph: {scale: 2}}, {box: 0.2, at: [0, 1, 0]}]}");
    // Without this the loop below would pass on a model that has no forms at all.
    ASSERT_FALSE(bag->Forms().empty());
    for (const MeshForm& form : bag->Forms()) EXPECT_EQ(form.data->blendShape.size(), form.data->positions.size());
}

// Each box has 12 triangles. In the first case three boxes make 36, less the two of the small
// box's lower face at y = 0.25, which leaves 34. Faces that are only partly covered stay whole.
TEST(Models, FacesInsideAnotherPartOfTheSameLimbAreLeftOut) {
    TestScene scene;
    // The small box's lower face lies inside the large one; the limb's upper face does too, but the limb moves.
    const std::pair<const char*, std::size_t> cases[] = {
        {"[{box: 1}, {box: 0.5, at: [0, 0.5, 0]}, {joint: arm, parts: [{box: 0.5, at: [0, -0.5, 0]}]}]", 34},
        {"[{box: 1}, {box: 0.5, at: [0, 0.75, 0]}]", 24},                    // touching faces stay
        {"[{box: 1, morph: {scale: 2}}, {box: 0.5, at: [0, 0.5, 0]}]", 24},  // a blend shape moves them
    };
    for (auto [yaml, triangles] : cases) {
        Asset<Mesh> model = ComposeMesh(yaml);
        EXPECT_EQ(model->Triangles().size() / 3, triangles) << yaml;
        EXPECT_EQ(model->GetBounds().Size(), Compose(yaml).CalculateBounds().Size()) << yaml;
    }
}

TEST(Models, AMeshsBoundsKeepEachAxisAsComponentMinAndMaxDo) {
    // With NaNs, infinities and zeros of either sign, which other ways of taking the least and most (with the
    // operands the other way round, or passing over a NaN) give otherwise.
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    const std::vector<std::vector<Vector3>> meshes = {
        {},
        {{1, -2, 3}, {-4, 5, 0}, {2, 2, -6}},
        {{nan, 1, 0}, {2, nan, 0}, {3, 4, nan}},
        {{1, 0, 0}, {nan, 0, 0}, {3, 0, 0}},
        {{1, 0, 0}, {nan, 0, 0}},
        {{inf, -inf, 0}, {0, 0, inf}},
        {{0, -0.0f, 0}, {-0.0f, 0, -0.0f}},
    };
    // Compares bit patterns, because with == a NaN differs even from itself and -0 equals 0, so
    // neither could be checked.
    const auto bits = [](Vector3 v) {
        return std::array{std::bit_cast<std::uint32_t>(v.x), std::bit_cast<std::uint32_t>(v.y),
                          std::bit_cast<std::uint32_t>(v.z)};
    };
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        MeshData mesh;
        mesh.positions = meshes[i];
        // Stays as constructed for the mesh without positions, which has to give default bounds.
        Bounds expected;
        if (!mesh.positions.empty()) {
            Vector3 min = mesh.positions.front();
            Vector3 max = min;
            for (Vector3 position : mesh.positions) {
                min = ComponentMin(min, position);
                max = ComponentMax(max, position);
            }
            expected = Bounds::FromMinMax(min, max);
        }
        const Bounds bounds = mesh.CalculateBounds();
        EXPECT_EQ(bits(bounds.center), bits(expected.center)) << "mesh " << i;
        EXPECT_EQ(bits(bounds.extents), bits(expected.extents)) << "mesh " << i;
    }
}

// Clones a figure whose arm has a child attached, then gives the clone another mesh with a joint
// of the same name. The arm's object has to go on driving that joint.
TEST(Models, JointsCarryTheirLimbsAlsoAfterCloningAndSwapping) {
    TestScene scene;
    auto original = scene.Build("{model: props/scarecrow, children: [{name: armL, children: [{name: glove}]}]}");
    auto figure = Instantiate(original)->GetComponent<MeshRenderer>();
    Ref<Transform> arm = figure->GetObject()->Find("body/armL")->GetTransform();
    EXPECT_EQ(arm->Position(), Vector3(-0.3f, 1.22f, 0));
    EXPECT_EQ(arm->ChildCount(), 1);

    figure->SetMesh(MakeShared<Mesh>(Compose("{joint: armL, at: [-1, 1, 0], box: 0.1}")));
    arm->SetPose({5, 0, 0}, Quat::Euler(0, 0, 90));
    // The point lies 1 above the new mesh's pivot at (-1, 1, 0). Turned by 90 degrees about z,
    // that offset becomes (-1, 0, 0), and from the arm's place at (5, 0, 0) it ends at (4, 0, 0).
    Vector3 aboveThePivot = Mat4::MultiplyPoint(figure->Pose().matrices.at(1), {-1, 2, 0});
    EXPECT_LT(Distance(aboveThePivot, Vector3(4, 0, 0)), 1e-4);
    EXPECT_TRUE(figure->GetBounds().Contains({4.9f, 0.5f, 0}));
}

TEST(Models, IconsArePaintedWithoutAWindow) {
    TestScene scene;
    Asset<Texture> icon = Assets::Get<Sprite>("icons/props/crate")->texture;
    // Pixels are four bytes each, row by row, with the alpha last.
    auto alphaAt = [&](int x, int y) { return icon->Pixels()[(y * icon->Width() + x) * 4 + 3]; };
    EXPECT_EQ(alphaAt(icon->Width() / 2, icon->Height() / 2), 255);
    // Alphas cannot be negative, so a sum of 0 means that the first row and the first column are
    // both clear. The icon must be at least as high as it is wide.
    for (int i = 0; i < icon->Width(); ++i) EXPECT_EQ(alphaAt(i, 0) + alphaAt(0, i), 0);
    EXPECT_FALSE(Assets::Find("icons/props/nothing"));
}

TEST(Models, AModelWrittenInPlaceIsMadeOnceAlsoWhenNothingShowsItForAWhile) {
    TestScene scene;
    constexpr std::string_view NODE = "{model: {box: [1, 2, 3], color: red}}";
    const auto meshOf = [](const Ref<SceneObject>& object) { return object->GetComponent<MeshRenderer>()->GetMesh(); };
    const Ref<SceneObject> first = scene.Build(NODE);
    const Ref<SceneObject> second = scene.Build(NODE);
    // Held weakly, so that the test itself does not keep the mesh alive and hide its loss.
    const std::weak_ptr<Mesh> made = meshOf(first).Pointer();
    EXPECT_EQ(meshOf(second).Pointer(), made.lock());

    // As when a level is left and entered again.
    Destroy(first);
    Destroy(second);
    // The destroyed objects go during this step; after it, no object of the scene shows the mesh
    // any more.
    scene.Step();
    ASSERT_FALSE(first);
    ASSERT_FALSE(made.expired());
    EXPECT_EQ(meshOf(scene.Build(NODE)).Pointer(), made.lock());
}
