#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/assets/assets.h"
#include "engine/assets/content.h"
#include "engine/core/random.h"
#include "engine/core/temporary_folder.h"
#include "engine/data/template_bytes.h"
#include "engine/scene/node_builder.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scene_pack.h"
#include "engine/scene/scenes.h"
#include "probe.h"
#include "support/test_scene.h"

namespace {

constexpr std::string_view STAGE_TEXT = R"(
children:
  - {{name: outside, Probe: {{total: 1}}}}
  - name: part
    Probe:
      other: inner
      spawn: {0}spawned
      data: {0}shared.asset
      onPing: [inner.Count, outside.Count(10), inner.SetActive(false)]
    children:
      - {{name: inner, Probe: {{other: outside, data: {{size: 4, next: {0}shared.asset}}}}}}
)";

/// What the scene pack hands to the modules that make assets ahead of a read, and how often it lets them go.
struct HandedAhead {
    std::vector<ScenePack::Named> prepared;
    int dropped = 0;
};

HandedAhead& Handed() {
    static HandedAhead handed;
    return handed;
}

const ScenePack::Ahead RECORDED([](const ScenePack::Named& named) { Handed().prepared.push_back(named); },
                                [] { ++Handed().dropped; });

/// A stage of probes in a content folder of its own: references between its objects, to a template and an asset by
/// address, an asset written in place and wired listeners with an argument.
class ScenePacks : public testing::Test {
protected:
    ScenePacks() {
        folder.Write(root + "stage.yaml", fmt::format(STAGE_TEXT, root));
        folder.Write(root + "spawned.yaml", "{name: spawned, Probe: {total: 5}}");
        folder.Write(root + "shared.asset.yaml", "{asset: ProbeData, size: 2}");
        Content::Mount(folder.Path().string());
        Assets::KeepSources(true);
    }
    ~ScenePacks() override { Assets::KeepSources(false); }

    static Ref<Probe> At(const Ref<SceneObject>& root, std::string_view name) {
        return root->Find(name)->GetComponent<Probe>();
    }

    /// The content's files stay mounted for the whole process, and the first folder mounted with a path keeps it,
    /// so that each test has paths of its own. Its number is written twice, so that no change to one byte of a path
    /// makes it the path of another test's file.
    static inline int made = 0;
    const std::string root = fmt::format("scenepack/{0}{0}/", ++made);
    const std::string stage = root + "stage";
    TestScene scene;
    TemporaryFolder folder;
};

