#pragma once

#include <string>
#include <string_view>

#include "engine/core/date_time.h"

namespace Platform {

enum class ReminderStatus { Scheduled, Delivered, Unknown };

/// A kind of reminder that the device lists by its name and description, for the player to switch it on or off.
struct ReminderChannel {
    std::string id;
    std::string name;
    std::string description;
};

/// What a reminder shows, and the channel that it comes on. The icons are names of the game's own reminder icons.
struct ReminderContent {
    std::string channel;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
};

/// The device's own reminders, which it shows at their time also while the game is closed.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    /// Adds a channel, or gives a known one its name and description again.
    virtual void RegisterChannel(const ReminderChannel& channel) = 0;
    /// Answers the reminder's id, which stays its own across runs.
    virtual int Schedule(const ReminderContent& content, DateTime dueUtc) = 0;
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
