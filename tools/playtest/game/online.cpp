// Accounts, cloud saves and reminders: the reminder store of the device, and the reminders that features ask for.

#include "engine/core/text.h"
#include "online/notifications/notification_manager.h"
#include "platform/local_services.h"
#include "playtest/registry.h"

namespace Playtest {

namespace {

Platform::LocalNotifications& Reminders() {
    auto* reminders = dynamic_cast<Platform::LocalNotifications*>(&Platform::Notifications());
    if (!reminders) throw Failure("the reminders are not the local ones");
    return *reminders;
}

/// `reminder GROUP`: asks for a group's reminder, as the feature that owns it does.
void AskForReminder(Session&, const Line& line) {
    using namespace Notifications;
    if (!NotificationManager::I) throw Failure("there is no notification manager");
    switch (line.Choice(0, {"Test", "GoldenTools", "VipResources", "HomePlanetResources", "BoosterWheel"})) {
        case 0: NotificationManager::I->Schedule(NotificationBuilder::CreateTestNotification()); break;
        case 1: NotificationManager::I->Schedule(NotificationBuilder::CreateGoldenToolsNotification()); break;
        case 2: NotificationManager::I->Schedule(NotificationBuilder::CreateVipResourcesNotification()); break;
        case 3: NotificationManager::I->Schedule(NotificationBuilder::CreateHomePlanetResourcesNotification()); break;
        default: NotificationManager::I->Schedule(NotificationBuilder::CreateFreeBoosterWheelSpinNotification());
    }
}

/// `reminders.count`, `reminders.scheduled`, `reminders.delivered`; `reminders.N.title`, `.due` (seconds from now,
/// rounded), `.status` of the N-th stored reminder from 0.
std::string ReadReminders(Session&, const std::string& argument) {
    const std::vector<Platform::LocalNotifications::Reminder> reminders = Reminders().Reminders();
    const auto count = [&](bool delivered) {
        return std::ranges::count_if(reminders, [&](const auto& reminder) { return reminder.delivered == delivered; });
    };
    if (argument == "count") return std::to_string(reminders.size());
    if (argument == "scheduled") return std::to_string(count(false));
    if (argument == "delivered") return std::to_string(count(true));
    const std::size_t dot = argument.find('.');
    const std::optional<int> index = ParseInt(argument.substr(0, dot));
    if (!index || *index < 0 || *index >= static_cast<int>(reminders.size()) || dot == std::string::npos) {
        throw Failure("no reminder " + argument + "; there are " + std::to_string(reminders.size()));
    }
    const auto& reminder = reminders[*index];
    const std::string member = argument.substr(dot + 1);
    if (member == "title") return reminder.title;
    if (member == "text") return reminder.text;
    if (member == "status") return reminder.delivered ? "delivered" : "scheduled";
    if (member == "due") return std::to_string(std::lround((reminder.due - DateTime::UtcNow()).TotalSeconds()));
    throw Failure("a reminder has title, text, status and due");
}

const RegisterCommand REMINDER("reminder GROUP", AskForReminder);
const RegisterProbe REMINDERS("reminders", ReadReminders);

}  // namespace

}  // namespace Playtest
