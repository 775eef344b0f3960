#include "engine/render/models/model_pack.h"

#include <gmock/gmock.h>

#include <fstream>

#include "engine/assets/content_pack.h"
#include "engine/core/task.h"

#include "engine/core/temporary_folder.h"
#include "engine/data/data_node.h"
#include "engine/render/models/model_composer.h"
#include "engine/render/models/model_library.h"
#include "support/test_scene.h"

namespace {

std::string BytesOf(const Mesh& mesh) {
    std::string bytes;
    ModelPack::WriteMesh(bytes, mesh);
    return bytes;
}

DataNode Node(std::string_view yaml) {
    return ParseYaml(yaml, "model.yaml")->front();
}

std::map<std::string, DataNode> Written(std::initializer_list<std::string_view> models) {
    std::map<std::string, DataNode> written;
    for (std::string_view yaml : models) written.emplace(ModelPack::KeyOf(Node(yaml)), Node(yaml));
    return written;
}

}  // namespace

TEST(ModelPack, MeshesReadBackAsComposedWhileTheSourcesAreThoseComposedFrom) {
    TestScene scene;
    const std::string box = "{box: [1, 2, 3], color: red}";
    const std::string faulty = "{box: 1, color: nocolour}";
    const std::string bytes = ModelPack::Build(Written({box, faulty}));
    // The fault is reported where the model is composed, and that model left out.
    EXPECT_THAT(scene.TakeErrors(), testing::ElementsAre(testing::HasSubstr("'nocolour'")));
    ModelPack pack;
    ASSERT_TRUE(pack.Read(bytes));
    ASSERT_TRUE(pack.Current());
    EXPECT_EQ(pack.NamedMeshes().size(), Models::Addresses().size());

    // A jointed model with its lighter forms and a caster, a still one with a caster, and one written in place: each
    // the very mesh that composing gives, joints, bounds, caster and forms with their errors.
    for (const char* address : {"creatures/villager", "nature/oak", "props/post"}) {
        const Asset<Mesh> packed = pack.Named(address);
        const Asset<Mesh> composed = ComposeModelMesh(*Models::Definition(address));
        ASSERT_TRUE(packed) << address;
        EXPECT_EQ(BytesOf(*packed), BytesOf(*composed)) << address;
        EXPECT_EQ(packed->GetBounds().center, composed->GetBounds().center) << address;
        EXPECT_EQ(packed->GetBounds().extents, composed->GetBounds().extents) << address;
        EXPECT_EQ(packed->Forms().size(), composed->Forms().size()) << address;
        EXPECT_EQ(&packed->CasterData() == &packed->Data(), &composed->CasterData() == &composed->Data()) << address;
    }
    const Asset<Mesh> villager = pack.Named("creatures/villager");
    EXPECT_FALSE(villager->Forms().empty());
    EXPECT_FALSE(villager->Data().joints.empty());
    EXPECT_NE(&villager->CasterData(), &villager->Data());
    ASSERT_TRUE(pack.Written(ModelPack::KeyOf(Node(box))));
    EXPECT_EQ(BytesOf(*pack.Written(ModelPack::KeyOf(Node(box)))), BytesOf(*ComposeModelMesh(Node(box))));
    EXPECT_FALSE(pack.Written(ModelPack::KeyOf(Node(faulty))));
    EXPECT_FALSE(pack.Written(ModelPack::KeyOf(Node("{box: [1, 2, 3.5], color: red}"))));
    // Known by what it says, not by where it was written.
    EXPECT_EQ(ModelPack::KeyOf(Node("\n\n" + box)), ModelPack::KeyOf(Node(box)));
    EXPECT_NE(ModelPack::KeyOf(Node("{box: [1, 2, 3], color: blue}")), ModelPack::KeyOf(Node(box)));
    EXPECT_FALSE(pack.Named("props/nothing"));

    // Read from its file, as the game reads it, the meshes are the same.
    TemporaryFolder folder;
    ModelPack fromFile;
    ASSERT_TRUE(fromFile.Open(folder.Write("models.pack", bytes)));
    EXPECT_EQ(BytesOf(*fromFile.Named("creatures/villager")), BytesOf(*villager));
    const std::string boxKey = ModelPack::KeyOf(Node(box));
    EXPECT_EQ(BytesOf(*fromFile.Written(boxKey)), BytesOf(*pack.Written(boxKey)));
    EXPECT_EQ(fromFile.WrittenMeshes(), pack.WrittenMeshes());
}

TEST(ModelPack, APackOfOtherSourcesOrDamagedBytesIsNotUsed) {
    TestScene scene;
    const std::map<std::string, DataNode> written = Written({"{box: 1, color: red}"});
    const std::vector<ModelPack::Source> sources = ModelPack::Sources();
    ASSERT_GT(sources.size(), 2);
    EXPECT_TRUE(sources.front().path.starts_with("models/"));
    EXPECT_TRUE(sources.back().path.starts_with("palette/"));

    std::vector<ModelPack::Source> edited = sources;
    edited.back().hash ^= 1;
    std::vector<ModelPack::Source> resized = sources;
    ++resized.front().size;
    std::vector<ModelPack::Source> fewer(sources.begin() + 1, sources.end());
    std::vector<ModelPack::Source> more = sources;
    more.push_back({"palette/zz_more.yaml", 1, 1});
    for (const auto& other : {edited, resized, fewer, more}) {
        ModelPack pack;
        ASSERT_TRUE(pack.Read(ModelPack::Build(written, other)));
        EXPECT_FALSE(pack.Current());
        EXPECT_FALSE(pack.Named("props/post"));
        EXPECT_FALSE(pack.Written(written.begin()->first));
    }

    const std::string bytes = ModelPack::Build(written, sources);
    TemporaryFolder folder;
    for (const std::string& damaged : {bytes.substr(0, bytes.size() - 1), "x" + bytes.substr(1),
                                       bytes.substr(0, bytes.size() / 2), bytes.substr(0, 30), std::string()}) {
        ModelPack pack;
        EXPECT_FALSE(pack.Read(damaged));
        EXPECT_FALSE(pack.Named("props/post"));
        ModelPack fromFile;
        EXPECT_FALSE(fromFile.Open(folder.Write("damaged.pack", damaged)) && fromFile.Named("props/post"));
    }
    EXPECT_FALSE(ModelPack().Open(folder.Path() / "missing.pack"));
}

