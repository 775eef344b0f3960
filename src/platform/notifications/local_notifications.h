#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "platform/notifications/notifications.h"

namespace Platform {

/// Reminders and their channels in "reminders.json" of the data folder, replaced atomically. While the game runs, a due
/// reminder is marked delivered once a second of unscaled time, and shown on the desktop where it has a notification
/// service; one that fell due while the game was closed is marked delivered at the next start.
class LocalNotifications final : public NotificationService {
public:
    explicit LocalNotifications(std::filesystem::path file);
    ~LocalNotifications() override;

    void RegisterChannel(const ReminderChannel& channel) override;
    int Schedule(const ReminderContent& content, DateTime dueUtc) override;
    ReminderStatus Status(int id) const override;
    void Cancel(int id) override;
    void CancelAll() override;
    bool OpenedFromReminder() const override { return _openedFromReminder; }

    struct Reminder {
        int id = 0;
        ReminderContent content;
        DateTime due;
        bool delivered = false;
    };
    std::vector<Reminder> Reminders() const;
    std::vector<ReminderChannel> Channels() const;
    /// Marks what is due as delivered and shows it; the frame loop calls it.
    void Deliver();
    /// What a click on a shown reminder does: the game comes to the front, opened from a reminder.
    void Open(int id);
    /// The picture of one of the game's reminder icons, named as on a phone; empty when there is none of that name.
    static std::string IconFile(std::string_view name);

private:
    void Load();
    void Write() const;

    const std::filesystem::path _file;
    mutable std::mutex _mutex;
    std::vector<Reminder> _reminders;
    std::vector<ReminderChannel> _channels;
    int _nextId = 1;
    bool _openedFromReminder = false;
    double _nextCheck = 0;

    friend struct LocalNotificationsHook;
};

}  // namespace Platform
