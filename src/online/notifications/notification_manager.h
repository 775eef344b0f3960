#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "online/notifications/notification.h"

namespace Notifications {

/// Keeps at most one scheduled reminder for each group: scheduling one cancels the group's earlier one. The list
/// outlives the run in the preference "PlayerActivityNotifications".
class NotificationManager : public Component {
public:
    static inline Ref<NotificationManager> I;

    NotificationManager();
    ~NotificationManager() override;

    /// Asks once a run; without it nothing is scheduled.
    void RequestPermissions();
    bool Enabled() const { return _enabled; }
    void Schedule(const Notification::ScheduleRequest& request);
    void Delete(NotificationGroup group);

    const std::vector<Notification>& Scheduled() const { return _notifications; }
    Services::INotificationService& Service() { return *_service; }

    /// Reads a stored list; none for a text that is no such list.
    static std::optional<std::vector<Notification>> Parse(std::string_view text);
    static std::string Write(const std::vector<Notification>& notifications);

private:
    void OnCreated() override;
    void OnStarted() override;
    void Save() const;

    std::unique_ptr<Services::INotificationService> _service;
    std::vector<Notification> _notifications;
    bool _enabled = false;
};

}  // namespace Notifications