TEST_F(ScenePacks, ATemplateReadFromItsBytesIsItsBuildWithItsReferencesAndAssets) {
    const Ref<SceneObject> built = BuildTemplate(*Content::Find(stage), stage);
    TemplateWriter out;
    SceneGraph::WriteTemplate(*built, out);
    ASSERT_TRUE(out.faults.empty()) << out.faults.front();
    TemplateReader in(out.bytes, nullptr);
    const Ref<SceneObject> read = SceneGraph::ReadTemplate(in);
    ASSERT_TRUE(read) << in.Fault();
    EXPECT_EQ(ScenePack::Difference(*built, *read), "");

    // References within the tree are to its own objects; the template and the asset of an address are those of the
    // address, and the asset written in place is made anew from its data.
    const Ref<Probe> part = At(read, "part");
    const Ref<Probe> inner = At(read, "inner");
    EXPECT_EQ(part->other, inner);
    EXPECT_EQ(inner->other, At(read, "outside"));
    EXPECT_EQ(part->spawn, Assets::GetTemplate<Probe>(root + "spawned"));
    EXPECT_EQ(part->data, Assets::Find(root + "shared.asset"));
    ASSERT_TRUE(inner->data);
    EXPECT_NE(inner->data, At(built, "inner")->data);
    EXPECT_EQ(inner->data->size, 4);
    EXPECT_EQ(inner->data->next, part->data);

    // A clone of it is wired within itself.
    const Ref<SceneObject> clone = Instantiate(read);
    At(clone, "part")->onPing.Raise(2);
    EXPECT_EQ(At(clone, "inner")->total, 2);
    EXPECT_FALSE(At(clone, "inner")->IsActive());
    EXPECT_EQ(At(clone, "outside")->total, 11);
    EXPECT_EQ(At(read, "outside")->total, 1);

    // A field that differs is named with its place.
    inner->total = 9;
    EXPECT_NE(ScenePack::Difference(*built, *read).find("the field total of Probe on 'stage/part/inner'"),
              std::string::npos)
        << ScenePack::Difference(*built, *read);

    // Bytes cut short leave nothing, and a reference out of the tree to what is no template cannot be written.
    const int objects = Scenes::ObjectCount();
    TemplateReader shortened(std::string_view(out.bytes).substr(0, out.bytes.size() / 2), nullptr);
    EXPECT_FALSE(SceneGraph::ReadTemplate(shortened));
    EXPECT_FALSE(shortened.Fault().empty());
    EXPECT_EQ(Scenes::ObjectCount(), objects);
    At(built, "part")->other = scene.Build("{name: loose, Probe: }")->GetComponent<Probe>();
    TemplateWriter loose;
    SceneGraph::WriteTemplate(*built, loose);
    ASSERT_EQ(loose.faults.size(), 1);
    EXPECT_NE(loose.faults.front().find("'loose'"), std::string::npos) << loose.faults.front();
}

TEST_F(ScenePacks, AStalePackIsNotReadAndTheSceneIsBuiltFromItsDocuments) {
    ScenePack::Written written = ScenePack::Write(stage);
    ASSERT_TRUE(written.entry) << written.fault;
    const auto reads = [&](std::string_view file) {
        return std::ranges::count(written.entry->sources, file, &ScenePack::Source::path) == 1;
    };
    EXPECT_TRUE(reads(root + "stage.yaml") && reads(root + "spawned.yaml") && reads(root + "shared.asset.yaml"));

    ASSERT_TRUE(ScenePack::Use(folder.Write("fresh.pack", ScenePack::Build({*written.entry}))));
    EXPECT_EQ(ScenePack::Staleness(stage), "");
    const Ref<SceneObject> fresh = ScenePack::Read(stage);
    ASSERT_TRUE(fresh);
    DestroyNow(fresh);

    // A pack built from another text of a file that the build read.
    ScenePack::Entry stale = *written.entry;
    std::ranges::find(stale.sources, root + "spawned.yaml", &ScenePack::Source::path)->hash ^= 1;
    ASSERT_TRUE(ScenePack::Use(folder.Write("stale.pack", ScenePack::Build({stale}))));
    EXPECT_EQ(ScenePack::Staleness(stage), root + "spawned.yaml changed");
    Log::Capture log;
    EXPECT_FALSE(ScenePack::Read(stage));
    Scenes::Load(stage);
    scene.Step();
    const Ref<SceneObject> loaded = Scenes::Active()->Roots().at(0);
    EXPECT_EQ(At(loaded, "part")->other, At(loaded, "inner"));
    EXPECT_EQ(At(loaded, "outside")->total, 1);
    EXPECT_FALSE(ScenePack::Read(stage));
    const std::vector<std::string> told = log.Take(Log::Severity::Info);
    EXPECT_EQ(std::ranges::count_if(told,
                                    [](const std::string& line) {
                                        return line.find("stage is built from its documents") != std::string::npos;
                                    }),
              1);

    // A text added in place of a document that the build found makes it stale as well.
    ASSERT_TRUE(ScenePack::Use(folder.Path() / "fresh.pack"));
    Content::AddText(root + "spawned", "{name: spawned, Probe: {total: 6}}");
    EXPECT_EQ(ScenePack::Staleness(stage), "a text added to the content holds " + root + "spawned");
}

