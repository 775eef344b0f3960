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

}  // namespace
