#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/achievements/achievements.h"

namespace Platform {

class AchievementListing;

/// The achievements of the machine user's local platform accounts, in one JSON file in the user's folder beside the
/// accounts, outside any game's data folder. The first report of 100 for an id shows a banner over the game.
class LocalAchievements final : public AchievementService, public Tracked {
public:
    static constexpr char FILE_NAME[] = "platform_achievements.json";
    static constexpr float BANNER_SECONDS = 3;  ///< Real time.

    /// The file is read at its first use.
    explicit LocalAchievements(std::filesystem::path userFolder);

    bool IsConnected() const override;
    void ReportProgress(const std::string& id, double percent, Action<bool> onReported) override;
    void LoadAchievements(Action<std::vector<PlatformAchievement>> onLoaded) override;
    void ShowAchievements() override;

    /// The progress held for the signed-in account; none while signed out or never reported.
    std::optional<double> Progress(const std::string& id) const;
    /// Banners shown in this run.
    int BannersShown() const { return _bannersShown; }

private:
    using Account = std::map<std::string, PlatformAchievement>;

    std::optional<std::string> SignedInUser() const;
    /// Answers whether the report was taken.
    bool Record(const std::string& id, double percent);
    std::map<std::string, Account>& Accounts() const;
    void Write() const;
    void ShowBanner(const std::string& id);
    const AchievementListing& Listing() const;

    std::filesystem::path _file;
    mutable std::optional<std::map<std::string, Account>> _accounts;
    int _bannersShown = 0;
};

}  // namespace Platform
