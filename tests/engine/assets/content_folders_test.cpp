/*
 * Checks that the project folder holds a CMakeLists.txt and that generated content lies beside the
 * running binary's folder.
 */
#include "engine/assets/content_folders.h"

#include <gtest/gtest.h>

TEST(ContentFolders, BelongToThisCheckoutAndBuild) {
    EXPECT_TRUE(std::filesystem::exists(ContentFolders::Project() / "CMakeLists.txt"));
    const auto binaries = std::filesystem::canonical("/proc/self/exe").parent_path();
    EXPECT_TRUE(std::filesystem::equivalent(ContentFolders::Generated(), binaries / "../content"));
}