TEST_F(ScenePacks, AReadThatFailsMidwayLeavesNothingOfWhatItMadeAndDrawsNoRandomNumbers) {
    // The asset of an address draws random numbers when it is made, which the read makes before its last byte.
    folder.Write(root + "shared.asset.yaml", "{asset: ProbeData, size: 2, rolls: 3}");
    ScenePack::Written written = ScenePack::Write(stage);
    ASSERT_TRUE(written.entry) << written.fault;
    written.entry->bytes.pop_back();
    ASSERT_TRUE(ScenePack::Use(folder.Write("cut.pack", ScenePack::Build({*written.entry}))));
    const auto next = [] { return Random::State().NextBits(); };

    // Nothing was made yet when a level first loads.
    Assets::Clear();
    const RandomGenerator start = Random::State();
    const int objects = Scenes::ObjectCount();
    EXPECT_FALSE(ScenePack::Read(stage));
    EXPECT_EQ(Scenes::ObjectCount(), objects);
    EXPECT_EQ(next(), RandomGenerator(start).NextBits());

    // The build that follows is the one of a game without the pack: it makes the template and the asset again.
    Random::SetState(start);
    EXPECT_FALSE(ScenePack::Read(stage));
    ASSERT_TRUE(BuildTemplate(*Content::Find(stage), stage));
    const std::uint64_t drawnAfterRead = next();
    Assets::Clear();
    Random::SetState(start);
    ASSERT_TRUE(BuildTemplate(*Content::Find(stage), stage));
    EXPECT_EQ(next(), drawnAfterRead);
}

TEST_F(ScenePacks, BytesCutOrChangedAnywhereReadWithinTheirEndAndLeaveNothingWhenTheyDoNotRead) {
    const Ref<SceneObject> built = BuildTemplate(*Content::Find(stage), stage);
    TemplateWriter out;
    SceneGraph::WriteTemplate(*built, out);
    ASSERT_TRUE(out.faults.empty()) << out.faults.front();
    const int objects = Scenes::ObjectCount();
    const auto read = [&](std::string_view bytes, std::string_view what) {
        TemplateReader in(bytes, nullptr);
        if (SceneObject* root = SceneGraph::ReadTemplate(in)) {
            DestroyNow(root);
        } else {
            EXPECT_FALSE(in.Fault().empty()) << what;
        }
        EXPECT_EQ(Scenes::ObjectCount(), objects) << what;
    };
    // Each read is of a copy of its own, so that reading past its end is caught.
    for (std::size_t size = 0; size < out.bytes.size(); ++size) {
        const std::string cut = out.bytes.substr(0, size);
        TemplateReader in(cut, nullptr);
        EXPECT_FALSE(SceneGraph::ReadTemplate(in)) << "cut to " << size;
        EXPECT_EQ(Scenes::ObjectCount(), objects) << "cut to " << size;
    }
    for (std::size_t at = 0; at < out.bytes.size(); ++at) {
        for (const char flip : {'\x01', '\x80', '\xff'}) {
            std::string changed = out.bytes;
            changed[at] = static_cast<char>(changed[at] ^ flip);
            read(changed, fmt::format("byte {} changed by {:#x}", at, static_cast<unsigned char>(flip)));
        }
    }
    // The data of the asset written in place is read as data, whose faults are reported where it is made.
    scene.TakeErrors();
}

TEST_F(ScenePacks, APackCutOrChangedAnywhereGivesNoScene) {
    ScenePack::Written written = ScenePack::Write(stage);
    ASSERT_TRUE(written.entry) << written.fault;
    const std::string pack = ScenePack::Build({*written.entry});
    const auto reads = [&](const std::string& bytes) {
        if (!ScenePack::Use(folder.Write("damaged.pack", bytes))) return false;
        SceneObject* root = ScenePack::Read(stage);
        if (root) DestroyNow(root);
        return root != nullptr;
    };
    ASSERT_TRUE(reads(pack));
    for (std::size_t size = 0; size < pack.size(); ++size) EXPECT_FALSE(reads(pack.substr(0, size))) << size;
    for (std::size_t at = 0; at < pack.size(); ++at) {
        for (const char flip : {'\x01', '\x80'}) {
            std::string changed = pack;
            changed[at] = static_cast<char>(changed[at] ^ flip);
            EXPECT_FALSE(reads(changed)) << "byte " << at << " changed";
        }
    }
}