TEST(ModelPack, AByteChangedInThePackGivesTheComposedMeshOrNone) {
    // A pack damaged on the disk where its counts still hold: bytes of its head and index, of a named mesh, of the
    // mesh written in place at its end and across the rest, each changed in one bit in turn.
    TestScene scene;
    const std::string box = "{box: [1, 2, 3], color: red}";
    const std::string bytes = ModelPack::Build(Written({box}));
    const std::string post = BytesOf(*ComposeModelMesh(*Models::Definition("props/post")));
    const std::string boxMesh = BytesOf(*ComposeModelMesh(Node(box)));
    const std::size_t postAt = bytes.find(post);
    ASSERT_NE(postAt, std::string::npos);
    std::vector<std::size_t> places;
    for (std::size_t at = 0; at < std::min<std::size_t>(bytes.size(), 200); ++at) places.push_back(at);
    for (std::size_t at = postAt - 20; at < postAt + post.size(); at += 1 + post.size() / 100) places.push_back(at);
    const std::size_t boxAt = bytes.size() - boxMesh.size() - 20;
    for (std::size_t at = boxAt; at < bytes.size(); at += 1 + boxMesh.size() / 100) places.push_back(at);
    for (std::size_t at = 0; at < bytes.size(); at += 1 + bytes.size() / 100) places.push_back(at);
    for (const std::size_t at : places) {
        std::string damaged = bytes;
        damaged[at] = static_cast<char>(damaged[at] ^ 0x04);
        ModelPack pack;
        if (!pack.Read(std::move(damaged))) continue;
        const Asset<Mesh> named = pack.Named("props/post");
        EXPECT_TRUE(!named || BytesOf(*named) == post) << at;
        const Asset<Mesh> written = pack.Written(ModelPack::KeyOf(Node(box)));
        EXPECT_TRUE(!written || BytesOf(*written) == boxMesh) << at;
    }
}

TEST(ModelPack, MeshesReadAheadAreTakenOnceInPlaceOfReadingThemAndLetGoWhenDropped) {
    TestScene scene;
    const std::string box = "{box: [1, 2, 3], color: red}";
    const std::string boxKey = ModelPack::KeyOf(Node(box));
    const ModelPack::TextKey key{boxKey.size(), ContentPack::Hash(boxKey)};
    const std::string bytes = ModelPack::Build(Written({box}));
    const std::string villager = BytesOf(*ComposeModelMesh(*Models::Definition("creatures/villager")));
    const std::string boxMesh = BytesOf(*ComposeModelMesh(Node(box)));
    TemporaryFolder folder;
    const std::filesystem::path file = folder.Write("models.pack", bytes);
    // The meshes' bytes zeroed in place on the disk, from the villager's on, where the open pack reads them.
    const std::size_t villagerAt = bytes.find(villager);
    ASSERT_NE(villagerAt, std::string::npos);
    const auto damage = [&] {
        std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
        out.seekp(static_cast<std::streamoff>(villagerAt));
        out << std::string(bytes.size() - villagerAt, '\0');
    };

    ModelPack pack;
    ASSERT_TRUE(pack.Open(file));
    // What the pack does not hold is passed over.
    pack.Prepare({"creatures/villager", "props/nothing"}, {key, {1, 2}});
    MainThread::RunQueued();
    damage();
    const Asset<Mesh> prepared = pack.Named("creatures/villager");
    ASSERT_TRUE(prepared);
    EXPECT_EQ(BytesOf(*prepared), villager);
    const Asset<Mesh> preparedBox = pack.Written(boxKey);
    ASSERT_TRUE(preparedBox);
    EXPECT_EQ(BytesOf(*preparedBox), boxMesh);
    // Taken once: asked again, and for what was not read ahead, the mesh is read from the damaged file.
    EXPECT_FALSE(pack.Named("creatures/villager"));
    EXPECT_FALSE(pack.Named("props/post"));

    // Let go of when dropped, and when the pack is opened again.
    for (const bool drop : {true, false}) {
        folder.Write("models.pack", bytes);
        ModelPack again;
        ASSERT_TRUE(again.Open(file));
        again.Prepare({"creatures/villager"}, {key});
        MainThread::RunQueued();
        if (drop) again.DropPrepared();
        damage();
        if (!drop) EXPECT_FALSE(again.Open(file) && again.Named("creatures/villager"));
        EXPECT_FALSE(again.Named("creatures/villager")) << drop;
        EXPECT_FALSE(again.Written(boxKey)) << drop;
    }
}
