/*
 * Parses launch arguments against the project's own usage text and checks the options that result,
 * or the UsageError that a wrong argument raises.
 */
#include "app/command_line.h"

#include <gmock/gmock.h>

#include "app/application.h"
#include "engine/assets/content_folders.h"
#include "engine/core/files.h"

namespace {

LaunchOptions Launch(const std::vector<const char*>& arguments) {
    return LaunchOptions::From(
        CommandLine(arguments, Files::Read(ContentFolders::Project() / "src/app/usage.txt").value()));
}

}  // namespace

TEST(CommandLine, ReadsTheOptionsOfTheUsageText) {
    // The -4 has to be taken as the value of the seed and not as another option, and "a b" stays
    // one argument despite its space.
    const LaunchOptions options =
        Launch({"--offline", "--seed", "-4", "--size", "800x600", "--language", "es", "--data", "a b"});
    EXPECT_TRUE(options.offline);
    EXPECT_EQ(options.seed, -4);
    EXPECT_EQ(options.screenSize, Vector2Int(800, 600));
    EXPECT_EQ(options.language, TrelkitLanguage::Spanish);
    EXPECT_EQ(options.dataFolder, "a b");
}

TEST(CommandLine, NamesTheOptionAtFault) {
    // Each row starts with the option that the message must name. The rows cover an unknown
    // option, a missing value, values of the wrong form or range, and a file that isn't there.
    const std::vector<const char*> cases[] = {{"--fly"},
                                              {"--seed"},
                                              {"--seed", "1.5"},
                                              {"--size", "800"},
                                              {"--size", "0x600"},
                                              {"--language", "xx"},
                                              {"--remote", "/no/such/file"}};
    for (const auto& arguments : cases) {
        EXPECT_THAT([&] { Launch(arguments); }, testing::ThrowsMessage<UsageError>(testing::HasSubstr(arguments[0])));
    }
}
