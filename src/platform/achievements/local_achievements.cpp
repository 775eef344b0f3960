/*
 * Provides the achievement service from one JSON file in the user folder that holds the progress
 * of all accounts. Nothing is cached: each query reads the file anew, and a report that raises
 * progress changes the map it has read and writes all of it back. Who is signed in is asked at
 * each call and selects the account. The results of reports and loads are worked out at once, but
 * handed over through a post to the main thread.
 */
#include "platform/achievements/local_achievements.h"

#include <algorithm>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/task.h"
#include "engine/data/fields.h"
#include "engine/data/json.h"
#include "platform/achievements/achievement_banner.h"
#include "platform/achievements/achievement_listing.h"
#include "platform/device/device.h"
#include "platform/publisher/service_card.h"
#include "platform/signin/sign_in.h"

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

std::filesystem::path LocalAchievements::File() const {
    return _device.UserFolder() / FILE_NAME;
}

std::optional<std::string> LocalAchievements::SignedInUser() const {
    const std::optional<PlatformAccount> account = SignIn().SignedIn();
    if (!account) return std::nullopt;
    return account->userId;
}

bool LocalAchievements::IsConnected() const {
    return SignedInUser().has_value();
}

const AchievementListing& LocalAchievements::Listing() const {
    return *Assets::Get<AchievementListing>(AchievementListing::ADDRESS);
}

std::map<std::string, LocalAchievements::Account> LocalAchievements::Read() const {
    std::map<std::string, Account> accounts;
    const std::optional<std::string> text = Files::Read(File());
    if (!text) return accounts;
    const Parsed<StoredFile> stored = Json::Read<StoredFile>(*text);
    if (!stored) {
        // Read runs for every query, so the flag keeps one damaged file from filling the log. The
        // file stays as it is until the next Write replaces it.
        if (!std::exchange(_damageLogged, true)) {
            Log::Warning("The platform achievements in {0} are damaged and start empty: {1}", File().string(),
                         stored.error);
        }
        return accounts;
    }
    for (const StoredAccount& account : stored->accounts) {
        // Accounts stored twice under one user merge here. Of two achievements with the same id,
        // the later percentage wins, while an unlock date from the earlier one stays if the later
        // has none.
        Account& kept = accounts[account.user];
        for (const StoredAchievement& achievement : account.achievements) {
            PlatformAchievement& entry = kept[achievement.id];
            entry.id = achievement.id;
            // The file can hold any number: 150 becomes 100 and -5 becomes 0.
            entry.percentCompleted = std::clamp(achievement.percent, 0.0, 100.0);
            if (achievement.unlocked > 0) entry.unlocked = DateTime::FromUnixSeconds(achievement.unlocked);
        }
    }
    return accounts;
}

void LocalAchievements::Write(const std::map<std::string, Account>& accounts) const {
    StoredFile stored;
    for (const auto& [user, account] : accounts) {
        StoredAccount& written = stored.accounts.emplace_back();
        written.user = user;
        for (const auto& [id, achievement] : account) {
            // A locked achievement is stored as 0, which Read turns back into no date.
            written.achievements.push_back(
                {id, achievement.percentCompleted, achievement.unlocked ? achievement.unlocked->ToUnixSeconds() : 0});
        }
    }
    Guarded("Writing the platform achievements", [&] {
        // The folder may not exist yet at the first write.
        std::filesystem::create_directories(File().parent_path());
        Files::ReplaceAtomically(File(), Json::Write(stored, true));
    });
}

bool LocalAchievements::Record(const std::string& id, double percent) {
    const std::optional<std::string> user = SignedInUser();
    // The check against the listing also serves ShowBanner, which uses the entry it finds without
    // testing for null.
    if (!user || !Listing().Find(id)) return false;
    std::map<std::string, Account> accounts = Read();
    // Creates the account and the entry where they are missing, but only in this copy: a first
    // report of 0 returns below without a write and leaves no trace in the file.
    PlatformAchievement& achievement = accounts[*user][id];
    achievement.id = id;
    const double reached = std::clamp(percent, 0.0, 100.0);
    // Progress never falls. With 40 stored, a report of 30 is accepted and changes nothing; a
    // report of 250 counts as 100.
    if (reached <= achievement.percentCompleted) return true;
    achievement.percentCompleted = reached;
    // The date is set once: an entry that already has one keeps it and shows no second banner,
    // even if its stored percentage was below 100.
    const bool unlocks = reached >= 100 && !achievement.unlocked;
    if (unlocks) achievement.unlocked = DateTime::UtcNow();
    // Written before the banner is made, so the progress does not depend on the banner.
    Write(accounts);
    if (unlocks) ShowBanner(id);
    return true;
}

void LocalAchievements::ReportProgress(const std::string& id, double percent, Action<bool> onReported) {
    const bool taken = Record(id, percent);
    // Whether the report was taken is settled by now; the lambda carries its own copies, as it
    // runs after this call has returned.
    MainThread::Post({this, [onReported, taken] { onReported(taken); }});
}

void LocalAchievements::LoadAchievements(Action<std::vector<PlatformAchievement>> onLoaded) {
    std::vector<PlatformAchievement> achievements;
    if (const auto user = SignedInUser()) {
        const auto accounts = Read();
        if (const auto held = accounts.find(*user); held != accounts.end()) {
            // The map is sorted by id, and so is the answer. Signed out, or with nothing stored
            // for the user, the list is empty but the callback still runs.
            for (const auto& [id, achievement] : held->second) achievements.push_back(achievement);
        }
    }
    MainThread::Post({this, [onLoaded, achievements] { onLoaded(achievements); }});
}

std::optional<double> LocalAchievements::Progress(const std::string& id) const {
    const auto user = SignedInUser();
    if (!user) return std::nullopt;
    const std::map<std::string, Account> accounts = Read();
    const auto held = accounts.find(*user);
    if (held == accounts.end()) return std::nullopt;
    const Account& account = held->second;
    const auto found = account.find(id);
    // An achievement that was never stored gives no value rather than 0, the same as being signed
    // out.
    return found == account.end() ? std::nullopt : std::optional(found->second.percentCompleted);
}

void LocalAchievements::ShowBanner(const std::string& id) {
    ++_bannersShown;
    // Precondition: the id is in the listing, as Record has made sure.
    AchievementBanner::Show(*Listing().Find(id));
}

void LocalAchievements::ShowAchievements() {
    ServiceCard::Show("platform/achievements_card", {});
}

}  // namespace Platform
