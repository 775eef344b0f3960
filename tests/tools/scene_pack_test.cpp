/*
 * Checks the packed levels of the game against the documents they were made from. A pack is only
 * as good as its freshness, so one test compares trees that were built and read, and the other
 * makes sure that a changed document is noticed. Both need a `TestScene` first, which mounts the
 * content.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/assets/content.h"
#include "engine/assets/content_folders.h"
#include "engine/scene/node_builder.h"
#include "engine/scene/scene_pack.h"
#include "support/test_scene.h"

namespace {

TEST(ScenePackOfTheGame, TheLevelsReadFromThePackAreWhatTheirDocumentsBuild) {
    TestScene scene;
    ASSERT_TRUE(ScenePack::Use(ContentFolders::ScenePackFile()));
    Assets::KeepSources(true);
    for (const std::string_view address : {"Levels/Level1", "Levels/TestBench", "Levels/LevelHome"}) {
        // An empty answer means up to date. Asked first, so that a difference below is not merely
        // the mark of an old pack.
        EXPECT_EQ(ScenePack::Staleness(address), "") << address;
        const Ref<SceneObject> built = BuildTemplate(*Content::Find(address), address);
        const Ref<SceneObject> read = ScenePack::Read(address);
        ASSERT_TRUE(built && read) << address;
        EXPECT_EQ(ScenePack::Difference(*built, *read), "") << address;
        DestroyNow(read);
        DestroyNow(built);
    }
    Assets::KeepSources(false);
}

TEST(ScenePackOfTheGame, ALevelIsStaleWhenADocumentOfItsBuildIsReplacedThoughAnEarlierLevelMadeItFirst) {
    TestScene scene;
    ASSERT_TRUE(ScenePack::Use(ContentFolders::ScenePackFile()));
    // The wood's data, which Level2 names, is made first by a level packed before it.
    constexpr std::string_view WOOD = "LevelResources/ResourceDataWood.asset";
    ASSERT_TRUE(Content::Has(WOOD));
    // Fresh beforehand, so the staleness found below can come only from the added text.
    ASSERT_EQ(ScenePack::Staleness("Levels/Level2"), "");
    Content::AddText("wood.yaml", fmt::format("{{address: {}, asset: ResourceData}}", WOOD));
    EXPECT_EQ(ScenePack::Staleness("Levels/Level2"), fmt::format("a text added to the content holds {}", WOOD));
}

}  // namespace
