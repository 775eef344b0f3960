// Accounts, cloud saves and reminders: the reminder store of the device, and the reminders that features ask for.

#include <cstring>
#include <fstream>
#include <set>

#include "engine/core/date_time.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "online/notifications/notification_manager.h"
#include "online/remote/remote_storage_manager.h"
#include "platform/device/desktop_device.h"
#include "platform/device/device.h"
#include "platform/gameserver/game_server.h"
#include "platform/local_services.h"
#include "platform/runtime/http_client.h"
#include "platform/settings.h"
#include "playtest/game_server_process.h"
#include "playtest/registry.h"
#include "playtest/session.h"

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

/// `reminders.count`, `reminders.scheduled`, `reminders.delivered`, `reminders.channels`; `reminders.N.title`, `.due`
/// (seconds from now, rounded), `.status`, `.channel`, `.icons` (small and large) of the N-th stored reminder from 0.
std::string ReadReminders(Session&, const std::string& argument) {
    const std::vector<Platform::LocalNotifications::Reminder> reminders = Reminders().Reminders();
    const auto count = [&](bool delivered) {
        return std::ranges::count_if(reminders, [&](const auto& reminder) { return reminder.delivered == delivered; });
    };
    if (argument == "count") return std::to_string(reminders.size());
    if (argument == "channels") {
        std::string channels;
        for (const Platform::ReminderChannel& channel : Reminders().Channels()) {
            channels += (channels.empty() ? "" : "; ") + channel.id + " (" + channel.name + "): " + channel.description;
        }
        return channels;
    }
    if (argument == "scheduled") return std::to_string(count(false));
    if (argument == "delivered") return std::to_string(count(true));
    const std::size_t dot = argument.find('.');
    const std::optional<int> index = ParseInt(argument.substr(0, dot));
    if (!index || *index < 0 || *index >= static_cast<int>(reminders.size()) || dot == std::string::npos) {
        throw Failure("no reminder " + argument + "; there are " + std::to_string(reminders.size()));
    }
    const auto& reminder = reminders[*index];
    const std::string member = argument.substr(dot + 1);
    if (member == "title") return reminder.content.title;
    if (member == "text") return reminder.content.text;
    if (member == "channel") return reminder.content.channel;
    if (member == "icons") return reminder.content.smallIcon + " " + reminder.content.largeIcon;
    if (member == "status") return reminder.delivered ? "delivered" : "scheduled";
    if (member == "due") return std::to_string(std::lround((reminder.due - DateTime::UtcNow()).TotalSeconds()));
    throw Failure("a reminder has title, text, channel, icons, status and due");
}

Platform::GameDatabase Database(Session& session) {
    if (session.GameServerFolder().empty()) throw Failure("no game server runs");
    if (const auto address = Files::Read(session.GameServerFolder() / GameServerProcess::ADDRESS_FILE)) {
        return Platform::GameDatabase::Address(*address);
    }
    return session.GameServerFolder() / "server.db";
}

/// `server fail OPERATION on|off`; `server set COLLECTION KEY FIELD JSON` on an object of the signed-in account;
/// `server stop`, after which its port refuses every connection, and `server start` on the same port and database.
void OperateServer(Session& session, const Line& line) {
    const int operation = line.Choice(0, {"fail", "set", "stop", "start"});
    if (operation == 0) {
        Platform::GameServerOperator::SetFailing(Database(session), line.Text(1), line.Choice(2, {"on", "off"}) == 0);
        return;
    }
    // The first of the run's servers, whichever this device reaches.
    const int port = GameServerProcess::PortOf(session.GameServerFolder());
    if (operation == 2) {
        if (!GameServerProcess::Stop(session.GameServerFolder(), port)) {
            throw Failure("the game server was not running");
        }
        return;
    }
    if (operation == 3) {
        if (!GameServerProcess::Start(session.GameServerFolder(), Platform::Settings(), port)) {
            throw Failure(Format("the game server could not start again on port {0}", port));
        }
        return;
    }
    const auto& manager = Saves::Remote::RemoteStorageManager::I;
    if (!manager || !manager->account) throw Failure("no account is signed in to the game server");
    if (!Platform::GameServerOperator::SetField(Database(session), manager->account->Username, line.Text(1),
                                                line.Text(2), line.Text(3), line.Text(4))) {
        throw Failure("the account has no such object");
    }
}

