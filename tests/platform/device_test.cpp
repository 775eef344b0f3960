#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "platform/device/desktop_device.h"
#include "support/test_scene.h"
#include "support/test_services.h"

using namespace Platform;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

TEST(Preferences, ReachTheDiskWithTheNextFrameAndAtTheEnd) {
    TestScene scene;
    const TemporaryFolder folder;
    const auto file = folder.Path() / "preferences.json";
    {
        FilePreferences preferences(file);
        preferences.SetInt("count", -3);
        preferences.SetString("name", "a \"b\"\nñ");
        scene.Step();
        EXPECT_EQ(FilePreferences(file).GetInt("count"), -3);
        preferences.DeleteKey("count");
    }
    const FilePreferences reopened(file);
    EXPECT_EQ(reopened.GetString("name"), "a \"b\"\nñ");
    EXPECT_EQ(reopened.GetInt("count", 7), 7);
    EXPECT_EQ(reopened.GetInt("name", 8), 8);
}

// They hold the cloud sign-in's secret: only their owner reads them, as a new data folder.
TEST(Preferences, AreTheOwnersAloneAsANewDataFolderIs) {
    TestScene scene;
    const TemporaryFolder folder;
    const auto file = folder.Path() / "preferences.json";
    Files::ReplaceAtomically(file, "{}");
    std::filesystem::permissions(file, std::filesystem::perms(0644));
    FilePreferences preferences(file);
    preferences.SetString("CloudSignInSecret", "s");
    preferences.Save();
    EXPECT_EQ(std::filesystem::status(file).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    const DesktopDevice device(folder.Path() / "data", folder.Path() / "user", {});
    EXPECT_EQ(std::filesystem::status(folder.Path() / "data").permissions(), std::filesystem::perms::owner_all);
}

TEST(Preferences, SurviveADamagedFileAndAFailedWrite) {
    TestScene scene;
    const TemporaryFolder folder;
    const auto file = folder.Write("preferences.json", "{\"half");
    FilePreferences preferences(file);
    EXPECT_EQ(scene.TakeWarnings().size(), 1);

    folder.Write("preferences.json.temp/in the way", "");
    preferences.SetInt("count", 1);
    preferences.Save();
    EXPECT_EQ(scene.TakeErrors().size(), 1);
    EXPECT_EQ(Files::Read(file), "{\"half");

    std::filesystem::remove_all(file.string() + ".temp");
    preferences.Save();
    EXPECT_EQ(FilePreferences(file).GetInt("count"), 1);
}

TEST(Preferences, TryAFailedWriteAgainWithTheNextSettingEvenOfTheSameValue) {
    TestScene scene;
    const TemporaryFolder folder;
    const auto file = folder.Path() / "preferences.json";
    FilePreferences preferences(file);
    folder.Write("preferences.json.temp/in the way", "");
    preferences.SetInt("count", 1);
    scene.Step();
    EXPECT_EQ(scene.TakeErrors().size(), 1);

    std::filesystem::remove_all(file.string() + ".temp");
    preferences.SetInt("count", 1);
    scene.Step();
    EXPECT_EQ(FilePreferences(file).GetInt("count"), 1);
}

TEST(Device, OpensOnlyWebAndMailAddresses) {
    TestServices services;
    for (const char* address :
         {"file:///etc/passwd", "--help", "/bin/sh", "https://a\nb", "", "https://a.example/?b=$(c)"}) {
        Device().OpenLink(address);
    }
    EXPECT_THAT(services.device.OpenedLinks(), ElementsAre("https://a.example/?b=$(c)"));
}

TEST(Device, KeepsItsIdentifierFromRunToRun) {
    const TemporaryFolder folder;
    const auto identifier = [&](const char* name) {
        return LocalServices(folder.Path() / name, folder.Path() / "user", {}).device.Facts().uniqueIdentifier;
    };
    EXPECT_EQ(identifier("one"), identifier("one"));
    EXPECT_NE(identifier("one"), identifier("two"));
}

TEST(BuildSettings, TakeOverridesFromTheDataFolderAndKeepSecretsOutOfErrors) {
    const TemporaryFolder folder;
    const TemporaryFolder user;
    folder.Write("settings.yaml", "cipherVector: 0000111122223333\nlinks: {store: 'https://other.example'}");
    const BuildSettings settings = LocalServices(folder.Path(), user.Path(), {}).settings;
    EXPECT_EQ(settings.cipherVector, "0000111122223333");
    EXPECT_EQ(settings.cipherKey.size(), 32);
    EXPECT_EQ(settings.Link("store"), "https://other.example");
    EXPECT_NE(settings.Link("support"), "");

    for (const char* bad : {"cipherKey: hunter2", "cipherKey: [hunter2", "hunter2"}) {
        folder.Write("settings.yaml", bad);
        EXPECT_THAT([&] { LocalServices(folder.Path(), user.Path(), {}); },
                    testing::ThrowsMessage<std::runtime_error>(Not(HasSubstr("hunter2"))));
    }
}

// The session tokens and the server key travel with every request: settings that name no scheme speak TLS, and only
// those that ask for plain HTTP, as the desktop build's local server does, get it.
TEST(BuildSettings, GiveTheGameServerHttpsUnlessTheyNameAnotherScheme) {
    const struct {
        const char* text;
        const char* scheme;
        int timeout;
    } cases[] = {
        {"gameServer: {host: cloud.example, port: 443, key: k}", "https", 60},
        {"gameServer: {scheme: '', host: cloud.example}", "https", 60},
        {"gameServer: {scheme: http, host: 127.0.0.1, port: 47350, timeout: 20}", "http", 20},
    };
    const TemporaryFolder folder;
    for (const auto& c : cases) {
        const auto shipped = folder.Write("settings.yaml", std::string("cipherKey: 0123456789abcdef0123456789abcdef\n"
                                                                       "cipherVector: 0123456789abcdef\n") +
                                                               c.text);
        const BuildSettings::GameServer server = BuildSettings::Load(shipped, folder.Path() / "data").gameServer;
        EXPECT_EQ(server.scheme, c.scheme) << c.text;
        EXPECT_EQ(server.timeout, c.timeout) << c.text;
    }
}
