/*
 * Keeps reminders and their channels in a JSON file and shows those that fall due through the
 * desktop's notification service on D-Bus. The public calls change the lists under _mutex and
 * write the whole file after a change. A frame hook checks at most once a second: it marks due
 * reminders as delivered, shows them, then matches the desktop's clicks to reminders. The hook
 * finds the live object through running, and shown links reminder ids to desktop ids for this run
 * only, since it is never saved.
 */
#include "platform/notifications/local_notifications.h"

#include <SDL.h>
#include <dbus/dbus.h>

#include <algorithm>
#include <limits>
#include <map>

#include "engine/assets/content_folders.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/data_node.h"
#include "engine/scene/engine.h"

namespace Platform {

namespace {

constexpr double SECONDS_BETWEEN_CHECKS = 1;
constexpr const char* BUS_NAME = "org.freedesktop.Notifications";
constexpr const char* BUS_PATH = "/org/freedesktop/Notifications";
// The action key that desktops invoke when the notification itself is clicked, rather than a
// button on it.
constexpr const char* OPEN_ACTION = "default";

// The object that the frame hook works on, or null when there is none; set by the constructor and
// cleared by the destructor.
LocalNotifications* running = nullptr;

/// The desktop's notification service on the session bus. Without a window, or on a desktop that offers no such
/// service, it shows nothing.
class DesktopNotifier {
public:
    // A private bus connection must be closed by its owner before the last reference goes; libdbus
    // forbids that only for shared ones.
    ~DesktopNotifier() {
        if (_connection) {
            dbus_connection_close(_connection);
            dbus_connection_unref(_connection);
        }
    }