/// `cloud.enabled`, `cloud.username`, `cloud.signedIn`, `cloud.uploading`, `cloud.copied`; `cloud.accountId.N`, the id
/// of the server's Nth account (from 0, oldest first); `cloud.count.COLLECTION` and `cloud.KEY.MEMBER` read the
/// server's objects of the signed-in account ("saves" for a key that is no collection).
std::string ReadCloud(Session& session, const std::string& argument) {
    const auto& manager = Saves::Remote::RemoteStorageManager::I;
    if (!manager) throw Failure("there is no cloud-save manager");
    if (argument == "enabled") return manager->Enabled ? "true" : "false";
    if (argument == "username") return manager->account ? manager->account->Username : "";
    if (argument == "signedIn") return manager->Storage->IsAuthenticated() ? "true" : "false";
    if (argument == "uploading") return manager->Uploading() ? "true" : "false";
    if (argument == "uploads") return std::to_string(manager->UploadCount());
    // Whether the clipboard holds the account's user name.
    if (argument == "copied") {
        const bool copied = manager->account && Platform::Device().Clipboard() == manager->account->Username;
        return copied ? "true" : "false";
    }
    // The id of the server's Nth account, as its operator lists them.
    if (argument.starts_with("accountId.")) {
        const std::vector<std::string> ids = Platform::GameServerOperator::AccountIds(Database(session));
        const std::optional<int> index =
            ParseInt(std::string_view(argument).substr(std::string_view("accountId.").size()));
        if (!index || *index < 0 || *index >= static_cast<int>(ids.size())) throw Failure("there is no such account");
        return ids.at(*index);
    }
    if (!manager->account) throw Failure("no account is signed in to the game server");
    const std::vector<std::string> parts = Split(argument, '.');
    const auto objects = Platform::GameServerOperator::Objects(Database(session), manager->account->Username);
    if (parts.size() == 2 && parts[0] == "count") {
        return std::to_string(
            std::ranges::count_if(objects, [&](const auto& object) { return object.collection == parts[1]; }));
    }
    if (parts.empty()) throw Failure("cloud.KEY.MEMBER");
    for (const auto& object : objects) {
        if (object.key != parts[0]) continue;
        if (parts.size() == 1) return "present";
        const Parsed<DataNode> value = ParseJson(object.value);
        if (!value) return "";
        std::optional<DataNode> member = *value;
        for (std::size_t i = 1; i < parts.size() && member; ++i) member = ProbeStep(*member, parts[i]);
        return member ? ProbeText(*member) : "";
    }
    return "absent";
}

/// The texts of a file that could be sign-in ids: every JSON text of its lines, and every run of id characters.
std::vector<std::string> CandidateIds(const std::vector<std::string>& lines) {
    std::set<std::string> found;
    const auto gather = [&](const auto& self, const DataNode& node) -> void {
        if (node.IsString() && !node.Text().empty()) found.insert(node.Text());
        for (const DataNode& item : node.Items()) self(self, item);
        for (const DataNode::Entry& entry : node.Entries()) self(self, entry.value);
    };
    for (const std::string& line : lines) {
        if (const Parsed<DataNode> node = ParseJson(line)) gather(gather, *node);
        std::string run;
        for (const char character : line + " ") {
            if (std::isalnum(static_cast<unsigned char>(character)) || std::strchr("_-:.", character)) {
                run += character;
                continue;
            }
            if (run.size() >= 4) found.insert(run);
            run.clear();
        }
    }
    return {found.begin(), found.end()};
}

/// `signsIn.FILE`: how many texts of a file of the data folder (or of `log`, the errors and warnings logged, or of
/// `platform`, the user ids of the platform's accounts, which other players see) sign in to the signed-in account,
/// tried as custom and as device ids on the run's game server with its key, as anyone who holds a copy of the game may.
std::string CountSigningIn(Session& session, const std::string& source) {
    const auto& manager = Saves::Remote::RemoteStorageManager::I;
    if (!manager || !manager->account) throw Failure("no account is signed in to the game server");
    std::vector<std::string> lines = session.Logged();
    if (source == "platform") {
        lines.clear();
        for (const Platform::PlatformAccount& account : session.Services().signIn.Accounts()) {
            lines.push_back(account.userId);
        }
    } else if (source != "log") {
        std::ifstream file(Platform::Device().DataFolder() / source);
        if (!file) throw Failure("the data folder has no " + source);
        lines.clear();
        for (std::string line; std::getline(file, line);) lines.push_back(line);
    }
    const std::vector<std::string> candidates = CandidateIds(lines);
    if (candidates.size() > 5000) throw Failure(Format("{0} has too many texts to try", source));
    const Platform::BuildSettings::GameServer& server = Platform::Settings().gameServer;
    int signingIn = 0;
    for (const std::string& candidate : candidates) {
        if (candidate.size() > 128) continue;
        for (const char* route : {"auth/custom", "auth/device"}) {
            Platform::HttpRequest request{.address = Format("http://{0}:{1}/v1/{2}", server.host, server.port, route),
                                          .headers = {"X-Server-Key: " + server.key,
                                                      Format("X-Test-Time: {0}", DateTime::UtcNow().ToUnixSeconds())}};
            DataNode body = DataNode::Map();
            body.Set("id", candidate);
            body.Set("create", false);
            const Platform::RuntimeResponse answer = Platform::HttpPostJson(request, WriteJson(body));
            const Parsed<DataNode> account = ParseJson(answer.body);
            if (answer.status == 200 && account && (*account)["userId"].Text() == manager->account->Id) ++signingIn;
        }
    }
    return std::to_string(signingIn);
}

/// `links.count`, `links.last`: the addresses that the game opened outside itself in this process.
std::string ReadLinks(Session&, const std::string& argument) {
    const auto* desktop = dynamic_cast<const Platform::DesktopDevice*>(&Platform::Device());
    if (!desktop) throw Failure("the device is not a simulated one");
    const auto& links = desktop->OpenedLinks();
    if (argument == "count") return std::to_string(links.size());
    if (argument == "last") return links.empty() ? "" : links.back();
    throw Failure("links.count or links.last");
}

const RegisterProbe LINKS("links", ReadLinks);
const RegisterProbe CLIPBOARD("clipboard", [](Session&, const std::string&) { return Platform::Device().Clipboard(); });
const RegisterCommand SERVER("server fail|set|stop|start [ARGUMENT...]", OperateServer);
const RegisterProbe CLOUD("cloud", ReadCloud);
const RegisterProbe SIGNS_IN("signsIn", CountSigningIn);
const RegisterCommand REMINDER("reminder GROUP", AskForReminder);
const RegisterProbe REMINDERS("reminders", ReadReminders);

}  // namespace

}  // namespace Playtest
