#include "platform/achievements/local_achievements.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/task.h"
#include "engine/data/fields.h"
#include "engine/data/json.h"
#include "platform/achievements/achievement_banner.h"
#include "platform/achievements/achievement_listing.h"
#include "platform/publisher/service_card.h"

namespace Platform {

namespace {

/// The file: the achievements of each account by its user id.
struct StoredAchievement {
    void Describe(Fields& fields) {
        fields("id", id);
        fields("p", percent);
        fields("u", unlocked);
    }

    std::string id;
    double percent = 0;
    std::int64_t unlocked = 0;  ///< Unix seconds; 0 while locked.
};

struct StoredAccount {
    void Describe(Fields& fields) {
        fields("user", user);
        fields("achievements", achievements);
    }

    std::string user;
    std::vector<StoredAchievement> achievements;
};

struct StoredFile {
    void Describe(Fields& fields) { fields("accounts", accounts); }

    std::vector<StoredAccount> accounts;
};

}  // namespace

LocalAchievements::LocalAchievements(std::filesystem::path userFolder) : _file(std::move(userFolder) / FILE_NAME) {}

std::optional<std::string> LocalAchievements::SignedInUser() const {
    // TODO(online): the user id of the account that `SignIn()` reports; until then every player is signed out.
    return std::nullopt;
}

bool LocalAchievements::IsConnected() const {
    return SignedInUser().has_value();
}

const AchievementListing& LocalAchievements::Listing() const {
    return *Assets::Get<AchievementListing>(AchievementListing::ADDRESS);
}

std::map<std::string, LocalAchievements::Account>& LocalAchievements::Accounts() const {
    if (_accounts) return *_accounts;
    _accounts.emplace();
    const std::optional<std::string> text = Files::Read(_file);
    if (!text) return *_accounts;
    const Parsed<StoredFile> stored = Json::Read<StoredFile>(*text);
    if (!stored) {
        Log::Warning("The platform achievements in {0} are damaged and start empty: {1}", _file.string(), stored.error);
        return *_accounts;
    }
    for (const StoredAccount& account : stored->accounts) {
        Account& kept = (*_accounts)[account.user];
        for (const StoredAchievement& achievement : account.achievements) {
            PlatformAchievement& entry = kept[achievement.id];
            entry.id = achievement.id;
            entry.percentCompleted = std::clamp(achievement.percent, 0.0, 100.0);
            if (achievement.unlocked > 0) entry.unlocked = DateTime::FromUnixSeconds(achievement.unlocked);
        }
    }
    return *_accounts;
}

void LocalAchievements::Write() const {
    StoredFile stored;
    for (const auto& [user, account] : Accounts()) {
        StoredAccount& written = stored.accounts.emplace_back();
        written.user = user;
        for (const auto& [id, achievement] : account) {
            written.achievements.push_back(
                {id, achievement.percentCompleted, achievement.unlocked ? achievement.unlocked->ToUnixSeconds() : 0});
        }
    }
    Guarded("Writing the platform achievements", [&] {
        std::filesystem::create_directories(_file.parent_path());
        Files::ReplaceAtomically(_file, Json::Write(stored, true));
    });
}

bool LocalAchievements::Record(const std::string& id, double percent) {
    const std::optional<std::string> user = SignedInUser();
    if (!user || !Listing().Find(id)) return false;
    PlatformAchievement& achievement = Accounts()[*user][id];
    achievement.id = id;
    const double reached = std::clamp(percent, 0.0, 100.0);
    if (reached <= achievement.percentCompleted) return true;
    achievement.percentCompleted = reached;
    const bool unlocks = reached >= 100 && !achievement.unlocked;
    if (unlocks) achievement.unlocked = DateTime::UtcNow();
    Write();
    if (unlocks) ShowBanner(id);
    return true;
}

void LocalAchievements::ReportProgress(const std::string& id, double percent, Action<bool> onReported) {
    const bool taken = Record(id, percent);
    MainThread::Post({this, [onReported, taken] { onReported(taken); }});
}

void LocalAchievements::LoadAchievements(Action<std::vector<PlatformAchievement>> onLoaded) {
    std::vector<PlatformAchievement> achievements;
    if (const auto user = SignedInUser()) {
        for (const auto& [id, achievement] : Accounts()[*user]) achievements.push_back(achievement);
    }
    MainThread::Post({this, [onLoaded, achievements] { onLoaded(achievements); }});
}

std::optional<double> LocalAchievements::Progress(const std::string& id) const {
    const auto user = SignedInUser();
    if (!user) return std::nullopt;
    const Account& account = Accounts()[*user];
    const auto found = account.find(id);
    return found == account.end() ? std::nullopt : std::optional(found->second.percentCompleted);
}

void LocalAchievements::ShowBanner(const std::string& id) {
    ++_bannersShown;
    AchievementBanner::Show(*Listing().Find(id), BANNER_SECONDS);
}

void LocalAchievements::ShowAchievements() {
    ServiceCard::Show("platform/achievements_card", {});
}

}  // namespace Platform