    /// Answers the desktop's id for it, or 0 when nothing was shown.
    std::uint32_t Show(const ReminderContent& content) {
        if (!Connect()) return 0;
        DBusMessage* message = dbus_message_new_method_call(BUS_NAME, BUS_PATH, BUS_NAME, "Notify");
        if (!message) return 0;
        const std::string smallIcon = LocalNotifications::IconFile(content.smallIcon);
        const std::string largeIcon = LocalNotifications::IconFile(content.largeIcon);
        const char* application = "Oravine";
        const char* iconText = smallIcon.c_str();
        const char* imageText = largeIcon.c_str();
        const char* titleText = content.title.c_str();
        const char* bodyText = content.text.c_str();
        // Zero asks for a new notification instead of replacing one, and a timeout of -1 leaves it
        // to the desktop how long it stays.
        const std::uint32_t replaces = 0;
        const std::int32_t timeout = -1;
        DBusMessageIter arguments, actions, hints, entry, variant;
        // Notify reads its arguments by position: application, replaced id, icon, title, body,
        // actions, hints, timeout. The appends below must keep this order and these types. Each
        // one takes the address of a value, so a string is passed as a pointer to its char
        // pointer.
        dbus_message_iter_init_append(message, &arguments);
        dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, &application);
        dbus_message_iter_append_basic(&arguments, DBUS_TYPE_UINT32, &replaces);
        dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, &iconText);
        dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, &titleText);
        dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, &bodyText);
        // Actions are one flat list of strings in pairs, first the key and then the label.
        dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, "s", &actions);
        const char* action = OPEN_ACTION;
        const char* actionLabel = "Open";
        dbus_message_iter_append_basic(&actions, DBUS_TYPE_STRING, &action);
        dbus_message_iter_append_basic(&actions, DBUS_TYPE_STRING, &actionLabel);
        dbus_message_iter_close_container(&arguments, &actions);
        dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, "{sv}", &hints);
        // The small icon stands beside the title, the large one as the picture of the notification.
        const char* hint = "image-path";
        dbus_message_iter_open_container(&hints, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
        dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &hint);
        // A hint's value is wrapped in a variant inside its dictionary entry; the containers must
        // be closed from the innermost outwards.
        dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, "s", &variant);
        dbus_message_iter_append_basic(&variant, DBUS_TYPE_STRING, &imageText);
        dbus_message_iter_close_container(&entry, &variant);
        dbus_message_iter_close_container(&hints, &entry);
        dbus_message_iter_close_container(&arguments, &hints);
        dbus_message_iter_append_basic(&arguments, DBUS_TYPE_INT32, &timeout);

        DBusError error;
        dbus_error_init(&error);
        // Blocks the caller for at most 2000 ms, because the desktop's id is known only from the
        // reply. Sending does not take over the message, so it is released here whether or not an
        // answer came.
        DBusMessage* reply = dbus_connection_send_with_reply_and_block(_connection, message, 2000, &error);
        dbus_message_unref(message);
        std::uint32_t id = 0;
        if (!reply) {
            Log::Warning("The desktop did not show a reminder: {}", error.message ? error.message : "no answer");
            dbus_error_free(&error);
            return 0;
        }
        // A reply without an unsigned integer leaves id at 0, which callers take as nothing shown.
        dbus_message_get_args(reply, nullptr, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
        dbus_message_unref(reply);
        return id;
    }

    void Close(std::uint32_t id) {
        if (!id || !_connection) return;
        DBusMessage* message = dbus_message_new_method_call(BUS_NAME, BUS_PATH, BUS_NAME, "CloseNotification");
        if (!message) return;
        dbus_message_append_args(message, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
        // Sending only queues the message, so the flush is what puts it on the bus; no answer is
        // awaited.
        dbus_connection_send(_connection, message, nullptr);
        dbus_connection_flush(_connection);
        dbus_message_unref(message);
    }

    /// The desktop ids of the notifications that the player clicked since the last call.
    std::vector<std::uint32_t> Clicked() {
        std::vector<std::uint32_t> clicked;
        if (!_connection) return clicked;
        // A timeout of 0 takes in what has already arrived without holding up the frame; the loop
        // then empties the queue.
        dbus_connection_read_write(_connection, 0);
        while (DBusMessage* message = dbus_connection_pop_message(_connection)) {
            std::uint32_t id = 0;
            const char* action = nullptr;
            // The match rule lets through the interface's other signals too; these are released
            // and dropped. The action is read to fit the signal's signature but not compared, as
            // Show offers just one.
            if (dbus_message_is_signal(message, BUS_NAME, "ActionInvoked") &&
                dbus_message_get_args(message, nullptr, DBUS_TYPE_UINT32, &id, DBUS_TYPE_STRING, &action,
                                      DBUS_TYPE_INVALID)) {
                clicked.push_back(id);
            }
            dbus_message_unref(message);
        }
        return clicked;
    }

private:
    // SDL gives a null driver until its video is initialized. The string_view makes the
    // comparisons look at the text rather than at the pointers.
    static bool HasDesktop() {
        const char* driver = SDL_GetCurrentVideoDriver();
        return driver && driver != std::string_view("offscreen") && driver != std::string_view("dummy");
    }

    bool Connect() {
        if (_connection) return true;
        // A failed connection is remembered, so later reminders don't try the bus again in this
        // run. A missing desktop is not, and is looked for at each call.
        if (_failed || !HasDesktop()) return false;
        DBusError error;
        dbus_error_init(&error);
        _connection = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
        dbus_error_free(&error);
        if (!_connection) {
            _failed = true;
            return false;
        }
        // libdbus ends the whole process when a bus connection drops, unless this is switched off.
        dbus_connection_set_exit_on_disconnect(_connection, false);
        dbus_bus_add_match(_connection, "type='signal',interface='org.freedesktop.Notifications'", nullptr);
        return true;
    }

    DBusConnection* _connection = nullptr;
    bool _failed = false;
};

// Built at the first call, and closes its connection when the process exits.
DesktopNotifier& Desktop() {
    static DesktopNotifier notifier;
    return notifier;
}

/// Desktop ids of the reminders shown in this run.
std::map<int, std::uint32_t> shown;

}  // namespace

// Static functions that the frame hooks can point to; they carry no object, so Check goes through
// running.
struct LocalNotificationsHook {
    static void Check() {
        if (!running || Time::Real() < running->_nextCheck) return;
        // Counts from this check, not from the planned time: after one at 10.3 the next comes in
        // the first frame at 11.3 or later, and a long pause is not followed by a burst of checks.
        running->_nextCheck = Time::Real() + SECONDS_BETWEEN_CHECKS;
        running->Deliver();
        for (const std::uint32_t clicked : Desktop().Clicked()) {
            // The map is keyed by reminder, so a desktop id has to be searched for; a click on an
            // id that it doesn't hold opens nothing.
            for (const auto& [reminder, desktopId] : shown) {
                if (desktopId == clicked) running->Open(reminder);
            }
        }
    }
    static void Forget() { shown.clear(); }
};

