#include "online/notifications/notification.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "platform/notifications/notifications.h"
#include "platform/publisher/analytics.h"
#include "platform/settings.h"
#include "platform/texts/texts.h"
#include "shell/publisher/remotes.h"

namespace Notifications {

namespace {

// Added to the offer's cooldown, so the reminder comes a little after the cooldown has run out.
constexpr int GOLDEN_TOOLS_EXTRA_MINUTES = 5;
const TimeSpan VIP_RESOURCES_DELAY = TimeSpan::FromHours(24) + TimeSpan::FromMinutes(10);
const TimeSpan HOME_PLANET_DELAY = TimeSpan::FromHours(6);
const TimeSpan TEST_DELAY = TimeSpan::FromMinutes(1);
constexpr int EDITOR_LOWEST_ID = 9999;
constexpr int EDITOR_HIGHEST_ID = 999999;

// The texts are looked up now and stored as plain strings, so a later change of language does not
// reach a request already built. The braces call the constructor, which takes the title before the
// content although the fields are declared the other way round; swapping the two would still
// compile.
Notification::ScheduleRequest Localized(NotificationGroup group, std::string_view title, std::string_view text,
                                        TimeSpan delay) {
    return {group, Localize(title), Localize(text), delay};
}

// Accepts the text when the whole of it is a number that fits an int. "12" gives 12, while "12a"
// stops before the end, an empty text has no digits and "99999999999" overflows, so these three
// give nothing.
std::optional<int> PlatformId(const std::string& id) {
    int number = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), number);
    return error == std::errc() && end == id.data() + id.size() && !id.empty() ? std::optional(number) : std::nullopt;
}

}  // namespace

// With a configured cooldown of 3600 seconds the delay is 60 + 5 = 65 minutes. The cooldown is
// read at each call, so a changed configuration affects the requests built after it.
Notification::ScheduleRequest NotificationBuilder::CreateGoldenToolsNotification() {
    return Localized(NotificationGroup::GoldenTools, "notificationGoldenToolsTitle", "notificationGoldenToolsDesc",
                     TimeSpan::FromMinutes(GOLDEN_TOOLS_EXTRA_MINUTES) +
                         TimeSpan::FromSeconds(Remotes::Config().goldenToolOfferCooldownSecond));
}

Notification::ScheduleRequest NotificationBuilder::CreateVipResourcesNotification() {
    return Localized(NotificationGroup::VipResources, "notificationVipResourcesTitle", "notificationVipResourcesDesc",
                     VIP_RESOURCES_DELAY);
}

Notification::ScheduleRequest NotificationBuilder::CreateHomePlanetResourcesNotification() {
    return Localized(NotificationGroup::HomePlanetResources, "notificationHomePlanetResourcesTitle",
                     "notificationHomePlanetResourcesDesc", HOME_PLANET_DELAY);
}

// Uses the configured cooldown as it is, without the extra minutes of the golden tools reminder.
Notification::ScheduleRequest NotificationBuilder::CreateFreeBoosterWheelSpinNotification() {
    return Localized(NotificationGroup::BoosterWheel, "notificationBoosterWheelFreeSpinTitle",
                     "notificationBoosterWheelFreeSpinDesc",
                     TimeSpan::FromSeconds(Remotes::Config().boosterWheelFreeSpinCooldown));
}

// Its texts are fixed and skip Localize, so it needs no entries in the translations.
Notification::ScheduleRequest NotificationBuilder::CreateTestNotification() {
    return {NotificationGroup::Test, "[TEST] notification", "[TEST] This is a test notification", TEST_DELAY};
}

namespace Services {

bool AndroidNotificationService::HasOpenedLast() const {
    return Platform::Notifications().OpenedFromReminder();
}

Notification AndroidNotificationService::Schedule(const Notification::ScheduleRequest& request) {
    // Registering the channel again changes nothing on the device, and brings it back should it have been lost.
    Platform::Notifications().RegisterChannel(
        {.id = DefaultChannelId, .name = DefaultChannelName, .description = DefaultChannelDescription});
    // Read once and used for both times, so ScheduledAt minus CreatedAt is exactly the requested
    // delay.
    const DateTime now = DateTime::UtcNow();
    const DateTime due = now + request.ScheduleIn;
    const int id = Platform::Notifications().Schedule({.channel = DefaultChannelId,
                                                       .title = request.Title,
                                                       .text = request.Content,
                                                       .smallIcon = SmallIcon,
                                                       .largeIcon = LargeIcon},
                                                      due);
    // The platform's number is kept as text, which Remove turns back into a number through
    // PlatformId.
    return {.Id = std::to_string(id),
            .Group = request.Group,
            .Title = request.Title,
            .Content = request.Content,
            .CreatedAt = now,
            .ScheduledAt = due};
}

void AndroidNotificationService::Remove(const std::string& id) {
    const std::optional<int> number = PlatformId(id);
    // An id that is no number cannot have come from Schedule above, so it is ignored without a log
    // entry.
    if (!number) return;
    try {
        // A reminder that the platform does not know is left alone; with any other status it is
        // cancelled.
        const Platform::ReminderStatus status = Platform::Notifications().Status(*number);
        // An exception from the platform is logged and tracked but not passed on, so a caller
        // removing several reminders can carry on with the next.
        if (status != Platform::ReminderStatus::Unknown) Platform::Notifications().Cancel(*number);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        Platform::Analytics().TrackException(error.what());
    }
}

void AndroidNotificationService::RemoveAll() {
    Platform::Notifications().CancelAll();
}

// The permission lives in this object alone: a newly created service starts out disabled until
// this is called again.
void EditorNotificationService::RequestPermissions() {
    Log::Info("[NotificationManager.RequestPermissions()] Permissions granted.");
    _enabled = true;
}

// Nothing is scheduled, but the record is filled in as on a phone, so calling code can run
// unchanged. The random id is not registered anywhere, and Remove just logs it.
Notification EditorNotificationService::Schedule(const Notification::ScheduleRequest& request) {
    const DateTime now = DateTime::UtcNow();
    return {.Id = std::to_string(Random::Range(EDITOR_LOWEST_ID, EDITOR_HIGHEST_ID + 1)),
            .Group = request.Group,
            .Title = request.Title,
            .Content = request.Content,
            .CreatedAt = now,
            .ScheduledAt = now + request.ScheduleIn};
}

void EditorNotificationService::Remove(const std::string& id) {
    Log::Info("[NotificationManager.RemoveNotification()] NotificationId:<{}>", id);
}

void EditorNotificationService::RemoveAll() {
    Log::Info("[NotificationManager.RemoveAllNotifications()] Clearing all notifications.");
}

// Shares the setting with the sign-in service but tells two cases apart: "Editor" gets the logging
// service, and any other value, "GameCenter" included, gets the one that uses the platform's
// reminders.
std::unique_ptr<INotificationService> CreateNotificationService() {
    if (Platform::Settings().signInService == "Editor") return std::make_unique<EditorNotificationService>();
    return std::make_unique<AndroidNotificationService>();
}

}  // namespace Services

}  // namespace Notifications
