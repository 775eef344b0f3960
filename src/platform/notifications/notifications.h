#pragma once

#include <string_view>

#include "engine/core/date_time.h"

namespace Platform {

enum class ReminderStatus { Scheduled, Delivered, Unknown };

/// The device's own reminders, which it shows at their time also while the game is closed.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    /// Answers the reminder's id, which stays its own across runs.
    virtual int Schedule(std::string_view title, std::string_view text, DateTime dueUtc) = 0;
    /// A cancelled or never scheduled reminder is unknown.
    virtual ReminderStatus Status(int id) const = 0;
    /// Takes a reminder back, or off the screen once it was shown.
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    /// Whether the player opened the game, or brought it to the front, through one of its reminders in this run.
    virtual bool OpenedFromReminder() const = 0;
};

NotificationService& Notifications();

}  // namespace Platform