TEST_F(ScenePacks, ALoadTakesACurrentEntryAndBuildsFromTheDocumentsWhenItsBytesDoNotRead) {
    ScenePack::Written written = ScenePack::Write(stage);
    ASSERT_TRUE(written.entry) << written.fault;
    const auto loads = [&](std::string_view what) {
        Scenes::Load(stage);
        scene.Step();
        const Ref<SceneObject> loaded = Scenes::Active()->Roots().at(0);
        EXPECT_EQ(At(loaded, "part")->other, At(loaded, "inner")) << what;
        EXPECT_EQ(At(loaded, "inner")->other, At(loaded, "outside")) << what;
        EXPECT_EQ(At(loaded, "outside")->total, 1) << what;
        EXPECT_EQ(At(loaded, "part")->spawn->GetComponent<Probe>()->total, 5) << what;
    };
    ASSERT_TRUE(ScenePack::Use(folder.Write("fresh.pack", ScenePack::Build({*written.entry}))));
    loads("from the pack");

    // Found current before the scene before it goes, and then not read whole; a folder mounted beside the others
    // makes the kept template stale, and not the entry.
    TemporaryFolder beside;
    beside.Write(root + "beside.yaml", "{name: beside}");
    Content::Mount(beside.Path().string());
    written.entry->bytes.pop_back();
    ASSERT_TRUE(ScenePack::Use(folder.Write("cut.pack", ScenePack::Build({*written.entry}))));
    EXPECT_TRUE(ScenePack::Current(stage));
    Log::Capture log;
    loads("from the documents");
    const std::vector<std::string> told = log.Take(Log::Severity::Info);
    EXPECT_TRUE(std::ranges::any_of(told, [](const std::string& line) {
        return line.find("stage is built from its documents: its bytes in the pack do not read") != std::string::npos;
    }));
}