namespace {
const FrameHook CHECK(FramePhase::Input, &LocalNotificationsHook::Check);
const FrameHook FORGET(FramePhase::Shutdown, &LocalNotificationsHook::Forget);
}  // namespace

// Answers an empty string for a missing file or a name with a slash, backslash or dot, which keeps
// the lookup inside the reminders folder. A name "gift" becomes "gift.svg" there, while "../gift"
// is refused.
std::string LocalNotifications::IconFile(std::string_view name) {
    if (name.empty() || name.find_first_of("/\\.") != std::string_view::npos) return "";
    const std::filesystem::path file = ContentFolders::Authored() / "sprites/reminders" / fmt::format("{}.svg", name);
    std::error_code error;
    return std::filesystem::is_regular_file(file, error) ? file.string() : "";
}

LocalNotifications::LocalNotifications(std::filesystem::path file) : _file(std::move(file)) {
    Load();
    // What fell due while the game was closed was shown by the device meanwhile.
    bool changed = false;
    for (Reminder& reminder : _reminders) {
        if (!reminder.delivered && reminder.due <= DateTime::UtcNow()) changed = reminder.delivered = true;
    }
    // Saved at once, so that Deliver skips these reminders and the next start finds them already
    // marked.
    if (changed) Write();
    running = this;
}

// A newer object may have taken over running, and then it must stay.
LocalNotifications::~LocalNotifications() {
    if (running == this) running = nullptr;
}

// A missing file is no error and leaves the lists empty. Single damaged entries are skipped while
// the rest still load.
void LocalNotifications::Load() {
    const std::optional<std::string> text = Files::Read(_file);
    if (!text) return;
    const Parsed<DataNode> node = ParseJson(*text, _file.filename().string());
    if (!node || !node->IsMap()) {
        Log::Warning("The reminders cannot be read, so none are known: {}", node.error);
        return;
    }
    // Ids are handed out from 1 up; one beyond what an int holds, with room for the next, comes from a damaged file.
    constexpr std::int64_t LAST_ID = std::numeric_limits<int>::max() - 1;
    // Clamped while still 64 bits wide, since a cast first could wrap: 5000000000 becomes
    // 2147483646, and 0 or less becomes 1.
    _nextId = static_cast<int>(std::clamp<std::int64_t>((*node)["nextId"].Int64(), 1, LAST_ID));
    for (const DataNode& item : (*node)["channels"].Items()) {
        if (item["id"].Text().empty()) continue;
        _channels.push_back(
            {.id = item["id"].Text(), .name = item["name"].Text(), .description = item["description"].Text()});
    }
    for (const DataNode& item : (*node)["reminders"].Items()) {
        const std::optional<DateTime> due = DateTime::Parse(item["due"].Text());
        const std::int64_t id = item["id"].Int64();
        if (!due || id < 1 || id >= LAST_ID) continue;
        _reminders.push_back({.id = static_cast<int>(id),
                              .content = {.channel = item["channel"].Text(),
                                          .title = item["title"].Text(),
                                          .text = item["text"].Text(),
                                          .smallIcon = item["smallIcon"].Text(),
                                          .largeIcon = item["largeIcon"].Text()},
                              .due = *due,
                              .delivered = item["delivered"].Bool()});
        // Keeps the next id above every loaded one even when the file's counter lags: a nextId of
        // 3 beside a reminder 7 gives 8.
        _nextId = std::max(_nextId, _reminders.back().id + 1);
    }
}

