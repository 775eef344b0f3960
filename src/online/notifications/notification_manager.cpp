/*
 * Keeps the list of scheduled reminders in step between the device's notification service and a
 * stored preference. Creation makes the service, and the start reads the stored list back and then
 * asks for permission, so the service has to exist before the other methods run. Scheduling and
 * deleting go to the service first, then change the list in memory, then write the whole list out
 * as JSON. Parse and Write are the two halves of that format and have to change together.
 */
#include "online/notifications/notification_manager.h"

#include "engine/core/log.h"
#include "engine/data/data_node.h"
#include "engine/data/type_registry.h"
#include "engine/scene/scene_object.h"
#include "persistence/preference_keys.h"
#include "platform/device/preferences.h"

namespace Notifications {

REGISTER_COMPONENT(NotificationManager);

NotificationManager::NotificationManager() = default;
NotificationManager::~NotificationManager() = default;

void NotificationManager::OnCreated() {
    // Only the object that gets the claim goes on to survive scene changes and to own a service.
    if (!ClaimInstance(I)) return;
    GetObject()->KeepAcrossScenes();
    _service = Services::CreateNotificationService();
}

void NotificationManager::OnStarted() {
    if (Platform::Preferences().HasKey(PreferenceKeys::PLAYER_ACTIVITY_NOTIFICATIONS)) {
        const std::string text = Platform::Preferences().GetString(PreferenceKeys::PLAYER_ACTIVITY_NOTIFICATIONS);
        if (std::optional<std::vector<Notification>> stored = Parse(text)) {
            _notifications = std::move(*stored);
        } else {
            Log::Warning("The stored reminders cannot be read, so none are known");
        }
    }
    // The desktop asks the player nothing; a phone would ask here.
    RequestPermissions();
}

void NotificationManager::RequestPermissions() {
    // A refusal leaves _enabled false, so a later call asks again; once it is true, further calls
    // do nothing.
    if (_enabled) return;
    _service->RequestPermissions();
    _enabled = _service->Enabled();
}

void NotificationManager::Schedule(const Notification::ScheduleRequest& request) {
    // This asks the service itself, because _enabled is only brought up to date in
    // RequestPermissions.
    if (!_service->Enabled()) return;
    // If the removal fails, Delete throws and the new reminder is not scheduled.
    if (std::ranges::any_of(_notifications, [&](const Notification& listed) { return listed.Group == request.Group; }))
        Delete(request.Group);
    // The service's own record is listed, since its Id is what Delete later hands to Remove.
    _notifications.push_back(_service->Schedule(request));
    Save();
}

void NotificationManager::Delete(NotificationGroup group) {
    // One failed removal must not stop the others, so the first exception is held back. With three
    // reminders of which the second fails, the third is still removed, all three leave the list,
    // the list is saved, and only then is the error thrown.
    std::exception_ptr failure;
    for (const Notification& listed : _notifications) {
        if (listed.Group != group) continue;
        try {
            _service->Remove(listed.Id);
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    std::erase_if(_notifications, [group](const Notification& listed) { return listed.Group == group; });
    Save();
    if (failure) std::rethrow_exception(failure);
}

void NotificationManager::Save() const {
    Platform::Preferences().SetString(PreferenceKeys::PLAYER_ACTIVITY_NOTIFICATIONS, Write(_notifications));
    // The device has the reminders already; a list lost to a sudden end would leave them there for good.
    Platform::Preferences().Save();
}

std::string NotificationManager::Write(const std::vector<Notification>& notifications) {
    DataNode list = DataNode::List();
    for (const Notification& notification : notifications) {
        DataNode& item = list.Append(DataNode::Map());
        item.Set("Id", notification.Id);
        // The group is stored as its number, so renumbering the enum would change the meaning of
        // lists already stored.
        item.Set("Group", static_cast<int>(notification.Group));
        item.Set("Title", notification.Title);
        item.Set("Content", notification.Content);
        item.Set("CreatedAt", notification.CreatedAt.ToString("o"));
        item.Set("ScheduledAt", notification.ScheduledAt.ToString("o"));
    }
    return WriteJson(list);
}

std::optional<std::vector<Notification>> NotificationManager::Parse(std::string_view text) {
    const Parsed<DataNode> node = ParseJson(text);
    // One item that is not a map rejects the whole list, while an unreadable date only becomes a
    // default DateTime. The text "[]" gives an empty list, not nullopt.
    if (!node || !node->IsList()) return std::nullopt;
    std::vector<Notification> notifications;
    for (const DataNode& item : node->Items()) {
        if (!item.IsMap()) return std::nullopt;
        notifications.push_back({.Id = item["Id"].Text(),
                                 .Group = static_cast<NotificationGroup>(item["Group"].Int64()),
                                 .Title = item["Title"].Text(),
                                 .Content = item["Content"].Text(),
                                 .CreatedAt = DateTime::Parse(item["CreatedAt"].Text()).value_or(DateTime()),
                                 .ScheduledAt = DateTime::Parse(item["ScheduledAt"].Text()).value_or(DateTime())});
    }
    return notifications;
}

}  // namespace Notifications
