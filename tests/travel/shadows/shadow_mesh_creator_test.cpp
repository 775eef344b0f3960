/*
 * Checks how a mesh is turned into a shadow mesh: every triangle gets corners of its own, and
 * quads without area join the faces along their edges. A closed mesh keeps its faces and joins
 * neighbours, while an open one is doubled with a reversed back copy and closed between front and
 * back. The tests read the result by position: faces come first, joining quads after them, six
 * indices each. The last tests take the edge comparison and the quad builder on their own.
 */
#include "travel/shadows/shadow_mesh_creator.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/render/mesh.h"
#include "engine/render/models/shapes.h"
#include "support/test_scene.h"

namespace {

using Edge = ShadowMeshCreator::Edge;

Mesh MeshOf(MeshData data) {
    return Mesh(std::move(data));
}

/// Triangles that share no corner: as open as a mesh can be. Their shapes vary, since edges that are copies of each
/// other moved by whole cells tend to share a hash.
Mesh LooseTriangles(int count) {
    MeshData data;
    std::uint32_t seed = 1;
    // A fixed seed and wrapping unsigned arithmetic give repeatable numbers. The upper 24 bits,
    // divided by 2 to the 24th, lie from 0 up to 1, so with 0.1 added no side offset is ever zero.
    const auto next = [&seed] {
        seed = seed * 1664525 + 1013904223;
        return 0.1f + static_cast<float>(seed >> 8) / (1 << 24);
    };
    for (int i = 0; i < count; ++i) {
        const Vector3 at(static_cast<float>(i % 100), static_cast<float>(i / 100), 0);
        for (const Vector3& corner :
             {at, at + Vector3(next(), next(), next()), at + Vector3(next(), -next(), next())}) {
            data.triangles.push_back(static_cast<int>(data.positions.size()));
            data.positions.push_back(corner);
        }
    }
    return MeshOf(std::move(data));
}

/// The two original triangles that a joining triangle takes its corners from.
std::set<int> SourcesOf(const Mesh& shadow, std::size_t firstIndex) {
    std::set<int> sources;
    // Dividing by three works because the shadow's corners are stored three to a triangle and
    // never shared: index 7 belongs to triangle 2.
    for (std::size_t k = firstIndex; k < firstIndex + 3; ++k) sources.insert(shadow.Triangles()[k] / 3);
    return sources;
}

TEST(ShadowMeshCreator, AClosedCubeKeepsItsCornersAndJoinsTheTwoFacesOfEveryEdge) {
    MeshData box = Shapes::Box(Vector3(1, 2, 1)).ToMesh(true);
    // One corner is bound to the joint and the rest to none, so a mix-up in copying the bindings
    // would show.
    box.joints = {{"lid", -1, {}}};
    box.vertexJoints.assign(box.positions.size(), -1);
    box.vertexJoints[box.triangles[0]] = 0;
    Mesh cube = MeshOf(std::move(box));
    cube.SetName("Cube");
    ASSERT_EQ(cube.Triangles().size(), 36u);

    const Asset<Mesh> shadow = ShadowMeshCreator::CalculateShadowMesh(cube, 0.5f);
    ASSERT_TRUE(shadow);
    EXPECT_EQ(shadow->Name(), "CubeShadow");
    EXPECT_EQ(shadow->Vertices().size(), 36u);
    // Twelve triangles have 36 sides, and each edge is shared by two, which makes 18 edges. Each
    // adds a quad of two triangles, or six indices.
    ASSERT_EQ(shadow->Triangles().size(), 36u + 18 * 6);
    for (std::size_t k = 0; k < 36; ++k) {
        // Corner k of the shadow comes from the k-th index of the source, so its joint must be
        // looked up through the index list.
        EXPECT_EQ(shadow->Data().vertexJoints[k], cube.Data().vertexJoints[cube.Triangles()[k]]) << k;
    }
    EXPECT_EQ(shadow->Data().joints.size(), 1u);
    // The height of 2 grows by 0.5 in total, not by 0.5 at each end.
    EXPECT_NEAR(shadow->GetBounds().Size().y, 2.5f, 1e-4f);

    std::set<std::set<int>> joined;
    for (std::size_t k = 36; k < shadow->Triangles().size(); k += 6) {
        const std::set<int> faces = SourcesOf(*shadow, k);
        EXPECT_EQ(faces.size(), 2u) << k;
        EXPECT_EQ(SourcesOf(*shadow, k + 3), faces) << k;
        joined.insert(faces);
        const Vector3* corner = &shadow->Vertices()[0];
        const int* index = &shadow->Triangles()[k];
        // Corners that met in the source are moved alike, so the joining triangle still has no
        // area. Faces moved apart would open a gap here.
        EXPECT_LT(Magnitude(Cross(corner[index[1]] - corner[index[0]], corner[index[2]] - corner[index[0]])), 1e-5f);
    }
    EXPECT_EQ(joined.size(), 18u) << "each pair of neighbours once";
    for (std::size_t k = 0; k < 36; ++k) {
        const Vector3 normal = shadow->Data().normals[k];
        EXPECT_NEAR(Magnitude(normal), 1, 1e-5f);
        // The box is centred on the origin, so a normal that points outwards agrees with the
        // direction of its corner.
        EXPECT_GT(Dot(normal, shadow->Vertices()[k]), 0) << "faces outwards";
    }
}

TEST(ShadowMeshCreator, AnOpenMeshIsDoubledAndClosedAtEveryEdgeThatLacksAConsistentNeighbour) {
    const Vector3 a(0, 0, 0), b(0, 1, 0), c(1, 1, 0), d(1, 0, 0);
    // In the square the shared edge runs from c to a in one face and from a to c in the other, so
    // the faces agree. In the crease both run from c to a, so they do not count as neighbours.
    // Either way it comes to six quads: two on the shared edge and four outside.
    const struct Case {
        const char* name;
        std::vector<Vector3> corners;
        std::size_t quads;
    } cases[] = {
        // The shared diagonal joins the front pair and the back pair; each outer edge joins a face to its back.
        {"a square", {a, b, c, a, c, d}, 2 + 4},
        // Wound against each other, the two faces are each closed to their own back along the shared edge.
        {"a crease", {a, b, c, a, d, c}, 2 + 4},
    };
    for (const Case& test : cases) {
        MeshData data;
        data.positions = test.corners;
        data.triangles = {0, 1, 2, 3, 4, 5};
        const Asset<Mesh> shadow = ShadowMeshCreator::CalculateShadowMesh(MeshOf(data), 0);
        ASSERT_TRUE(shadow) << test.name;
        ASSERT_EQ(shadow->Vertices().size(), 12u) << test.name;
        EXPECT_EQ(shadow->Triangles().size(), 12 + test.quads * 6) << test.name;
        // The first back triangle starts at index 6 and swaps its last two corners, giving 6, 8,
        // 7, so that it faces the other way.
        EXPECT_EQ(shadow->Triangles()[6 + 1], 6 + 2) << "the back copy is reversed";
        EXPECT_EQ(shadow->Data().normals[6], -shadow->Data().normals[0]) << test.name;
    }
    const Asset<Mesh> crease = ShadowMeshCreator::CalculateShadowMesh(MeshOf([&] {
                                                                          MeshData data;
                                                                          data.positions = {a, b, c, a, d, c};
                                                                          data.triangles = {0, 1, 2, 3, 4, 5};
                                                                          return data;
                                                                      }()),
                                                                      0);
    for (std::size_t k = 12; k < crease->Triangles().size(); k += 6) {
        const std::set<int> faces = SourcesOf(*crease, k);
        // Faces 0 and 1 have their backs at 2 and 3, so a difference of 2 means a face joined to
        // its own back. Quads across the shared edge, as in the square, would give 1.
        EXPECT_EQ(*faces.rbegin() - *faces.begin(), 2) << "a face and its own back copy";
    }
}

TEST(ShadowMeshCreator, GivesNoMeshBeyondSixtyFiveThousandFiveHundredVertices) {
    // An open mesh is doubled, so each triangle costs six corners: 10916 triangles need 65496, and
    // one more needs 65502, which is over the limit.
    EXPECT_TRUE(ShadowMeshCreator::CalculateShadowMesh(LooseTriangles(10916), 0));
    EXPECT_FALSE(ShadowMeshCreator::CalculateShadowMesh(LooseTriangles(10917), 0));

    // A torus of n by m quads is closed and has 6 n m corners: 65496, then 65502. Its points lie cells apart, as ends
    // within one cell hash alike.
    const Asset<Mesh> closed =
        ShadowMeshCreator::CalculateShadowMesh(MeshOf(Shapes::Torus(300, 10, 4, 2729).ToMesh(true)), 0);
    ASSERT_TRUE(closed);
    EXPECT_EQ(closed->Vertices().size(), 65496u);
    EXPECT_FALSE(ShadowMeshCreator::CalculateShadowMesh(MeshOf(Shapes::Torus(30, 10, 9, 1213).ToMesh(true)), 0));
}

TEST(ShadowMeshCreator, EdgesAreUndirectedAndHashedByCellsOfAHundredth) {
    // The coordinates lie in the middle of their cells, so that rounding errors cannot push one
    // into the next cell.
    const Edge edge{{0.105f, 0.205f, 0.305f}, {1.005f, 2.005f, 3.005f}};
    const Edge reversed{edge.b, edge.a};
    EXPECT_TRUE(edge.Same(reversed));
    EXPECT_EQ(edge.CalculateHashCode(), reversed.CalculateHashCode());

    // Moving from 0.305 to 0.308 stays within one cell, so the hashes agree although the edges
    // differ. An equal hash therefore only suggests a match, and the edges themselves must still
    // be compared.
    const Edge nudged{{0.105f, 0.205f, 0.308f}, edge.b};
    EXPECT_FALSE(edge.Same(nudged));
    EXPECT_FALSE(edge.SameRobust(nudged));
    EXPECT_EQ(edge.CalculateHashCode(), nudged.CalculateHashCode());
}

TEST(ShadowMeshCreator, FacesThatDoNotShareTheEdgeGetNoQuadAndAnError) {
    TestScene scene;
    const std::vector<Vector3> corners = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {5, 0, 0}, {5, 1, 0}, {6, 1, 0}};
    const std::vector<int> indices = {0, 1, 2, 3, 4, 5};
    std::vector<int> quads;
    // The edge belongs to the first triangle, while the second lies five units away and has
    // neither end. The builder must then add no indices at all, as a partial quad would spoil the
    // index list.
    ShadowMeshCreator::CreateDegenerateQuad(corners, indices, corners[0], corners[1], 0, 1, quads);
    EXPECT_TRUE(quads.empty());
    EXPECT_EQ(scene.TakeErrors(), std::vector<std::string>{"Could not create degenerate quad!"});
    // Without a shared edge there is no winding to compare, and the answer is false.
    EXPECT_FALSE(ShadowMeshCreator::NeighborSameWindingOrder(corners, indices, 0, 1));
}

}  // namespace