// Takes no lock: callers hold _mutex, except the constructor, which runs before running is set. A
// failed write is logged and not thrown, so the lists in memory stand and the next change writes
// them in full.
void LocalNotifications::Write() const {
    DataNode node = DataNode::Map();
    node.Set("nextId", _nextId);
    DataNode& channels = node.At("channels") = DataNode::List();
    for (const ReminderChannel& channel : _channels) {
        DataNode& item = channels.Append(DataNode::Map());
        item.Set("id", channel.id);
        item.Set("name", channel.name);
        item.Set("description", channel.description);
    }
    DataNode& list = node.At("reminders") = DataNode::List();
    for (const Reminder& reminder : _reminders) {
        DataNode& item = list.Append(DataNode::Map());
        item.Set("id", reminder.id);
        item.Set("channel", reminder.content.channel);
        item.Set("title", reminder.content.title);
        item.Set("text", reminder.content.text);
        item.Set("smallIcon", reminder.content.smallIcon);
        item.Set("largeIcon", reminder.content.largeIcon);
        item.Set("due", reminder.due.ToString("o"));
        item.Set("delivered", reminder.delivered);
    }
    try {
        Files::ReplaceAtomically(_file, WriteJson(node, true));
    } catch (const std::exception& error) {
        Log::Error("Couldn't write the reminders: {}", error.what());
    }
}

// Registering an identical channel again costs no write; a changed name or description replaces
// the old one in place.
void LocalNotifications::RegisterChannel(const ReminderChannel& channel) {
    const std::lock_guard lock(_mutex);
    const auto known = std::ranges::find(_channels, channel.id, &ReminderChannel::id);
    if (known == _channels.end()) {
        _channels.push_back(channel);
    } else if (known->name == channel.name && known->description == channel.description) {
        return;
    } else {
        *known = channel;
    }
    Write();
}

int LocalNotifications::Schedule(const ReminderContent& content, DateTime dueUtc) {
    const std::lock_guard lock(_mutex);
    // The counter is saved with the list, so a cancelled id is not handed out again after a
    // restart. A due time already past is accepted and delivered at the next check.
    const int id = _nextId++;
    _reminders.push_back({.id = id, .content = content, .due = dueUtc});
    Write();
    return id;
}

ReminderStatus LocalNotifications::Status(int id) const {
    const std::lock_guard lock(_mutex);
    for (const Reminder& reminder : _reminders) {
        // Delivered means that the due time was handled, even if the desktop showed nothing or the
        // game was closed then.
        if (reminder.id == id) return reminder.delivered ? ReminderStatus::Delivered : ReminderStatus::Scheduled;
    }
    return ReminderStatus::Unknown;
}

void LocalNotifications::Cancel(int id) {
    const std::lock_guard lock(_mutex);
    if (std::erase_if(_reminders, [id](const Reminder& reminder) { return reminder.id == id; }) == 0) return;
    if (const auto desktop = shown.find(id); desktop != shown.end()) Desktop().Close(desktop->second);
    Write();
}

// Channels and the id counter are kept, so new reminders go on counting from where the old ones
// stopped.
void LocalNotifications::CancelAll() {
    const std::lock_guard lock(_mutex);
    for (const auto& [reminder, desktopId] : shown) Desktop().Close(desktopId);
    shown.clear();
    _reminders.clear();
    Write();
}

std::vector<LocalNotifications::Reminder> LocalNotifications::Reminders() const {
    // The caller gets a copy, which it can go through after the lock is released.
    const std::lock_guard lock(_mutex);
    return _reminders;
}

std::vector<ReminderChannel> LocalNotifications::Channels() const {
    const std::lock_guard lock(_mutex);
    return _channels;
}

// Marks and saves under the lock, then shows the copies without it, because Show can block and
// other callers of Schedule or Status should not wait for the desktop. As the mark comes first, a
// reminder that fails to show is not tried again.
void LocalNotifications::Deliver() {
    std::vector<Reminder> due;
    {
        const std::lock_guard lock(_mutex);
        for (Reminder& reminder : _reminders) {
            if (reminder.delivered || reminder.due > DateTime::UtcNow()) continue;
            reminder.delivered = true;
            due.push_back(reminder);
        }
        if (!due.empty()) Write();
    }
    for (const Reminder& reminder : due) {
        if (const std::uint32_t desktopId = Desktop().Show(reminder.content)) shown[reminder.id] = desktopId;
    }
}

void LocalNotifications::Open(int id) {
    _openedFromReminder = true;
    // SDL knows this window only on the thread where its GL context is current; elsewhere the
    // result is null and nothing is raised.
    if (SDL_Window* window = SDL_GL_GetCurrentWindow()) SDL_RaiseWindow(window);
    Log::Info("Opened from reminder {}", id);
}

}  // namespace Platform
