#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/task.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/ui_inspector.h"
#include "support/test_scene.h"
#include "support/test_services.h"

using namespace Platform;

namespace {

constexpr char KNOWN[] = "oravine.achievement.Lumberjack";

/// Reports and runs the frame that answers.
std::optional<bool> Report(const std::string& id, double percent) {
    std::optional<bool> answer;
    Achievements().ReportProgress(id, percent, Action<bool>::Unowned([&](bool taken) { answer = taken; }));
    EXPECT_FALSE(answer.has_value()) << "the answer comes with a later frame";
    MainThread::RunQueued();
    return answer;
}

}  // namespace

TEST(PlatformAchievements, BelongToTheSignedInAccountAndUnlockWithOneBanner) {
    TestServices services;
    TestScene scene;
    EXPECT_FALSE(Achievements().IsConnected());
    EXPECT_EQ(Report(KNOWN, 100), false);
    EXPECT_FALSE(std::filesystem::exists(services.device.UserFolder() / LocalAchievements::FILE_NAME));

    const PlatformAccount account = services.signIn.CreateAccount();
    ASSERT_TRUE(services.signIn.SignInAs(account.userId));
    EXPECT_TRUE(Achievements().IsConnected());
    EXPECT_EQ(Report("oravine.achievement.Unlisted", 100), false);
    EXPECT_EQ(Report(KNOWN, 40), true);
    EXPECT_EQ(services.achievements.Progress(KNOWN), 40);
    EXPECT_EQ(services.achievements.BannersShown(), 0);
    EXPECT_EQ(Report(KNOWN, 100), true);
    EXPECT_EQ(Report(KNOWN, 100), true);
    EXPECT_EQ(Report(KNOWN, 10), true);  // progress never falls
    EXPECT_EQ(services.achievements.Progress(KNOWN), 100);
    EXPECT_EQ(services.achievements.BannersShown(), 1);
    scene.Step();
    EXPECT_TRUE(UiInspector::FindVisible("AchievementBanner"));
    scene.Advance(3.5s);
    EXPECT_FALSE(UiInspector::FindVisible("AchievementBanner"));

    std::vector<PlatformAchievement> loaded;
    Achievements().LoadAchievements(Action<std::vector<PlatformAchievement>>::Unowned(
        [&](std::vector<PlatformAchievement> achievements) { loaded = std::move(achievements); }));
    MainThread::RunQueued();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_TRUE(loaded[0].unlocked.has_value());

    services.signIn.SignOut();
    EXPECT_EQ(services.achievements.Progress(KNOWN), std::nullopt);
    const PlatformAccount other = services.signIn.CreateAccount();
    ASSERT_TRUE(services.signIn.SignInAs(other.userId));
    EXPECT_EQ(services.achievements.Progress(KNOWN), std::nullopt);  // another account's
}

TEST(PlatformAchievements, ADamagedFileIsLoggedOnceAndStartsEmpty) {
    TestServices services;
    TestScene scene;
    const PlatformAccount account = services.signIn.CreateAccount();
    ASSERT_TRUE(services.signIn.SignInAs(account.userId));
    Files::ReplaceAtomically(services.device.UserFolder() / LocalAchievements::FILE_NAME, "{not json");
    Log::Capture capture;
    EXPECT_EQ(services.achievements.Progress(KNOWN), std::nullopt);
    EXPECT_EQ(services.achievements.Progress(KNOWN), std::nullopt);
    EXPECT_EQ(capture.Take(Log::Severity::Warning).size(), 1u);
    EXPECT_EQ(Report(KNOWN, 100), true);
    EXPECT_EQ(services.achievements.Progress(KNOWN), 100);
}

TEST(PlatformAchievements, TheCardListsEveryAchievementOfTheListing) {
    TestServices services;
    TestScene scene;
    const PlatformAccount account = services.signIn.CreateAccount();
    ASSERT_TRUE(services.signIn.SignInAs(account.userId));
    Report(KNOWN, 100);
    Achievements().ShowAchievements();
    scene.Step(3);
    const Ref<SceneObject> list = UiInspector::FindVisible("achievementList");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Find("items")->GetTransform()->ChildCount(), 13);
    EXPECT_NE(UiInspector::DescribeTree().find("100% done"), std::string::npos);
}
