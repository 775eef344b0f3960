#pragma once

#include <memory>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/enum.h"

namespace Notifications {

ENUM(NotificationGroup, Test, GoldenTools, VipResources, HomePlanetResources, BoosterWheel);

/// A scheduled reminder.
struct Notification {
    struct ScheduleRequest {
        ScheduleRequest(NotificationGroup group, std::string title, std::string content, TimeSpan scheduleIn)
            : Group(group), Content(std::move(content)), Title(std::move(title)), ScheduleIn(scheduleIn) {}

        NotificationGroup Group;
        std::string Content;
        std::string Title;
        TimeSpan ScheduleIn;
    };

    /// The platform's id.
    std::string Id;
    NotificationGroup Group = NotificationGroup::Test;
    std::string Title;
    std::string Content;
    DateTime CreatedAt;
    DateTime ScheduledAt;
};

/// The reminders of each group, their texts localised when built.
class NotificationBuilder {
public:
    static Notification::ScheduleRequest CreateGoldenToolsNotification();
    static Notification::ScheduleRequest CreateVipResourcesNotification();
    static Notification::ScheduleRequest CreateHomePlanetResourcesNotification();
    static Notification::ScheduleRequest CreateFreeBoosterWheelSpinNotification();
    static Notification::ScheduleRequest CreateTestNotification();
};

namespace Services {

class INotificationService {
public:
    virtual ~INotificationService() = default;

    virtual bool Enabled() const = 0;
    virtual void RequestPermissions() = 0;
    /// The game was opened from a reminder.
    virtual bool HasOpenedLast() const = 0;
    virtual Notification Schedule(const Notification::ScheduleRequest& request) = 0;
    virtual void Remove(const std::string& id) = 0;
    virtual void RemoveAll() = 0;
};

/// The phone's reminders, on the channel "player_activities" with the game's reminder icons.
class AndroidNotificationService final : public INotificationService {
public:
    static constexpr const char* DefaultChannelId = "player_activities";
    static constexpr const char* DefaultChannelName = "Player Activities";
    static constexpr const char* DefaultChannelDescription = "Notifications about player activities.";
    static constexpr const char* SmallIcon = "small_icon";
    static constexpr const char* LargeIcon = "large_icon";

    bool Enabled() const override { return _enabled; }
    /// The phone asks the player nothing here.
    void RequestPermissions() override { _enabled = true; }
    bool HasOpenedLast() const override;
    Notification Schedule(const Notification::ScheduleRequest& request) override;
    void Remove(const std::string& id) override;
    void RemoveAll() override;

private:
    bool _enabled = false;
};

/// Reminders that only go to the log, for development.
class EditorNotificationService final : public INotificationService {
public:
    bool Enabled() const override { return _enabled; }
    void RequestPermissions() override;
    bool HasOpenedLast() const override { return false; }
    Notification Schedule(const Notification::ScheduleRequest& request) override;
    void Remove(const std::string& id) override;
    void RemoveAll() override;

private:
    bool _enabled = false;
};

/// The one that the build's sign-in setting chooses.
std::unique_ptr<INotificationService> CreateNotificationService();

}  // namespace Services

}  // namespace Notifications