TEST_F(ScenePacks, ATemplateThatASceneNamesIsReadFromItsOwnEntryWhereThatIsCurrentAndReadsWhole) {
    // The template draws random numbers as it is made, and names the scene back, so that each is read while the
    // other is being read: the one read first is kept as soon as its objects are made, as a build keeps it.
    const std::string spawned = root + "spawned";
    folder.Write(spawned + ".yaml",
                 fmt::format("{{name: spawned, Probe: {{total: 5, spawn: {0}, data: {{size: 1, rolls: 2}}}}}}", stage));
    Assets::Clear();
    ScenePack::Written stageEntry = ScenePack::Write(stage);
    ASSERT_TRUE(stageEntry.entry) << stageEntry.fault;
    Assets::Clear();
    ScenePack::Written spawnedEntry = ScenePack::Write(spawned);
    ASSERT_TRUE(spawnedEntry.entry) << spawnedEntry.fault;
    ScenePack::Entry stale = *spawnedEntry.entry;
    std::ranges::find(stale.sources, spawned + ".yaml", &ScenePack::Source::path)->hash ^= 1;
    ScenePack::Entry cut = *spawnedEntry.entry;
    cut.bytes.pop_back();

    const struct {
        std::string_view pack;
        const ScenePack::Entry& entry;
        bool readFromEntry;
    } cases[] = {{"current", *spawnedEntry.entry, true}, {"stale", stale, false}, {"cut", cut, false}};
    for (const auto& [pack, entry, readFromEntry] : cases) {
        ASSERT_TRUE(
            ScenePack::Use(folder.Write(fmt::format("{}.pack", pack), ScenePack::Build({*stageEntry.entry, entry}))));
        Assets::Clear();
        const int objects = Scenes::ObjectCount();
        const RandomGenerator start = Random::State();
        std::set<std::string> found;
        Content::NoteFound(&found);
        const Ref<SceneObject> read = ScenePack::Read(stage);
        Content::NoteFound(nullptr);
        ASSERT_TRUE(read) << pack;
        const std::uint64_t drawnAfterRead = Random::State().NextBits();
        EXPECT_EQ(found.contains(spawned), !readFromEntry) << pack;
        EXPECT_FALSE(found.contains(stage)) << pack;

        // The template kept at its address is its build, and names the scene's template kept at its own.
        const Ref<Probe> part = At(read, "part");
        ASSERT_EQ(part->spawn, Assets::GetTemplate<Probe>(spawned)) << pack;
        EXPECT_EQ(part->spawn->spawn, Assets::GetTemplate<Probe>(stage)) << pack;
        EXPECT_EQ(At(Assets::FindTemplate(stage), "part")->spawn, part->spawn) << pack;
        const Ref<SceneObject> built = BuildTemplate(*Content::Find(spawned), spawned);
        EXPECT_EQ(ScenePack::Difference(*built, *Assets::FindTemplate(spawned)), "") << pack;
        DestroyNow(built);
        DestroyNow(read);

        // It draws what a build of the scene from nothing draws, and leaves nothing more than that build.
        Assets::Clear();
        EXPECT_EQ(Scenes::ObjectCount(), objects) << pack;
        Random::SetState(start);
        DestroyNow(BuildTemplate(*Content::Find(stage), stage));
        EXPECT_EQ(Random::State().NextBits(), drawnAfterRead) << pack;
        Assets::Clear();
        EXPECT_EQ(Scenes::ObjectCount(), objects) << pack;
    }
    scene.TakeErrors();
}

}  // namespace

TEST_F(ScenePacks, AReadPreparedAheadHandsOnWhatItNamesAndFindsAFileChangedBeforeTheCheckAhead) {
    ScenePack::Written written = ScenePack::Write(stage);
    ASSERT_TRUE(written.entry) << written.fault;
    // The template names the asset of an address; the asset written in place is made from its data by the read.
    EXPECT_EQ(written.entry->assets, std::vector<std::string>{root + "shared.asset"});
    EXPECT_TRUE(written.entry->keys.empty());
    ASSERT_TRUE(ScenePack::Use(folder.Write("ahead.pack", ScenePack::Build({*written.entry}))));

    Handed() = {};
    ScenePack::PrepareAhead(root + "nothing");
    EXPECT_TRUE(Handed().prepared.empty());
    ScenePack::PrepareAhead(stage);
    ASSERT_EQ(Handed().prepared.size(), 1);
    EXPECT_EQ(Handed().prepared[0].addresses, written.entry->assets);
    EXPECT_EQ(Handed().dropped, 0);
    // The read takes the files checked ahead, reads what its documents build, and lets go of what was made ahead.
    ASSERT_TRUE(ScenePack::Current(stage));
    const Ref<SceneObject> built = BuildTemplate(*Content::Find(stage), stage);
    const Ref<SceneObject> read = ScenePack::Read(stage, true);
    ASSERT_TRUE(read);
    EXPECT_EQ(ScenePack::Difference(*built, *read), "");
    EXPECT_EQ(Handed().dropped, 1);

    // Asked again, what was made before is let go first; a file that changed before the check ahead is found changed.
    ScenePack::PrepareAhead(stage);
    folder.Write(root + "spawned.yaml", "{name: spawned, Probe: {total: 6}}");
    ScenePack::PrepareAhead(stage);
    EXPECT_EQ(Handed().dropped, 2);
    EXPECT_EQ(ScenePack::Staleness(stage), root + "spawned.yaml changed");
    EXPECT_FALSE(ScenePack::Current(stage));
}
