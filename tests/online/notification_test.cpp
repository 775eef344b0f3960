/*
 * Follows reminders from a request through the manager's list to the platform's own list, on a
 * device clock that the tests move by hand. A new request of a group replaces the earlier one in
 * both places, whether that one is still waiting or already delivered. The manager's list is kept
 * in the preferences and the platform's in reminders.json, so both outlive a scene. The last test
 * compares version texts and needs none of this.
 */
#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "online/notifications/notification_manager.h"
#include "online/versions/version_validator.h"
#include "persistence/preference_keys.h"
#include "platform/device/preferences.h"
#include "platform/notifications/local_notifications.h"
#include "support/test_scene.h"
#include "support/test_services.h"

using namespace Notifications;

TEST(NotificationManager, KeepsOneReminderAGroupDueFromTheLastRequest) {
    TestServices services;
    TestScene scene;
    const Ref<NotificationManager> manager = scene.Add<NotificationManager>();
    scene.Step();
    ASSERT_TRUE(manager->Enabled());

    manager->Schedule(NotificationBuilder::CreateGoldenToolsNotification());
    // Read before the next request of the group, which takes this entry off the list. The manager
    // keeps the id as text, the platform as a number.
    const int first = std::stoi(manager->Scheduled().front().Id);
    DeviceClock::Advance(TimeSpan::FromMinutes(3));
    manager->Schedule(NotificationBuilder::CreateGoldenToolsNotification());
    // Three requests leave two reminders: the second golden one replaces the first, and the test
    // one belongs to another group.
    manager->Schedule(NotificationBuilder::CreateTestNotification());

    ASSERT_EQ(manager->Scheduled().size(), 2);
    const Notification& golden = manager->Scheduled().front();
    EXPECT_EQ(golden.Group, NotificationGroup::GoldenTools);
    // Had the new request kept the old due time, the difference would be 12 h 2 min, as three
    // minutes passed between the two.
    EXPECT_EQ(golden.ScheduledAt - golden.CreatedAt, TimeSpan::FromHours(12) + TimeSpan::FromMinutes(5));
    EXPECT_EQ(services.notifications.Status(first), Platform::ReminderStatus::Unknown);
    EXPECT_EQ(services.notifications.Reminders().size(), 2);
    // Each comes on the game's channel with its icons; the channel, registered at every request, is listed once.
    for (const Platform::LocalNotifications::Reminder& reminder : services.notifications.Reminders()) {
        EXPECT_EQ(reminder.content.channel, "player_activities");
        EXPECT_EQ(reminder.content.smallIcon, "small_icon");
        EXPECT_EQ(reminder.content.largeIcon, "large_icon");
    }
    for (const char* icon : {"small_icon", "large_icon"}) {
        EXPECT_THAT(Platform::LocalNotifications::IconFile(icon), testing::EndsWith(std::string(icon) + ".svg"));
    }
    // A path or a file ending around a known name is not resolved either; the answer is empty.
    for (const char* unknown : {"", "medium_icon", "../reminders/small_icon", "small_icon.svg"}) {
        EXPECT_EQ(Platform::LocalNotifications::IconFile(unknown), "") << unknown;
    }
    ASSERT_EQ(services.notifications.Channels().size(), 1);
    EXPECT_EQ(services.notifications.Channels().front().name, "Player Activities");
    EXPECT_EQ(services.notifications.Channels().front().description, "Notifications about player activities.");

    const auto stored =
        NotificationManager::Parse(Platform::Preferences().GetString(PreferenceKeys::PLAYER_ACTIVITY_NOTIFICATIONS));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->size(), 2);
    EXPECT_EQ(stored->front().ScheduledAt, golden.ScheduledAt);
    // Empty text, an object, a list of something other than reminders, a list cut short and plain
    // words all give no result, not a partial list.
    for (const char* bad : {"", "{}", "[1]", "[{\"Id\": \"1\"}", "nonsense"}) {
        EXPECT_FALSE(NotificationManager::Parse(bad)) << bad;
    }
}

TEST(NotificationManager, ADeliveredReminderIsTakenBackWhenItsGroupComesAgain) {
    TestServices services;
    {
        // The scene and its manager end with this block while the services stay, so the next
        // manager can know the reminder only from what was stored.
        TestScene scene;
        const Ref<NotificationManager> manager = scene.Add<NotificationManager>();
        scene.Step();
        manager->Schedule(NotificationBuilder::CreateTestNotification());
        scene.Step();
    }
    const int id = services.notifications.Reminders().front().id;
    EXPECT_EQ(services.notifications.Status(id), Platform::ReminderStatus::Scheduled);
    DeviceClock::Advance(TimeSpan::FromMinutes(2));
    // A later start finds it delivered while the game was closed.
    Platform::LocalNotifications later(services.Path() / "reminders.json");
    // This second reader has nothing but reminders.json to go by, so the file must hold the icons
    // and the channel too.
    EXPECT_EQ(later.Status(id), Platform::ReminderStatus::Delivered);
    EXPECT_EQ(later.Reminders().front().content.largeIcon, "large_icon");
    ASSERT_EQ(later.Channels().size(), 1);
    EXPECT_EQ(later.Channels().front().id, "player_activities");

    TestScene scene;
    const Ref<NotificationManager> manager = scene.Add<NotificationManager>();
    scene.Step();
    ASSERT_EQ(manager->Scheduled().size(), 1) << "the list outlives the run";
    manager->Schedule(NotificationBuilder::CreateTestNotification());
    // The platform no longer knows the old id, although that reminder was already delivered.
    EXPECT_EQ(services.notifications.Status(id), Platform::ReminderStatus::Unknown);
    EXPECT_EQ(manager->Scheduled().size(), 1);
}

TEST(VersionValidator, ComparesPartByPartReadsBadPartsAsZeroAndHugeOnesAsNewest) {
    struct Case {
        const char* a;
        const char* b;
        bool newer;
    };
    // Parts compare as numbers, so 1.10.0 beats 1.9.9. With equal parts the longer text is newer:
    // 1.2.0 beats 1.2, but not the reverse. 99999999999 does not fit a 32-bit int and must still
    // rank above 2, not wrap round.
    for (const Case& test :
         {Case{"1.10.0", "1.9.9", true}, Case{"1.2.0", "1.2", true}, Case{"1.2", "1.2.0", false},
          Case{"1.0.0", "1.0.0", false}, Case{"2.0", "1.99.99", true}, Case{"", "0", false}, Case{"1.x", "1.0", false},
          Case{"1. 3", "1.2", true}, Case{"1.99999999999", "1.1", true}, Case{"99999999999.0.0", "2.4.1", true},
          Case{"1.2", "1.99999999999", false}, Case{"1.-99999999999", "1.0", false}}) {
        EXPECT_EQ(Misc::VersionValidator::IsVersionNewer(test.a, test.b), test.newer) << test.a << " " << test.b;
    }
    // The empty middle part stays as a 0, which keeps the 2 in third place.
    EXPECT_THAT(Misc::VersionValidator::GetVersionInt("1..2"), testing::ElementsAre(1, 0, 2));
}
